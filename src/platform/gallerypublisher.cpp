/*
 * Saves one local picture into the media store and reports how that went through finished. publish
 * either runs the steps at once or parks the request until writePermissionAnswered resumes or
 * fails it; both ways end in finish. The permission check and the steps each make their own store,
 * so only the parked request is kept while the answer is awaited.
 */
#include "gallerypublisher.h"

#include "platformlogging.h"

#include <QFile>
#include <QTimer>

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

GalleryPublisher::GalleryPublisher(StoreMaker makeStore, QObject *parent)
    : QObject(parent)
    , m_makeStore(std::move(makeStore))
{
}

QString GalleryPublisher::bridgeMissing() { return QStringLiteral("KavoraBridge غير متاح"); }

void GalleryPublisher::publish(const QString &localPath, const QString &album, const QString &fileName)
{
    const Publication publication { localPath, album, fileName };
    // A null store skips the permission question: run asks the maker again and reports
    // bridgeMissing if it still gets none.
    if (const std::unique_ptr<GalleryMediaStore> store = m_makeStore(); store && store->needsWritePermission()) {
        // Parked before the request goes out, so an answer that comes during that call already
        // finds it.
        m_waitingForPermission = publication;
        store->requestWritePermission();
        return;
    }
    run(publication);
}

void GalleryPublisher::writePermissionAnswered(bool granted)
{
    if (!m_waitingForPermission)
        return;
    const Publication publication = *m_waitingForPermission;
    // Emptied before the steps run, so a repeated answer finds nothing waiting and cannot publish
    // the picture twice.
    m_waitingForPermission.reset();
    if (granted)
        run(publication);
    else
        finish(failed(QStringLiteral("لم يُسمح للتطبيق بحفظ الصور في المعرض")));
}

void GalleryPublisher::run(const Publication &publication)
{
    const std::unique_ptr<GalleryMediaStore> store = m_makeStore();
    finish(store ? publishSteps(*store, publication.localPath, publication.album, publication.fileName)
                 : failed(bridgeMissing()));
}

void GalleryPublisher::finish(const Outcome &outcome)
{
    // With this object as the timer's context, the signal is dropped if the publisher is destroyed
    // first.
    QTimer::singleShot(0, this, [this, outcome] { emit finished(outcome.published, outcome.message); });
}

GalleryPublisher::Outcome GalleryPublisher::publishSteps(GalleryMediaStore &store,
    const QString &localPath,
    const QString &album,
    const QString &fileName)
{
    QFile file(localPath);
    if (!file.open(QIODevice::ReadOnly))
        return failed(QStringLiteral("تعذر فتح PNG المحلي"));
    // The bytes are read before the store is touched, so a missing or empty file leaves no entry
    // to remove.
    const QByteArray png = file.readAll();
    if (png.isEmpty())
        return failed(QStringLiteral("ملف PNG المحلي فارغ"));

    const GalleryMediaStore::Created created = store.createPending(album, fileName);
    // The exception is tested before the empty entry because its text tells more than the general
    // refusal below.
    if (!created.exception.isEmpty())
        return failed(withException(QStringLiteral("فشل resolver.insert"), created.exception));
    if (created.entry.isEmpty())
        return failed(QStringLiteral("MediaStore رفض إنشاء الصورة"));

    const GalleryMediaStore::Written written = store.write(created.entry, png);
    if (written.failure != WriteFailure::None) {
        store.remove(created.entry);
        return failed(writeFailureMessage(written));
    }
    // An empty text means success here; a written entry that cannot be made visible is removed
    // like a half-written one.
    if (const QString exception = store.finish(created.entry); !exception.isEmpty()) {
        store.remove(created.entry);
        return failed(withException(QStringLiteral("فشل إتمام الصورة في المعرض"), exception));
    }
    return { true, {} };
}
