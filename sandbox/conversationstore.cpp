/*
 * Keeps chat messages and per-merchant viewer settings in two tables, reached through the
 * SandboxStore it is given. Messages are rows read back by id and turned into JSON, with the
 * stored key and picture placeholder resolved only at that point. Settings rows appear on the
 * first write, and until then the getters answer with defaults. One of the schema methods must
 * have run before the others are used.
 */
#include "conversationstore.h"

#include "sandboxstore.h"

#include <QSqlQuery>

using nlohmann::ordered_json;

namespace {
// text_key holds the JSON key the text goes out under. text and image_url may be null, as a
// picture can come without words and most messages have no picture.
const char *const createMessages
    = "CREATE TABLE IF NOT EXISTS chat_messages (id INTEGER PRIMARY KEY AUTOINCREMENT, merchant_id INTEGER NOT NULL, "
      "customer_id TEXT NOT NULL, text_key TEXT NOT NULL, text TEXT, image_url TEXT, created_at TEXT NOT NULL, from_ai INTEGER NOT NULL, "
      "is_merchant INTEGER NOT NULL)";
// The primary key allows one row per merchant, and the upserts below rely on it for their
// conflict.
const char *const createSettings
    = "CREATE TABLE IF NOT EXISTS chat_settings (merchant_id INTEGER PRIMARY KEY, employee_active INTEGER NOT NULL, "
      "attraction_message TEXT NOT NULL)";
}

ConversationStore::ConversationStore(SandboxStore &store)
    : m_store(store)
{
}

void ConversationStore::ensureSchema()
{
    m_store.run(createMessages);
    m_store.run(createSettings);
}

// Drops the messages and settings of all merchants, then builds empty tables in the present form;
// ensureSchema alone would leave an existing table as it is.
void ConversationStore::recreateSchema()
{
    m_store.run("DROP TABLE IF EXISTS chat_messages");
    m_store.run("DROP TABLE IF EXISTS chat_settings");
    ensureSchema();
}

void ConversationStore::addMessage(qint64 merchantId, const Message &message)
{
    m_store.run("INSERT INTO chat_messages (merchant_id, customer_id, text_key, text, image_url, created_at, from_ai, "
                "is_merchant) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
        { merchantId,
            message.customerId,
            message.textKey,
            message.text,
            message.imageUrl,
            message.createdAt,
            message.fromAi,
            message.isMerchant });
}

// Messages come in the forms the backend really sends: the text sometimes under the older misspelt key, the picture
// key only when there is a picture.
ordered_json ConversationStore::messages(qint64 merchantId, const QString &filesBaseUrl)
{
    // Starts as an array so that a merchant without messages gets an empty list and not null.
    ordered_json list = ordered_json::array();
    QSqlQuery query
        = m_store.run("SELECT customer_id, text_key, text, image_url, created_at, from_ai, is_merchant FROM "
                      "chat_messages WHERE merchant_id = ? ORDER BY id",
            { merchantId });
    while (query.next()) {
        ordered_json message = { { "customer_id", query.value(0).toString().toStdString() } };
        // The stored key becomes the member's name, so a row with "massge" yields a message
        // without "text". A null text goes out as an empty string.
        message[query.value(1).toString().toStdString()] = query.value(2).toString().toStdString();
        // Addresses are stored with a {files} mark and completed on reading, so the rows stay
        // valid when the base address changes.
        if (const QString image = query.value(3).toString(); !image.isEmpty())
            message["image_url"] = QString(image).replace("{files}", filesBaseUrl).toStdString();
        message["created_at"] = query.value(4).toString().toStdString();
        message["from_ai"] = query.value(5).toBool();
        message["is_merchant"] = query.value(6).toBool();
        list.push_back(message);
    }
    return list;
}

// A merchant without a settings row counts as active.
bool ConversationStore::employeeActive(qint64 merchantId)
{
    QSqlQuery query = m_store.run("SELECT employee_active FROM chat_settings WHERE merchant_id = ?", { merchantId });
    return query.next() ? query.value(0).toBool() : true;
}

QString ConversationStore::attractionMessage(qint64 merchantId)
{
    QSqlQuery query = m_store.run("SELECT attraction_message FROM chat_settings WHERE merchant_id = ?", { merchantId });
    return query.next() ? query.value(0).toString() : QString();
}

// The conflict branch touches only employee_active, so switching it leaves a stored attraction
// message alone; a first write starts with an empty one.
void ConversationStore::setEmployeeActive(qint64 merchantId, bool active)
{
    m_store.run("INSERT INTO chat_settings (merchant_id, employee_active, attraction_message) VALUES (?, ?, '') "
                "ON CONFLICT (merchant_id) DO UPDATE SET employee_active = excluded.employee_active",
        { merchantId, active });
}

// A first write sets employee_active to 1, the same answer employeeActive gives without a row, so
// saving a message does not change that setting.
void ConversationStore::setAttractionMessage(qint64 merchantId, const QString &message)
{
    m_store.run("INSERT INTO chat_settings (merchant_id, employee_active, attraction_message) VALUES (?, 1, ?) "
                "ON CONFLICT (merchant_id) DO UPDATE SET attraction_message = excluded.attraction_message",
        { merchantId, message });
}
