#include "apimanager.h"

#include "failuremessages.h"
#include "jsonread.h"
#include "logging.h"
#include "multipartbody.h"
#include "networkhttpchannel.h"
#include "phonechecks.h"
#include "platform.h"
#include "sessionfile.h"

#include <QFile>
#include <QTimer>
#include <QUrl>
#include <utility>

using JsonRead::toStdString;

namespace {

constexpr QByteArrayView JSON_CONTENT_TYPE = "application/json";
constexpr auto LOGO_BOUNDARY = "KavoraStoreLogoBoundary7f3a9c2e5b8d1f46a0";
constexpr auto PRODUCT_BOUNDARY = "KavoraProductImageBoundary4e8b2d6a9c1f73b5";

QString messageOr(const nlohmann::ordered_json &answer, const char *key, const char *fallback)
{
    return JsonRead::text(answer, key, QString::fromUtf8(fallback));
}

// "error" when the answer carries one, else "message", else the route's own text.
QString errorOr(const nlohmann::ordered_json &answer, const char *fallback)
{
    return JsonRead::text(answer, "error", JsonRead::text(answer, "message", QString::fromUtf8(fallback)));
}

bool statusIsSuccess(const nlohmann::ordered_json &answer)
{
    return JsonRead::text(answer, "status", {}) == u"success";
}

} // namespace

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

ApiManager::ApiManager(DeploymentSettings settings,
    DataFolder folder,
    Platform *platform,
    Channels channels,
    QObject *parent)
    : QObject(parent)
    , m_settings(std::move(settings))
    , m_folder(std::move(folder))
    , m_platform(platform)
    , m_channels(channels)
    , m_profile(m_folder)
{
    if (m_platform)
        m_platform->configureFirebase(m_settings.FIREBASE_CONFIG);
    attachChannels();
    registerRoutes();
}

void ApiManager::attachChannels()
{
    const int timeLimitMs = std::max(1, m_settings.MAIN_WEBHOOK_TIMEOUT_SECONDS) * 1000;
    for (HttpChannel *channel :
        { m_channels.n8n_request, m_channels.pocketbase_request, m_channels.pocketbase_product_request }) {
        channel->setParent(this);
        channel->setTimeLimitMs(timeLimitMs);
    }
    connect(m_channels.n8n_request,
        &HttpChannel::completed,
        this,
        [this](int result, int status, const HttpChannel::Headers &, const QByteArray &body) {
            _on_n8n_request_completed(result, status, body);
        });
    connect(m_channels.pocketbase_request,
        &HttpChannel::completed,
        this,
        [this](int result, int status, const HttpChannel::Headers &, const QByteArray &body) {
            _on_logo_upload_completed(result, status, body);
        });
    connect(m_channels.pocketbase_product_request,
        &HttpChannel::completed,
        this,
        [this](int result, int status, const HttpChannel::Headers &, const QByteArray &body) {
            _on_product_upload_completed(result, status, body);
        });
}

void ApiManager::registerRoutes()
{
    m_routes = {
        { "login", &ApiManager::_on_login },
        { "register", &ApiManager::_on_register },
        { "request-otp", &ApiManager::_on_request_otp },
        { "request-otp-login", &ApiManager::_on_request_otp },
        { "verify-otp", &ApiManager::_on_verify_otp },
        { "add-instantiate", &ApiManager::_on_add_instantiate },
        { "refresh-qr", &ApiManager::_on_refresh_qr },
        { "check-auth", &ApiManager::_on_check_auth },
        { "products-get", &ApiManager::_on_products_get },
        { "product-add", &ApiManager::_on_product_change },
        { "product-delete", &ApiManager::_on_product_change },
        { "merchant-profile-update", &ApiManager::_on_merchant_profile_update },
        { "recharge-request", &ApiManager::_on_recharge_request },
        { "employee-toggle", &ApiManager::_on_employee_toggle },
        { "logo-update", &ApiManager::_on_logo_update },
        { "logout", &ApiManager::_on_logout },
    };
}

// ---- session ----

