/*
 * Answers the app's webhook calls, where one JSON object names its route and carries the secret
 * token. The caller first asks passwordWork() what needs hashing, then passes the digests to
 * handle(), which keeps them in m_hashed for the handler it picks from the route table. Handlers
 * for signed-in merchants start with authorize() and work on the record it returns; the code
 * routes all send through sendOtp(). A handler's refusal is still HTTP 200, so clients must read
 * the answer's fields; a bad token gives 403 and an unknown route 404.
 */
#include "mainwebhook.h"

#include "jsontext.h"
#include "passwordhasher.h"
#include "qrimage.h"
#include "randomtoken.h"
#include "sandboxlog.h"
#include "sandboxstore.h"

#include <QDate>
#include <QDateTime>
#include <utility>

using nlohmann::ordered_json;

namespace {
// Counted from the moment of sending; verifyOtp() still accepts a code at exactly this age.
constexpr qint64 otpLifetimeMs = 5 * 60 * 1000;
// After this many wrong entries verifyOtp() refuses even the right code, until a new one is
// requested.
constexpr int otpMaxWrongAttempts = 5;
// The login flow resends its code through the registration route; a login code this recent makes that a resend.
constexpr qint64 loginResendWindowMs = 30 * 60 * 1000;
// The refusal in registerMerchant() spells out the same 6, so the two must change together.
constexpr int minPasswordLength = 6;
// The window in which one phone may be sent only so many codes, so the code routes cannot flood a number.
constexpr qint64 otpWindowMs = 15 * 60 * 1000;
// Registration refuses a sector outside this list, and catalogueSector() falls back to the
// merchant's own for one.
const QStringList sectors = { "cars", "honey", "phones", "networks", "furniture", "housewares" };

// What a new account gets: a free trial, the figures the registration screen promises.
constexpr qint64 trialChats = 50;
// Becomes the new merchant's limit, which productAdd() compares with the number of stored
// products.
constexpr qint64 trialProductAllowance = 10;
// Added to the current date: an account made on the 1st expires on the 8th.
constexpr qint64 trialDays = 7;

// Wall clock rather than a monotonic one, because the times go into the store and are compared on
// later requests, possibly after a restart.
qint64 nowMs() { return QDateTime::currentMSecsSinceEpoch(); }

// A missing field comes back empty, like a blank one. Passwords are read through JsonText::text()
// instead, so their outer spaces count.
QString trimmed(const ordered_json &request, const char *key) { return JsonText::text(request, key).trimmed(); }

std::string utf8(const QString &text) { return text.toStdString(); }
}

MainWebhook::MainWebhook(SandboxStore &store, QString secretToken, int linkDelayMs)
    : m_store(store)
    , m_secretToken(std::move(secretToken))
    , m_linkDelayMs(linkDelayMs)
{
}

// Built once, on first use. knowsRoute() and handle() both read it, so one entry makes a route
// known and reachable; a route that checks a password also needs its case in passwordWork() to get
// its digest in advance.
const std::map<QString, MainWebhook::Handler> &MainWebhook::routeTable()
{
    static const std::map<QString, Handler> table = {
        { "login", &MainWebhook::login },
        { "register", &MainWebhook::registerMerchant },
        { "request-otp", &MainWebhook::requestOtp },
        { "request-otp-login", &MainWebhook::requestOtpLogin },
        { "verify-otp", &MainWebhook::verifyOtp },
        { "add-instantiate", &MainWebhook::addInstantiate },
        { "refresh-qr", &MainWebhook::refreshQr },
        { "check-auth", &MainWebhook::checkAuth },
        { "products-get", &MainWebhook::productsGet },
        { "product-add", &MainWebhook::productAdd },
        { "product-delete", &MainWebhook::productDelete },
        { "merchant-profile-update", &MainWebhook::merchantProfileUpdate },
        { "recharge-request", &MainWebhook::rechargeRequest },
        { "employee-toggle", &MainWebhook::employeeToggle },
        { "logo-update", &MainWebhook::logoUpdate },
        { "logout", &MainWebhook::logout },
    };
    return table;
}

bool MainWebhook::knowsRoute(const QString &route) { return routeTable().contains(route); }

// Expected without a trailing slash, since withoutFilesBase() appends "/api/files/" to it.
// Changing it changes the addresses of stored files in later answers, as those are kept with a
// marker in place of the base.
void MainWebhook::setFilesBaseUrl(const QString &baseUrl) { m_filesBaseUrl = baseUrl; }

