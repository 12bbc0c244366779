#pragma once

#include "dashboardcontroller.h"
#include "fakeoverlay.h"
#include "servicerig.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <memory>

// The dashboard on a client with a fake main channel and a signed-in merchant. The test answers
// each request itself and moves the screen's time by hand.
struct DashboardRig : ServiceRig {
    FakeOverlay overlay;
    std::unique_ptr<DashboardController> screen;

    explicit DashboardRig(const QString &sector = QStringLiteral("phones"), bool isFirst = false)
        : ServiceRig(FakeBackend {})
    {
        signIn("777123456", "s-1", sector, isFirst);
        transition.setOverlay(&overlay);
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
        wire(*screen);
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
