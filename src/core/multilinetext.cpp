#include "multilinetext.h"

#include "sectorfields.h"

#include <algorithm>
#include <cmath>

namespace MultiLineText {

QString capWarning()
{
    return QStringLiteral("⚠️ الحد الأقصى للوصف 1000 حرف — تم اقتصاص الزائد.");
}

CappedText capped(const QString &text)
{
    qsizetype end = 0;
    for (int characters = 0; end < text.size(); ++characters) {
        if (characters == DESCRIPTION_MAX_CHARS)
            return { text.left(end), true };
        const bool pair = text.at(end).isHighSurrogate() && end + 1 < text.size() && text.at(end + 1).isLowSurrogate();
        end += pair ? 2 : 1;
    }
    return { text, false };
}

double grownHeight(double fieldHeight, double lineHeight, int visualLines)
{
    const double largest = fieldHeight + SectorFields::TEXTAREA_MAX_EXTRA_LINES * lineHeight;
    return std::clamp(fieldHeight + (visualLines - 1) * lineHeight, fieldHeight, largest);
}

bool isNewHeight(double presentHeight, double height) { return std::abs(height - presentHeight) >= 1.0; }

} // namespace MultiLineText