// Lists the hashing a request will need without doing any of it or changing anything. An empty
// list is no error: the handler then either refuses the request or hashes by itself in
// passwordMatches().
QList<PasswordHasher::Work> MainWebhook::passwordWork(const ordered_json &request) const
{
    const QString route = JsonText::text(request, "route");
    // A wrong token costs no hashing, as handle() will refuse the request anyway.
    if (JsonText::text(request, "secret_token") != m_secretToken)
        return {};
    const QString password = JsonText::text(request, "password");
    if (password.isEmpty())
        return {};
    // The password comes first and the trimmed security answer second, each with its own fresh
    // salt. registerMerchant() hands the resulting list to the store as it is, so the order and
    // the trimming belong to the contract.
    if (route == "register") {
        return { { password, PasswordHasher::newSalt(), {} },
            { trimmed(request, "security_answer"), PasswordHasher::newSalt(), {} } };
    }
    // The two routes name the phone field differently; any other route needs no hashing, even when
    // it carries a password.
    const char *phoneKey = route == "login" ? "phone" : route == "request-otp-login" ? "phone_number" : nullptr;
    if (!phoneKey)
        return {};
    // The salt has to come from the stored account. For an unknown number there is nothing to
    // compare with, and the handler refuses it.
    const auto merchant = m_store.merchantByPhone(trimmed(request, phoneKey), countryCode(request, "country_code"));
    if (!merchant)
        return {};
    return { { password, merchant->passwordSalt, {} } };
}

// Uses a digest computed in advance only if it was made from this password and this merchant's
// current salt. Should the account have changed since passwordWork() ran, the salts differ and the
// password is hashed here instead, which is slower but gives an answer for the present record.
bool MainWebhook::passwordMatches(const QString &password, const Merchant &merchant) const
{
    for (const PasswordHasher::Work &work : m_hashed) {
        if (work.secret == password && work.salt == merchant.passwordSalt)
            return PasswordHasher::sameDigest(work.digest, merchant.passwordDigest);
    }
    return PasswordHasher::matches(password, merchant.passwordSalt, merchant.passwordDigest);
}

HttpResponse MainWebhook::handle(const ordered_json &request, const QList<PasswordHasher::Work> &hashed)
{
    // Stored before the handler runs, since handlers receive only the request. Each call replaces
    // the list, so digests of an earlier request are not mixed in.
    m_hashed = hashed;
    const QString route = JsonText::text(request, "route");
    const QString token = JsonText::text(request, "secret_token");
    // An empty token is refused by itself, so leaving the field out fails even if the configured
    // token is empty too.
    if (token.isEmpty() || token != m_secretToken)
        return HttpResponse::json(
            { { "route", utf8(route) }, { "success", false }, { "error", "غير مصرح: رمز الوصول السري غير صحيح." } },
            403);
    const auto handler = routeTable().find(route);
    if (handler == routeTable().end())
        return HttpResponse::json(
            { { "route", utf8(route) }, { "success", false }, { "error", "المسار المطلوب غير موجود في الخادم." } },
            404);
    ordered_json answer = { { "route", utf8(route) } };
    // The handler's fields are merged behind the route, which stays first because ordered_json
    // keeps insertion order. A handler that returned its own "route" would overwrite it.
    answer.update((this->*handler->second)(request));
    return HttpResponse::json(answer);
}

ordered_json MainWebhook::login(const ordered_json &request)
{
    const QString phone = trimmed(request, "phone");
    const QString password = JsonText::text(request, "password");
    if (phone.isEmpty() || password.isEmpty())
        return failure("يرجى إدخال رقم الهاتف وكلمة المرور.");
    const auto merchant = m_store.merchantByPhone(phone, countryCode(request, "country_code"));
    // An unknown number and a wrong password get the same message, so this answer does not tell
    // which of them it was.
    if (!merchant || !passwordMatches(password, *merchant))
        return failure("الحساب غير مسجل أو كلمة المرور خاطئة");

    const QString sessionId = RandomToken::sessionId();
    m_store.addSession(merchant->id, sessionId);
    qCInfo(lcSandbox).noquote() << "merchant" << merchant->phone << "signed in";
    // isConnected() can do more than read: if the link delay has passed since the last QR, this
    // sign-in is what stores the merchant as linked.
    return { { "success", true },
        { "session_id", utf8(sessionId) },
        { "phone", utf8(merchant->phone) },
        { "sector", utf8(merchant->sector) },
        { "is_first", merchant->isFirst },
        { "country_code", utf8(merchant->countryCode) },
        { "is_connected", isConnected(*merchant) } };
}