bool ApiManager::save_local_session(const QString &phone,
    const QString &s_id,
    const QString &sector,
    bool is_f,
    const QString &c_code)
{
    return SessionFile::save(m_folder, MerchantSession { phone, s_id, sector, c_code, is_f });
}

void ApiManager::writeSession() { SessionFile::save(m_folder, m_session); }

bool ApiManager::check_auto_login()
{
    const auto stored = SessionFile::load(m_folder);
    if (!stored)
        return false;
    m_session = *stored;
    emit sessionChanged();
    return m_session.isComplete();
}

void ApiManager::logout()
{
    m_session = MerchantSession {};
    m_storeLogoUrl.clear();
    m_pendingLogoUrl.clear();
    m_qrTexture = QImage();
    m_pairingCode.clear();
    m_cache.clear();
    m_tempProductName.clear();
    m_tempProductPrice = 0.0;
    m_tempProductDetails.clear();
    m_profile.clear();
    m_folder.remove(DataFolder::SESSION_FILE);
    m_folder.remove(DataFolder::PROFILE_CACHE_FILE);
    emit sessionChanged();
    emit storeLogoUrlChanged();
    emit linkingChanged();
    emit cacheChanged();
}

const ApiManager::Json &ApiManager::load_merchant_profile_cache()
{
    const bool wasEmpty = m_profile.cache_merchant_profile().empty();
    const Json &profile = m_profile.load();
    if (wasEmpty && !profile.empty())
        emit cacheChanged();
    return profile;
}

void ApiManager::setCachedEmployeeStatus(bool active)
{
    if (m_cache.cache_employee_status == active)
        return;
    m_cache.cache_employee_status = active;
    emit cacheChanged();
}

// ---- the main-webhook channel ----

ApiManager::Json ApiManager::requestFor(const char *route) const
{
    Json payload = Json::object();
    payload["route"] = route;
    payload["secret_token"] = toStdString(m_settings.SECRET_TOKEN);
    return payload;
}

void ApiManager::post(Json payload, std::function<void()> after, Place place)
{
    Request request { payload.value("route", std::string()), std::move(payload), std::move(after) };
    if (place == Place::Front)
        m_queue.push_front(std::move(request));
    else
        m_queue.push_back(std::move(request));
    sendNext();
}

void ApiManager::sendNext()
{
    if (m_inFlight || m_queue.empty())
        return;
    m_inFlight = std::move(m_queue.front());
    m_queue.pop_front();
    _send_n8n_post_request(m_settings.N8N_BASE_URL, m_inFlight->payload);
}

void ApiManager::_send_n8n_post_request(const QString &url, const Json &payload)
{
    const QUrl address(url);
    qCInfo(lcBackend) << "POST" << address.host() + address.path() << "route"
                      << payload.value("route", std::string()).c_str();
    if (!m_channels.n8n_request->post(address, JSON_CONTENT_TYPE.toByteArray(), JsonRead::dump(payload))) {
        later([this] { _on_n8n_request_completed(FailureMessages::RequestFailed, 0, {}); });
    }
}

void ApiManager::later(std::function<void()> action) { QTimer::singleShot(0, this, std::move(action)); }

void ApiManager::_on_n8n_request_completed(int result, int response_code, const QByteArray &body)
{
    if (!m_inFlight)
        return;
    std::optional<Request> finished = std::move(m_inFlight);
    m_inFlight.reset();

    // The answer is handled with the request still at hand, so the failure of an unusable
    // answer can be told to the screen that waits on it. Requests that handlers post meanwhile
    // queue up and go out once this one is done.
    m_inFlight = Request { finished->route, {}, {} };
    if (result != FailureMessages::Success) {
        qCWarning(lcBackend) << "route" << finished->route.c_str() << "failed in transport, outcome" << result;
        endInFlightAsFailure(FailureMessages::forTransportOutcome(result));
    } else if (!FailureMessages::isAcceptedStatus(response_code)) {
        qCWarning(lcBackend) << "route" << finished->route.c_str() << "answered HTTP" << response_code;
        endInFlightAsFailure(FailureMessages::forHttpStatus(response_code));
    } else {
        const auto answer = JsonRead::parseObject(body);
        const std::string route = answer ? answer->value("route", std::string()) : std::string();
        const auto handler = m_routes.find(route);
        if (!answer || handler == m_routes.end()) {
            qCWarning(lcBackend) << "route" << finished->route.c_str() << "got an unusable answer";
            endInFlightAsFailure(FailureMessages::malformedAnswer());
        } else {
            (this->*handler->second)(*answer, response_code);
        }
    }
    m_inFlight.reset();
    if (finished->after)
        finished->after();
    sendNext();
}

