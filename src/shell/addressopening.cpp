/*
 * Hands an address to the platform and, when there is no platform or it declines, shows a warning
 * on the caller's status line.
 */
#include "addressopening.h"

#include "platform.h"
#include "statusline.h"

namespace AddressOpening {

QString notOpenedText()
{
    return QStringLiteral(
        "⚠️ تعذر فتح الرابط: لا يوجد على جهازك تطبيق يفتحه (متصفح أو واتساب)");
}

bool open(Platform *platform, const QUrl &address, StatusLine &report)
{
    if (platform && platform->openUrl(address))
        return true;
    report.showFor(notOpenedText(), StatusLine::Kind::Warning, NOT_OPENED_SHOWN_MS);
    report.reveal();
    return false;
}

} // namespace AddressOpening
