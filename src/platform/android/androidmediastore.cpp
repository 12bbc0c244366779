/*
 * Carries out the gallery steps by calling static Java methods, each looked up by a name and
 * signature from KavoraBridgeMethods and given the activity as first argument. The entry text that
 * createPending returns is the handle that write, finish and remove pass back to Java. An invalid
 * answer object, as opposed to an answer with empty texts, is reported as a missing bridge in the
 * steps that return a text.
 */
#include "androidmediastore.h"

#include "gallerypublisher.h"
#include "kavorabridgemethods.h"

#include <QJniEnvironment>

namespace {

namespace Bridge = KavoraBridgeMethods;

// The two texts of a String[] answer of the glue; empty texts when it gave none.
std::pair<QString, QString> pairOf(const QJniObject &answer)
{
    if (!answer.isValid())
        return {};
    QJniEnvironment env;
    // The array still belongs to the answer object, so it is not released here.
    auto array = answer.object<jobjectArray>();
    if (env->GetArrayLength(array) != 2)
        return {};
    // GetObjectArrayElement returns a new local reference; fromLocalRef takes it over and releases
    // it. The lambda may only be used after the length check above.
    const auto text
        = [&](jsize index) { return QJniObject::fromLocalRef(env->GetObjectArrayElement(array, index)).toString(); };
    return { text(0), text(1) };
}

// Only an empty step means success. A step name that is not known here still counts as
// WriteFailed, so a new name on the Java side is not mistaken for a finished write.
GalleryMediaStore::WriteFailure writeFailureOf(const QString &step)
{
    // The view points into this byte array, which therefore has to outlive the comparisons.
    const QByteArray name = step.toUtf8();
    const std::string_view view(name.constData(), size_t(name.size()));
    if (view == Bridge::WRITE_OPEN_FAILED)
        return GalleryMediaStore::WriteFailure::OpenFailed;
    if (view == Bridge::WRITE_NO_STREAM)
        return GalleryMediaStore::WriteFailure::NoStream;
    if (view == Bridge::WRITE_FAILED || !view.empty())
        return GalleryMediaStore::WriteFailure::WriteFailed;
    return GalleryMediaStore::WriteFailure::None;
}

} // namespace

AndroidMediaStore::AndroidMediaStore(QJniObject activity)
    : m_activity(std::move(activity))
{
}

bool AndroidMediaStore::needsWritePermission()
{
    // The texts go to JNI through data(), as C strings, so the entries of the method table must be
    // null-terminated.
    return QJniObject::callStaticMethod<jboolean>(Bridge::CLASS_NAME,
        Bridge::NEEDS_STORAGE_PERMISSION.name.data(),
        Bridge::NEEDS_STORAGE_PERMISSION.signature.data(),
        m_activity.object());
}

// Only starts the question. The merchant's answer comes later through the storage permission
// native that AndroidPlatform registers.
void AndroidMediaStore::requestWritePermission()
{
    QJniObject::callStaticMethod<void>(Bridge::CLASS_NAME,
        Bridge::REQUEST_STORAGE_PERMISSION.name.data(),
        Bridge::REQUEST_STORAGE_PERMISSION.signature.data(),
        m_activity.object());
}

GalleryMediaStore::Created AndroidMediaStore::createPending(const QString &album, const QString &fileName)
{
    const QJniObject answer = QJniObject::callStaticObjectMethod(Bridge::CLASS_NAME,
        Bridge::CREATE_PENDING_PICTURE.name.data(),
        Bridge::CREATE_PENDING_PICTURE.signature.data(),
        m_activity.object(),
        QJniObject::fromString(album).object<jstring>(),
        QJniObject::fromString(fileName).object<jstring>());
    // With no answer there is no exception text either, so the bridge message takes its place
    // beside an empty entry.
    if (!answer.isValid())
        return { {}, GalleryPublisher::bridgeMissing() };
    const auto [entry, exception] = pairOf(answer);
    return { entry, exception };
}

GalleryMediaStore::Written AndroidMediaStore::write(const QString &entry, const QByteArray &bytes)
{
    QJniEnvironment env;
    jbyteArray array = env->NewByteArray(jsize(bytes.size()));
    // Copies the bytes into the Java array; jsize is 32 bits wide, which bounds the size of a
    // picture.
    env->SetByteArrayRegion(array, 0, jsize(bytes.size()), reinterpret_cast<const jbyte *>(bytes.constData()));
    const QJniObject answer = QJniObject::callStaticObjectMethod(Bridge::CLASS_NAME,
        Bridge::WRITE_PICTURE.name.data(),
        Bridge::WRITE_PICTURE.signature.data(),
        m_activity.object(),
        QJniObject::fromString(entry).object<jstring>(),
        array);
    // The raw array has no owner on this side. Without this line the reference would stay until
    // the thread returns to Java or detaches.
    env->DeleteLocalRef(array);
    if (!answer.isValid())
        return { WriteFailure::WriteFailed, GalleryPublisher::bridgeMissing() };
    const auto [step, exception] = pairOf(answer);
    return { writeFailureOf(step), exception };
}

QString AndroidMediaStore::finish(const QString &entry)
{
    const QJniObject answer = QJniObject::callStaticObjectMethod(Bridge::CLASS_NAME,
        Bridge::FINISH_PICTURE.name.data(),
        Bridge::FINISH_PICTURE.signature.data(),
        m_activity.object(),
        QJniObject::fromString(entry).object<jstring>());
    return answer.isValid() ? answer.toString() : GalleryPublisher::bridgeMissing();
}

// Nothing is reported back, so a caller cannot tell from here whether the entry is gone.
void AndroidMediaStore::remove(const QString &entry)
{
    QJniObject::callStaticMethod<void>(Bridge::CLASS_NAME,
        Bridge::DELETE_PICTURE.name.data(),
        Bridge::DELETE_PICTURE.signature.data(),
        m_activity.object(),
        QJniObject::fromString(entry).object<jstring>());
}
