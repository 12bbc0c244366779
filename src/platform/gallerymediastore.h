#pragma once

#include <QByteArray>
#include <QString>

// The phone's media store, step by step, as the gallery publisher uses it. Each step reports its own
// failure with the text of the Android exception behind it, because Qt's JNI wrapper clears a pending
// exception before the caller could look at it.
class GalleryMediaStore {
public:
    virtual ~GalleryMediaStore() = default;

    // Android 6 to 9 write to the shared pictures only with the merchant's leave; the answer to the
    // request comes back through GalleryPublisher::writePermissionAnswered.
    virtual bool needsWritePermission() = 0;
    virtual void requestWritePermission() = 0;

    struct Created {
        QString entry; // the new entry's address, "" when the store made none
        QString exception;
    };
    enum class WriteFailure { None, OpenFailed, NoStream, WriteFailed };
    struct Written {
        WriteFailure failure = WriteFailure::None;
        QString exception;
    };

    // A new entry for `fileName` under `album`, hidden from other apps until finish().
    virtual Created createPending(const QString &album, const QString &fileName) = 0;
    virtual Written write(const QString &entry, const QByteArray &bytes) = 0;
    // Makes the written entry visible; the exception's text, "" when it worked.
    virtual QString finish(const QString &entry) = 0;
    virtual void remove(const QString &entry) = 0;
};
