/*
 * Connects the app to the phone in both directions. Outgoing requests are static calls into the
 * Java glue with the current activity. Answers arrive through registered native functions, which
 * copy their JNI arguments into Qt values and queue them for the platform object's own thread.
 * There the deliver methods emit a signal directly or hand the value to a helper whose signals the
 * constructor has connected to those of Platform. The natives have to be registered before the
 * glue is told that this side is ready.
 */
#include "androidplatform.h"

#include "androidmediastore.h"
#include "kavorabridgemethods.h"
#include "platformlogging.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QInputMethod>
#include <QJniEnvironment>
#include <QJniObject>
#include <QMetaObject>
#include <QPointer>
#include <QScreen>
#include <QWindow>

#include <iterator>

namespace {

namespace Bridge = KavoraBridgeMethods;

// The native functions are plain functions without an object and reach the platform through this
// pointer. The constructor sets it, the destructor clears it.
QPointer<AndroidPlatform> g_platform;

// Wrapped anew on each call, so a caller works with the context Qt holds at that moment. It can be
// invalid, which the callers that read from it check.
QJniObject activity() { return QJniObject(QNativeInterface::QAndroidApplication::context()); }

// Configuration.UI_MODE_NIGHT_MASK and Configuration.UI_MODE_NIGHT_YES.
constexpr jint UI_MODE_NIGHT_MASK = 0x30;
constexpr jint UI_MODE_NIGHT_YES = 0x20;

// The field also holds the device type, so the night bits are masked out first: 0x21 gives 0x20
// and means night, 0x11 gives 0x10 and does not. Without a context or configuration the answer is
// day.
bool readNightMode()
{
    const QJniObject context = activity();
    if (!context.isValid())
        return false;
    const QJniObject resources = context.callObjectMethod("getResources", "()Landroid/content/res/Resources;");
    const QJniObject configuration = resources.isValid()
        ? resources.callObjectMethod("getConfiguration", "()Landroid/content/res/Configuration;")
        : QJniObject();
    return configuration.isValid()
        && (configuration.getField<jint>("uiMode") & UI_MODE_NIGHT_MASK) == UI_MODE_NIGHT_YES;
}

// For glue methods that take the activity alone and return nothing; a method with more arguments
// needs a call of its own, since the arguments must match the signature.
void callActivityMethod(const Bridge::JavaMethod &method)
{
    QJniObject::callStaticMethod<void>(Bridge::CLASS_NAME,
        method.name.data(),
        method.signature.data(),
        activity().object());
}

// Java calls arrive on Android's threads; the app's state lives on its own thread.
template <typename Action> void onAppThread(Action action)
{
    // Queued with the platform as context object: the action runs on that object's thread, and Qt
    // drops it if the object is destroyed first. An action that does run can therefore use
    // g_platform without a check. With no platform the call is lost.
    if (g_platform)
        QMetaObject::invokeMethod(g_platform, std::move(action), Qt::QueuedConnection);
}

// The Java array is valid only during this call, so its bytes are copied before anything is
// queued. A null array becomes an empty picture, and the outcome code is passed on all the same.
void onGalleryResult(JNIEnv *env, jclass, jint outcome, jbyteArray bytes)
{
    QByteArray picture;
    if (bytes) {
        picture.resize(env->GetArrayLength(bytes));
        env->GetByteArrayRegion(bytes, 0, jsize(picture.size()), reinterpret_cast<jbyte *>(picture.data()));
    }
    onAppThread([outcome, picture] { g_platform->deliverGalleryResult(outcome, picture); });
}

void onWindowInsets(JNIEnv *,
    jclass,
    jint barLeft,
    jint barTop,
    jint barRight,
    jint barBottom,
    jint keyboardBottom,
    jint viewLeft,
    jint viewTop,
    jint viewRight,
    jint viewBottom)
{
    // All values are whole numbers in a row, so a swapped pair would compile; QMargins takes left,
    // top, right, bottom, the order of the parameters.
    const WindowInsets insets { QMargins(barLeft, barTop, barRight, barBottom),
        keyboardBottom,
        QMargins(viewLeft, viewTop, viewRight, viewBottom) };
    onAppThread([insets] { g_platform->deliverWindowInsets(insets); });
}

void onPushToken(JNIEnv *, jclass, jstring token)
{
    // The text is read here because the Java reference ends with this call; only the QString
    // travels to the other thread.
    const QString text = QJniObject(token).toString();
    onAppThread([text] { g_platform->deliverPushToken(text); });
}

void onPushFailure(JNIEnv *, jclass, jstring reason)
{
    const QString text = QJniObject(reason).toString();
    onAppThread([text] { g_platform->deliverPushFailure(text); });
}

void onStoragePermission(JNIEnv *, jclass, jboolean granted)
{
    onAppThread([granted] { g_platform->deliverStoragePermission(granted); });
}

// The NDK's JNINativeMethod takes constant texts, older JNI headers plain ones: both take these.
JNINativeMethod native(const Bridge::JavaMethod &method, void *function)
{
    return { const_cast<char *>(method.name.data()), const_cast<char *>(method.signature.data()), function };
}

// The casts to void* hide the parameter lists from the compiler: a function here and its signature
// in the method table must be changed together.
bool registerNatives()
{
    const JNINativeMethod methods[] = {
        native(Bridge::ON_GALLERY_RESULT, reinterpret_cast<void *>(onGalleryResult)),
        native(Bridge::ON_WINDOW_INSETS, reinterpret_cast<void *>(onWindowInsets)),
        native(Bridge::ON_PUSH_TOKEN, reinterpret_cast<void *>(onPushToken)),
        native(Bridge::ON_PUSH_FAILURE, reinterpret_cast<void *>(onPushFailure)),
        native(Bridge::ON_STORAGE_PERMISSION, reinterpret_cast<void *>(onStoragePermission)),
    };
    // Catches a native that was added to the table but not here, or the reverse. It compares
    // counts only, not which entries they are.
    static_assert(std::size(methods) == Bridge::NATIVES.size());
    QJniEnvironment env;
    if (env.registerNativeMethods(Bridge::CLASS_NAME, methods, std::size(methods)))
        return true;
    qCWarning(lcPlatform) << "the Java glue is missing; phone features stay off";
    return false;
}

} // namespace

