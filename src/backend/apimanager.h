#pragma once

#include "apisession.h"
#include "datafolder.h"
#include "deploymentsettings.h"
#include "httpchannel.h"
#include "mainwebhookrequests.h"
#include "merchantdatacache.h"
#include "merchantprofilestore.h"
#include "merchantsession.h"
#include "requestqueue.h"

#include <QDateTime>
#include <QImage>
#include <QObject>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>

class Clock;
class FileStoreUpload;
class Platform;
class ProductImageUpload;
class QNetworkAccessManager;

// The app's one client of the backend: it owns the merchant session and the data cache,
// posts every request to the main webhook, uploads images to the file store and turns each
// answer into the completion event the waiting screen listens to. Inside, the session (ApiSession),
// the main webhook's queue (RequestQueue), the logo's upload (FileStoreUpload) and the product's
// (ProductImageUpload, which holds the product while its picture uploads) are parts of their own;
// the bodies come from MainWebhookRequests; the routes are one table, a row per route with its
// answer handler and its failure event.
class ApiManager : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString user_phone READ user_phone NOTIFY sessionChanged)
    Q_PROPERTY(QString session_id READ session_id NOTIFY sessionChanged)
    Q_PROPERTY(QString user_sector READ user_sector NOTIFY sessionChanged)
    Q_PROPERTY(QString user_country_code READ user_country_code NOTIFY sessionChanged)
    Q_PROPERTY(bool is_first READ is_first NOTIFY sessionChanged)
    Q_PROPERTY(QString store_logo_url READ store_logo_url NOTIFY storeLogoUrlChanged)
    Q_PROPERTY(QImage current_qr_texture READ current_qr_texture NOTIFY linkingChanged)
    Q_PROPERTY(QString current_pairing_code READ current_pairing_code NOTIFY linkingChanged)
    Q_PROPERTY(bool is_cache_valid READ is_cache_valid NOTIFY cacheChanged)
    Q_PROPERTY(bool cache_employee_status READ cache_employee_status NOTIFY cacheChanged)
    Q_PROPERTY(QString cache_business_name READ cache_business_name NOTIFY cacheChanged)
    Q_PROPERTY(QString cache_package_expiry READ cache_package_expiry NOTIFY cacheChanged)
    Q_PROPERTY(int cache_remaining_chats READ cache_remaining_chats NOTIFY cacheChanged)
    Q_PROPERTY(int cache_total_chats_all_time READ cache_total_chats_all_time NOTIFY cacheChanged)
    Q_PROPERTY(int cache_total_products READ cache_total_products NOTIFY cacheChanged)
    Q_PROPERTY(int cache_max_products_allowed READ cache_max_products_allowed NOTIFY cacheChanged)
    Q_PROPERTY(bool is_updated READ is_updated NOTIFY cacheChanged)
    Q_PROPERTY(bool backend_unreachable READ backend_unreachable NOTIFY reachabilityChanged)