// Checks every field before anything is written, so a refused registration leaves no trace in the
// store. Success signs the merchant in at once with the session created here.
ordered_json MainWebhook::registerMerchant(const ordered_json &request)
{
    NewMerchant merchant;
    merchant.ownerName = trimmed(request, "owner_name");
    merchant.businessName = trimmed(request, "business_name");
    merchant.sector = trimmed(request, "sector");
    merchant.phone = trimmed(request, "phone");
    merchant.countryCode = countryCode(request, "country_code");
    merchant.password = JsonText::text(request, "password");
    // An absent, fractional or non-numeric index becomes 0, which the range check of 1 to 4 below
    // refuses.
    merchant.questionIndex = static_cast<int>(JsonText::wholeNumber(request, "question_index").value_or(0));
    merchant.securityAnswer = trimmed(request, "security_answer");

    if (merchant.ownerName.isEmpty() || merchant.businessName.isEmpty() || merchant.securityAnswer.isEmpty()
        || merchant.countryCode.isEmpty())
        return failure("يرجى ملء جميع الحقول المطلوبة.");
    if (!sectors.contains(merchant.sector))
        return failure("نوع النشاط التجاري غير معروف.");
    if (!isValidPhone(merchant.phone))
        return failure("رقم الهاتف غير صالح.");
    // Measured on the untrimmed password, the same text that was hashed.
    if (merchant.password.size() < minPasswordLength)
        return failure("كلمة المرور قصيرة جداً، استخدم 6 أحرف أو أرقام على الأقل.");
    if (merchant.questionIndex < 1 || merchant.questionIndex > 4)
        return failure("يرجى اختيار سؤال التحقق والأمان.");
    // The number is looked up together with its country code, and both are stored in the form
    // compared here: trimmed, the code without its plus.
    if (m_store.merchantByPhone(merchant.phone, merchant.countryCode))
        return failure("رقم الهاتف مسجل مسبقاً!");

    // The digests passwordWork() asked for on this route, password and security answer.
    merchant.hashed = m_hashed;
    merchant.sessionId = RandomToken::sessionId();
    merchant.remainingChats = trialChats;
    // Starts equal to the remaining chats, as nothing has been used yet.
    merchant.totalChatsAllTime = trialChats;
    merchant.maxProductsAllowed = trialProductAllowance;
    merchant.packageExpiry = QDate::currentDate().addDays(trialDays).toString(Qt::ISODate);
    // Only these two fields exist at first; the others appear with the first
    // merchantProfileUpdate().
    merchant.profile
        = { { "business_name", utf8(merchant.businessName) }, { "country_code", utf8(merchant.countryCode) } };
    m_store.addMerchant(merchant);
    qCInfo(lcSandbox).noquote() << "new merchant" << merchant.phone << "registered, sector" << merchant.sector;
    return { { "success", true },
        { "session_id", utf8(merchant.sessionId) },
        { "phone", utf8(merchant.phone) },
        { "sector", utf8(merchant.sector) },
        { "is_first", true },
        { "country_code", utf8(merchant.countryCode) } };
}

// Serves two flows. An unregistered number gets a registration code; a registered one gets a login
// code, but only as a resend after a recent login code, and is otherwise told to sign in. A first
// login code therefore has to come from requestOtpLogin(), which checks the password.
ordered_json MainWebhook::requestOtp(const ordered_json &request)
{
    const QString phone = trimmed(request, "phone_number");
    const QString code = countryCode(request, "country_code");
    if (!isValidPhone(phone) || code.isEmpty())
        return otpFailure("رمز الدولة أو رقم الهاتف غير صالح.");
    if (!m_store.merchantByPhone(phone, code))
        return sendOtp(phone, code, "registration", "request-otp");
    const auto loginCode = m_store.latestOtp(phone, code, "login");
    // The window is longer than a code's life, so an expired code can still be resent: one sent 29
    // minutes ago allows it, one sent 31 minutes ago does not. The resend is a login code itself
    // and starts the window anew.
    if (loginCode && nowMs() - loginCode->sentAtMs <= loginResendWindowMs)
        return sendOtp(phone, code, "login", "request-otp");
    return otpFailure("رقم الهاتف مسجل مسبقاً! سجّل الدخول بدلاً من إنشاء حساب جديد.");
}

