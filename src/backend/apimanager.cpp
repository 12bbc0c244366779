/*
 * Carries the merchant's operations to the backend and turns its answers into session, cache and
 * signals. An operation builds a payload and posts it to the request queue; the answer is checked,
 * matched by its route name in one table and handed to that route's handler, or to its failure
 * function. Pictures go out first through two separate uploads, whose results then become ordinary
 * posts. Session, cache and profile are shared by the handlers, and logout() clears them together
 * and ends the waits still open.
 */
#include "apimanager.h"

#include "backendlogging.h"
#include "failuremessages.h"
#include "filestoreupload.h"
#include "freedmemory.h"
#include "jsonread.h"
#include "networkhttpchannel.h"
#include "phonechecks.h"
#include "platform.h"
#include "productimageupload.h"
#include "sessionfile.h"
#include "systemclock.h"

#include <QFile>
#include <QTimer>
#include <QUrl>
#include <utility>

namespace {

constexpr auto LOGO_BOUNDARY = "KavoraStoreLogoBoundary7f3a9c2e5b8d1f46a0";

QString messageOr(const nlohmann::ordered_json &answer, const char *key, const char *fallback)
{
    return JsonRead::text(answer, key, QString::fromUtf8(fallback));
}

// "error" when the answer carries one, else "message", else the route's own text.
QString errorOr(const nlohmann::ordered_json &answer, const char *fallback)
{
    return JsonRead::text(answer, "error", JsonRead::text(answer, "message", QString::fromUtf8(fallback)));
}

// The OTP routes report their outcome in a "status" text, whereas the other handlers read a
// "success" flag.
bool statusIsSuccess(const nlohmann::ordered_json &answer)
{
    return JsonRead::text(answer, "status", {}) == u"success";
}

} // namespace

// The queue and the two uploads each get a channel of their own, so a picture upload does not hold
// up the webhook requests.
ApiManager::ApiManager(DeploymentSettings settings,
    DataFolder folder,
    Platform *platform,
    QNetworkAccessManager *network,
    QObject *parent)
    : ApiManager(std::move(settings),
        std::move(folder),
        platform,
        Channels { new NetworkHttpChannel(network), new NetworkHttpChannel(network), new NetworkHttpChannel(network) },
        parent)
{
}

// The parameters are moved into members, so the later initialisers and the body must read
// m_settings and m_folder, never settings or folder.
ApiManager::ApiManager(DeploymentSettings settings,
    DataFolder folder,
    Platform *platform,
    Channels channels,
    QObject *parent)
    : QObject(parent)
    , m_settings(std::move(settings))
    , m_folder(std::move(folder))
    , m_platform(platform)
    , m_session(m_folder)
    , m_queue(new RequestQueue(channels.n8n_request, QUrl(m_settings.N8N_BASE_URL), this))
    , m_profile(m_folder)
    , m_clock(new SystemClock(this))
{
    // The platform may be null, and then the Firebase setup is skipped.
    if (m_platform)
        m_platform->configureFirebase(m_settings.FIREBASE_CONFIG);
    // A time limit of 0 in the deployment sets none.
    const int timeLimitMs = std::max(0, m_settings.MAIN_WEBHOOK_TIMEOUT_SECONDS) * 1000;
    // The channel becomes the queue's child and is destroyed with it.
    channels.n8n_request->setParent(m_queue);
    // The queue's channel and both uploads share this limit. A negative setting was raised to 0
    // above, so it also means no limit.
    channels.n8n_request->setTimeLimitMs(timeLimitMs);
    m_queue->setAnswerHandler([this](const Request &request, int result, int status, const QByteArray &body) {
        _on_n8n_request_completed(request, result, status, body);
    });
    m_logoUpload = new FileStoreUpload(channels.pocketbase_request,
        m_settings.POCKETBASE_URL,
        { "logo", "store_logo.png", LOGO_BOUNDARY },
        timeLimitMs,
        this);
    m_productUpload
        = new ProductImageUpload(channels.pocketbase_product_request, m_settings.POCKETBASE_URL, timeLimitMs, this);
    connect(m_logoUpload, &FileStoreUpload::finished, this, &ApiManager::_on_logo_upload_completed);
    connect(m_productUpload, &ProductImageUpload::finished, this, &ApiManager::_on_product_upload_completed);
}

