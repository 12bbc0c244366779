#pragma once

#include <QImage>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

// Draws a QImage that C++ holds (a decoded QR, a logo read from the data folder),
// scaled to fit and centred, or cut to a circle.
class ImageView : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QImage image READ image WRITE setImage NOTIFY imageChanged)
    Q_PROPERTY(bool smoothScaling READ smoothScaling WRITE setSmoothScaling NOTIFY imageChanged)
    // A round picture: the image covers the item and is cut to the circle it holds.
    Q_PROPERTY(bool circular READ circular WRITE setCircular NOTIFY imageChanged)
public:
    explicit ImageView(QQuickItem *parent = nullptr);

    QImage image() const { return m_image; }
    void setImage(const QImage &image);
    bool smoothScaling() const { return m_smooth; }
    void setSmoothScaling(bool smooth);
    bool circular() const { return m_circular; }
    void setCircular(bool circular);

    void paint(QPainter *painter) override;

signals:
    void imageChanged();

private:
    QImage m_image;
    bool m_smooth = true;
    bool m_circular = false;
};
