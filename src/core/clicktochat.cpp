#include "clicktochat.h"

namespace ClickToChat {

QUrl address(const QString &base, const QString &number, const QString &message)
{
    QByteArray encoded = base.toUtf8();
    if (!encoded.endsWith('/'))
        encoded += '/';
    encoded += QUrl::toPercentEncoding(number) + "?text=" + QUrl::toPercentEncoding(message);
    return QUrl::fromEncoded(encoded, QUrl::StrictMode);
}

} // namespace ClickToChat