ApiManager::~ApiManager() = default;

// ---- routes ----

const std::vector<ApiManager::Route> &ApiManager::routes()
{
    using Fail = void (*)(ApiManager &, const QString &, const Request &);
    // One function serves adding and deleting a product; the request's route name tells the
    // listener which of them failed.
    static const Fail productFailed = [](ApiManager &api, const QString &, const Request &request) {
        emit api.product_action_finished(false, QString::fromStdString(request.route));
    };
    static const Fail qrFailed
        = [](ApiManager &api, const QString &message, const Request &) { emit api.qr_code_failed(message); };
    // Each row holds the route name, its handler, its failure function and, for products-get
    // alone, a handler that takes the answer by move. A row needs one of the two handlers, because
    // dispatch() calls the ordinary one unchecked when there is no moving one. A null failure
    // function means that failRequest() sends only its general signals. A new route must be added
    // here, or its answers are treated as unusable.
    static const std::vector<Route> table = {
        { "login", &ApiManager::_on_login, nullptr },
        { "register", &ApiManager::_on_register, nullptr },
        { "request-otp", &ApiManager::_on_request_otp, nullptr },
        { "request-otp-login", &ApiManager::_on_request_otp, nullptr },
        { "verify-otp", &ApiManager::_on_verify_otp, nullptr },
        { "add-instantiate", &ApiManager::_on_add_instantiate, qrFailed },
        { "refresh-qr", &ApiManager::_on_refresh_qr, qrFailed },
        { "check-auth", &ApiManager::_on_check_auth, nullptr },
        { "products-get", nullptr, nullptr, &ApiManager::_on_products_get },
        { "product-add", &ApiManager::_on_product_change, productFailed },
        { "product-delete", &ApiManager::_on_product_change, productFailed },
        { "merchant-profile-update",
            &ApiManager::_on_merchant_profile_update,
            [](ApiManager &api, const QString &, const Request &) { emit api.merchant_profile_updated(false); } },
        { "recharge-request",
            &ApiManager::_on_recharge_request,
            [](ApiManager &api, const QString &message, const Request &) {
                emit api.recharge_requested(false, message);
            } },
        { "employee-toggle",
            &ApiManager::_on_employee_toggle,
            [](ApiManager &api, const QString &, const Request &) { emit api.employee_action_finished(false, {}); } },
        { "logo-update",
            &ApiManager::_on_logo_update,
            [](ApiManager &api, const QString &, const Request &) { emit api.logo_upload_finished(false, {}); } },
        { "logout",
            &ApiManager::_on_logout,
            [](ApiManager &api, const QString &, const Request &) {
                // logout() itself runs this function for a logout request it dropped, after wiping
                // the session. The empty phone then stops it from signing out a second time, and
                // only the signal is sent.
                if (!api.user_phone().isEmpty())
                    api.logout();
                emit api.logout_finished(false);
            } },
    };
    return table;
}

const ApiManager::Route *ApiManager::routeNamed(const std::string &name)
{
    // An unknown name gives null, which each caller has to check.
    for (const Route &route : routes()) {
        if (name == route.name)
            return &route;
    }
    return nullptr;
}

// ---- session ----

bool ApiManager::save_local_session(const QString &phone,
    const QString &s_id,
    const QString &sector,
    bool is_f,
    const QString &c_code)
{
    // Saves the values given by the caller and leaves the session in memory as it is;
    // writeSession() is the one that stores the current session.
    return SessionFile::save(m_folder, MerchantSession { phone, s_id, sector, c_code, is_f });
}

void ApiManager::writeSession() { m_session.save(); }

bool ApiManager::check_auto_login()
{
    // Without a stored session nothing is signalled. An incomplete one is still announced, but the
    // result is false, so the caller does not treat the merchant as signed in.
    if (!m_session.restore())
        return false;
    emit sessionChanged();
    return m_session.merchant.isComplete();
}