ordered_json MainWebhook::requestOtpLogin(const ordered_json &request)
{
    const QString phone = trimmed(request, "phone_number");
    const QString code = countryCode(request, "country_code");
    const QString password = JsonText::text(request, "password");
    if (!isValidPhone(phone) || code.isEmpty())
        return otpFailure("رمز الدولة أو رقم الهاتف غير صالح.");
    if (password.isEmpty())
        return otpFailure("كلمة المرور مطلوبة.");
    const auto merchant = m_store.merchantByPhone(phone, code);
    if (!merchant)
        return otpFailure("هذا الرقم غير مسجل لدينا، أنشئ حساباً جديداً أولاً.");
    // Checked before sending, so a wrong password neither stores a code nor uses up the number's
    // allowance.
    if (!passwordMatches(password, *merchant))
        return otpFailure("كلمة المرور غير صحيحة.");
    return sendOtp(phone, code, "login", "request-otp-login");
}

// Tests the stored code's state before comparing digits. Only a wrong entry on a live code counts
// as an attempt; a used, expired or exhausted one is refused without touching the store.
ordered_json MainWebhook::verifyOtp(const ordered_json &request)
{
    const QString phone = trimmed(request, "phone_number");
    const QString code = countryCode(request, "country_code");
    const QString typed = trimmed(request, "otp_code");
    if (!isValidPhone(phone) || code.isEmpty() || typed.isEmpty())
        return otpFailure("البيانات المدخلة غير مكتملة أو غير صالحة.");
    // No purpose is given, so the newest code counts whether it was meant for login or
    // registration, and requesting another replaces the one before.
    const auto sent = m_store.latestOtp(phone, code);
    if (!sent)
        return otpFailure("لم يُرسل أي رمز تحقق لهذا الرقم، اطلب رمزاً جديداً.");
    if (sent->used)
        return otpFailure("تم استخدام هذا الرمز مسبقاً، اطلب رمزاً جديداً.");
    if (nowMs() > sent->expiresAtMs)
        return otpFailure("انتهت صلاحية رمز التحقق، اطلب رمزاً جديداً.");
    // Must come before the comparison, or the right code would still pass after the last allowed
    // mistake.
    if (sent->attempts >= otpMaxWrongAttempts)
        return otpFailure("تجاوزت عدد المحاولات المسموح بها، اطلب رمزاً جديداً.");
    if (typed != sent->code) {
        m_store.countOtpAttempt(sent->id);
        // The count in hand was read before this attempt was added, hence the extra 1: the first
        // mistake leaves 5 - 0 - 1 = 4, and the fifth leaves 5 - 4 - 1 = 0.
        const int left = otpMaxWrongAttempts - sent->attempts - 1;
        if (left == 0)
            return otpFailure("رمز التحقق غير صحيح، وانتهت المحاولات المسموح بها. اطلب رمزاً جديداً.");
        return otpFailure(QString("رمز التحقق غير صحيح، المحاولات المتبقية: %1").arg(left));
    }
    // Marked at once, so a code verifies a single time. No session starts here; login() and
    // registerMerchant() create those.
    m_store.markOtpUsed(sent->id);
    return { { "status", "success" }, { "message", "تم التحقق بنجاح." } };
}

// The first linking step after registration: it clears the first-use flag and hands out a QR as
// bare base64, where refreshQr() returns a data URL. Clients of the two routes must not treat the
// field alike.
ordered_json MainWebhook::addInstantiate(const ordered_json &request)
{
    const auto merchant = authorize(request, "phone");
    if (!merchant)
        return sessionFailure();
    m_store.setIsFirst(merchant->id, false);
    ordered_json answer = issueLinkCode(*merchant, false);
    answer["is_first"] = false;
    return answer;
}

// Issues a new QR and pairing code instead of repeating the last one, so the simulated link delay
// starts over with each call.
ordered_json MainWebhook::refreshQr(const ordered_json &request)
{
    const auto merchant = authorize(request, "phone");
    if (!merchant)
        return sessionFailure();
    return issueLinkCode(*merchant, true);
}

