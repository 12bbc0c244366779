#pragma once

#include <QString>
#include <nlohmann/json.hpp>
#include <optional>

// Addresses, numbers and the shared token of one deployment. Fixed for a build:
// the app reads them from the generated header, tests build their own.
struct DeploymentSettings {
    QString N8N_BASE_URL;
    QString POCKETBASE_URL;
    QString SECRET_TOKEN;
    QString MOVARI_WEBHOOK_URL;
    QString MERCHANT_CHAT_WEBHOOK_URL;
    QString CONNECTIVITY_PROBE_URL;
    QString MARKET_LINK_BASE;
    int MAIN_WEBHOOK_TIMEOUT_SECONDS = 30;
    nlohmann::ordered_json FIREBASE_CONFIG = nlohmann::ordered_json::object();
    QString CLICK_TO_CHAT_BASE;
    QString SUPPORT_WHATSAPP_NUMBER;
    QString AI_ASSISTANT_WHATSAPP_NUMBER;
    QString FACEBOOK_URL;
    QString INSTAGRAM_URL;
    QString TIKTOK_URL;
    QString TRANSFER_RECEIVER_NAME;
    QString TRANSFER_RECEIVER_NUMBER;
    QString KURAIMI_ACCOUNT_NUMBER;
    QString JEEB_WALLET_NUMBER;
    QString JAWALY_WALLET_NUMBER;

    static std::optional<DeploymentSettings> fromJson(const QByteArray &json);
};
