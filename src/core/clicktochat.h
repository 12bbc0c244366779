#pragma once

#include <QString>
#include <QUrl>

// WhatsApp's click-to-chat address: the number as the path and the message, percent-encoded,
// as the value of the query key "text". The base ("https://wa.me/") is a deployment setting.
namespace ClickToChat {

QUrl address(const QString &base, const QString &number, const QString &message);
// The chat with a number, opened without a prepared message.
QUrl chat(const QString &base, const QString &number);

} // namespace ClickToChat
