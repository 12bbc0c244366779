/*
 * Keeps the sandbox's accounts, sessions, products, codes and files in one SQLite database. `open`
 * comes first; `recreateSchema` then builds empty tables unless `holdsCurrentData` finds filled
 * ones of the right version. SQL goes through `run`, which binds the values and logs a failure
 * instead of reporting it, so readers fall back to an empty optional, a default number or an empty
 * list. JSON values are stored as text and parsed again on reading. `markSeeded` remembers a write
 * count that `changedSinceSeeding` compares with later.
 */
#include "sandboxstore.h"

#include "jsontext.h"
#include "passwordhasher.h"
#include "sandboxlog.h"

#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>

using nlohmann::ordered_json;

namespace {
// Merchant ids are plain integers without foreign keys, so tables can be dropped in any order and
// deleting a row removes nothing elsewhere. The same phone may exist once under each country code.
// AUTOINCREMENT keeps the id of a deleted row from being given out again.
const char *const schema[] = {
    "CREATE TABLE merchants (id INTEGER PRIMARY KEY AUTOINCREMENT, phone TEXT NOT NULL, country_code TEXT NOT NULL, "
    "owner_name TEXT, business_name TEXT, sector TEXT, password_salt BLOB, password_digest BLOB, "
    "question_index INTEGER, answer_salt BLOB, answer_digest BLOB, is_first INTEGER NOT NULL, "
    "linked INTEGER NOT NULL, qr_issued_at_ms INTEGER, employee_status INTEGER NOT NULL, "
    "remaining_chats INTEGER NOT NULL, total_chats_all_time INTEGER NOT NULL, max_products_allowed INTEGER NOT NULL, "
    "package_expiry TEXT, logo_url TEXT, profile TEXT NOT NULL, created_at TEXT NOT NULL, "
    "UNIQUE (phone, country_code))",
    "CREATE TABLE sessions (session_id TEXT PRIMARY KEY, merchant_id INTEGER NOT NULL, created_at TEXT NOT NULL)",
    "CREATE TABLE products (id INTEGER PRIMARY KEY AUTOINCREMENT, merchant_id INTEGER NOT NULL, sector TEXT NOT NULL, "
    "layout TEXT NOT NULL, columns TEXT NOT NULL, details TEXT, image_url TEXT, created_at TEXT NOT NULL)",
    "CREATE TABLE customer_records (id INTEGER PRIMARY KEY AUTOINCREMENT, merchant_id INTEGER NOT NULL, "
    "kind TEXT NOT NULL, record TEXT NOT NULL)",
    "CREATE TABLE otp_codes (id INTEGER PRIMARY KEY AUTOINCREMENT, phone TEXT NOT NULL, country_code TEXT NOT NULL, "
    "code TEXT NOT NULL, purpose TEXT NOT NULL, route TEXT NOT NULL, sent_at_ms INTEGER NOT NULL, "
    "expires_at_ms INTEGER NOT NULL, attempts INTEGER NOT NULL DEFAULT 0, used INTEGER NOT NULL DEFAULT 0)",
    "CREATE TABLE recharge_requests (id INTEGER PRIMARY KEY AUTOINCREMENT, merchant_id INTEGER NOT NULL, "
    "request TEXT NOT NULL, status TEXT NOT NULL, created_at TEXT NOT NULL)",
    "CREATE TABLE push_tokens (id INTEGER PRIMARY KEY AUTOINCREMENT, store_id TEXT NOT NULL, fcm_token TEXT NOT NULL, "
    "received_at TEXT NOT NULL)",
    "CREATE TABLE stored_files (id INTEGER PRIMARY KEY AUTOINCREMENT, collection_id TEXT NOT NULL, "
    "collection_name TEXT NOT NULL, record_id TEXT NOT NULL, merchant_phone TEXT, field TEXT NOT NULL, "
    "file_name TEXT NOT NULL, data BLOB NOT NULL, created TEXT NOT NULL, "
    "UNIQUE (collection_id, record_id, file_name))",
};
// Must name each table that the schema creates: one left out would survive `recreateSchema`, and
// its CREATE TABLE would then fail.
const char *const tables[] = { "merchants",
    "sessions",
    "products",
    "customer_records",
    "otp_codes",
    "recharge_requests",
    "push_tokens",
    "stored_files" };

QString nowText() { return QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs); }

