#pragma once

#include "gallerymediastore.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

// Publishes a picture of the data folder to the phone's gallery through the media store: the merchant's
// leave where the phone asks for it, a pending entry, the picture's bytes, then the entry made visible.
// Each step names itself, so the merchant reads why a save stopped; on any failure after the entry was
// made the entry is deleted, so no half-written picture stays in the gallery.
class GalleryPublisher : public QObject {
    Q_OBJECT
public:
    struct Outcome {
        bool published = false;
        QString message;
    };
    // The media store of one publication, or null when the phone's glue is not there.
    using StoreMaker = std::function<std::unique_ptr<GalleryMediaStore>()>;

    explicit GalleryPublisher(StoreMaker makeStore, QObject *parent = nullptr);

    // The outcome comes through finished, always after this returns.
    void publish(const QString &localPath, const QString &album, const QString &fileName);
    void writePermissionAnswered(bool granted);

    // The reason given when the phone's glue is missing from the package.
    static QString bridgeMissing();
    // The steps after the leave, on a store that has it.
    static Outcome
    publishSteps(GalleryMediaStore &store, const QString &localPath, const QString &album, const QString &fileName);

signals:
    void finished(bool published, const QString &message);

private:
    struct Publication {
        QString localPath;
        QString album;
        QString fileName;
    };
    void run(const Publication &publication);
    void finish(const Outcome &outcome);

    StoreMaker m_makeStore;
    std::optional<Publication> m_waitingForPermission;
};
