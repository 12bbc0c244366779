#pragma once

#include <QString>

// Publishes a picture of the data folder to the phone's gallery through the media store.
// Each step names itself before it runs, so a step that stops without a report of its own
// leaves its name as the reason the merchant reads. A half-created gallery entry is deleted.
class AndroidGalleryPublisher {
public:
    struct Outcome {
        bool published = false;
        QString message;
    };

    // `album` is the gallery's relative path ("Pictures/…"), `fileName` the picture's display name.
    static Outcome publish(const QString &localPath, const QString &album, const QString &fileName);
};