AndroidPlatform::AndroidPlatform(QObject *parent)
    : Platform(parent)
    , m_publisher([]() -> std::unique_ptr<GalleryMediaStore> {
        // Yields null while Android gives no context, so the publisher has to expect a missing
        // store.
        QJniObject context = activity();
        return context.isValid() ? std::make_unique<AndroidMediaStore>(std::move(context)) : nullptr;
    })
{
    // Set before the natives are registered, because onAppThread drops a call that finds no
    // platform.
    g_platform = this;
    connect(&m_backKey, &BackKeyFilter::backRequested, this, &Platform::backRequested);
    connect(&m_insets, &WindowInsetsTracker::keyboardHeightChanged, this, &Platform::keyboardHeightChanged);
    connect(&m_insets, &WindowInsetsTracker::safeAreaChanged, this, &Platform::safeAreaChanged);
    connect(&m_gallery, &GalleryPickDelivery::picked, this, &Platform::galleryPickFinished);
    connect(&m_gallery, &GalleryPickDelivery::unreadable, this, &Platform::galleryPickUnreadable);
    connect(&m_publisher, &GalleryPublisher::finished, this, &Platform::galleryPublishFinished);
    // The manifest keeps the activity through a change of night mode (uiMode), so the app reads the
    // mode again whenever it comes back to the front: the merchant changes it from the system's settings.
    m_nightMode = readNightMode();
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive)
            refreshNightMode();
    });
    // Without the natives the glue has nobody to deliver to, so it is neither told to begin nor
    // asked to watch the insets. The connections above stay in place.
    if (!registerNatives())
        return;
    // The glue holds what Android delivered before this point (a gallery answer to an activity that
    // Android made anew after it ended the app meanwhile) until the natives are there to take it.
    callActivityMethod(Bridge::NATIVE_READY);
    // The insets come back through onWindowInsets, so the watch can start only once that native is
    // registered.
    callActivityMethod(Bridge::WATCH_WINDOW_INSETS);
}

AndroidPlatform::~AndroidPlatform() { g_platform.clear(); }