// The app's poll for the link. Nothing else runs in the background: the change to linked happens
// inside this check or a login.
ordered_json MainWebhook::checkAuth(const ordered_json &request)
{
    const auto merchant = authorize(request, "phone");
    if (!merchant)
        return sessionFailure();
    return { { "success", true }, { "is_connected", isConnected(*merchant) } };
}

// Gathers all the main screen shows in one answer. Products follow the requested sector, while
// complaints and orders are fetched for the merchant as a whole.
ordered_json MainWebhook::productsGet(const ordered_json &request)
{
    const auto merchant = authorize(request, "user_phone");
    if (!merchant)
        return sessionFailure();
    // total_products below is the size of this list, so it changes with the sector and need not
    // match the count productAdd() tests against the allowance.
    const ordered_json products = m_store.products(merchant->id, catalogueSector(request, *merchant), m_filesBaseUrl);
    return { { "success", true },
        { "products", products },
        { "complaints", m_store.customerRecords(merchant->id, "complaint") },
        { "orders", m_store.customerRecords(merchant->id, "order") },
        { "employee_status", merchant->employeeStatus },
        { "business_name", utf8(merchant->businessName) },
        { "package_expiry", utf8(merchant->packageExpiry) },
        { "remaining_chats", merchant->remainingChats },
        { "total_chats_all_time", merchant->totalChatsAllTime },
        { "total_products", products.size() },
        { "max_products_allowed", merchant->maxProductsAllowed },
        { "logo_url", utf8(withFilesBase(merchant->logoUrl)) },
        { "merchant_profile", merchant->profile } };
}

ordered_json MainWebhook::productAdd(const ordered_json &request)
{
    const auto merchant = authorize(request, "user_phone");
    if (!merchant)
        return sessionFailure();
    const QString name = trimmed(request, "product_name");
    const auto price = JsonText::number(request, "price");
    if (name.isEmpty())
        return failure("اسم المنتج مطلوب.");
    // A price may come as text and may be 0; a missing, unreadable or negative one is refused.
    if (!price || *price < 0)
        return failure("سعر المنتج غير صالح.");
    // With an allowance of 10, the tenth product is accepted while 9 are stored, and the eleventh
    // is refused.
    if (m_store.productCount(merchant->id) >= merchant->maxProductsAllowed)
        return failure(QString("وصلت إلى الحد الأقصى لعدد المنتجات في باقتك (%1). قم بترقية الباقة لإضافة المزيد.")
                           .arg(merchant->maxProductsAllowed));

    // The details text becomes the product's columns, as the catalogue sheet keeps them; the text is kept as sent.
    const QString details = JsonText::text(request, "details");
    // A JSON object in the details supplies the columns directly. Other non-blank text, a JSON
    // array included, becomes the description, and blank details leave the columns empty.
    ordered_json columns = ordered_json::object();
    if (const auto parsed = JsonText::parseObject(details.toUtf8()))
        columns = *parsed;
    else if (!details.trimmed().isEmpty())
        columns["description"] = utf8(details);
    const auto hasAny = [&](std::initializer_list<const char *> keys) {
        return std::any_of(keys.begin(), keys.end(), [&](const char *key) { return columns.contains(key); });
    };
    // Catalogues keep the name under different columns, so the separate field is added only if
    // none of them is there: details with a brand_model get no second name.
    if (!hasAny({ "product_name", "brand_model", "phone_model", "card_name" }))
        columns["product_name"] = utf8(name);
    // The keys must match the stored columns letter for letter, so their spelling cannot be tidied
    // here alone.
    if (!hasAny({ "price per kg", "card_praice", "price" }))
        columns["price"] = *price;
    // Both forms are stored, the parsed columns and the details as sent. The image address loses
    // the server's base first, and products() is given the current base when the catalogue is
    // read.
    const qint64 id = m_store.addProduct(merchant->id,
        catalogueSector(request, *merchant),
        "fields",
        columns,
        details,
        withoutFilesBase(trimmed(request, "image_url")));
    qCInfo(lcSandbox).noquote() << "merchant" << merchant->phone << "added product" << id;
    return { { "success", true } };
}

ordered_json MainWebhook::productDelete(const ordered_json &request)
{
    const auto merchant = authorize(request, "user_phone");
    if (!merchant)
        return sessionFailure();
    const auto productId = JsonText::wholeNumber(request, "product_id");
    // A missing or fractional id such as 2.5 gets the same answer as a product the store did not
    // delete.
    if (!productId || !m_store.deleteProduct(merchant->id, catalogueSector(request, *merchant), *productId))
        return failure("المنتج غير موجود أو تم حذفه مسبقاً.");
    qCInfo(lcSandbox).noquote() << "merchant" << merchant->phone << "deleted product" << *productId;
    return { { "success", true } };
}

