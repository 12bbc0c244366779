/*
 * Turns each outcome into at most one signal. The other outcomes are settled at once in the
 * caller's thread, while a picked picture goes through the shaper first and comes back as a list
 * of one.
 */
#include "gallerypickdelivery.h"

#include "pickedpictureshaper.h"

#include <QFutureWatcher>
#include <QtConcurrent>

GalleryPickDelivery::GalleryPickDelivery(QObject *parent)
    : GalleryPickDelivery(&PickedPictureShaper::shaped, parent)
{
}

GalleryPickDelivery::GalleryPickDelivery(Shaper shaper, QObject *parent)
    : QObject(parent)
    , m_shaper(std::move(shaper))
{
}

GalleryPickDelivery::Outcome GalleryPickDelivery::outcomeFrom(int reported)
{
    for (const auto &known : KavoraBridgeMethods::GALLERY_OUTCOMES)
        if (known.value == reported)
            return Outcome(reported);
    // An unlisted number such as 7, if cast as it is, would match no case in deliver and be shaped
    // as a picture.
    return Outcome::Unreadable;
}

void GalleryPickDelivery::deliver(Outcome outcome, const QByteArray &picture)
{
    switch (outcome) {
    case Outcome::Cancelled:
        return;
    case Outcome::NothingPicked:
        emit picked({});
        return;
    case Outcome::Unreadable:
        emit unreadable();
        return;
    case Outcome::Picked:
        break;
    }
    auto *watcher = new QFutureWatcher<QByteArray>(this);
    connect(watcher, &QFutureWatcher<QByteArray>::finished, this, [this, watcher] {
        watcher->deleteLater();
        emit picked({ watcher->result() });
    });
    // The watcher is connected before it gets the future, so a quick finish is not missed.
    watcher->setFuture(QtConcurrent::run(m_shaper, picture, m_options));
}