void ApiManager::endInFlightAsFailure(const QString &message)
{
    emit login_finished(false, message, false);
    emit global_data_updated(false);
    emitRouteFailure(m_inFlight->route, message);
}

void ApiManager::emitRouteFailure(const std::string &route, const QString &message)
{
    if (route == "product-add" || route == "product-delete") {
        emit product_action_finished(false, QString::fromStdString(route));
    } else if (route == "add-instantiate" || route == "refresh-qr") {
        emit qr_code_failed(message);
    } else if (route == "employee-toggle") {
        emit employee_action_finished(false, {});
    } else if (route == "merchant-profile-update") {
        emit merchant_profile_updated(false);
    } else if (route == "recharge-request") {
        emit recharge_requested(false, message);
    } else if (route == "logo-update") {
        m_pendingLogoUrl.clear();
        emit logo_upload_finished(false, {});
    } else if (route == "logout") {
        logout();
        emit logout_finished(false);
    }
}

// ---- operations ----

void ApiManager::fetch_all_data_to_cache(bool force_refresh)
{
    if (m_cache.is_cache_valid && !force_refresh) {
        emit global_data_updated(true);
        return;
    }
    fetch_stores_by_sector(m_session.sector);
}

void ApiManager::fetch_stores_by_sector(const QString &sector)
{
    Json payload = requestFor("products-get");
    payload["session_id"] = toStdString(m_session.session_id);
    payload["user_phone"] = toStdString(m_session.phone);
    payload["sector"] = toStdString(sector);
    post(std::move(payload));
}

void ApiManager::reloadThen(std::function<void()> after)
{
    Json payload = requestFor("products-get");
    payload["session_id"] = toStdString(m_session.session_id);
    payload["user_phone"] = toStdString(m_session.phone);
    payload["sector"] = toStdString(m_session.sector);
    post(std::move(payload), std::move(after), Place::Front);
}

void ApiManager::login_merchant(const QString &phone, const QString &password, const QString &country_code)
{
    Json payload = requestFor("login");
    payload["phone"] = toStdString(phone);
    payload["password"] = toStdString(password);
    payload["country_code"] = toStdString(country_code);
    post(std::move(payload));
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
    Json payload = requestFor("register");
    payload["owner_name"] = toStdString(owner_name);
    payload["business_name"] = toStdString(business_name);
    payload["sector"] = toStdString(sector);
    payload["phone"] = toStdString(phone);
    payload["password"] = toStdString(password);
    payload["question_index"] = question_index;
    payload["security_answer"] = toStdString(security_answer);
    payload["country_code"] = toStdString(country_code);
    post(std::move(payload));
}

void ApiManager::request_otp(const QString &country_code, const QString &phone_number)
{
    if (!PhoneChecks::isValidPhoneNumber(phone_number) || !PhoneChecks::isValidCountryCode(country_code)) {
        emit otp_request_completed(false, QStringLiteral("رمز الدولة أو رقم الهاتف غير صالح."));
        return;
    }
    Json payload = requestFor("request-otp");
    payload["country_code"] = toStdString(country_code);
    payload["phone_number"] = toStdString(phone_number);
    post(std::move(payload));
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
    Json payload = requestFor("request-otp-login");
    payload["country_code"] = toStdString(country_code);
    payload["phone_number"] = toStdString(phone_number);
    payload["password"] = toStdString(password);
    post(std::move(payload));
}

