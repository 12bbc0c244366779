#pragma once

#include <QColor>

// The colours of the dashboard's status line, one for each kind of message.
namespace StatusColors {

inline const QColor FAILURE { 0xEF, 0x44, 0x44 };
inline const QColor WARNING { 0xF5, 0x9E, 0x0B };
inline const QColor PROGRESS { 0x00, 0x66, 0xFF };
inline const QColor SUCCESS { 0x16, 0xA3, 0x4A };

} // namespace StatusColors
