/*
 * Builds deployment settings for tests by joining fixed paths to one base address, so a single
 * argument points the client at a sandbox or a fake backend. The contact and social links are
 * constants that do not follow the base.
 */
#pragma once

#include "deploymentsettings.h"

// Deployment settings of a build whose every backend address lies under `base`.
namespace TestSettings {

inline DeploymentSettings at(const QString &base, const QString &secretToken = QStringLiteral("test-shared-token"))
{
    DeploymentSettings settings;
    settings.N8N_BASE_URL = base + QStringLiteral("/webhook/rudeviviz");
    settings.POCKETBASE_URL = base;
    settings.SECRET_TOKEN = secretToken;
    settings.MOVARI_WEBHOOK_URL = base + QStringLiteral("/webhook/Movari");
    settings.MERCHANT_CHAT_WEBHOOK_URL = base + QStringLiteral("/webhook/devovar_merchant_chat");
    settings.CONNECTIVITY_PROBE_URL = base + QStringLiteral("/probe");
    settings.MARKET_LINK_BASE = base + QStringLiteral("/market/");
    settings.MAIN_WEBHOOK_TIMEOUT_SECONDS = 5;
    settings.CLICK_TO_CHAT_BASE = QStringLiteral("https://wa.me/");
    settings.SUPPORT_WHATSAPP_NUMBER = QStringLiteral("967770000001");
    settings.AI_ASSISTANT_WHATSAPP_NUMBER = QStringLiteral("967770000002");
    settings.FACEBOOK_URL = QStringLiteral("https://www.facebook.com/kavora.ai");
    settings.INSTAGRAM_URL = QStringLiteral("https://www.instagram.com/kavora.ai");
    settings.TIKTOK_URL = QStringLiteral("https://www.tiktok.com/@kavora.ai");
    return settings;
}

} // namespace TestSettings
