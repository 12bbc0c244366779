#include "imageview.h"

#include <QPainter>
#include <QPainterPath>

ImageView::ImageView(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    // Without a picture there is nothing to draw: no paint buffer and no texture of the
    // item's size are made for it (a viewer waiting for its first picture covers a screen).
    setFlag(ItemHasContents, false);
}

void ImageView::setImage(const QImage &image)
{
    m_image = image;
    setFlag(ItemHasContents, !m_image.isNull());
    emit imageChanged();
    update();
}

void ImageView::setSmoothScaling(bool smooth)
{
    if (m_smooth == smooth)
        return;
    m_smooth = smooth;
    emit imageChanged();
    update();
}

void ImageView::setCircular(bool circular)
{
    if (m_circular == circular)
        return;
    m_circular = circular;
    emit imageChanged();
    update();
}

void ImageView::paint(QPainter *painter)
{
    if (m_image.isNull())
        return;
    if (m_circular) {
        QPainterPath circle;
        circle.addEllipse(QRectF(QPointF(0, 0), size()));
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setClipPath(circle);
    }
    const QSizeF fitted
        = QSizeF(m_image.size()).scaled(size(), m_circular ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio);
    const QRectF target((width() - fitted.width()) / 2,
        (height() - fitted.height()) / 2,
        fitted.width(),
        fitted.height());
    painter->setRenderHint(QPainter::SmoothPixmapTransform, m_smooth);
    painter->drawImage(target, m_image);
}
