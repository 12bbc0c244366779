#pragma once

#include "linkingcontroller.h"
#include "servicerig.h"

#include <QBuffer>
#include <QJsonDocument>
#include <QJsonObject>
#include <memory>

// The linking screen on a client with fake channels and a signed-in merchant. The test answers
// each request itself, so it sees exactly what the screen asked for and when.
struct LinkingRig : ServiceRig {
    std::unique_ptr<LinkingController> screen;

    LinkingRig()
        : ServiceRig(FakeBackend {})
    {
        signIn("777123456", "s-1", "phones");
        screen = std::make_unique<LinkingController>();
        wire(*screen);
        screen->setViewSize({ 412, 860 });
    }

    // A QR-like picture, as the backend sends it.
    static QImage qrPicture()
    {
        QImage image(29, 29, QImage::Format_RGB32);
        image.fill(Qt::white);
        for (int y = 0; y < 29; ++y) {
            for (int x = 0; x < 29; ++x) {
                if ((x * 7 + y * 3) % 5 < 2)
                    image.setPixel(x, y, qRgb(0, 0, 0));
            }
        }
        return image;
    }
    static QString qrBase64()
    {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        qrPicture().save(&buffer, "PNG");
        return QString::fromLatin1(png.toBase64());
    }

    int sentCount(const QString &route) const
    {
        int count = 0;
        for (const auto &request : main->sent)
            count += QJsonDocument::fromJson(request.body).object().value("route").toString() == route;
        return count;
    }
    QString inFlightRoute() const
    {
        if (!main->isBusy())
            return {};
        return QJsonDocument::fromJson(main->sent.constLast().body).object().value("route").toString();
    }
    // Moves time on a second at a time; each link check that goes out is told there is no link yet.
    void advance(int ms)
    {
        for (int left = ms; left > 0; left -= 1000) {
            clock.advance(std::min(left, 1000));
            while (inFlightRoute() == u"check-auth")
                answerCheckAuth(false);
        }
    }
    void answer(const QJsonObject &body) { main->respond(0, 200, QJsonDocument(body).toJson(QJsonDocument::Compact)); }
    void answerCheckAuth(bool connected)
    {
        answer({ { "route", "check-auth" }, { "success", true }, { "is_connected", connected } });
    }
    void answerQr(const QString &route, const QString &pairingCode, bool withImage = true)
    {
        answer({ { "route", route },
            { "success", true },
            { "qr_base64", withImage ? qrBase64() : QString() },
            { "pairing_code", pairingCode } });
    }
};