// NULL, broken text or JSON that is not an object becomes an empty object, so callers can add keys
// without checking.
ordered_json objectFrom(const QVariant &text)
{
    auto value = JsonText::parseObject(text.toString().toUtf8());
    return value ? *value : ordered_json::object();
}

// Reads columns by name, so the query must select them all and already stand on a row.
OtpCode otpFrom(const QSqlQuery &query)
{
    OtpCode code;
    code.id = query.value("id").toLongLong();
    code.phone = query.value("phone").toString();
    code.countryCode = query.value("country_code").toString();
    code.code = query.value("code").toString();
    code.purpose = query.value("purpose").toString();
    code.route = query.value("route").toString();
    code.sentAtMs = query.value("sent_at_ms").toLongLong();
    code.expiresAtMs = query.value("expires_at_ms").toLongLong();
    code.attempts = query.value("attempts").toInt();
    code.used = query.value("used").toBool();
    return code;
}
}

// Qt keeps connections in one list for the whole process; the random part keeps two stores from
// replacing each other's connection.
SandboxStore::SandboxStore()
    : m_connectionName("kavora-sandbox-" + QUuid::createUuid().toString(QUuid::WithoutBraces))
{
}

SandboxStore::~SandboxStore()
{
    {
        // The inner block makes this handle go away before `removeDatabase`, which otherwise warns
        // that the connection is still in use. The `false` keeps the lookup from opening a closed
        // database.
        QSqlDatabase database = QSqlDatabase::database(m_connectionName, false);
        if (database.isOpen())
            database.close();
    }
    QSqlDatabase::removeDatabase(m_connectionName);
}

bool SandboxStore::open(const QString &path, QString &error)
{
    // Registers the connection that the other methods look up by name. Qt ties it to the thread
    // that creates it, so the store has to be used from that thread.
    QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", m_connectionName);
    database.setDatabaseName(path);
    if (!database.open()) {
        error = database.lastError().text();
        return false;
    }
    // Write-ahead logging with NORMAL syncs less often: a power cut may lose the last commits but
    // does not corrupt the file.
    run("PRAGMA journal_mode=WAL");
    run("PRAGMA synchronous=NORMAL");
    return true;
}

namespace {
// Raised whenever a table's columns or the digests' cost change.
constexpr int SCHEMA_VERSION = 2;
}

bool SandboxStore::holdsCurrentData()
{
    // A new SQLite file reports version 0, so it fails this test at once.
    QSqlQuery version = run("PRAGMA user_version");
    if (!version.next() || version.value(0).toInt() != SCHEMA_VERSION)
        return false;
    // Makes sure the table exists before it is counted, so a missing one gives a plain false
    // instead of a failed statement.
    QSqlQuery check = run("SELECT name FROM sqlite_master WHERE type='table' AND name='merchants'");
    if (!check.next())
        return false;
    // Tables without a merchant count as not current, as after a rebuild that was never filled.
    QSqlQuery count = run("SELECT COUNT(*) FROM merchants");
    return count.next() && count.value(0).toLongLong() > 0;
}

// Deletes all stored data: the tables are dropped first, because the CREATE statements have no IF
// NOT EXISTS.
void SandboxStore::recreateSchema()
{
    for (const char *table : tables)
        run(QString("DROP TABLE IF EXISTS %1").arg(table));
    for (const char *statement : schema)
        run(statement);
    run(QString("PRAGMA user_version=%1").arg(SCHEMA_VERSION));
}

// Groups the statements that follow until `commit`. A statement failing in `run` does not end the
// transaction, and without one each write commits by itself.
bool SandboxStore::beginTransaction() { return QSqlDatabase::database(m_connectionName).transaction(); }

bool SandboxStore::commit() { return QSqlDatabase::database(m_connectionName).commit(); }

