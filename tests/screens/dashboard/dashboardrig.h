#pragma once

#include "apimanager.h"
#include "dashboardcontroller.h"
#include "fakehttpchannel.h"
#include "fakeplatform.h"
#include "manualclock.h"
#include "notificationmanager.h"
#include "overlaylayer.h"
#include "pauseflag.h"
#include "scenetransition.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QTemporaryDir>
#include <memory>

// The assistant overlay as the back request sees it.
struct FakeOverlay : OverlayLayer {
    bool open = false;
    bool isOverlayOpen() const override { return open; }
    void closeOverlay() override { open = false; }
};

// The dashboard on a client with a fake main channel and a signed-in merchant. The test answers
// each request itself and moves the screen's time by hand.
struct DashboardRig {
    QTemporaryDir dir;
    ManualClock clock;
    PauseFlag pause;
    FakePlatform platform;
    FakeOverlay overlay;
    FakeHttpChannel *main = new FakeHttpChannel;
    QNetworkAccessManager network;
    SceneTransition transition { &clock };
    std::unique_ptr<ApiManager> api;
    std::unique_ptr<NotificationManager> notifications;
    std::unique_ptr<DashboardController> screen;
    QStringList scenes;

    explicit DashboardRig(const QString &sector = QStringLiteral("phones"), bool isFirst = false)
    {
        DeploymentSettings settings;
        settings.N8N_BASE_URL = QStringLiteral("http://backend.test/webhook/rudeviviz");
        settings.SECRET_TOKEN = QStringLiteral("token");
        settings.CLICK_TO_CHAT_BASE = QStringLiteral("https://wa.me/");
        settings.SUPPORT_WHATSAPP_NUMBER = QStringLiteral("967770000001");
        settings.AI_ASSISTANT_WHATSAPP_NUMBER = QStringLiteral("967770000002");
        settings.FACEBOOK_URL = QStringLiteral("https://www.facebook.com/kavora.ai");
        api = std::make_unique<ApiManager>(settings,
            DataFolder(dir.path()),
            &platform,
            ApiManager::Channels { main, new FakeHttpChannel, new FakeHttpChannel },
            nullptr);
        api->save_local_session("777123456", "s-1", sector, isFirst, "967");
        api->check_auto_login();
        notifications = std::make_unique<NotificationManager>(api.get(), &platform, &network);
        transition.setOverlay(&overlay);
        QObject::connect(&transition, &SceneTransition::sceneReplaced, [this](const QString &id) { scenes << id; });
    }

    // The figures of a "products-get" answer; `products` products and the given profile.
    static QJsonObject storeAnswer(int products, const QJsonObject &profile, bool employeeOn = false)
    {
        QJsonArray list;
        for (int i = 0; i < products; ++i)
            list.append(QJsonObject { { "id", i + 1 }, { "fields", QJsonObject { { "product_name", "هاتف" } } } });
        return QJsonObject { { "route", "products-get" },
            { "success", true },
            { "business_name", "متجر النور" },
            { "products", list },
            { "employee_status", employeeOn },
            { "remaining_chats", 120 },
            { "total_chats_all_time", 900 },
            { "max_products_allowed", 50 },
            { "merchant_profile", profile } };
    }
    static QJsonObject completeProfile() { return { { "address", "صنعاء" }, { "management_phone", "777000000" } }; }

    void answer(const QJsonObject &body) { main->respond(0, 200, QJsonDocument(body).toJson(QJsonDocument::Compact)); }

    // Fills the cache before the screen starts, as the splash screen does.
    void loadStore(const QJsonObject &body)
    {
        api->fetch_all_data_to_cache(true);
        answer(body);
    }

    void start()
    {
        screen = std::make_unique<DashboardController>();
        screen->setApi(api.get());
        screen->setTransition(&transition);
        screen->setPlatform(&platform);
        screen->setClock(&clock);
        screen->setPause(&pause);
        screen->setNotifications(notifications.get());
        screen->setViewSize({ 412, 860 });
        screen->start();
    }

    QStringList sentRoutes() const
    {
        QStringList routes;
        for (const auto &request : main->sent)
            routes << QJsonDocument::fromJson(request.body).object().value("route").toString();
        return routes;
    }
    QJsonObject lastBody() const { return QJsonDocument::fromJson(main->sent.constLast().body).object(); }
};
