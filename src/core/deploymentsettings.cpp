#include "deploymentsettings.h"

#include "jsonread.h"

std::optional<DeploymentSettings> DeploymentSettings::fromJson(const QByteArray &json)
{
    const auto root = JsonRead::parseObject(json);
    if (!root)
        return std::nullopt;
    const auto text = [&root](const char *key) { return JsonRead::text(*root, key, {}); };
    DeploymentSettings settings;
    settings.N8N_BASE_URL = text("N8N_BASE_URL");
    settings.POCKETBASE_URL = text("POCKETBASE_URL");
    settings.SECRET_TOKEN = text("SECRET_TOKEN");
    settings.MOVARI_WEBHOOK_URL = text("MOVARI_WEBHOOK_URL");
    settings.MERCHANT_CHAT_WEBHOOK_URL = text("MERCHANT_CHAT_WEBHOOK_URL");
    settings.CONNECTIVITY_PROBE_URL = text("CONNECTIVITY_PROBE_URL");
    settings.MARKET_LINK_BASE = text("MARKET_LINK_BASE");
    settings.MAIN_WEBHOOK_TIMEOUT_SECONDS = JsonRead::wholeNumber(*root, "MAIN_WEBHOOK_TIMEOUT_SECONDS", 30);
    if (const auto it = root->find("FIREBASE_CONFIG"); it != root->end() && it->is_object())
        settings.FIREBASE_CONFIG = *it;
    settings.CLICK_TO_CHAT_BASE = text("CLICK_TO_CHAT_BASE");
    settings.SUPPORT_WHATSAPP_NUMBER = text("SUPPORT_WHATSAPP_NUMBER");
    settings.AI_ASSISTANT_WHATSAPP_NUMBER = text("AI_ASSISTANT_WHATSAPP_NUMBER");
    settings.FACEBOOK_URL = text("FACEBOOK_URL");
    settings.INSTAGRAM_URL = text("INSTAGRAM_URL");
    settings.TIKTOK_URL = text("TIKTOK_URL");
    settings.TRANSFER_RECEIVER_NAME = text("TRANSFER_RECEIVER_NAME");
    settings.TRANSFER_RECEIVER_NUMBER = text("TRANSFER_RECEIVER_NUMBER");
    settings.KURAIMI_ACCOUNT_NUMBER = text("KURAIMI_ACCOUNT_NUMBER");
    settings.JEEB_WALLET_NUMBER = text("JEEB_WALLET_NUMBER");
    settings.JAWALY_WALLET_NUMBER = text("JAWALY_WALLET_NUMBER");
    return settings;
}
