/*
 * Rebuilds the sandbox's database from a JSON resource compiled into the program. For each account
 * in it, the merchant is added first, and the id that returns ties the products, customer records
 * and conversations to it. Pictures appear in the data as pairs of colours; they are drawn, stored
 * as files and replaced by their addresses before the value around them is saved. The parsed data
 * and the drawn pictures are kept for the whole run, so later resets only write rows.
 */
#include "demodata.h"

#include "conversationstore.h"
#include "demoimage.h"
#include "filestore.h"
#include "jsontext.h"
#include "newmerchant.h"
#include "randomtoken.h"
#include "sandboxstore.h"

#include <QColor>
#include <QDateTime>
#include <QFile>
#include <QHash>
#include <QtGlobal>

#include <optional>

using nlohmann::ordered_json;

namespace {
const ordered_json &demoAccounts()
{
    // Read and parsed on the first call only. A resource that cannot be read ends the program
    // through qFatal, while a missing "merchants" list just means no accounts.
    static const ordered_json accounts = [] {
        QFile file(":/demodata.json");
        const auto data = file.open(QIODevice::ReadOnly) ? JsonText::parseObject(file.readAll()) : std::nullopt;
        if (!data)
            qFatal("the demo data resource is missing or not a JSON object");
        return data->value("merchants", ordered_json::array());
    }();
    return accounts;
}

QString textOf(const ordered_json &object, const char *key) { return JsonText::text(object, key); }

// at() and get() throw when the colour is missing or is not a string, so an error in the data
// shows at once.
QColor colourOf(const ordered_json &colours, std::size_t index)
{
    return { QString::fromStdString(colours.at(index).get<std::string>()) };
}

// Stores a picture in the file store and answers its public address, with the base left as a placeholder.
QString storeDemoFile(SandboxStore &store, const QString &collection, const QString &phone, const QByteArray &bytes)
{
    StoredFile file;
    file.collectionName = collection;
    file.collectionId = FileStore::collectionId(collection);
    file.recordId = RandomToken::lowerAlphanumeric(15);
    file.merchantPhone = phone;
    file.field = FileStore::fileField(collection);
    // The bytes decide the extension: those starting like a PNG get .png, and anything else is
    // named .jpg.
    const bool png = bytes.startsWith("\x89PNG");
    file.fileName = (collection == "stores" ? "store_logo_" : "product_image_") + RandomToken::lowerAlphanumeric(10)
        + (png ? ".png" : ".jpg");
    file.data = bytes;
    file.created = QDateTime::currentDateTimeUtc().toString("yyyy-MM-dd hh:mm:ss.zzzZ");
    store.addFile(file);
    // The address repeats the collection id, record id and file name of the row just stored; a
    // change to one side must be made on the other. ConversationStore::messages fills in the
    // {files} mark for message pictures.
    return "{files}/api/files/" + file.collectionId + "/" + file.recordId + "/" + file.fileName;
}

// A picture the data asks to be drawn: { "png": [from, to] } or { "jpeg": [from, to] }, a diagonal gradient. Drawn
// once a run: encoding them was most of a reset's time, and every reset stores the same pictures anew.
std::optional<QByteArray> drawnPicture(const ordered_json &value)
{
    // Exactly one member is required, so an object that has "png" among other members is ordinary
    // data and is left for withPictures to walk through.
    if (!value.is_object() || value.size() != 1 || !(value.contains("png") || value.contains("jpeg")))
        return std::nullopt;
    static QHash<QString, QByteArray> drawn;
    // The key is the value's JSON text, so format, colours and their order all count: the same two
    // colours swapped make another picture.
    const QString key = QString::fromStdString(JsonText::dump(value));
    if (const auto known = drawn.constFind(key); known != drawn.constEnd())
        return *known;
    const bool png = value.contains("png");
    const ordered_json &colours = value.at(png ? "png" : "jpeg");
    const QColor from = colourOf(colours, 0);
    const QColor to = colourOf(colours, 1);
    return *drawn.insert(key, png ? DemoImage::png(from, to) : DemoImage::jpeg(from, to));
}

// The same value with every picture to draw drawn, stored and replaced by its address.
ordered_json withPictures(SandboxStore &store, const QString &collection, const QString &phone, ordered_json value)
{
    // Must come before the walk below, which would otherwise go into the picture's own colour list
    // and leave the object in place.
    if (const auto picture = drawnPicture(value))
        return storeDemoFile(store, collection, phone, *picture).toStdString();
    if (value.is_structured()) {
        // Walking an object visits its values and keeps its keys, so { "a": [picture, 5] } becomes
        // { "a": [address, 5] }. Each place stores a file of its own, even where two places ask
        // for the same picture.
        for (auto &member : value)
            member = withPictures(store, collection, phone, std::move(member));
    }
    return value;
}

// A digest worked out ahead (the demo secrets are published), so a reset hashes nothing.
PasswordHasher::Work precomputed(const ordered_json &digest)
{
    // The first member stays empty and only the salt and digest are set, both decoded from hex
    // text.
    return { {},
        QByteArray::fromHex(textOf(digest, "salt").toLatin1()),
        QByteArray::fromHex(textOf(digest, "digest").toLatin1()) };
}

// "password" and "security_answer" are required, as at() throws without them. The numbers and
// flags fall back to the defaults given here, so an account may leave them out.
qint64 addAccount(SandboxStore &store, const ordered_json &account)
{
    NewMerchant merchant;
    merchant.phone = textOf(account, "phone");
    merchant.countryCode = textOf(account, "country_code");
    merchant.ownerName = textOf(account, "owner_name");
    merchant.businessName = textOf(account, "business_name");
    merchant.sector = textOf(account, "sector");
    merchant.questionIndex = int(JsonText::wholeNumber(account, "question_index").value_or(1));
    merchant.hashed = { precomputed(account.at("password")), precomputed(account.at("security_answer")) };
    merchant.sessionId = textOf(account, "session_id");
    merchant.isFirst = JsonText::flag(account, "is_first").value_or(true);
    merchant.linked = JsonText::flag(account, "linked").value_or(false);
    merchant.employeeStatus = JsonText::flag(account, "employee_status").value_or(false);
    merchant.remainingChats = JsonText::wholeNumber(account, "remaining_chats").value_or(0);
    merchant.totalChatsAllTime = JsonText::wholeNumber(account, "total_chats_all_time").value_or(0);
    merchant.maxProductsAllowed = JsonText::wholeNumber(account, "max_products_allowed").value_or(0);
    merchant.packageExpiry = textOf(account, "package_expiry");
    // Needs merchant.phone to be set already, because the logo's file is stored under it. The logo
    // may be a picture to draw or a ready address; any other kind makes get() throw.
    if (account.contains("logo")) {
        merchant.logoUrl
            = QString::fromStdString(withPictures(store, "stores", merchant.phone, account["logo"]).get<std::string>());
    }
    merchant.profile = account.value("profile", ordered_json::object());
    return store.addMerchant(merchant);
}

// A product's picture field as the sheet holds it: an address, a list written as JSON text, or nothing.
QString imageUrlText(const ordered_json &imageUrl)
{
    // A string is used as it stands, without JSON quotes; a list such as ["a","b"] is kept as
    // exactly that text; null gives a null string.
    if (imageUrl.is_string())
        return QString::fromStdString(imageUrl.get<std::string>());
    return imageUrl.is_null() ? QString() : QString::fromStdString(JsonText::dump(imageUrl));
}

void addProducts(SandboxStore &store, qint64 merchantId, const ordered_json &account)
{
    const QString phone = textOf(account, "phone");
    const QString sector = textOf(account, "sector");
    for (const ordered_json &product : account.value("products", ordered_json::array())) {
        // Pictures are replaced first, so the details text made from the columns below holds the
        // same addresses as the columns.
        const ordered_json columns = withPictures(store, "products_images", phone, product.at("columns"));
        // A product without "image_url" passes through as null and ends up with no picture text.
        const ordered_json imageUrl
            = withPictures(store, "products_images", phone, product.value("image_url", ordered_json()));
        // A product added from the app's form keeps its details text beside the columns read from it.
        const bool withDetails = JsonText::flag(product, "details_from_columns").value_or(false);
        store.addProduct(merchantId,
            sector,
            textOf(product, "layout"),
            columns,
            withDetails ? std::optional(QString::fromStdString(JsonText::dump(columns))) : std::nullopt,
            imageUrlText(imageUrl));
    }
}

void addCustomerRecords(SandboxStore &store, qint64 merchantId, const ordered_json &account)
{
    // Pairs the plural list name in the data with the singular kind the records are stored under;
    // "complaint" is also the kind BigCatalogue counts.
    for (const auto &[key, kind] : { std::pair { "complaints", "complaint" }, std::pair { "orders", "order" } }) {
        for (const ordered_json &record : account.value(key, ordered_json::array()))
            store.addCustomerRecord(merchantId, kind, record);
    }
}

// The backend writes times with and without a zone, with and without milliseconds.
QString timeText(const QDateTime &utc, qint64 form)
{
    // Only 0, 1 and 2 are picked out; any other number gives local time at +03:00, so 12:00 UTC
    // reads 15:00:00+03:00.
    switch (form) {
    case 0:
        return utc.toString("yyyy-MM-ddTHH:mm:ssZ");
    case 1:
        return utc.toString("yyyy-MM-ddTHH:mm:ss");
    case 2:
        return utc.toString("yyyy-MM-ddTHH:mm:ss.zzzZ");
    default:
        return utc.toOffsetFromUtc(3 * 3600).toString(Qt::ISODate);
    }
}

// Messages are dated back from the reset, so the conversations always look recent.
void addConversations(ConversationStore &conversations,
    SandboxStore &store,
    qint64 merchantId,
    const ordered_json &account,
    const QDateTime &now)
{
    const ordered_json conversation = account.value("conversations", ordered_json::object());
    // Stored once ahead of the messages, so messages naming the same index share one file.
    const ordered_json pictures = withPictures(store,
        "products_images",
        textOf(account, "phone"),
        conversation.value("pictures", ordered_json()));
    for (const ordered_json &message : conversation.value("messages", ordered_json::array())) {
        const QString from = textOf(message, "from");
        // A message without "seconds_ago" is dated at the reset itself; 3600 puts it an hour
        // earlier.
        const QDateTime at = now.addSecs(-JsonText::wholeNumber(message, "seconds_ago").value_or(0));
        // Any sender other than "ai" or "merchant" leaves both flags false, which makes it the
        // customer's message. The values follow the order of the fields in Message.
        ConversationStore::Message stored { textOf(message, "customer"),
            textOf(message, "text"),
            message.contains("text_key") ? textOf(message, "text_key") : "text",
            {},
            timeText(at, JsonText::wholeNumber(message, "time_form").value_or(0)),
            from == "ai",
            from == "merchant" };
        // The number is an index from 0 into the conversation's picture list. at() throws when it
        // is out of range, and a negative one turns into a huge index and throws as well.
        if (const auto picture = JsonText::wholeNumber(message, "picture"))
            stored.imageUrl = QString::fromStdString(pictures.at(std::size_t(*picture)).get<std::string>());
        conversations.addMessage(merchantId, stored);
    }
    if (conversation.contains("attraction_message"))
        conversations.setAttractionMessage(merchantId, textOf(conversation, "attraction_message"));
}
}

// Everything from dropping the tables to the last message lies in one transaction, so the old data
// gives way to the complete new set at the commit.
void DemoData::reset(SandboxStore &store)
{
    store.beginTransaction();
    store.recreateSchema();
    ConversationStore conversations(store);
    conversations.recreateSchema();
    // Taken once, so the gaps between messages are exactly those in the data, however long the
    // reset takes.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (const ordered_json &account : demoAccounts()) {
        // The returned id is what the three calls after it store their rows under, so the account
        // has to be added first.
        const qint64 id = addAccount(store, account);
        addProducts(store, id, account);
        addCustomerRecords(store, id, account);
        addConversations(conversations, store, id, account, now);
    }
    store.commit();
    // Called only after the commit, so the mark is not set before the data it speaks of is stored.
    store.markSeeded();
}
