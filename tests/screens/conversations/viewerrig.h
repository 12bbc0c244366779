#pragma once

#include "conversationviewercontroller.h"
#include "fakedownloadservice.h"
#include "fakehttpchannel.h"
#include "servicerig.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QTest>
#include <QTimeZone>
#include <memory>

// The conversation viewer of the sandbox's phone shop. With `fakeWebhook` its merchant-chat
// requests go to fake channels the test answers itself (every channel the screen made, in order),
// and its pictures to a fake download service.
struct ViewerRig : ServiceRig {
    QList<QPointer<FakeHttpChannel>> channels;
    FakeDownloadService fakeDownloads;
    std::unique_ptr<ConversationViewerController> screen;

    explicit ViewerRig(const DeploymentSettings &settings)
        : ServiceRig(settings)
    {
        signIn(DemoMerchants::PHONE_SHOP);
    }
    explicit ViewerRig(FakeBackend)
        : ServiceRig(FakeBackend {})
    {
        signIn(DemoMerchants::PHONE_SHOP);
    }

    void start(bool fakeWebhook, QSizeF size = { 412, 860 })
    {
        screen = std::make_unique<ConversationViewerController>();
        wire(*screen);
        if (fakeWebhook) {
            AppServices::Services withFakeDownloads = handed();
            withFakeDownloads.downloads = &fakeDownloads;
            screen->setServices(services(withFakeDownloads));
            screen->setChannelFactory([this](QObject *owner) {
                auto *channel = new FakeHttpChannel(owner);
                channels.append(channel);
                return channel;
            });
        }
        screen->setViewSize(size);
        screen->start();
    }

    FakeHttpChannel *channel() const { return channels.isEmpty() ? nullptr : channels.constLast().data(); }
    QJsonObject lastBody() const { return QJsonDocument::fromJson(channel()->sent.constLast().body).object(); }
    void answer(const QJsonValue &body, int status = 200)
    {
        const QByteArray bytes = body.isArray() ? QJsonDocument(body.toArray()).toJson(QJsonDocument::Compact)
                                                : QJsonDocument(body.toObject()).toJson(QJsonDocument::Compact);
        channel()->respond(0, status, bytes);
        // A "get_chat" answer is read on the thread pool: it counts once the read has landed.
        QVERIFY(QTest::qWaitFor([this] { return screen->pendingAction().isEmpty(); }));
    }

    // Draws the open customer's messages to the end, a frame at a time; by default on the rig's own screen.
    void drawAll(ConversationViewerController *viewer = nullptr)
    {
        viewer = viewer ? viewer : screen.get();
        for (int frame = 0; frame < 200 && viewer->messages()->hasMore(); ++frame)
            clock.advance(ConversationViewerController::FRAME_MS);
        clock.advance(2 * ConversationViewerController::FRAME_MS);
    }

    // One message each of `customers` customers, customer 1 the most recent.
    static QJsonObject chatOf(int customers, const QJsonArray &extra = {})
    {
        QJsonArray messages = extra;
        const QDateTime base(QDate(2025, 1, 1), QTime(12, 0), QTimeZone::utc());
        for (int i = 1; i <= customers; ++i) {
            messages.append(QJsonObject { { "customer_id", QStringLiteral("9677%1").arg(i, 6, 10, QLatin1Char('0')) },
                { "text", QStringLiteral("رسالة %1").arg(i) },
                { "created_at", base.addSecs(-60 * i).toString(Qt::ISODate) } });
        }
        return { { "employee_active", true }, { "attraction_message", "أهلًا بكم" }, { "messages", messages } };
    }
};
