#pragma once

#include <QString>

// The rules of a multi-line input on the add-product form: the length cap and how far the input grows.
namespace MultiLineText {

inline constexpr int DESCRIPTION_MAX_CHARS = 1000;
inline constexpr double LINE_HEIGHT_PER_FONT_SIZE = 1.55;

// The status line's warning after a text was cut to the cap.
QString capWarning();

struct CappedText {
    QString text;
    bool cut = false;
};

// Keeps the first DESCRIPTION_MAX_CHARS characters. Characters are counted as Unicode code points, so a cut never
// splits an emoji or any other character outside the basic plane.
CappedText capped(const QString &text);

// The input's height for its number of visual lines (each text line plus its wrap breaks): the field height plus a
// line height per line after the first, kept between the field height and TEXTAREA_MAX_EXTRA_LINES lines more.
double grownHeight(double fieldHeight, double lineHeight, int visualLines);

// A new height is applied only when it differs from the present one by a pixel or more.
bool isNewHeight(double presentHeight, double height);

} // namespace MultiLineText