// SQLite counts the rows every INSERT, UPDATE and DELETE of the connection touched; creating a table that exists
// already counts nothing.
qint64 SandboxStore::rowsWritten()
{
    // The count starts at 0 with each connection, so it can only be compared within one opening of
    // the database.
    QSqlQuery query = run("SELECT total_changes()");
    return query.next() ? query.value(0).toLongLong() : -1;
}

// If seeding ended at 120 rows, one new session makes 121 and the answer true. An update that
// writes the same value again counts as well.
bool SandboxStore::changedSinceSeeding() { return m_rowsWrittenWhenSeeded != rowsWritten(); }

void SandboxStore::markSeeded() { m_rowsWrittenWhenSeeded = rowsWritten(); }

std::optional<Merchant> SandboxStore::merchantByPhone(const QString &phone, const QString &countryCode)
{
    // The table's UNIQUE pair means at most one row can match.
    return merchantWhere("phone = ? AND country_code = ?", { phone, countryCode });
}

std::optional<Merchant> SandboxStore::merchantByPhone(const QString &phone)
{
    // Accepts the number with or without its country code: phone "100" with code "20" is found by
    // "100" and by "20100". If several accounts match, the one with the lowest id is returned.
    return merchantWhere("phone = ? OR country_code || phone = ?", { phone, phone });
}

std::optional<Merchant> SandboxStore::merchantBySession(const QString &sessionId)
{
    if (sessionId.isEmpty())
        return std::nullopt;
    // An unknown session makes the subquery NULL, which equals no id, so no merchant is found.
    auto merchant = merchantWhere("id = (SELECT merchant_id FROM sessions WHERE session_id = ?)", { sessionId });
    if (merchant)
        merchant->sessionId = sessionId;
    return merchant;
}

qint64 SandboxStore::addMerchant(const NewMerchant &merchant)
{
    QList<PasswordHasher::Work> hashed = merchant.hashed;
    // Anything but exactly two digests is worked out here, which blocks the caller while they are
    // computed.
    if (hashed.size() != 2)
        hashed = PasswordHasher::accountDigests(merchant.password, merchant.securityAnswer);
    const PasswordHasher::Work &password = hashed[0];
    const PasswordHasher::Work &answer = hashed[1];
    // Twenty columns, twenty placeholders and twenty values, matched by position only, so a new
    // column has to go into the same place in each. `qr_issued_at_ms` is left out and starts as
    // NULL.
    QSqlQuery query = run(
        "INSERT INTO merchants (phone, country_code, owner_name, business_name, sector, password_salt, "
        "password_digest, question_index, answer_salt, answer_digest, is_first, linked, employee_status, "
        "remaining_chats, total_chats_all_time, max_products_allowed, package_expiry, logo_url, profile, created_at) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        { merchant.phone,
            merchant.countryCode,
            merchant.ownerName,
            merchant.businessName,
            merchant.sector,
            password.salt,
            password.digest,
            merchant.questionIndex,
            answer.salt,
            answer.digest,
            merchant.isFirst,
            merchant.linked,
            merchant.employeeStatus,
            merchant.remainingChats,
            merchant.totalChatsAllTime,
            merchant.maxProductsAllowed,
            merchant.packageExpiry,
            merchant.logoUrl,
            QString::fromStdString(JsonText::dump(merchant.profile)),
            nowText() });
    const qint64 id = query.lastInsertId().toLongLong();
    // An account without a session id is created logged out.
    if (!merchant.sessionId.isEmpty())
        addSession(id, merchant.sessionId);
    return id;
}

// The session id is the primary key, so it belongs to one merchant, while a merchant may have
// several sessions at once.
void SandboxStore::addSession(qint64 merchantId, const QString &sessionId)
{
    run("INSERT INTO sessions (session_id, merchant_id, created_at) VALUES (?, ?, ?)",
        { sessionId, merchantId, nowText() });
}

void SandboxStore::removeSession(const QString &sessionId)
{
    run("DELETE FROM sessions WHERE session_id = ?", { sessionId });
}

void SandboxStore::setIsFirst(qint64 merchantId, bool isFirst)
{
    run("UPDATE merchants SET is_first = ? WHERE id = ?", { isFirst, merchantId });
}

