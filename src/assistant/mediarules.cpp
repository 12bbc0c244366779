/*
 * Judges addresses by their text alone, without fetching anything: whether one names a web server,
 * and which of two formats its sound is taken for.
 */
#include "mediarules.h"

#include <QUrl>

namespace MediaRules {

bool isWebAddress(const QString &address)
{
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == u"http" || scheme == u"https") && !url.host().isEmpty();
}

SoundFormat soundFormatFor(const QString &address)
{
    return address.trimmed().endsWith(QStringLiteral(".ogg"), Qt::CaseInsensitive) ? SoundFormat::OggVorbis
                                                                                   : SoundFormat::Mp3;
}

} // namespace MediaRules