void ApiManager::logout()
{
    // Everything in flight is cancelled before the wipe, so that no late answer can fill the
    // cleared session or cache. What was cancelled is remembered, because its listeners are still
    // waiting.
    std::vector<Request> dropped = m_queue->cancelAll();
    const bool logoOut = m_logoUpload->cancel();
    const bool productOut = m_productUpload->cancel();

    m_session.wipe();
    m_cache.clear();
    m_cacheLoadedAt = {};
    m_customerLastMessages.clear();
    m_profile.clear();
    // The profile is also kept on disk; left there, the next merchant to sign in on this device
    // could be shown it.
    m_folder.remove(DataFolder::PROFILE_CACHE_FILE);
    emit sessionChanged();
    emit storeLogoUrlChanged();
    emit linkingChanged();
    emit cacheChanged();

    // The old session's waits end once, after the wipe, so a listener reads the signed-out state.
    const QString message = FailureMessages::sessionEnded();
    // The general failure signals go out once for the whole batch, not once per request as in
    // failRequest().
    if (!dropped.empty()) {
        qCInfo(lcBackend) << "signed out with" << dropped.size() << "requests unanswered; they are dropped";
        emit login_finished(false, message, false);
        emit global_data_updated(false);
    }
    // A request may have a failure function, a callback or both, and each is told. The reload
    // after a product change is such a case: its route has no failure function, so its callback
    // alone reports the product action as failed.
    for (const Request &request : dropped) {
        if (const Route *route = routeNamed(request.route); route && route->fail)
            route->fail(*this, message, request);
        if (request.after)
            request.after(false);
    }
    // The uploads are not in the queue, so their waits have to be ended separately. A cancelled
    // product upload is reported under the same action name as a product-add request.
    if (logoOut)
        emit logo_upload_finished(false, {});
    if (productOut)
        emit product_action_finished(false, QStringLiteral("product-add"));
}

const ApiManager::Json &ApiManager::load_merchant_profile_cache()
{
    // Listeners are told only when the load turned an empty profile into a filled one; repeated
    // calls stay silent.
    const bool wasEmpty = m_profile.cache_merchant_profile().empty();
    const Json &profile = m_profile.load();
    if (wasEmpty && !profile.empty())
        emit cacheChanged();
    return profile;
}

void ApiManager::reportReach(bool reached)
{
    // The field holds the opposite of the argument, so equality with its negation means nothing
    // changed. The signal and the log line therefore appear on a change, not on each request.
    if (m_unreachable == !reached)
        return;
    m_unreachable = !reached;
    if (m_unreachable)
        qCInfo(lcBackend) << "the backend cannot be reached; the screens show what they saved";
    emit reachabilityChanged();
}

void ApiManager::setClock(Clock *clock)
{
    // A null clock is ignored, which keeps m_clock usable at all times.
    if (clock)
        m_clock = clock;
}

void ApiManager::setCachedEmployeeStatus(bool active)
{
    if (m_cache.cache_employee_status == active)
        return;
    m_cache.cache_employee_status = active;
    emit cacheChanged();
}

// ---- the main-webhook channel ----

MainWebhookRequests::Sender ApiManager::sender() const { return { m_settings.SECRET_TOKEN, m_session.merchant }; }

void ApiManager::post(Json payload, QString context, std::function<void(bool answered)> after, Place place)
{
    // The route name is copied out before the payload is moved into the request; it later selects
    // the handler and is compared with the name in the answer.
    std::string route = JsonRead::text(payload, "route", {}).toStdString();
    m_queue->post({ std::move(route), std::move(payload), std::move(context), std::move(after) }, place);
}

// The action runs on a later turn of the event loop, so a caller can finish its own work before
// the signal reaches it. With this object as context, the action is dropped if the manager is
// destroyed first.
void ApiManager::later(std::function<void()> action) { QTimer::singleShot(0, this, std::move(action)); }

void ApiManager::_on_n8n_request_completed(const Request &request,
    int result,
    int response_code,
    const QByteArray &body)
{
    // The transport outcome alone decides this. The HTTP status plays no part, so a backend that
    // answers with an error status does not count as unreachable on that account.
    reportReach(!FailureMessages::isUnreachable(result));
    if (result != FailureMessages::Success) {
        qCWarning(lcBackend) << "route" << request.route.c_str() << "failed in transport, outcome" << result;
        failRequest(request, FailureMessages::forTransportOutcome(result));
    } else if (!FailureMessages::isAcceptedStatus(response_code)) {
        qCWarning(lcBackend) << "route" << request.route.c_str() << "answered HTTP" << response_code;
        failRequest(request, FailureMessages::forHttpStatus(response_code));
    } else {
        dispatch(request, response_code, body);
        // The parsed answer is gone by now; a big catalogue's would otherwise stay as the app's size.
        // Giving it back walks the whole heap, about as long as a fifth of the parse: it waits
        // until the screens have taken the answer in.
        if (body.size() >= FreedMemory::LARGE_ANSWER_BYTES)
            later(&FreedMemory::giveBack);
    }
}