// Replaces the whole profile rather than merging into it: a text field left out of the request is
// saved as empty, and a missing has_delivery as false. A client has to send every field each time
// to keep them.
ordered_json MainWebhook::merchantProfileUpdate(const ordered_json &request)
{
    const auto merchant = authorize(request, "user_phone");
    if (!merchant)
        return sessionFailure();
    static const char *const textFields[] = { "business_name",
        "business_phone",
        "whatsapp_linked",
        "management_phone",
        "address",
        "working_hours",
        "financial_info",
        "delivery_coverage",
        "additional_info",
        "warranty_info",
        "country_code" };
    ordered_json profile = ordered_json::object();
    for (const char *field : textFields)
        profile[field] = utf8(JsonText::text(request, field));
    profile["has_delivery"] = JsonText::flag(request, "has_delivery").value_or(false);
    // The business name is the exception: a blank one keeps the current name, so the merchant is
    // not left without one.
    QString businessName = trimmed(request, "business_name");
    if (businessName.isEmpty())
        businessName = merchant->businessName;
    // Overwrites the untrimmed value the loop copied, so the profile and the merchant's own name
    // agree.
    profile["business_name"] = utf8(businessName);
    m_store.setProfile(merchant->id, profile, businessName);
    return { { "success", true }, { "business_name", utf8(businessName) } };
}

// Records the request for review and nothing more; no chats are added and no allowance is raised
// here. Refusals carry their text in "message", unlike the "error" of most merchant routes.
ordered_json MainWebhook::rechargeRequest(const ordered_json &request)
{
    const auto merchant = authorize(request, "user_phone");
    if (!merchant)
        return sessionFailure();
    if (trimmed(request, "transaction_id").isEmpty())
        return { { "success", false }, { "message", "رقم عملية التحويل مطلوب لتأكيد الدفع." } };
    if (trimmed(request, "network_name").isEmpty())
        return { { "success", false }, { "message", "يرجى اختيار شبكة الدفع." } };
    // A payment reference pays for one request only, as the backend's review would find.
    if (m_store.hasRechargeTransaction(trimmed(request, "transaction_id")))
        return { { "success", false },
            { "message", "رقم العملية هذا مستخدم في طلب شحن سابق، تأكد من رقم الحوالة أو الإشعار." } };
    // Only the listed fields are copied, which keeps the secret token and session id out of the
    // record. Values keep the type the client sent, and absent fields stay absent instead of
    // becoming empty.
    ordered_json recorded = ordered_json::object();
    for (const char *field : { "request_type",
             "package_name",
             "chat_count",
             "transaction_id",
             "network_name",
             "max_products_allowed",
             "now_data_count",
             "remaining_chats" }) {
        if (request.contains(field))
            recorded[field] = request.at(field);
    }
    m_store.addRechargeRequest(merchant->id, recorded);
    qCInfo(lcSandbox).noquote() << "merchant" << merchant->phone << "asked for a recharge (pending review)";
    return { { "success", true },
        { "message", "✅ تم استلام طلب الشحن وهو قيد المراجعة، سيتم تفعيل رصيدك خلال ساعتين كحد أقصى." } };
}

// Switching on needs a positive chat balance, while switching off works with any balance, so a
// merchant who has run out can still stop the employee.
ordered_json MainWebhook::employeeToggle(const ordered_json &request)
{
    const auto merchant = authorize(request, "user_phone");
    if (!merchant)
        return sessionFailure();
    const auto active = JsonText::flag(request, "employee_status");
    // An unclear value is refused rather than read as off, which would silently stop a running
    // employee.
    if (!active)
        return { { "success", false }, { "message", "حالة الموظف الذكي المطلوبة غير واضحة." } };
    if (*active && merchant->remainingChats <= 0)
        return { { "success", false }, { "message", "رصيد المحادثات لديك صفر، اشحن رصيدك أولاً لتفعيل الموظف الذكي." } };
    m_store.setEmployeeStatus(merchant->id, *active);
    return { { "success", true },
        { "message", *active ? "✅ تم تفعيل الموظف الذكي بنجاح" : "تم إيقاف الموظف الذكي مؤقتاً" } };
}

