#include "appfonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>

namespace AppFonts {

void load()
{
    const int body
        = QFontDatabase::addApplicationFont(QStringLiteral(":/qt/qml/Kavora/Shell/assets/fonts/Almarai-Regular.ttf"));
    QFontDatabase::addApplicationFont(QStringLiteral(":/qt/qml/Kavora/Shell/assets/fonts/Cairo-Bold.ttf"));
    const QStringList families = QFontDatabase::applicationFontFamilies(body);
    if (!families.isEmpty())
        QGuiApplication::setFont(QFont(families.first()));
}

} // namespace AppFonts
