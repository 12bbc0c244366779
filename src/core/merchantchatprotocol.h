#pragma once

#include <QByteArray>
#include <QString>
#include <nlohmann/json.hpp>
#include <optional>

// What the conversation viewer sends to the merchant-chat webhook and how it reads an answer.
// Every request names its operation in "action" and the store by its session id in "store_id".
namespace MerchantChatProtocol {

using Json = nlohmann::ordered_json;

constexpr int REQUEST_TIMEOUT_SECONDS = 15;

constexpr auto GET_CHAT = "get_chat";
constexpr auto SET_EMPLOYEE_STATUS = "set_employee_status";
constexpr auto SET_ATTRACTION_MESSAGE = "set_attraction_message";

Json getChatBody(const QString &storeId);
Json employeeStatusBody(const QString &storeId, bool employeeActive);
// The message is sent stripped of blanks.
Json attractionMessageBody(const QString &storeId, const QString &attractionMessage);

// Failure texts, each shown after "❌ ".
QString notSentText();
QString timeoutText();
QString statusFailureText(int status);
QString malformedAnswerText();

struct Reply {
    std::optional<Json> answer; // set exactly when the answer counts
    QString failure;
};
// An answer counts only with status 200 and a body that parses as JSON; a transport failure
// arrives as status 0.
Reply readReply(int status, const QByteArray &body);

} // namespace MerchantChatProtocol
