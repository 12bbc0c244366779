#pragma once

#include "conversationstore.h"
#include "httpresponse.h"

#include <nlohmann/json.hpp>

class SandboxStore;

// The merchant-chat webhook: the conversation viewer's actions ("get_chat", "set_employee_status",
// "set_attraction_message") for the store named by its session id in "store_id", and the push-token registration
// ("fcm").
class MerchantChatWebhook {
public:
    explicit MerchantChatWebhook(SandboxStore &store);

    void setFilesBaseUrl(const QString &baseUrl);
    HttpResponse handle(const nlohmann::ordered_json &request);

private:
    HttpResponse registerPushToken(const nlohmann::ordered_json &request);
    HttpResponse getChat(qint64 merchantId);
    HttpResponse setEmployeeStatus(qint64 merchantId, const nlohmann::ordered_json &request);
    HttpResponse setAttractionMessage(qint64 merchantId, const nlohmann::ordered_json &request);

    SandboxStore &m_store;
    ConversationStore m_conversations;
    QString m_filesBaseUrl;
};