// An answer acts only for the request it answers: it must be an object that names the route
// that was asked. Anything else is unusable and ends the request as a failure.
void ApiManager::dispatch(const Request &request, int response_code, const QByteArray &body)
{
    auto answer = JsonRead::parseObject(body);
    const auto named = answer ? JsonRead::textIfAny(*answer, "route") : std::nullopt;
    const Route *route = routeNamed(request.route);
    // A missing object, a missing name, another route's name and a route absent from the table all
    // end here, before any handler can touch the session or cache.
    if (!answer || !named || named->toStdString() != request.route || !route) {
        qCWarning(lcBackend) << "route" << request.route.c_str() << "got an unusable answer";
        failRequest(request, FailureMessages::malformedAnswer());
        return;
    }
    // A handler that throws on an unexpected shape ends the request as a failure. Whatever it
    // changed or signalled before the throw is not undone.
    try {
        // The moving handler takes over the parsed answer, so nothing may read it after this call.
        if (route->take)
            (this->*route->take)(std::move(*answer), request, response_code);
        else
            (this->*route->handle)(*answer, request, response_code);
    } catch (const std::exception &error) {
        qCWarning(lcBackend) << "route" << request.route.c_str() << "answer could not be handled:" << error.what();
        failRequest(request, FailureMessages::malformedAnswer());
    }
}

void ApiManager::failRequest(const Request &request, const QString &message)
{
    // These two signals go out whichever route failed, and the route's own failure signal follows.
    // A listener to login_finished can thus receive false when another request failed.
    emit login_finished(false, message, false);
    emit global_data_updated(false);
    if (const Route *route = routeNamed(request.route); route && route->fail)
        route->fail(*this, message, request);
}

// ---- operations ----

void ApiManager::fetch_all_data_to_cache(bool force_refresh)
{
    // A valid cache is answered at once, before this call returns, without a request. With
    // force_refresh the backend is asked even then.
    if (m_cache.is_cache_valid && !force_refresh) {
        emit global_data_updated(true);
        return;
    }
    fetch_stores_by_sector(m_session.merchant.sector);
}

void ApiManager::fetch_stores_by_sector(const QString &sector)
{
    post(MainWebhookRequests::productsGet(sender(), sector));
}

void ApiManager::reloadThen(std::function<void(bool answered)> after)
{
    // The reload asks for the front place in the queue, because a listener is waiting for it. The
    // callback learns whether an answer came, not whether the answer reported success.
    post(MainWebhookRequests::productsGet(sender(), m_session.merchant.sector), {}, std::move(after), Place::Front);
}

void ApiManager::login_merchant(const QString &phone, const QString &password, const QString &country_code)
{
    post(MainWebhookRequests::login(sender(), phone, password, country_code));
}

void ApiManager::register_new_merchant(const QString &owner_name,
    const QString &business_name,
    const QString &sector,
    const QString &phone,
    const QString &password,
    int question_index,
    const QString &security_answer,
    const QString &country_code)
{
    post(MainWebhookRequests::registration(sender(),
        { owner_name, business_name, sector, phone, password, question_index, security_answer, country_code }));
}

void ApiManager::request_otp(const QString &country_code, const QString &phone_number)
{
    // Input that fails the checks is refused before this call returns, and nothing is posted.
    if (!PhoneChecks::isValidPhoneNumber(phone_number) || !PhoneChecks::isValidCountryCode(country_code)) {
        emit otp_request_completed(false, QStringLiteral("رمز الدولة أو رقم الهاتف غير صالح."));
        return;
    }
    post(MainWebhookRequests::requestOtp(sender(), country_code, phone_number));
}

