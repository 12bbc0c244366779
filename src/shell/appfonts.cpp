#include "appfonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QResource>

namespace AppFonts {

namespace {
    const QString EMOJI_FAMILY = QStringLiteral("Noto Color Emoji");

    // A face added by its resource path is read into memory when added and read again for each
    // font made from it; added from the resource's own bytes, stored uncompressed in the binary,
    // it is never copied.
    int addFace(const QString &path)
    {
        const QResource resource(path);
        const QByteArray bytes = resource.compressionAlgorithm() == QResource::NoCompression
            ? QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()), qsizetype(resource.size()))
            : resource.uncompressedData();
        return QFontDatabase::addApplicationFontFromData(bytes);
    }
}

void load()
{
    // The app's faces have no emoji, and Qt 6.4 draws an emoji written with the variation
    // selector (⚠️ ✔️) from the first system face that has its base character, in thin
    // monochrome. Naming the colour face first among the fallbacks draws every emoji in colour.
    for (const QString &family : { QStringLiteral("Almarai"), QStringLiteral("Cairo") })
        QFont::insertSubstitution(family, EMOJI_FAMILY);
    const int body = addFace(QStringLiteral(":/qt/qml/Kavora/Shell/assets/fonts/Almarai-Regular.ttf"));
    addFace(QStringLiteral(":/qt/qml/Kavora/Shell/assets/fonts/Cairo-Bold.ttf"));
    const QStringList families = QFontDatabase::applicationFontFamilies(body);
    if (!families.isEmpty())
        QGuiApplication::setFont(QFont(families.first()));
}

} // namespace AppFonts
