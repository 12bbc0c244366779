/*
 * Copies a local PNG into Android's media store through direct JNI calls, all within one blocking
 * call. The picture is read first, then the column values are gathered, a row is inserted, and the
 * bytes go into the stream that the content resolver opens for that row. A failure ends the run
 * with a logged reason, and the branches that fail after the insert remove the row again.
 */
#include "androidgallerypublisher.h"

#include "logging.h"

#include <QCoreApplication>
#include <QFile>
#include <QJniEnvironment>
#include <QJniObject>

namespace {

constexpr auto MEDIA_STORE = "android/provider/MediaStore";
constexpr auto IMAGES_MEDIA = "android/provider/MediaStore$Images$Media";
constexpr auto MEDIA_COLUMNS = "android/provider/MediaStore$MediaColumns";
constexpr auto CONTENT_VALUES = "android/content/ContentValues";
// The media store's relative path arrived with Android 10; older phones file the picture
// under the default pictures folder.
constexpr int RELATIVE_PATH_SDK = 29;

// The step's label, ": " and the text of the Android exception that is pending, which is
// cleared; "" when none is pending.
QString _get_java_error(const QString &label)
{
    QJniEnvironment env;
    if (!env->ExceptionCheck())
        return {};
    // The reference is taken before the clearing, which would leave nothing to fetch. The clearing
    // comes before toString because JNI allows hardly any calls while an exception is pending.
    jthrowable exception = env->ExceptionOccurred();
    env->ExceptionClear();
    const QString text = QJniObject(exception).callObjectMethod("toString", "()Ljava/lang/String;").toString();
    // QJniObject holds a reference of its own, so the local one from ExceptionOccurred has to be
    // released here.
    env->DeleteLocalRef(exception);
    return label + QStringLiteral(": ") + text;
}

QJniObject staticText(const char *className, const char *field)
{
    return QJniObject::getStaticObjectField(className, field, "Ljava/lang/String;");
}

// The column is given as the name of the MediaColumns constant, such as DISPLAY_NAME; its text is
// looked up on the Java side. The column must therefore exist on the running Android version.
void put(QJniObject &values, const char *column, const QString &value)
{
    values.callMethod<void>("put",
        "(Ljava/lang/String;Ljava/lang/String;)V",
        staticText(MEDIA_COLUMNS, column).object<jstring>(),
        QJniObject::fromString(value).object<jstring>());
}

// The entry's Uri alone selects the row, so the selection and its arguments stay null.
void deleteEntry(QJniObject &resolver, const QJniObject &entry)
{
    resolver.callMethod<jint>("delete",
        "(Landroid/net/Uri;Ljava/lang/String;[Ljava/lang/String;)I",
        entry.object(),
        static_cast<jstring>(nullptr),
        static_cast<jobjectArray>(nullptr));
    // The result of the deletion is dropped, so the caller still reports the failure that led to
    // it.
    _get_java_error({});
}

} // namespace