void SandboxStore::setLinkState(qint64 merchantId, bool linked, std::optional<qint64> qrIssuedAtMs)
{
    // Without a time, a typed NULL is bound, which also clears the time of an earlier QR code;
    // `merchantWhere` reads it back as unset.
    run("UPDATE merchants SET linked = ?, qr_issued_at_ms = ? WHERE id = ?",
        { linked, qrIssuedAtMs ? QVariant(*qrIssuedAtMs) : QVariant(QMetaType(QMetaType::LongLong)), merchantId });
}

void SandboxStore::setEmployeeStatus(qint64 merchantId, bool active)
{
    run("UPDATE merchants SET employee_status = ? WHERE id = ?", { active, merchantId });
}

void SandboxStore::setLogoUrl(qint64 merchantId, const QString &logoUrl)
{
    run("UPDATE merchants SET logo_url = ? WHERE id = ?", { logoUrl, merchantId });
}

void SandboxStore::setProfile(qint64 merchantId, const ordered_json &profile, const QString &businessName)
{
    // Replaces the whole profile instead of merging, so the caller must pass the keys it wants to
    // keep.
    run("UPDATE merchants SET profile = ?, business_name = ? WHERE id = ?",
        { QString::fromStdString(JsonText::dump(profile)), businessName, merchantId });
}

qint64 SandboxStore::addProduct(qint64 merchantId,
    const QString &sector,
    const QString &layout,
    const ordered_json &columns,
    const std::optional<QString> &details,
    const QString &imageUrl)
{
    // Missing details are stored as NULL, not as empty text, because `products` leaves the key out
    // only for NULL.
    QSqlQuery query = run("INSERT INTO products (merchant_id, sector, layout, columns, details, image_url, created_at) "
                          "VALUES (?, ?, ?, ?, ?, ?, ?)",
        { merchantId,
            sector,
            layout,
            QString::fromStdString(JsonText::dump(columns)),
            details ? QVariant(*details) : QVariant(QMetaType(QMetaType::QString)),
            imageUrl,
            nowText() });
    return query.lastInsertId().toLongLong();
}

bool SandboxStore::deleteProduct(qint64 merchantId, const QString &sector, qint64 productId)
{
    // All three conditions must hold, so a product id of another merchant or sector deletes
    // nothing and gives false.
    return run("DELETE FROM products WHERE merchant_id = ? AND sector = ? AND id = ?",
               { merchantId, sector, productId })
               .numRowsAffected()
        > 0;
}

qint64 SandboxStore::productCount(qint64 merchantId)
{
    // Counts over all sectors, unlike `products`, which lists a single one.
    QSqlQuery query = run("SELECT COUNT(*) FROM products WHERE merchant_id = ?", { merchantId });
    return query.next() ? query.value(0).toLongLong() : 0;
}

// Records come out in the shapes the backend really produces: some with their columns under "fields", some flat,
// one older kind with an upper-case "ID". Stored image addresses, in the image column or any other, may name the file
// store by a placeholder, because the port is only known once the sandbox listens.
ordered_json SandboxStore::products(qint64 merchantId, const QString &sector, const QString &filesBaseUrl)
{
    ordered_json list = ordered_json::array();
    QSqlQuery query = run("SELECT id, layout, columns, details, image_url, created_at FROM products "
                          "WHERE merchant_id = ? AND sector = ? ORDER BY id",
        { merchantId, sector });
    while (query.next()) {
        const qint64 id = query.value(0).toLongLong();
        const QString layout = query.value(1).toString();
        // The placeholder is replaced in the JSON text before parsing, which reaches every column
        // at any depth. The base URL must therefore need no JSON escaping.
        ordered_json columns = objectFrom(query.value(2).toString().replace("{files}", filesBaseUrl));
        const QString imageUrl = query.value(4).toString().replace("{files}", filesBaseUrl);
        // The "fields" layout always has the key, even with an empty address; a flat record has it
        // only when there is an image or a column of that name.
        if (!imageUrl.isEmpty() || layout == "fields")
            columns["image_url"] = imageUrl.toStdString();
        ordered_json record = ordered_json::object();
        if (layout == "fields") {
            record["id"] = id;
            record["fields"] = columns;
            // Details and the creation time appear only in this layout.
            if (!query.value(3).isNull())
                record["details"] = query.value(3).toString().toStdString();
            record["created"] = query.value(5).toString().toStdString();
        } else {
            // The id goes in first and ordered JSON keeps it there. `update` overwrites equal
            // keys, so the columns must not contain the id's own key.
            record[layout == "flat_upper_id" ? "ID" : "id"] = id;
            record.update(columns);
        }
        list.push_back(record);
    }
    return list;
}