void ApiManager::request_otp_to_login(const QString &phone_number, const QString &country_code, const QString &password)
{
    if (!PhoneChecks::isValidPhoneNumber(phone_number) || !PhoneChecks::isValidCountryCode(country_code)) {
        emit otp_request_completed(false, QStringLiteral("رمز الدولة أو رقم الهاتف غير صالح."));
        return;
    }
    if (password.isEmpty()) {
        emit otp_request_completed(false, QStringLiteral("كلمة المرور مطلوبة."));
        return;
    }
    post(MainWebhookRequests::requestOtpToLogin(sender(), country_code, phone_number, password));
}

void ApiManager::verify_otp(const QString &country_code, const QString &phone_number, const QString &otp_code)
{
    if (!PhoneChecks::isValidPhoneNumber(phone_number) || !PhoneChecks::isValidCountryCode(country_code)
        || otp_code.isEmpty()) {
        emit otp_verification_completed(false, QStringLiteral("البيانات المدخلة غير مكتملة أو غير صالحة."));
        return;
    }
    post(MainWebhookRequests::verifyOtp(sender(), country_code, phone_number, otp_code));
}

void ApiManager::request_add_instantiate()
{
    // Activation needs both the phone and the session id. The refusal is delayed so that it
    // arrives after the call returns, as a backend answer would.
    if (m_session.merchant.phone.isEmpty() || m_session.merchant.session_id.isEmpty()) {
        later([this] { emit qr_code_failed(QStringLiteral("فشل طلب التفعيل")); });
        return;
    }
    post(MainWebhookRequests::addInstantiate(sender()));
}

void ApiManager::refresh_whatsapp_qr()
{
    if (m_session.merchant.phone.isEmpty()) {
        later([this] { emit qr_code_failed(QStringLiteral("حدث خطأ غير معروف في السيرفر.")); });
        return;
    }
    // The old picture and pairing code are cleared before the request goes out, so they are not
    // shown as current while the new ones are awaited.
    setLinking(QImage(), QString());
    post(MainWebhookRequests::refreshQr(sender()));
}

void ApiManager::check_whatsapp_auth_status()
{
    // Without a phone the check ends silently: neither the connected nor the disconnected signal
    // is sent.
    if (m_session.merchant.phone.isEmpty())
        return;
    post(MainWebhookRequests::checkAuth(sender()));
}

void ApiManager::add_product(const QString &product_name,
    double price,
    const QString &details,
    const QString &image_url)
{
    post(MainWebhookRequests::productAdd(sender(), { product_name, price, details, image_url }));
}

void ApiManager::update_merchant_profile(const MainWebhookRequests::ProfileUpdate &update)
{
    const Json profile = MainWebhookRequests::profilePayload(update, m_session.merchant.country_code);
    // The update is held as pending before the request is posted. It is committed only when the
    // backend confirms it, so a refused update does not become the stored profile.
    m_profile.setPending(profile, update.ui_state);
    post(MainWebhookRequests::merchantProfileUpdate(sender(), profile));
}

void ApiManager::delete_product(qint64 product_id) { post(MainWebhookRequests::productDelete(sender(), product_id)); }

void ApiManager::submit_recharge_request(const QString &type,
    const QString &package_name,
    int chat_count,
    const QString &transaction_id,
    const QString &network_name,
    int db_limit)
{
    // The cached product limit and remaining chats are read now, at the time of the call, and
    // travel with the request.
    post(MainWebhookRequests::rechargeRequest(sender(),
        { type, package_name, chat_count, transaction_id, network_name, db_limit },
        { m_cache.cache_max_products_allowed, m_cache.cache_remaining_chats }));
}

void ApiManager::toggle_employee(bool is_active) { post(MainWebhookRequests::employeeToggle(sender(), is_active)); }

void ApiManager::logout_merchant()
{
    // With no phone there is no session to end at the backend. The local state is still wiped, and
    // the outcome is false because the backend confirmed nothing.
    if (m_session.merchant.phone.isEmpty()) {
        later([this] {
            logout();
            emit logout_finished(false);
        });
        return;
    }
    post(MainWebhookRequests::logout(sender()));
}

// ---- answers ----