AndroidGalleryPublisher::Outcome
AndroidGalleryPublisher::publish(const QString &localPath, const QString &album, const QString &fileName)
{
    // The lambda below holds this label by reference: reassigning it before a step changes what a
    // later fail() without a reason reports.
    QString label = QStringLiteral("بدء نشر الصورة");
    const auto fail = [&label](const QString &reason = {}) {
        qCWarning(lcPlatform) << "the gallery did not take the picture:" << (reason.isEmpty() ? label : reason);
        return Outcome { false, reason.isEmpty() ? label : reason };
    };

    const QJniObject activity(QNativeInterface::QAndroidApplication::context());
    if (!activity.isValid())
        return fail(QStringLiteral("JNI غير متاح"));

    // The file is opened and read before the media store is touched, so a missing or empty picture
    // leaves no entry to clean up.
    QFile file(localPath);
    if (!file.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("تعذر فتح PNG المحلي"));
    const QByteArray png = file.readAll();
    if (png.isEmpty())
        return fail(QStringLiteral("ملف PNG المحلي فارغ"));

    const QJniObject context = activity.callObjectMethod("getApplicationContext", "()Landroid/content/Context;");
    QJniObject resolver = context.callObjectMethod("getContentResolver", "()Landroid/content/ContentResolver;");
    // An invalid resolver can come with an empty error text; fail() then falls back to the label.
    if (const QString error = _get_java_error(label); !error.isEmpty() || !resolver.isValid())
        return fail(error);

    label = QStringLiteral("إعداد بيانات الصورة");
    QJniObject values(CONTENT_VALUES);
    put(values, "DISPLAY_NAME", fileName);
    put(values, "MIME_TYPE", QStringLiteral("image/png"));
    if (QNativeInterface::QAndroidApplication::sdkVersion() >= RELATIVE_PATH_SDK)
        put(values, "RELATIVE_PATH", album);
    if (const QString error = _get_java_error(label); !error.isEmpty())
        return fail(error);

    label = QStringLiteral("إنشاء ملف في المعرض");
    // VOLUME_EXTERNAL_PRIMARY exists only from the same Android version as the relative path;
    // older phones get the volume name as plain text.
    const QJniObject volume = QNativeInterface::QAndroidApplication::sdkVersion() >= RELATIVE_PATH_SDK
        ? staticText(MEDIA_STORE, "VOLUME_EXTERNAL_PRIMARY")
        : QJniObject::fromString(QStringLiteral("external"));
    const QJniObject collection = QJniObject::callStaticObjectMethod(IMAGES_MEDIA,
        "getContentUri",
        "(Ljava/lang/String;)Landroid/net/Uri;",
        volume.object<jstring>());
    const QJniObject entry = resolver.callObjectMethod("insert",
        "(Landroid/net/Uri;Landroid/content/ContentValues;)Landroid/net/Uri;",
        collection.object(),
        values.object());
    if (const QString error = _get_java_error(QStringLiteral("فشل resolver.insert")); !error.isEmpty())
        return fail(error);
    // insert may answer null without throwing, so the entry is checked apart from the exception.
    // From here on a row exists, and a failing branch has to delete it before it returns.
    if (!entry.isValid())
        return fail(QStringLiteral("MediaStore رفض إنشاء الصورة"));

    label = QStringLiteral("كتابة PNG في المعرض");
    QJniObject stream
        = resolver.callObjectMethod("openOutputStream", "(Landroid/net/Uri;)Ljava/io/OutputStream;", entry.object());
    if (const QString error = _get_java_error(QStringLiteral("فشل openOutputStream")); !error.isEmpty()) {
        deleteEntry(resolver, entry);
        return fail(error);
    }
    if (!stream.isValid()) {
        deleteEntry(resolver, entry);
        return fail(QStringLiteral("تعذر فتح مخرج كتابة MediaStore"));
    }

    QJniEnvironment env;
    // Java's write takes a Java array, so the picture is held twice until the local reference is
    // deleted.
    jbyteArray bytes = env->NewByteArray(jsize(png.size()));
    env->SetByteArrayRegion(bytes, 0, jsize(png.size()), reinterpret_cast<const jbyte *>(png.constData()));
    stream.callMethod<void>("write", "([B)V", bytes);
    env->DeleteLocalRef(bytes);
    const QString writeError = _get_java_error(QStringLiteral("فشل كتابة PNG"));
    if (writeError.isEmpty())
        stream.callMethod<void>("flush", "()V");
    // The stream is closed whether or not the flush was skipped, so it is not left open when the
    // entry is deleted.
    stream.callMethod<void>("close", "()V");
    const QString closeError = _get_java_error(QStringLiteral("فشل كتابة PNG"));
    if (!writeError.isEmpty() || !closeError.isEmpty()) {
        deleteEntry(resolver, entry);
        return fail(writeError.isEmpty() ? closeError : writeError);
    }
    return { true, {} };
}