public:
    using Json = nlohmann::ordered_json;

    // The three request channels; tests hand in channels of their own.
    struct Channels {
        HttpChannel *n8n_request = nullptr;
        HttpChannel *pocketbase_request = nullptr;
        HttpChannel *pocketbase_product_request = nullptr;
    };

    ApiManager(DeploymentSettings settings,
        DataFolder folder,
        Platform *platform,
        QNetworkAccessManager *network,
        QObject *parent = nullptr);
    ApiManager(DeploymentSettings settings, DataFolder folder, Platform *platform, Channels channels, QObject *parent);
    ~ApiManager() override;

    const DeploymentSettings &settings() const { return m_settings; }
    const DataFolder &dataFolder() const { return m_folder; }
    // The signed-in merchant's own folder inside the data folder; none while signed out, and none for a
    // phone that makes no safe folder name.
    std::optional<DataFolder> merchantFolder() const { return m_folder.merchantFolder(m_session.merchant.phone); }

    QString user_phone() const { return m_session.merchant.phone; }
    QString session_id() const { return m_session.merchant.session_id; }
    QString user_sector() const { return m_session.merchant.sector; }
    QString user_country_code() const { return m_session.merchant.country_code; }
    bool is_first() const { return m_session.merchant.is_first; }
    const MerchantSession &session() const { return m_session.merchant; }
    QString store_logo_url() const { return m_session.store_logo_url; }
    QImage current_qr_texture() const { return m_session.current_qr_texture; }
    QString current_pairing_code() const { return m_session.current_pairing_code; }

    bool is_cache_valid() const { return m_cache.is_cache_valid; }
    bool cache_employee_status() const { return m_cache.cache_employee_status; }
    QString cache_business_name() const { return m_cache.cache_business_name; }
    QString cache_package_expiry() const { return m_cache.cache_package_expiry; }
    int cache_remaining_chats() const { return m_cache.cache_remaining_chats; }
    int cache_total_chats_all_time() const { return m_cache.cache_total_chats_all_time; }
    int cache_total_products() const { return m_cache.cache_total_products; }
    int cache_max_products_allowed() const { return m_cache.cache_max_products_allowed; }
    bool is_updated() const { return m_profile.is_updated(); }
    const MerchantDataCache::Records &cache_products() const { return m_cache.cache_products; }
    const MerchantDataCache::Records &cache_complaints() const { return m_cache.cache_complaints; }
    const MerchantDataCache::Records &cache_orders() const { return m_cache.cache_orders; }
    const CustomerRecord::RecordDates &cache_complaint_dates() const { return *m_cache.cache_complaint_dates; }
    const CustomerRecord::RecordDates &cache_order_dates() const { return *m_cache.cache_order_dates; }
    const Json &cache_merchant_profile() const { return m_profile.cache_merchant_profile(); }
    // When the cache was last filled by a successful answer; invalid before the first.
    QDateTime cache_loaded_at() const { return m_cacheLoadedAt; }
    // The last time, in Unix seconds, of each customer's conversation in the conversation viewer's last answer
    // during this sign-in; the dashboard counts from it what came in since the merchant's last look.
    const std::vector<qint64> &customer_last_messages() const { return m_customerLastMessages; }
    void setCustomerLastMessages(std::vector<qint64> unixSeconds) { m_customerLastMessages = std::move(unixSeconds); }

    // Whether the last request that went out, on the main webhook or on a channel of a screen that reports here,
    // could not reach the backend at all; the next answer from it, whatever it says, clears it.
    bool backend_unreachable() const { return m_unreachable; }
    void reportReach(bool reached);
    // Where the cache's load times come from; the system's clock unless a test hands in its own.
    void setClock(Clock *clock);

    // The dashboard keeps the cached employee status in step with the switch.
    void setCachedEmployeeStatus(bool active);

    // Session
    Q_INVOKABLE bool save_local_session(const QString &phone,
        const QString &s_id,
        const QString &sector,
        bool is_f,
        const QString &c_code);
    Q_INVOKABLE bool check_auto_login();
    // The local wipe. It also ends the old session's traffic: the request out and every queued
    // one are dropped and their waits end once as failures; uploads out are dropped alike.
    Q_INVOKABLE void logout();
    const Json &load_merchant_profile_cache();

    // Main-webhook operations
    Q_INVOKABLE void fetch_all_data_to_cache(bool force_refresh = false);
    Q_INVOKABLE void fetch_stores_by_sector(const QString &sector);
    Q_INVOKABLE void login_merchant(const QString &phone, const QString &password, const QString &country_code);
    Q_INVOKABLE void register_new_merchant(const QString &owner_name,
        const QString &business_name,
        const QString &sector,
        const QString &phone,
        const QString &password,
        int question_index,
        const QString &security_answer,
        const QString &country_code);
    Q_INVOKABLE void request_otp(const QString &country_code, const QString &phone_number);
    Q_INVOKABLE void
    request_otp_to_login(const QString &phone_number, const QString &country_code, const QString &password);
    Q_INVOKABLE void verify_otp(const QString &country_code, const QString &phone_number, const QString &otp_code);
    Q_INVOKABLE void request_add_instantiate();
    Q_INVOKABLE void refresh_whatsapp_qr();
    Q_INVOKABLE void check_whatsapp_auth_status();
    // Refused with a failed `product_action_finished` while a product picture is still uploading.
    Q_INVOKABLE void add_product_with_chain(const QString &product_name,
        double price,
        const QString &details,
        const QString &local_image_path = {});
    Q_INVOKABLE void
    add_product(const QString &product_name, double price, const QString &details, const QString &image_url = {});
    void update_merchant_profile(const MainWebhookRequests::ProfileUpdate &update);
    Q_INVOKABLE void delete_product(qint64 product_id);
    Q_INVOKABLE void submit_recharge_request(const QString &type,
        const QString &package_name,
        int chat_count,
        const QString &transaction_id,
        const QString &network_name,
        int db_limit);
    Q_INVOKABLE void toggle_employee(bool is_active);
    Q_INVOKABLE void logout_merchant();
    // Refused with a failed `logo_upload_finished` while a logo is still uploading.
    Q_INVOKABLE void upload_image_to_pocketbase(const QString &local_file_path,
        const QString &collection_name = QStringLiteral("stores"));

    // The QR image of a linking answer: an optional data-URL prefix, Base64 with line breaks
    // and blanks removed, then PNG. A null image when any step gives nothing.
    static QImage _create_texture_from_base64(const QString &base64);

