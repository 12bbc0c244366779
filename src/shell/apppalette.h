#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// The app's one palette. Controllers choose colours from it in C++ and Theme reads it, so a
// colour is written once for every screen.
class AppPalette : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor background READ background CONSTANT)
    Q_PROPERTY(QColor surface READ surface CONSTANT)
    Q_PROPERTY(QColor primary READ primary CONSTANT)
    Q_PROPERTY(QColor primaryDark READ primaryDark CONSTANT)
    Q_PROPERTY(QColor success READ success CONSTANT)
    Q_PROPERTY(QColor warning READ warning CONSTANT)
    Q_PROPERTY(QColor error READ error CONSTANT)
    Q_PROPERTY(QColor text READ text CONSTANT)
    Q_PROPERTY(QColor mutedText READ mutedText CONSTANT)
    Q_PROPERTY(QColor border READ border CONSTANT)
    Q_PROPERTY(QColor shadow READ shadow CONSTANT)
    Q_PROPERTY(QColor whatsapp READ whatsapp CONSTANT)
public:
    static inline const QColor BACKGROUND { 0xF4, 0xF7, 0xFC };
    static inline const QColor SURFACE { 0xFF, 0xFF, 0xFF };
    static inline const QColor PRIMARY { 0x25, 0x63, 0xEB };
    static inline const QColor PRIMARY_DARK { 0x1D, 0x4E, 0xD8 };
    static inline const QColor SUCCESS { 0x16, 0xA3, 0x4A };
    static inline const QColor WARNING { 0xD9, 0x77, 0x06 };
    static inline const QColor ERROR { 0xEF, 0x44, 0x44 };
    static inline const QColor TEXT { 0x0F, 0x17, 0x2A };
    static inline const QColor MUTED_TEXT { 0x64, 0x74, 0x8B };
    static inline const QColor BORDER { 0xE2, 0xE8, 0xF0 };
    static inline const QColor SHADOW { 0x0F, 0x17, 0x2A, 0x1A };
    static inline const QColor WHATSAPP { 0x25, 0xD3, 0x66 };

    using QObject::QObject;

    QColor background() const { return BACKGROUND; }
    QColor surface() const { return SURFACE; }
    QColor primary() const { return PRIMARY; }
    QColor primaryDark() const { return PRIMARY_DARK; }
    QColor success() const { return SUCCESS; }
    QColor warning() const { return WARNING; }
    QColor error() const { return ERROR; }
    QColor text() const { return TEXT; }
    QColor mutedText() const { return MUTED_TEXT; }
    QColor border() const { return BORDER; }
    QColor shadow() const { return SHADOW; }
    QColor whatsapp() const { return WHATSAPP; }
};
