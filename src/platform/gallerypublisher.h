#pragma once

#include "gallerymediastore.h"

#include <QString>

// Publishes a picture of the data folder to the phone's gallery through the media store: a pending entry,
// the picture's bytes, then the entry made visible. Each step names itself, so the merchant reads why a
// save stopped; on any failure after the entry was made the entry is deleted, so no half-written picture
// stays in the gallery.
class GalleryPublisher {
public:
    struct Outcome {
        bool published = false;
        QString message;
    };

    static Outcome
    publish(GalleryMediaStore &store, const QString &localPath, const QString &album, const QString &fileName);
};