// A sign-in answer names the session it opens; one that claims success without a phone or a
// session id of their form (a 50 MB "phone", a session id with line breaks) opens none and is an
// unusable answer, so nothing is written or sent again with later requests.
void ApiManager::signInFrom(const Json &answer, MerchantSession session, const QString &message, bool isConnected)
{
    // The work is done on a copy, so a rejected answer leaves the current session unchanged.
    // Phone, session id and sector become empty when absent, while the country code falls back to
    // the one already held.
    session.phone = JsonRead::text(answer, "phone", {});
    session.session_id = JsonRead::text(answer, "session_id", {});
    session.sector = JsonRead::text(answer, "sector", {});
    session.country_code = JsonRead::text(answer, "country_code", session.country_code);
    if (!session.hasStorableFields()) {
        qCWarning(lcBackend) << "a sign-in answer claimed success without a usable phone, session id, sector or "
                                "country code";
        emit login_finished(false, FailureMessages::malformedAnswer(), false);
        emit global_data_updated(false);
        return;
    }
    // The session is in memory and the save has been attempted before either signal goes out, so a
    // listener to login_finished can already post requests as the new merchant.
    m_session.merchant = session;
    writeSession();
    emit sessionChanged();
    emit login_finished(true, message, isConnected);
}

void ApiManager::_on_login(const Json &answer, const Request &, int)
{
    if (!JsonRead::flag(answer, "success", false)) {
        emit login_finished(false, errorOr(answer, "الحساب غير مسجل أو كلمة المرور خاطئة"), false);
        return;
    }
    // The copy supplies the fallbacks: the first-use flag and the country code stay as they were
    // when the answer leaves them out.
    MerchantSession session = m_session.merchant;
    session.is_first = JsonRead::flag(answer, "is_first", session.is_first);
    signInFrom(answer, session, QStringLiteral("welcome_back"), JsonRead::flag(answer, "is_connected", false));
}

void ApiManager::_on_register(const Json &answer, const Request &, int)
{
    if (!JsonRead::flag(answer, "success", false)) {
        emit login_finished(false, errorOr(answer, "رقم الهاتف مسجل مسبقاً!"), false);
        return;
    }
    MerchantSession session = m_session.merchant;
    // A new account counts as first use unless the answer says otherwise, whereas a login keeps
    // the earlier value.
    session.is_first = JsonRead::flag(answer, "is_first", true);
    signInFrom(answer, session, QStringLiteral("تم إنشاء الحساب بنجاح"), false);
}

void ApiManager::_on_request_otp(const Json &answer, const Request &, int)
{
    if (statusIsSuccess(answer))
        emit otp_request_completed(true, messageOr(answer, "message", "تم إرسال رمز OTP بنجاح."));
    else
        emit otp_request_completed(false, messageOr(answer, "message", "فشل إرسال رمز OTP."));
}

void ApiManager::_on_verify_otp(const Json &answer, const Request &, int)
{
    if (statusIsSuccess(answer))
        emit otp_verification_completed(true, messageOr(answer, "message", "تم التحقق بنجاح."));
    else
        emit otp_verification_completed(false, messageOr(answer, "message", "فشل التحقق من رمز OTP."));
}

QImage ApiManager::_create_texture_from_base64(const QString &base64)
{
    if (base64.isEmpty())
        return {};
    QString text = base64;
    // Only the text between the first and second comma is kept. For
    // "data:image/png;base64,AAAA,BBBB" the commas are at 21 and 26, so 4 characters from 22 on
    // give "AAAA". With a single comma the length is -1, which takes the rest; with none the text
    // is used whole.
    if (const qsizetype comma = text.indexOf(u','); comma >= 0) {
        const qsizetype next = text.indexOf(u',', comma + 1);
        text = text.mid(comma + 1, next < 0 ? -1 : next - comma - 1);
    }
    // The strict decoding below fails on a character outside the Base64 alphabet, so line breaks
    // and spaces must go first.
    text.remove(u'\n').remove(u'\r').remove(u' ');
    const auto decoded = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.isEmpty())
        return {};
    QImage image;
    // The format is fixed to PNG; other image data gives a null image, which the callers treat as
    // no picture.
    if (!image.loadFromData(decoded.decoded, "PNG"))
        return {};
    return image;
}

void ApiManager::setLinking(const QImage &texture, const QString &pairingCode)
{
    // Picture and code are replaced together before the one signal, so a listener never sees a new
    // picture beside an old code.
    m_session.current_qr_texture = texture;
    m_session.current_pairing_code = pairingCode;
    emit linkingChanged();
}