void AndroidPlatform::refreshNightMode()
{
    const bool night = readNightMode();
    // The app comes to the front far more often than the mode changes; the signal goes out only on
    // a real change.
    if (night == m_nightMode)
        return;
    m_nightMode = night;
    emit systemNightModeChanged();
}

void AndroidPlatform::attachWindow(QWindow *window)
{
    // The window only borrows the filter, which stays a member of this object.
    window->installEventFilter(&m_backKey);
    m_insets.attachWindow(window);
    connect(window, &QWindow::activeChanged, this, [this, window] { emit windowFocusChanged(window->isActive()); });
}

qreal AndroidPlatform::devicePixelRatio() const
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    // A ratio of 1 leaves pixel values as they are while there is no screen.
    return screen ? screen->devicePixelRatio() : 1.0;
}

qreal AndroidPlatform::screenDpi() const
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    // Returns 0 for an unknown density; the ratio is checked because it is the divisor below.
    if (!screen || screen->devicePixelRatio() <= 0)
        return 0;
    // Layout units are device-independent: the physical DPI over the pixel ratio keeps every
    // reference size at the physical size it was drawn for.
    return screen->physicalDotsPerInch() / screen->devicePixelRatio();
}

void AndroidPlatform::hideKeyboard()
{
    if (QInputMethod *input = QGuiApplication::inputMethod())
        input->hide();
}

// The ratio is read at each delivery, so insets are converted with the value in force when they
// arrive.
void AndroidPlatform::deliverWindowInsets(const WindowInsets &insets) { m_insets.update(insets, devicePixelRatio()); }

void AndroidPlatform::copyToClipboard(const QString &text)
{
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setText(text);
}

void AndroidPlatform::vibrate(int milliseconds)
{
    QJniObject::callStaticMethod<void>(Bridge::CLASS_NAME,
        Bridge::VIBRATE.name.data(),
        Bridge::VIBRATE.signature.data(),
        activity().object(),
        jint(milliseconds));
}

bool AndroidPlatform::openAllowedUrl(const QUrl &url) { return QDesktopServices::openUrl(url); }

void AndroidPlatform::quitApp() { QCoreApplication::quit(); }

bool AndroidPlatform::shareText(const QString &text)
{
    return QJniObject::callStaticMethod<jboolean>(Bridge::CLASS_NAME,
        Bridge::SHARE_TEXT.name.data(),
        Bridge::SHARE_TEXT.signature.data(),
        activity().object(),
        QJniObject::fromString(text).object<jstring>());
}

bool AndroidPlatform::sharePicture(const QString &localPath)
{
    return QJniObject::callStaticMethod<jboolean>(Bridge::CLASS_NAME,
        Bridge::SHARE_PICTURE.name.data(),
        Bridge::SHARE_PICTURE.signature.data(),
        activity().object(),
        QJniObject::fromString(localPath).object<jstring>());
}

void AndroidPlatform::configureFirebase(const nlohmann::ordered_json &config)
{
    // The cloud client is set up when the process starts, before this side runs, from the resources the
    // build wrote from the same deployment settings: a process that a push message started has it too.
    qCDebug(lcPlatform) << "the cloud client was set up at process start;" << config.size() << "keys";
}

// Returns at once. The choice comes back through onGalleryResult and deliverGalleryResult, and
// m_gallery then signals a picked or an unreadable picture.
void AndroidPlatform::openGalleryPicker() { callActivityMethod(Bridge::OPEN_GALLERY); }

void AndroidPlatform::deliverGalleryResult(int outcome, const QByteArray &picture)
{
    // The glue's plain number becomes an outcome here, so the numbers on the Java side and
    // outcomeFrom must agree.
    m_gallery.deliver(GalleryPickDelivery::outcomeFrom(outcome), picture);
}

// The answer comes later, as a token through onPushToken or as a reason through onPushFailure.
void AndroidPlatform::requestPushToken() { callActivityMethod(Bridge::REQUEST_PUSH_TOKEN); }

// The result is reported by galleryPublishFinished, not by this call. If the merchant is asked for
// the storage permission, the answer reaches the publisher through deliverStoragePermission.
void AndroidPlatform::publishToGallery(const QString &localPath, const QString &album, const QString &fileName)
{
    m_publisher.publish(localPath, album, fileName);
}