void SandboxStore::addCustomerRecord(qint64 merchantId, const QString &kind, const ordered_json &record)
{
    run("INSERT INTO customer_records (merchant_id, kind, record) VALUES (?, ?, ?)",
        { merchantId, kind, QString::fromStdString(JsonText::dump(record)) });
}

ordered_json SandboxStore::customerRecords(qint64 merchantId, const QString &kind)
{
    ordered_json list = ordered_json::array();
    QSqlQuery query = run("SELECT record FROM customer_records WHERE merchant_id = ? AND kind = ? ORDER BY id",
        { merchantId, kind });
    while (query.next()) {
        // A record that cannot be parsed is skipped, so the rest of the list still comes out.
        if (auto record = JsonText::parse(query.value(0).toString().toUtf8()))
            list.push_back(*record);
    }
    return list;
}

qint64 SandboxStore::addOtp(const OtpCode &code)
{
    // `id`, `attempts` and `used` of the argument are not stored: a new row gets its own id and
    // starts with both others at 0.
    QSqlQuery query
        = run("INSERT INTO otp_codes (phone, country_code, code, purpose, route, sent_at_ms, expires_at_ms) "
              "VALUES (?, ?, ?, ?, ?, ?, ?)",
            { code.phone, code.countryCode, code.code, code.purpose, code.route, code.sentAtMs, code.expiresAtMs });
    return query.lastInsertId().toLongLong();
}

std::optional<OtpCode> SandboxStore::latestOtp(const QString &phone, const QString &countryCode, const QString &purpose)
{
    QString sql = "SELECT * FROM otp_codes WHERE phone = ? AND country_code = ?";
    QVariantList values { phone, countryCode };
    // An empty purpose means a code for any purpose.
    if (!purpose.isEmpty()) {
        sql += " AND purpose = ?";
        values << purpose;
    }
    // Returns the newest code even when it is used or expired; the caller has to check `used`,
    // `attempts` and `expiresAtMs`.
    QSqlQuery query = run(sql + " ORDER BY id DESC LIMIT 1", values);
    if (!query.next())
        return std::nullopt;
    return otpFrom(query);
}

int SandboxStore::otpCountSince(const QString &phone, const QString &countryCode, qint64 sinceMs)
{
    // Used and expired codes count too, and so does one sent exactly at `sinceMs`.
    QSqlQuery query = run("SELECT COUNT(*) FROM otp_codes WHERE phone = ? AND country_code = ? AND sent_at_ms >= ?",
        { phone, countryCode, sinceMs });
    return query.next() ? query.value(0).toInt() : 0;
}

void SandboxStore::countOtpAttempt(qint64 otpId)
{
    // Added within SQL, so no earlier read of the count is needed.
    run("UPDATE otp_codes SET attempts = attempts + 1 WHERE id = ?", { otpId });
}

// The row stays, so the code still appears in the outbox and in `otpCountSince`.
void SandboxStore::markOtpUsed(qint64 otpId) { run("UPDATE otp_codes SET used = 1 WHERE id = ?", { otpId }); }

std::vector<OtpCode> SandboxStore::outbox()
{
    std::vector<OtpCode> codes;
    QSqlQuery query = run("SELECT * FROM otp_codes ORDER BY id");
    while (query.next())
        codes.push_back(otpFrom(query));
    return codes;
}

void SandboxStore::addRechargeRequest(qint64 merchantId, const ordered_json &request)
{
    run("INSERT INTO recharge_requests (merchant_id, request, status, created_at) VALUES (?, ?, 'pending', ?)",
        { merchantId, QString::fromStdString(JsonText::dump(request)), nowText() });
}

