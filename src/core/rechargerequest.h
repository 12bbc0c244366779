#pragma once

#include <QString>
#include <optional>

// The recharge form as the merchant filled it in, the checks it passes before anything is sent, and the
// arguments of ApiManager::submit_recharge_request built from it. The price shown is never sent.
namespace RechargeRequest {

enum class Mode { Package, Balance };

struct Form {
    Mode mode = Mode::Package;
    QString sector;
    int packageIndex = 0;
    int databaseSizeIndex = 0;
    QString chatCountText;
    QString transactionId;
    int networkIndex = 0;
};

// submit_recharge_request's arguments, in its order.
struct Fields {
    QString type;
    QString packageName;
    int chatCount = 0;
    QString transactionId;
    QString networkName;
    int dbLimit = 0;
};

// "package" or "balance": current_mode, also sent as the request type.
QString modeName(Mode mode);

// The first check the form fails, as the result line's red text; nothing when it may be sent.
std::optional<QString> refusal(const Form &form);

// The request for a form that passed the checks. An index out of range gives an empty name and a 0 limit.
Fields fields(const Form &form);

} // namespace RechargeRequest
