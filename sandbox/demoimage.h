#pragma once

#include <QByteArray>
#include <QColor>

// Plain product pictures for the seeded catalogue: a diagonal gradient, distinct per product.
class DemoImage {
public:
    static QByteArray png(const QColor &from, const QColor &to);
    static QByteArray jpeg(const QColor &from, const QColor &to);

private:
    static QByteArray encode(const QColor &from, const QColor &to, const char *format);
};
