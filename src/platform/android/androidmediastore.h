#pragma once

#include "gallerymediastore.h"

#include <QJniObject>

// The media store through the Java glue, whose steps catch their own exceptions and hand back the
// text: Qt's JNI wrapper would clear them before this side could read one.
class AndroidMediaStore : public GalleryMediaStore {
public:
    explicit AndroidMediaStore(QJniObject activity);

    bool needsWritePermission() override;
    void requestWritePermission() override;
    Created createPending(const QString &album, const QString &fileName) override;
    Written write(const QString &entry, const QByteArray &bytes) override;
    QString finish(const QString &entry) override;
    void remove(const QString &entry) override;

private:
    QJniObject m_activity;
};