void ApiManager::verify_otp(const QString &country_code, const QString &phone_number, const QString &otp_code)
{
    if (!PhoneChecks::isValidPhoneNumber(phone_number) || !PhoneChecks::isValidCountryCode(country_code)
        || otp_code.isEmpty()) {
        emit otp_verification_completed(false, QStringLiteral("البيانات المدخلة غير مكتملة أو غير صالحة."));
        return;
    }
    Json payload = requestFor("verify-otp");
    payload["country_code"] = toStdString(country_code);
    payload["phone_number"] = toStdString(phone_number);
    payload["otp_code"] = toStdString(otp_code);
    post(std::move(payload));
}

void ApiManager::request_add_instantiate()
{
    if (m_session.phone.isEmpty() || m_session.session_id.isEmpty()) {
        later([this] { emit qr_code_failed(QStringLiteral("فشل طلب التفعيل")); });
        return;
    }
    Json payload = requestFor("add-instantiate");
    payload["phone"] = toStdString(m_session.phone);
    payload["session_id"] = toStdString(m_session.session_id);
    payload["sector"] = toStdString(m_session.sector);
    payload["country_code"] = toStdString(m_session.country_code);
    post(std::move(payload));
}

void ApiManager::refresh_whatsapp_qr()
{
    if (m_session.phone.isEmpty()) {
        later([this] { emit qr_code_failed(QStringLiteral("حدث خطأ غير معروف في السيرفر.")); });
        return;
    }
    setLinking(QImage(), QString());
    Json payload = requestFor("refresh-qr");
    payload["phone"] = toStdString(m_session.phone);
    payload["session_id"] = toStdString(m_session.session_id);
    post(std::move(payload));
}

void ApiManager::check_whatsapp_auth_status()
{
    if (m_session.phone.isEmpty())
        return;
    Json payload = requestFor("check-auth");
    payload["phone"] = toStdString(m_session.phone);
    payload["session_id"] = toStdString(m_session.session_id);
    post(std::move(payload));
}

void ApiManager::add_product(const QString &product_name,
    double price,
    const QString &details,
    const QString &image_url)
{
    Json payload = requestFor("product-add");
    payload["session_id"] = toStdString(m_session.session_id);
    payload["user_phone"] = toStdString(m_session.phone);
    payload["sector"] = toStdString(m_session.sector);
    payload["product_name"] = toStdString(product_name);
    payload["price"] = price;
    payload["details"] = toStdString(details);
    payload["image_url"] = toStdString(image_url);
    post(std::move(payload));
}

void ApiManager::update_merchant_profile(const QString &business_name,
    const QString &business_phone,
    const QString &whatsapp_linked,
    const QString &management_phone,
    const QString &address,
    const QString &working_hours,
    const QString &financial_info,
    bool has_delivery,
    const QString &delivery_coverage,
    const QString &additional_info,
    const QString &warranty_info,
    const Json &ui_state)
{
    Json profile = Json::object();
    profile["business_name"] = toStdString(business_name);
    profile["business_phone"] = toStdString(business_phone);
    profile["whatsapp_linked"] = toStdString(whatsapp_linked);
    profile["management_phone"] = toStdString(management_phone);
    profile["address"] = toStdString(address);
    profile["working_hours"] = toStdString(working_hours);
    profile["financial_info"] = toStdString(financial_info);
    profile["has_delivery"] = has_delivery;
    profile["delivery_coverage"] = toStdString(delivery_coverage);
    profile["additional_info"] = toStdString(additional_info);
    profile["warranty_info"] = toStdString(warranty_info);
    profile["country_code"] = toStdString(m_session.country_code);
    m_profile.setPending(profile, ui_state);

    Json payload = requestFor("merchant-profile-update");
    payload["session_id"] = toStdString(m_session.session_id);
    payload["user_phone"] = toStdString(m_session.phone);
    payload["sector"] = toStdString(m_session.sector);
    payload.update(profile);
    post(std::move(payload));
}

void ApiManager::delete_product(qint64 product_id)
{
    Json payload = requestFor("product-delete");
    payload["session_id"] = toStdString(m_session.session_id);
    payload["sector"] = toStdString(m_session.sector);
    payload["product_id"] = product_id;
    post(std::move(payload));
}

