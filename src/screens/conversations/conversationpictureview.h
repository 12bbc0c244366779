#pragma once

#include "imageview.h"

#include <QPointer>

class ConversationPictures;

// A picture of a message: it asks the screen's pictures for its address and shows the picture
// once it has arrived, as long as it still expects that address.
class ConversationPictureView : public ImageView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ConversationPictures *pictures READ pictures WRITE setPictures NOTIFY sourceChanged)
    Q_PROPERTY(QString address READ address WRITE setAddress NOTIFY sourceChanged)
    Q_PROPERTY(bool loaded READ loaded NOTIFY imageChanged)
public:
    explicit ConversationPictureView(QQuickItem *parent = nullptr);

    ConversationPictures *pictures() const { return m_pictures; }
    void setPictures(ConversationPictures *pictures);
    QString address() const { return m_address; }
    void setAddress(const QString &address);
    bool loaded() const { return !image().isNull(); }

signals:
    void sourceChanged();

private:
    QPointer<ConversationPictures> m_pictures;
    QString m_address;

    void ask();
};
