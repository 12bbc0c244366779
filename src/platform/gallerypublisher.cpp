#include "gallerypublisher.h"

#include "logging.h"

#include <QFile>

namespace {

using WriteFailure = GalleryMediaStore::WriteFailure;

QString withException(const QString &label, const QString &exception)
{
    return label + QStringLiteral(": ") + exception;
}

QString writeFailureMessage(const GalleryMediaStore::Written &written)
{
    switch (written.failure) {
    case WriteFailure::OpenFailed:
        return withException(QStringLiteral("فشل openOutputStream"), written.exception);
    case WriteFailure::NoStream:
        return QStringLiteral("تعذر فتح مخرج كتابة MediaStore");
    case WriteFailure::WriteFailed:
        return withException(QStringLiteral("فشل كتابة PNG"), written.exception);
    case WriteFailure::None:
        break;
    }
    return {};
}

GalleryPublisher::Outcome failed(const QString &reason)
{
    qCWarning(lcPlatform) << "the gallery did not take the picture:" << reason;
    return { false, reason };
}

} // namespace

GalleryPublisher::Outcome GalleryPublisher::publish(GalleryMediaStore &store,
    const QString &localPath,
    const QString &album,
    const QString &fileName)
{
    QFile file(localPath);
    if (!file.open(QIODevice::ReadOnly))
        return failed(QStringLiteral("تعذر فتح PNG المحلي"));
    const QByteArray png = file.readAll();
    if (png.isEmpty())
        return failed(QStringLiteral("ملف PNG المحلي فارغ"));

    const GalleryMediaStore::Created created = store.createPending(album, fileName);
    if (!created.exception.isEmpty())
        return failed(withException(QStringLiteral("فشل resolver.insert"), created.exception));
    if (created.entry.isEmpty())
        return failed(QStringLiteral("MediaStore رفض إنشاء الصورة"));

    const GalleryMediaStore::Written written = store.write(created.entry, png);
    if (written.failure != WriteFailure::None) {
        store.remove(created.entry);
        return failed(writeFailureMessage(written));
    }
    if (const QString exception = store.finish(created.entry); !exception.isEmpty()) {
        store.remove(created.entry);
        return failed(withException(QStringLiteral("فشل إتمام الصورة في المعرض"), exception));
    }
    return { true, {} };
}
