#include "androidplatform.h"

#include "androidgallerypublisher.h"
#include "jsonread.h"
#include "logging.h"
#include "pickedpictureshaper.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QInputMethod>
#include <QJniEnvironment>
#include <QJniObject>
#include <QKeyEvent>
#include <QMetaObject>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWindow>

namespace {

constexpr auto BRIDGE = "org/kavora/console/KavoraBridge";
QPointer<AndroidPlatform> g_platform;

QJniObject activity() { return QJniObject(QNativeInterface::QAndroidApplication::context()); }

// Java calls arrive on the Android main thread; the app's state lives on its own thread.
template <typename Action> void onAppThread(Action action)
{
    if (g_platform)
        QMetaObject::invokeMethod(g_platform, std::move(action), Qt::QueuedConnection);
}

void onGalleryPicked(JNIEnv *env, jclass, jobjectArray pictures)
{
    QList<QByteArray> picked;
    const jsize count = pictures ? env->GetArrayLength(pictures) : 0;
    for (jsize i = 0; i < count; ++i) {
        auto bytes = static_cast<jbyteArray>(env->GetObjectArrayElement(pictures, i));
        const jsize size = env->GetArrayLength(bytes);
        QByteArray picture(size, Qt::Uninitialized);
        env->GetByteArrayRegion(bytes, 0, size, reinterpret_cast<jbyte *>(picture.data()));
        env->DeleteLocalRef(bytes);
        picked.append(picture);
    }
    onAppThread([picked] { g_platform->deliverGalleryPick(picked); });
}

void onGalleryUnreadable(JNIEnv *, jclass)
{
    onAppThread([] { emit g_platform->galleryPickUnreadable(); });
}

void onPushToken(JNIEnv *, jclass, jstring token)
{
    const QString text = QJniObject(token).toString();
    onAppThread([text] { g_platform->deliverPushToken(text); });
}

void onPushFailure(JNIEnv *, jclass, jstring reason)
{
    const QString text = QJniObject(reason).toString();
    onAppThread([text] { g_platform->deliverPushFailure(text); });
}

void registerNatives()
{
    const JNINativeMethod methods[] = {
        { "onGalleryPicked", "([[B)V", reinterpret_cast<void *>(onGalleryPicked) },
        { "onGalleryUnreadable", "()V", reinterpret_cast<void *>(onGalleryUnreadable) },
        { "onPushToken", "(Ljava/lang/String;)V", reinterpret_cast<void *>(onPushToken) },
        { "onPushFailure", "(Ljava/lang/String;)V", reinterpret_cast<void *>(onPushFailure) },
    };
    QJniEnvironment env;
    if (!env.registerNativeMethods(BRIDGE, methods, sizeof(methods) / sizeof(methods[0])))
        qCWarning(lcPlatform) << "the Java glue is missing; phone features stay off";
}

} // namespace

AndroidPlatform::AndroidPlatform(QObject *parent)
    : Platform(parent)
{
    g_platform = this;
    registerNatives();
    if (QInputMethod *input = QGuiApplication::inputMethod())
        connect(input, &QInputMethod::keyboardRectangleChanged, this, &Platform::keyboardHeightChanged);
}

AndroidPlatform::~AndroidPlatform() { g_platform.clear(); }

void AndroidPlatform::attachWindow(QWindow *window)
{
    window->installEventFilter(this);
    connect(window, &QWindow::activeChanged, this, [this, window] { emit windowFocusChanged(window->isActive()); });
}

bool AndroidPlatform::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyRelease && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Back) {
        emit backRequested();
        return true;
    }
    // The press is swallowed too, so Qt never turns the back key into closing the window.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Back)
        return true;
    return Platform::eventFilter(watched, event);
}

qreal AndroidPlatform::screenDpi() const
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen || screen->devicePixelRatio() <= 0)
        return 0;
    // Layout units are device-independent: the physical DPI over the pixel ratio keeps every
    // reference size at the physical size it was drawn for.
    return screen->physicalDotsPerInch() / screen->devicePixelRatio();
}

qreal AndroidPlatform::keyboardHeight() const
{
    const QInputMethod *input = QGuiApplication::inputMethod();
    return input && input->isVisible() ? input->keyboardRectangle().height() : 0;
}

void AndroidPlatform::hideKeyboard()
{
    if (QInputMethod *input = QGuiApplication::inputMethod())
        input->hide();
}

QMarginsF AndroidPlatform::safeArea() const
{
    const QJniObject insets = QJniObject::callStaticObjectMethod(BRIDGE,
        "safeAreaInsets",
        "(Landroid/app/Activity;)[I",
        activity().object());
    if (!insets.isValid())
        return {};
    QJniEnvironment env;
    auto array = insets.object<jintArray>();
    if (env->GetArrayLength(array) != 4)
        return {};
    jint values[4];
    env->GetIntArrayRegion(array, 0, 4, values);
    const qreal ratio = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->devicePixelRatio() : 1.0;
    return QMarginsF(values[0] / ratio, values[1] / ratio, values[2] / ratio, values[3] / ratio);
}

void AndroidPlatform::copyToClipboard(const QString &text)
{
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setText(text);
}

void AndroidPlatform::vibrate(int milliseconds)
{
    QJniObject::callStaticMethod<void>(BRIDGE,
        "vibrate",
        "(Landroid/app/Activity;I)V",
        activity().object(),
        jint(milliseconds));
}

bool AndroidPlatform::openAllowedUrl(const QUrl &url) { return QDesktopServices::openUrl(url); }

void AndroidPlatform::quitApp() { QCoreApplication::quit(); }

void AndroidPlatform::configureFirebase(const nlohmann::ordered_json &config)
{
    const QJniObject json = QJniObject::fromString(JsonRead::dumpText(config));
    QJniObject::callStaticMethod<void>(BRIDGE,
        "configureFirebase",
        "(Landroid/app/Activity;Ljava/lang/String;)V",
        activity().object(),
        json.object<jstring>());
}

void AndroidPlatform::openGalleryPicker()
{
    QJniObject::callStaticMethod<void>(BRIDGE, "openGallery", "(Landroid/app/Activity;)V", activity().object());
}

void AndroidPlatform::requestPushToken()
{
    QJniObject::callStaticMethod<void>(BRIDGE, "requestPushToken", "(Landroid/app/Activity;)V", activity().object());
}

void AndroidPlatform::publishToGallery(const QString &localPath, const QString &album, const QString &fileName)
{
    const auto outcome = AndroidGalleryPublisher::publish(localPath, album, fileName);
    QTimer::singleShot(0, this, [this, outcome] { deliverPublishResult(outcome.published, outcome.message); });
}

void AndroidPlatform::deliverGalleryPick(const QList<QByteArray> &pictures)
{
    QList<QByteArray> shaped;
    for (const QByteArray &picture : pictures)
        shaped.append(PickedPictureShaper::shaped(picture, m_pickerOptions));
    emit galleryPickFinished(shaped);
}
