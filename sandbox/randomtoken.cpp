/*
 * Builds random strings by drawing each character independently from an alphabet with the system's
 * generator.
 */
#include "randomtoken.h"

#include <QRandomGenerator>

#include <cstring>

QString RandomToken::digits(int length) { return pick("0123456789", length); }

QString RandomToken::lowerAlphanumeric(int length) { return pick("abcdefghijklmnopqrstuvwxyz0123456789", length); }

QString RandomToken::upperAlphanumeric(int length) { return pick("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789", length); }

QString RandomToken::sessionId() { return "sess-" + lowerAlphanumeric(32); }

QString RandomToken::pick(const char *alphabet, int length)
{
    // `strlen` leaves out the closing NUL and `bounded` excludes its limit, so the last index
    // drawn is size - 1.
    const auto size = static_cast<quint32>(std::strlen(alphabet));
    QString token;
    token.reserve(length);
    for (int i = 0; i < length; ++i)
        token += QLatin1Char(alphabet[QRandomGenerator::system()->bounded(size)]);
    return token;
}
