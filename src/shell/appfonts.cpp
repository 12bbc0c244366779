#include "appfonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>

namespace AppFonts {

namespace {
    const QString EMOJI_FAMILY = QStringLiteral("Noto Color Emoji");
}

void load()
{
    // The app's faces have no emoji, and Qt 6.4 draws an emoji written with the variation
    // selector (⚠️ ✔️) from the first system face that has its base character, in thin
    // monochrome. Naming the colour face first among the fallbacks draws every emoji in colour.
    for (const QString &family : { QStringLiteral("Almarai"), QStringLiteral("Cairo") })
        QFont::insertSubstitution(family, EMOJI_FAMILY);
    const int body
        = QFontDatabase::addApplicationFont(QStringLiteral(":/qt/qml/Kavora/Shell/assets/fonts/Almarai-Regular.ttf"));
    QFontDatabase::addApplicationFont(QStringLiteral(":/qt/qml/Kavora/Shell/assets/fonts/Cairo-Bold.ttf"));
    const QStringList families = QFontDatabase::applicationFontFamilies(body);
    if (!families.isEmpty())
        QGuiApplication::setFont(QFont(families.first()));
}

} // namespace AppFonts
