/*
 * Builds a MovariAiChat that tests can drive without a network or real waiting. The constructor
 * signs a merchant in, answers the data load and then creates the chat through restart(). Each
 * request the chat makes adds a fake channel to a list, and tests read the newest request with
 * lastBody() and reply to it with answer().
 */
#pragma once

#include "chatcontext.h"
#include "fakehttpchannel.h"
#include "messagelistmodel.h"
#include "movariaichat.h"
#include "servicerig.h"
#include "usagelimits.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <memory>

// The assistant on a signed-in merchant whose store is loaded, with a fake channel per request
// that the test answers, and time that moves only when the test says.
struct AssistantRig : ServiceRig {
    // QPointer turns null when a channel is deleted, so a test can hold on to a finished request.
    // The entries stay, which makes the list's size the number of requests made, also across
    // restart().
    QList<QPointer<FakeHttpChannel>> channels;
    std::unique_ptr<MovariAiChat> chat;

    // The load must be answered before the chat is built, so that it starts with a known balance.
    // Passing 0 gives a merchant whose chats are used up.
    explicit AssistantRig(int remainingChats = 120)
        : ServiceRig(FakeBackend {})
    {
        signIn("777123456", "s-1", "phones");
        api->fetch_all_data_to_cache(true);
        main->respond(0,
            200,
            QJsonDocument(QJsonObject { { "route", "products-get" },
                              { "success", true },
                              { "business_name", "متجر النور" },
                              { "package_expiry", "2099-01-01" },
                              { "remaining_chats", remainingChats },
                              { "max_products_allowed", 50 } })
                .toJson(QJsonDocument::Compact));
        transition.replace_scene(QString::fromLatin1(ScreenRegistry::DASHBOARD));
        restart();
    }

    // The app starts again on the same data folder.
    void restart()
    {
        transition.setOverlay(nullptr);
        chat.reset();
        chat = std::make_unique<MovariAiChat>(MovariAiChat::Services { api.get(),
            &transition,
            &pause,
            &clock,
            &platform,
            QUrl(QStringLiteral("http://assistant.test/webhook/Movari")),
            [this] {
                auto *channel = new FakeHttpChannel;
                channels.append(channel);
                return channel;
            } });
        transition.setOverlay(chat.get());
    }

    FakeHttpChannel *lastChannel() const { return channels.isEmpty() ? nullptr : channels.constLast().data(); }
    QJsonObject lastBody() const
    {
        return lastChannel() ? QJsonDocument::fromJson(lastChannel()->sent.constLast().body).object() : QJsonObject();
    }
    // A request must have been made first, since the channel is used without a null check.
    void answer(const QByteArray &body) const { lastChannel()->respond(0, 200, body); }

    // What the newest bubble draws.
    QVariantMap lastContent() const
    {
        const auto *model = chat->messages();
        return model->data(model->index(model->rowCount() - 1), MessageListModel::ContentRole).toMap();
    }
};