void ApiManager::emitLinkingAnswer()
{
    // Either one is enough to link, so a picture that failed to decode is no failure while a
    // pairing code is there.
    if (!m_session.current_qr_texture.isNull() || !m_session.current_pairing_code.isEmpty())
        emit registration_qr_received(m_session.current_qr_texture, m_session.current_pairing_code);
    else
        emit qr_code_failed(QStringLiteral("فشل في تحويل بيانات الصورة محلياً."));
}

void ApiManager::_on_add_instantiate(const Json &answer, const Request &, int)
{
    if (!JsonRead::flag(answer, "success", false)) {
        emit qr_code_failed(errorOr(answer, "فشل طلب التفعيل"));
        return;
    }
    const QString qr = JsonRead::text(answer, "qr_base64", {});
    // This answer can change the first-use flag, which is part of the saved session. That is why
    // the session is written here and not after a mere refresh of the code.
    m_session.merchant.is_first = JsonRead::flag(answer, "is_first", m_session.merchant.is_first);
    setLinking(_create_texture_from_base64(qr), JsonRead::text(answer, "pairing_code", {}));
    writeSession();
    emit sessionChanged();
    emitLinkingAnswer();
}

void ApiManager::_on_refresh_qr(const Json &answer, const Request &, int)
{
    if (!JsonRead::flag(answer, "success", false)) {
        emit qr_code_failed(errorOr(answer, "حدث خطأ غير معروف في السيرفر."));
        return;
    }
    QString qr = JsonRead::text(answer, "qr_base64", {});
    if (qr.startsWith(u"data:image/png;base64,"))
        qr.remove(0, int(qstrlen("data:image/png;base64,")));
    setLinking(_create_texture_from_base64(qr), JsonRead::text(answer, "pairing_code", {}));
    emitLinkingAnswer();
}

void ApiManager::_on_check_auth(const Json &answer, const Request &, int status)
{
    // Another accepted status says nothing about the link, so it is ignored and not reported as a
    // disconnection.
    if (status != 200)
        return;
    // Both flags must be true; an answer with success false counts as disconnected.
    if (JsonRead::flag(answer, "success", false) && JsonRead::flag(answer, "is_connected", false))
        emit whatsapp_connected_successfully();
    else
        emit whatsapp_disconnected();
}

void ApiManager::_on_products_get(Json &&answer, const Request &, int)
{
    if (!JsonRead::flag(answer, "success", false)) {
        emit global_data_updated(false);
        return;
    }
    // The logo and the profile must be read before the answer is moved into the cache below, after
    // which it no longer holds them dependably.
    const QString logo = JsonRead::text(answer, "logo_url", {});
    m_profile.synchroniseFromBackend(JsonRead::member(answer, "merchant_profile"));
    m_cache.applyAnswer(std::move(answer));
    m_cacheLoadedAt = m_clock->now();
    // An empty logo address in the answer does not erase the one already known, and an unchanged
    // one causes no signal.
    if (!logo.isEmpty() && logo != m_session.store_logo_url) {
        m_session.store_logo_url = logo;
        emit storeLogoUrlChanged();
    }
    // Cache, load time and logo are all in place before these signals, so their listeners can read
    // the new data straight away.
    emit cacheChanged();
    emit stores_fetched(true);
    emit global_data_updated(true);
}

void ApiManager::_on_product_change(const Json &answer, const Request &request, int)
{
    const QString action = QString::fromStdString(request.route);
    // A refused change leaves the catalogue as it was, so the failure is reported without a
    // reload.
    if (!JsonRead::flag(answer, "success", false)) {
        emit product_action_finished(false, action);
        return;
    }
    // The product is stored whatever the reload brings; only a logout that drops the reload ends
    // the wait as a failure.
    reloadThen([this, action](bool answered) { emit product_action_finished(answered, action); });
}

