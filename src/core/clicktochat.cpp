/*
 * Builds both addresses as already encoded bytes, from one shared number path.
 */
#include "clicktochat.h"

namespace ClickToChat {

namespace {

    QByteArray numberPath(const QString &base, const QString &number)
    {
        QByteArray encoded = base.toUtf8();
        // Gives the base exactly one added slash when it lacks one.
        if (!encoded.endsWith('/'))
            encoded += '/';
        return encoded + QUrl::toPercentEncoding(number);
    }

} // namespace

QUrl address(const QString &base, const QString &number, const QString &message)
{
    // Encoding turns & and # in the message into escapes, so they cannot end the value early.
    return QUrl::fromEncoded(numberPath(base, number) + "?text=" + QUrl::toPercentEncoding(message), QUrl::StrictMode);
}

QUrl chat(const QString &base, const QString &number)
{
    return QUrl::fromEncoded(numberPath(base, number), QUrl::StrictMode);
}

} // namespace ClickToChat