signals:
    void sessionChanged();
    void storeLogoUrlChanged();
    void linkingChanged();
    void cacheChanged();
    void reachabilityChanged();

    void global_data_updated(bool success);
    void stores_fetched(bool success);
    void login_finished(bool success, const QString &message, bool is_connected);
    void otp_request_completed(bool success, const QString &message);
    void otp_verification_completed(bool success, const QString &message);
    void registration_qr_received(const QImage &qr_texture, const QString &pairing_code);
    void qr_code_failed(const QString &error_msg);
    void whatsapp_connected_successfully();
    void whatsapp_disconnected();
    void product_action_finished(bool success, const QString &action_type);
    void employee_action_finished(bool success, const QString &message);
    void recharge_requested(bool success, const QString &message);
    void logo_upload_finished(bool success, const QString &file_url);
    void merchant_profile_updated(bool success);
    void logout_finished(bool success);

private:
    using Request = RequestQueue::Request;
    using Place = RequestQueue::Place;

    // One row per route: the handler of its answer and how its own wait ends when the request
    // fails (transport, HTTP, an unusable answer, a logout that drops it); nullptr when the
    // broadcast `login_finished` and `global_data_updated` are all its waiters hear.
    struct Route {
        const char *name;
        void (ApiManager::*handle)(const Json &answer, const Request &request, int status);
        void (*fail)(ApiManager &api, const QString &message, const Request &request);
        // In place of handle, for a route whose answer is kept: the answer is moved in.
        void (ApiManager::*take)(Json &&answer, const Request &request, int status) = nullptr;
    };
    static const std::vector<Route> &routes();
    static const Route *routeNamed(const std::string &name);

    DeploymentSettings m_settings;
    DataFolder m_folder;
    Platform *m_platform;
    ApiSession m_session;
    RequestQueue *m_queue;
    FileStoreUpload *m_logoUpload;
    ProductImageUpload *m_productUpload;

    MerchantDataCache m_cache;
    MerchantProfileStore m_profile;
    Clock *m_clock;
    QDateTime m_cacheLoadedAt;
    std::vector<qint64> m_customerLastMessages;
    bool m_unreachable = false;

    MainWebhookRequests::Sender sender() const;
    void
    post(Json payload, QString context = {}, std::function<void(bool answered)> after = {}, Place place = Place::Back);
    void _on_n8n_request_completed(const Request &request, int result, int response_code, const QByteArray &body);
    void dispatch(const Request &request, int response_code, const QByteArray &body);
    void failRequest(const Request &request, const QString &message);
    void endDroppedTraffic();
    void later(std::function<void()> action);
    void writeSession();
    void setLinking(const QImage &texture, const QString &pairingCode);
    void reloadThen(std::function<void(bool answered)> after);

    void _on_login(const Json &answer, const Request &request, int status);
    void _on_register(const Json &answer, const Request &request, int status);
    void _on_request_otp(const Json &answer, const Request &request, int status);
    void _on_verify_otp(const Json &answer, const Request &request, int status);
    void _on_add_instantiate(const Json &answer, const Request &request, int status);
    void _on_refresh_qr(const Json &answer, const Request &request, int status);
    void _on_check_auth(const Json &answer, const Request &request, int status);
    void _on_products_get(Json &&answer, const Request &request, int status);
    void _on_product_change(const Json &answer, const Request &request, int status);
    void _on_merchant_profile_update(const Json &answer, const Request &request, int status);
    void _on_recharge_request(const Json &answer, const Request &request, int status);
    void _on_employee_toggle(const Json &answer, const Request &request, int status);
    void _on_logo_update(const Json &answer, const Request &request, int status);
    void _on_logout(const Json &answer, const Request &request, int status);
    void signInFrom(const Json &answer, MerchantSession session, const QString &message, bool isConnected);
    void emitLinkingAnswer();

    void _on_logo_upload_completed(const std::optional<QString> &address);
    void _on_product_upload_completed(const std::optional<MainWebhookRequests::Product> &product);
};
