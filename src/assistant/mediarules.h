#pragma once

#include <QString>

// What the conversation may open or fetch from an address found in a message.
namespace MediaRules {

constexpr qint64 PICTURE_DOWNLOAD_CAP_BYTES = qint64(20) * 1024 * 1024;
constexpr qint64 SOUND_DOWNLOAD_CAP_BYTES = qint64(50) * 1024 * 1024;

enum class SoundFormat { OggVorbis, Mp3 };

// Only http and https addresses are opened or downloaded.
bool isWebAddress(const QString &address);
// Ogg Vorbis for an address ending in ".ogg" in any case, MP3 for anything else.
SoundFormat soundFormatFor(const QString &address);

} // namespace MediaRules