void ApiManager::submit_recharge_request(const QString &type,
    const QString &package_name,
    int chat_count,
    const QString &transaction_id,
    const QString &network_name,
    int db_limit)
{
    Json payload = requestFor("recharge-request");
    payload["session_id"] = toStdString(m_session.session_id);
    payload["user_phone"] = toStdString(m_session.phone);
    payload["sector"] = toStdString(m_session.sector);
    payload["request_type"] = toStdString(type);
    payload["package_name"] = toStdString(package_name);
    payload["chat_count"] = chat_count;
    payload["transaction_id"] = toStdString(transaction_id);
    payload["network_name"] = toStdString(network_name);
    payload["max_products_allowed"] = db_limit;
    payload["now_data_count"] = m_cache.cache_max_products_allowed;
    payload["remaining_chats"] = m_cache.cache_remaining_chats;
    post(std::move(payload));
}

void ApiManager::toggle_employee(bool is_active)
{
    Json payload = requestFor("employee-toggle");
    payload["user_sector"] = toStdString(m_session.sector);
    payload["session_id"] = toStdString(m_session.session_id);
    payload["user_phone"] = toStdString(m_session.phone);
    payload["employee_status"] = is_active;
    post(std::move(payload));
}

void ApiManager::logout_merchant()
{
    if (m_session.phone.isEmpty()) {
        later([this] {
            logout();
            emit logout_finished(false);
        });
        return;
    }
    Json payload = requestFor("logout");
    payload["session_id"] = toStdString(m_session.session_id);
    payload["user_phone"] = toStdString(m_session.phone);
    payload["sector"] = toStdString(m_session.sector);
    post(std::move(payload));
}

// ---- answers ----

void ApiManager::_on_login(const Json &answer, int)
{
    if (!JsonRead::flag(answer, "success", false)) {
        emit login_finished(false, errorOr(answer, "الحساب غير مسجل أو كلمة المرور خاطئة"), false);
        return;
    }
    m_session.phone = JsonRead::text(answer, "phone", {});
    m_session.session_id = JsonRead::text(answer, "session_id", m_session.session_id);
    m_session.sector = JsonRead::text(answer, "sector", {});
    m_session.is_first = JsonRead::flag(answer, "is_first", m_session.is_first);
    m_session.country_code = JsonRead::text(answer, "country_code", m_session.country_code);
    writeSession();
    emit sessionChanged();
    emit login_finished(true, QStringLiteral("welcome_back"), JsonRead::flag(answer, "is_connected", false));
}

void ApiManager::_on_register(const Json &answer, int)
{
    if (!JsonRead::flag(answer, "success", false)) {
        emit login_finished(false, errorOr(answer, "رقم الهاتف مسجل مسبقاً!"), false);
        return;
    }
    m_session.phone = JsonRead::text(answer, "phone", {});
    m_session.session_id = JsonRead::text(answer, "session_id", {});
    m_session.sector = JsonRead::text(answer, "sector", {});
    m_session.is_first = JsonRead::flag(answer, "is_first", true);
    m_session.country_code = JsonRead::text(answer, "country_code", m_session.country_code);
    writeSession();
    emit sessionChanged();
    emit login_finished(true, QStringLiteral("تم إنشاء الحساب بنجاح"), false);
}

void ApiManager::_on_request_otp(const Json &answer, int)
{
    if (statusIsSuccess(answer))
        emit otp_request_completed(true, messageOr(answer, "message", "تم إرسال رمز OTP بنجاح."));
    else
        emit otp_request_completed(false, messageOr(answer, "message", "فشل إرسال رمز OTP."));
}

void ApiManager::_on_verify_otp(const Json &answer, int)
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
    if (const qsizetype comma = text.indexOf(u','); comma >= 0) {
        const qsizetype next = text.indexOf(u',', comma + 1);
        text = text.mid(comma + 1, next < 0 ? -1 : next - comma - 1);
    }
    text.remove(u'\n').remove(u'\r').remove(u' ');
    const auto decoded = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.isEmpty())
        return {};
    QImage image;
    if (!image.loadFromData(decoded.decoded, "PNG"))
        return {};
    return image;
}

