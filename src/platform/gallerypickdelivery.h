#pragma once

#include "kavorabridgemethods.h"
#include "platform.h"

#include <QByteArray>
#include <QList>
#include <QObject>

#include <functional>

// Turns how a gallery pick ended into what the screens hear. A picked picture is shaped on the thread
// pool (a 12-megapixel re-encode would freeze the interface for about a second) and handed over on this
// object's thread. A pick the merchant backed out of is not an empty pick: it is told nothing, so that a
// screen's own test on the window's return says the pick was backed out of, after its delay.
class GalleryPickDelivery : public QObject {
    Q_OBJECT
public:
    using Outcome = KavoraBridgeMethods::GalleryOutcome;
    using Shaper = std::function<QByteArray(const QByteArray &, const Platform::GalleryPickerOptions &)>;

    explicit GalleryPickDelivery(QObject *parent = nullptr);
    // Tests hand a shaper of their own to see where it runs.
    GalleryPickDelivery(Shaper shaper, QObject *parent);

    void setOptions(const Platform::GalleryPickerOptions &options) { m_options = options; }
    void deliver(Outcome outcome, const QByteArray &picture);
    // The outcome the glue reported as a number; one this side does not know counts as unreadable.
    static Outcome outcomeFrom(int reported);

signals:
    void picked(const QList<QByteArray> &pictures);
    void unreadable();

private:
    Shaper m_shaper;
    Platform::GalleryPickerOptions m_options;
};