// Searches the requests of all merchants, whatever their status.
bool SandboxStore::hasRechargeTransaction(const QString &transactionId)
{
    QSqlQuery query
        = run("SELECT 1 FROM recharge_requests WHERE trim(json_extract(request, '$.transaction_id')) = ? LIMIT 1",
            { transactionId.trimmed() });
    return query.next();
}

void SandboxStore::addPushToken(const QString &storeId, const QString &token)
{
    // No column here is unique, so a token sent twice is stored twice.
    run("INSERT INTO push_tokens (store_id, fcm_token, received_at) VALUES (?, ?, ?)", { storeId, token, nowText() });
}

void SandboxStore::addFile(const StoredFile &file)
{
    // Collection id, record id and file name must be unique together; a repeat is refused by the
    // database and only logged.
    run("INSERT INTO stored_files (collection_id, collection_name, record_id, merchant_phone, field, file_name, data, "
        "created) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
        { file.collectionId,
            file.collectionName,
            file.recordId,
            file.merchantPhone,
            file.field,
            file.fileName,
            file.data,
            file.created });
}

std::optional<StoredFile>
SandboxStore::file(const QString &collectionId, const QString &recordId, const QString &fileName)
{
    // Looks up by the collection's id, not its name, together with the two other parts of the
    // unique key.
    QSqlQuery query = run("SELECT * FROM stored_files WHERE collection_id = ? AND record_id = ? AND file_name = ?",
        { collectionId, recordId, fileName });
    if (!query.next())
        return std::nullopt;
    StoredFile file;
    file.collectionId = query.value("collection_id").toString();
    file.collectionName = query.value("collection_name").toString();
    file.recordId = query.value("record_id").toString();
    file.merchantPhone = query.value("merchant_phone").toString();
    file.field = query.value("field").toString();
    file.fileName = query.value("file_name").toString();
    file.data = query.value("data").toByteArray();
    file.created = query.value("created").toString();
    return file;
}

// Values fill the question marks in list order, so both must agree in number and order. After a
// failure the returned query has no rows and `next()` gives false.
QSqlQuery SandboxStore::run(const QString &sql, const QVariantList &values)
{
    QSqlQuery query(QSqlDatabase::database(m_connectionName));
    query.prepare(sql);
    for (const QVariant &value : values)
        query.addBindValue(value);
    if (!query.exec())
        qCWarning(lcSandbox) << "database statement failed:" << query.lastError().text();
    return query;
}

std::optional<Merchant> SandboxStore::merchantWhere(const QString &condition, const QVariantList &values)
{
    // The condition becomes part of the SQL, so callers pass fixed text and put anything variable
    // in `values`. Ordering by id makes the choice among several matches repeatable.
    QSqlQuery query = run("SELECT * FROM merchants WHERE " + condition + " ORDER BY id LIMIT 1", values);
    if (!query.next())
        return std::nullopt;
    Merchant merchant;
    merchant.id = query.value("id").toLongLong();
    merchant.phone = query.value("phone").toString();
    merchant.countryCode = query.value("country_code").toString();
    merchant.ownerName = query.value("owner_name").toString();
    merchant.businessName = query.value("business_name").toString();
    merchant.sector = query.value("sector").toString();
    merchant.passwordSalt = query.value("password_salt").toByteArray();
    merchant.passwordDigest = query.value("password_digest").toByteArray();
    merchant.isFirst = query.value("is_first").toBool();
    merchant.linked = query.value("linked").toBool();
    // NULL would convert to 0, a real point in time, so the field is left unset instead.
    if (!query.value("qr_issued_at_ms").isNull())
        merchant.qrIssuedAtMs = query.value("qr_issued_at_ms").toLongLong();
    merchant.employeeStatus = query.value("employee_status").toBool();
    merchant.remainingChats = query.value("remaining_chats").toLongLong();
    merchant.totalChatsAllTime = query.value("total_chats_all_time").toLongLong();
    merchant.maxProductsAllowed = query.value("max_products_allowed").toLongLong();
    merchant.packageExpiry = query.value("package_expiry").toString();
    merchant.logoUrl = query.value("logo_url").toString();
    merchant.profile = objectFrom(query.value("profile"));
    return merchant;
}