void ApiManager::setLinking(const QImage &texture, const QString &pairingCode)
{
    m_qrTexture = texture;
    m_pairingCode = pairingCode;
    emit linkingChanged();
}

void ApiManager::emitLinkingAnswer()
{
    if (!m_qrTexture.isNull() || !m_pairingCode.isEmpty())
        emit registration_qr_received(m_qrTexture, m_pairingCode);
    else
        emit qr_code_failed(QStringLiteral("فشل في تحويل بيانات الصورة محلياً."));
}

void ApiManager::_on_add_instantiate(const Json &answer, int)
{
    if (!JsonRead::flag(answer, "success", false)) {
        emit qr_code_failed(errorOr(answer, "فشل طلب التفعيل"));
        return;
    }
    const QString qr = JsonRead::text(answer, "qr_base64", {});
    m_session.is_first = JsonRead::flag(answer, "is_first", m_session.is_first);
    setLinking(_create_texture_from_base64(qr), JsonRead::text(answer, "pairing_code", {}));
    writeSession();
    emit sessionChanged();
    emitLinkingAnswer();
}

void ApiManager::_on_refresh_qr(const Json &answer, int)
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

void ApiManager::_on_check_auth(const Json &answer, int status)
{
    if (status != 200)
        return;
    if (JsonRead::flag(answer, "success", false) && JsonRead::flag(answer, "is_connected", false))
        emit whatsapp_connected_successfully();
    else
        emit whatsapp_disconnected();
}

void ApiManager::_on_products_get(const Json &answer, int)
{
    if (!JsonRead::flag(answer, "success", false)) {
        emit global_data_updated(false);
        return;
    }
    m_cache.applyAnswer(answer);
    if (const QString logo = JsonRead::text(answer, "logo_url", {}); !logo.isEmpty() && logo != m_storeLogoUrl) {
        m_storeLogoUrl = logo;
        emit storeLogoUrlChanged();
    }
    m_profile.synchroniseFromBackend(JsonRead::member(answer, "merchant_profile"));
    emit cacheChanged();
    emit stores_fetched(true, m_cache.cache_products);
    emit global_data_updated(true);
}

void ApiManager::_on_product_change(const Json &answer, int)
{
    const QString action = QString::fromStdString(answer.value("route", std::string()));
    if (!JsonRead::flag(answer, "success", false)) {
        emit product_action_finished(false, action);
        return;
    }
    reloadThen([this, action] { emit product_action_finished(true, action); });
}

void ApiManager::_on_merchant_profile_update(const Json &answer, int)
{
    if (!JsonRead::flag(answer, "success", false)) {
        emit merchant_profile_updated(false);
        return;
    }
    m_cache.cache_business_name = JsonRead::text(answer, "business_name", m_cache.cache_business_name);
    m_profile.commitPending();
    emit cacheChanged();
    emit merchant_profile_updated(true);
    fetch_all_data_to_cache(true);
}

void ApiManager::_on_recharge_request(const Json &answer, int)
{
    emit recharge_requested(JsonRead::flag(answer, "success", false), JsonRead::text(answer, "message", {}));
}

void ApiManager::_on_employee_toggle(const Json &answer, int)
{
    emit employee_action_finished(JsonRead::flag(answer, "success", false),
        messageOr(answer, "message", "فشل في تغيير حالة الموظف الذكي"));
}

void ApiManager::_on_logo_update(const Json &answer, int)
{
    const QString pending = std::exchange(m_pendingLogoUrl, {});
    if (!JsonRead::flag(answer, "success", false) || pending.isEmpty()) {
        emit logo_upload_finished(false, {});
        return;
    }
    m_storeLogoUrl = pending;
    emit storeLogoUrlChanged();
    emit logo_upload_finished(true, m_storeLogoUrl);
}