void ApiManager::_on_merchant_profile_update(const Json &answer, const Request &, int)
{
    if (!JsonRead::flag(answer, "success", false)) {
        emit merchant_profile_updated(false);
        return;
    }
    // A missing name keeps the cached one. The screens show the confirmed update at once, before
    // the reload below has been answered.
    m_cache.cache_business_name = JsonRead::text(answer, "business_name", m_cache.cache_business_name);
    m_profile.commitPending();
    emit cacheChanged();
    emit merchant_profile_updated(true);
    // The reload is forced because the cache may still be marked valid, and an unforced call would
    // then return the old data.
    fetch_all_data_to_cache(true);
}

void ApiManager::_on_recharge_request(const Json &answer, const Request &, int)
{
    emit recharge_requested(JsonRead::flag(answer, "success", false), JsonRead::text(answer, "message", {}));
}

void ApiManager::_on_employee_toggle(const Json &answer, const Request &, int)
{
    emit employee_action_finished(JsonRead::flag(answer, "success", false),
        messageOr(answer, "message", "فشل في تغيير حالة الموظف الذكي"));
}

void ApiManager::_on_logo_update(const Json &answer, const Request &request, int)
{
    // The context carries the uploaded picture's address, put there by
    // _on_logo_upload_completed(). The answer itself is not asked for it, so an empty context
    // leaves nothing to show.
    if (!JsonRead::flag(answer, "success", false) || request.context.isEmpty()) {
        emit logo_upload_finished(false, {});
        return;
    }
    m_session.store_logo_url = request.context;
    emit storeLogoUrlChanged();
    emit logo_upload_finished(true, m_session.store_logo_url);
}

void ApiManager::_on_logout(const Json &answer, const Request &, int)
{
    // The device signs out even when the backend reports no success; the flag only tells the
    // listener what the backend said. The wipe comes first, so that listener finds the signed-out
    // state.
    logout();
    emit logout_finished(JsonRead::flag(answer, "success", false));
}

// ---- uploads ----

void ApiManager::upload_image_to_pocketbase(const QString &local_file_path, const QString &collection_name)
{
    // Only one logo upload runs at a time, and a second is refused, not queued. The refusal uses
    // the same signal as a failed upload, so a listener cannot tell the two apart.
    if (m_logoUpload->isBusy()) {
        qCWarning(lcBackend) << "a logo upload is still out; the new one is refused";
        emit logo_upload_finished(false, {});
        return;
    }
    QFile file(local_file_path);
    if (local_file_path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        emit logo_upload_finished(false, {});
        return;
    }
    m_logoUpload->start(collection_name, m_session.merchant.phone, file.readAll());
}

void ApiManager::_on_logo_upload_completed(const std::optional<QString> &address)
{
    // No address means the upload failed, and the backend is then not asked to change the logo.
    if (!address) {
        emit logo_upload_finished(false, {});
        return;
    }
    // The address is passed twice: in the payload for the backend, and as the context from which
    // _on_logo_update() takes the new logo once it is confirmed.
    post(MainWebhookRequests::logoUpdate(sender(), *address), *address);
}

void ApiManager::add_product_with_chain(const QString &product_name,
    double price,
    const QString &details,
    const QString &local_image_path)
{
    // Without a picture the product is posted directly. With one, the upload runs first and the
    // product is posted only when it has succeeded.
    if (local_image_path.isEmpty()) {
        add_product(product_name, price, details, {});
        return;
    }
    if (m_productUpload->isBusy()) {
        qCWarning(lcBackend) << "a product picture is still uploading; the new product is refused";
        emit product_action_finished(false, QStringLiteral("product-add"));
        return;
    }
    QFile file(local_image_path);
    if (!file.open(QIODevice::ReadOnly)) {
        emit product_action_finished(false, QStringLiteral("product-add"));
        return;
    }
    // The product travels with the upload, its image address still empty, and comes back in the
    // finished signal. The manager therefore keeps no copy of it while the upload is out.
    m_productUpload->start({ product_name, price, details, {} }, m_session.merchant.phone, file.readAll());
}

void ApiManager::_on_product_upload_completed(const std::optional<MainWebhookRequests::Product> &product)
{
    // A failed upload ends the whole chain: the product is not added without its picture.
    if (!product) {
        emit product_action_finished(false, QStringLiteral("product-add"));
        return;
    }
    // From here it goes on like any other addition, so success is signalled only after the
    // backend's answer and the reload that follows.
    post(MainWebhookRequests::productAdd(sender(), *product));
}
