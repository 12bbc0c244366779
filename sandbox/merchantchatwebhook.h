#pragma once

#include "httpresponse.h"

#include <nlohmann/json.hpp>

class SandboxStore;

// The merchant-chat webhook. It takes the push-token registration; the conversation actions are not served yet.
class MerchantChatWebhook {
public:
    explicit MerchantChatWebhook(SandboxStore &store);

    HttpResponse handle(const nlohmann::ordered_json &request);

private:
    SandboxStore &m_store;
};