void ApiManager::_on_logout(const Json &answer, int)
{
    logout();
    emit logout_finished(JsonRead::flag(answer, "success", false));
}

// ---- uploads ----

void ApiManager::uploadToFileStore(HttpChannel *channel,
    const QString &collection,
    const QByteArray &fileField,
    const QByteArray &fileName,
    const QByteArray &preferredBoundary,
    const QByteArray &fileBytes)
{
    const QByteArray boundary = MultipartBody::boundaryFor(preferredBoundary, fileBytes);
    const QUrl address(
        m_settings.POCKETBASE_URL + QStringLiteral("/api/collections/") + collection + QStringLiteral("/records"));
    qCInfo(lcBackend) << "upload to" << address.host() + address.path();
    const bool started = channel->post(address,
        "multipart/form-data; boundary=" + boundary,
        MultipartBody::build(boundary, m_session.phone, fileField, fileName, fileBytes));
    if (!started) {
        later([this, channel] {
            if (channel == m_channels.pocketbase_request)
                emit logo_upload_finished(false, {});
            else
                emit product_action_finished(false, QStringLiteral("product-add"));
        });
    }
}

std::optional<QString>
ApiManager::fileAddressFrom(int result, int status, const QByteArray &body, const char *fileField) const
{
    if (result != FailureMessages::Success || (status != 200 && status != 201)) {
        qCWarning(lcBackend) << "upload failed, outcome" << result << "HTTP" << status;
        return std::nullopt;
    }
    const auto record = JsonRead::parseObject(body);
    if (!record)
        return std::nullopt;
    const QString collectionId = JsonRead::text(*record, "collectionId", {});
    const QString id = JsonRead::text(*record, "id", {});
    const QString fileName = JsonRead::text(*record, fileField, {});
    if (collectionId.isEmpty() || id.isEmpty() || fileName.isEmpty())
        return std::nullopt;
    return m_settings.POCKETBASE_URL + QStringLiteral("/api/files/") + collectionId + u'/' + id + u'/' + fileName;
}

void ApiManager::upload_image_to_pocketbase(const QString &local_file_path, const QString &collection_name)
{
    QFile file(local_file_path);
    if (local_file_path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        emit logo_upload_finished(false, {});
        return;
    }
    uploadToFileStore(m_channels.pocketbase_request,
        collection_name,
        "logo",
        "store_logo.png",
        LOGO_BOUNDARY,
        file.readAll());
}

void ApiManager::_on_logo_upload_completed(int result, int status, const QByteArray &body)
{
    const auto address = fileAddressFrom(result, status, body, "logo");
    if (!address) {
        emit logo_upload_finished(false, {});
        return;
    }
    m_pendingLogoUrl = *address;
    Json payload = requestFor("logo-update");
    payload["session_id"] = toStdString(m_session.session_id);
    payload["user_phone"] = toStdString(m_session.phone);
    payload["sector"] = toStdString(m_session.sector);
    payload["logo_url"] = toStdString(*address);
    post(std::move(payload));
}

void ApiManager::add_product_with_chain(const QString &product_name,
    double price,
    const QString &details,
    const QString &local_image_path)
{
    if (local_image_path.isEmpty()) {
        add_product(product_name, price, details, {});
        return;
    }
    m_tempProductName = product_name;
    m_tempProductPrice = price;
    m_tempProductDetails = details;
    QFile file(local_image_path);
    if (!file.open(QIODevice::ReadOnly)) {
        emit product_action_finished(false, QStringLiteral("product-add"));
        return;
    }
    uploadToFileStore(m_channels.pocketbase_product_request,
        QStringLiteral("products_images"),
        "file",
        "product_image.png",
        PRODUCT_BOUNDARY,
        file.readAll());
}

void ApiManager::_on_product_upload_completed(int result, int status, const QByteArray &body)
{
    const auto address = fileAddressFrom(result, status, body, "file");
    if (!address) {
        emit product_action_finished(false, QStringLiteral("product-add"));
        return;
    }
    add_product(m_tempProductName, m_tempProductPrice, m_tempProductDetails, *address);
}