ordered_json MainWebhook::logoUpdate(const ordered_json &request)
{
    const auto merchant = authorize(request, "user_phone");
    if (!merchant)
        return sessionFailure();
    const QString logoUrl = trimmed(request, "logo_url");
    // Requires a full web address with a lower-case scheme, as startsWith() is case-sensitive. An
    // empty field fails here too, so this route cannot clear a logo.
    if (!logoUrl.startsWith("http://") && !logoUrl.startsWith("https://"))
        return failure("رابط الشعار غير صالح.");
    m_store.setLogoUrl(merchant->id, logoUrl);
    return { { "success", true } };
}

ordered_json MainWebhook::logout(const ordered_json &request)
{
    const auto merchant = authorize(request, "user_phone");
    if (!merchant)
        return sessionFailure();
    // Takes the session id from the record authorize() found, so only a request with a valid
    // session can end one.
    m_store.removeSession(merchant->sessionId);
    qCInfo(lcSandbox).noquote() << "merchant" << merchant->phone << "signed out";
    return { { "success", true } };
}

// The session decides who the merchant is; the phone is only a cross-check, skipped when the field
// is empty. The field is "phone" on the link routes and "user_phone" on the others, hence the key.
// An empty result means the handler must stop and answer sessionFailure().
std::optional<Merchant> MainWebhook::authorize(const ordered_json &request, const char *phoneKey) const
{
    auto merchant = m_store.merchantBySession(trimmed(request, "session_id"));
    if (!merchant)
        return std::nullopt;
    const QString phone = trimmed(request, phoneKey);
    // Accepts the number with or without its country code: for code 1 and phone 5550100, both
    // 5550100 and 15550100 match, but +15550100 does not.
    if (!phone.isEmpty() && phone != merchant->phone && phone != merchant->countryCode + merchant->phone)
        return std::nullopt;
    return merchant;
}

// Linked for good once the delay after a handed-out QR has passed, as if the merchant had scanned it.
bool MainWebhook::isConnected(const Merchant &merchant)
{
    if (merchant.linked)
        return true;
    // Without a QR there is nothing to wait for. With a delay of 3000 ms the merchant is unlinked
    // at 2999 ms and linked from 3000 ms on.
    if (!merchant.qrIssuedAtMs || nowMs() - *merchant.qrIssuedAtMs < m_linkDelayMs)
        return false;
    // Stored so that later calls return early, whatever the clock or a newer QR says. The caller's
    // copy of the merchant still shows the old state.
    m_store.setLinkState(merchant.id, true, merchant.qrIssuedAtMs);
    qCInfo(lcSandbox).noquote() << "WhatsApp of merchant" << merchant.phone << "is now linked (simulated scan)";
    return true;
}

// Shared by addInstantiate() and refreshQr(). The same pairing code goes into the QR payload and
// the answer, so scanning and typing lead to the same code.
ordered_json MainWebhook::issueLinkCode(const Merchant &merchant, bool asDataUrl)
{
    const QString pairingCode = RandomToken::upperAlphanumeric(8);
    const QString payload
        = QString("kavora-link@%1,%2,%3")
              .arg(merchant.countryCode + merchant.phone, RandomToken::lowerAlphanumeric(24), pairingCode);
    // Restarts the delay isConnected() measures, but passes the linked state through, so asking
    // for a new QR does not unlink a merchant.
    m_store.setLinkState(merchant.id, merchant.linked, nowMs());
    const QString base64 = QString::fromLatin1(QrImage::png(payload).toBase64());
    qCInfo(lcSandbox).noquote() << "handed out a WhatsApp link QR to merchant" << merchant.phone << "- pairing code"
                                << pairingCode << "- counts as linked in" << m_linkDelayMs << "ms";
    return { { "success", true },
        { "qr_base64", utf8(asDataUrl ? "data:image/png;base64," + base64 : base64) },
        { "pairing_code", utf8(pairingCode) } };
}

// The one place where codes are created, so the limit covers all code routes together. It stores
// the code and reports success without including it in the answer.
ordered_json
MainWebhook::sendOtp(const QString &phone, const QString &countryCode, const QString &purpose, const QString &route)
{
    // Counts codes of either purpose for this number over the last 15 minutes. With a limit of 3,
    // a fourth request is refused until the oldest of the three falls out of the window.
    if (m_store.otpCountSince(phone, countryCode, nowMs() - otpWindowMs) >= m_codeLimit)
        return otpFailure("طلبت رموزاً كثيرة لهذا الرقم، انتظر ربع ساعة ثم حاول من جديد.");
    OtpCode code;
    code.phone = phone;
    code.countryCode = countryCode;
    // Kept and compared as text, so a leading zero is part of the code: 012345 does not match
    // 12345.
    code.code = RandomToken::digits(6);
    code.purpose = purpose;
    code.route = route;
    code.sentAtMs = nowMs();
    // Derived from the stored sending time, not a second clock reading, so the lifetime is exactly
    // five minutes.
    code.expiresAtMs = code.sentAtMs + otpLifetimeMs;
    m_store.addOtp(code);
    // The code itself is shown on the outbox page alone: a log is copied, pasted and kept where codes must not be.
    qCInfo(lcSandbox).noquote() << QString("[simulated WhatsApp → +%1 %2] رمز التحقق (%3) في /dev/outbox")
                                       .arg(countryCode, phone, purpose == "login" ? "تسجيل الدخول" : "إنشاء حساب");
    return { { "status", "success" },
        { "message", utf8(QString("تم إرسال رمز التحقق إلى واتساب +%1 %2").arg(countryCode, phone)) } };
}

QString MainWebhook::withFilesBase(const QString &address) const
{
    // Works on a copy because replace() edits in place. An address without the marker, such as an
    // external image, comes back unchanged.
    return QString(address).replace("{files}", m_filesBaseUrl);
}

// Addresses of this file store are kept by their path, so a catalogue outlives the port it was filled on.
QString MainWebhook::withoutFilesBase(const QString &address) const
{
    // Including the path keeps a longer port from matching: a base ending in :80 is also the start
    // of an address with :8080.
    const QString files = m_filesBaseUrl + "/api/files/";
    // With no base set, a bare "/api/files/" path would match and gain a marker, so the address is
    // left alone.
    if (m_filesBaseUrl.isEmpty() || !address.startsWith(files))
        return address;
    // Only the base is cut off: for a base B, B/api/files/a.png becomes {files}/api/files/a.png,
    // which withFilesBase() can reverse with whatever base is set then.
    return "{files}" + address.mid(m_filesBaseUrl.size());
}

ordered_json MainWebhook::failure(const QString &error) { return { { "success", false }, { "error", utf8(error) } }; }

// The code routes answer with "status" and "message" instead of "success" and "error", on success
// as well, so failure() cannot stand in for this.
ordered_json MainWebhook::otpFailure(const QString &message)
{
    return { { "status", "error" }, { "message", utf8(message) } };
}

// One answer for a missing, unknown or mismatched session, which asks the merchant to sign in
// again.
ordered_json MainWebhook::sessionFailure()
{
    return failure("انتهت الجلسة أو أنها غير صالحة، يرجى تسجيل الدخول من جديد.");
}

// Brings codes to the form the store is searched with: +44 and 44 both give 44. Only one plus is
// removed, and a 00 prefix stays.
QString MainWebhook::countryCode(const ordered_json &request, const char *key)
{
    QString code = trimmed(request, key);
    if (code.startsWith('+'))
        code.remove(0, 1);
    return code;
}

// The catalogue a product route works on: the sector the app names, else the merchant's own.
QString MainWebhook::catalogueSector(const ordered_json &request, const Merchant &merchant)
{
    const QString sector = trimmed(request, "sector");
    // An unknown or missing sector falls back without an error, so a misspelt one works on the
    // merchant's own catalogue.
    return sectors.contains(sector) ? sector : merchant.sector;
}

// The same rule the app applies before sending: digits, one optional leading sign, 7 to 15 characters.
bool MainWebhook::isValidPhone(const QString &phone)
{
    // The sign counts towards the length, so a plus with six digits just passes.
    if (phone.size() < 7 || phone.size() > 15)
        return false;
    const qsizetype start = (phone.startsWith('+') || phone.startsWith('-')) ? 1 : 0;
    for (qsizetype i = start; i < phone.size(); ++i) {
        // isDigit() also accepts digits of other scripts, Arabic ones among them; these lie above
        // '9', so the second test leaves only 0 to 9.
        if (!phone[i].isDigit() || phone[i].unicode() > '9')
            return false;
    }
    return start < phone.size();
}
