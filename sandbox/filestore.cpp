#include "filestore.h"

#include "httprequest.h"
#include "multipartform.h"
#include "randomtoken.h"
#include "sandboxlog.h"
#include "sandboxstore.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFileInfo>
#include <QRegularExpression>

using nlohmann::ordered_json;

namespace {
// The collections' own size limit, so an oversized picture is refused as it would be in production.
constexpr qsizetype maxFileBytes = 5 * 1024 * 1024;
}

FileStore::FileStore(SandboxStore &store)
    : m_store(store)
{
}

bool FileStore::knowsCollection(const QString &collection) { return !fileField(collection).isEmpty(); }

// Stable across runs, so addresses kept in a database file stay valid after a restart.
QString FileStore::collectionId(const QString &collection)
{
    const QByteArray digest
        = QCryptographicHash::hash("collection:" + collection.toUtf8(), QCryptographicHash::Sha256).toHex();
    return "pbc_" + QString::fromLatin1(digest.left(11));
}

QString FileStore::fileField(const QString &collection)
{
    if (collection == "stores")
        return "logo";
    if (collection == "products_images")
        return "file";
    return {};
}

QByteArray FileStore::sniffContentType(const QByteArray &data)
{
    if (data.startsWith("\x89PNG\r\n\x1a\n"))
        return "image/png";
    if (data.startsWith("\xff\xd8\xff"))
        return "image/jpeg";
    if (data.size() >= 12 && data.startsWith("RIFF") && data.mid(8, 4) == "WEBP")
        return "image/webp";
    return {};
}

HttpResponse FileStore::upload(const QString &collection, const HttpRequest &request)
{
    if (!knowsCollection(collection))
        return HttpResponse::json(
            { { "code", 404 }, { "message", "Missing collection context." }, { "data", ordered_json::object() } },
            404);
    const QString field = fileField(collection);
    const auto form = MultipartForm::parse(request.header("content-type"), request.body);
    if (!form)
        return HttpResponse::json({ { "code", 400 },
                                      { "message", "Failed to load the submitted data due to invalid formatting." },
                                      { "data", ordered_json::object() } },
            400);
    const MultipartPart *file = form->part(field.toUtf8());
    if (!file || !file->fileName)
        return validationError(field, "validation_required", "Missing required value.");
    if (file->data.size() > maxFileBytes)
        return validationError(field,
            "validation_file_size_limit",
            QString("Failed to upload \"%1\" - the maximum allowed file size is %2 bytes.")
                .arg(*file->fileName)
                .arg(maxFileBytes));
    if (sniffContentType(file->data).isEmpty())
        return validationError(field, "validation_invalid_mime_type", "The file is not a PNG, JPEG or WebP picture.");
    const MultipartPart *phone = form->part("merchant_phone");
    if (!phone || phone->data.trimmed().isEmpty())
        return validationError("merchant_phone", "validation_required", "Missing required value.");

    StoredFile stored;
    stored.collectionName = collection;
    stored.collectionId = collectionId(collection);
    stored.recordId = RandomToken::lowerAlphanumeric(15);
    stored.merchantPhone = QString::fromUtf8(phone->data.trimmed());
    stored.field = field;
    stored.fileName = storedFileName(*file->fileName, file->data);
    stored.data = file->data;
    stored.created = QDateTime::currentDateTimeUtc().toString("yyyy-MM-dd hh:mm:ss.zzzZ");
    m_store.addFile(stored);
    qCInfo(lcSandbox).noquote() << "file store: stored" << stored.fileName << "in" << collection << "("
                                << file->data.size() << "bytes)";

    ordered_json record = ordered_json::object();
    record["collectionId"] = stored.collectionId.toStdString();
    record["collectionName"] = collection.toStdString();
    record["id"] = stored.recordId.toStdString();
    record["merchant_phone"] = stored.merchantPhone.toStdString();
    record[field.toStdString()] = stored.fileName.toStdString();
    record["created"] = stored.created.toStdString();
    record["updated"] = stored.created.toStdString();
    return HttpResponse::json(record);
}

HttpResponse FileStore::download(const QString &collectionId, const QString &recordId, const QString &fileName)
{
    const auto file = m_store.file(collectionId, recordId, fileName);
    if (!file)
        return HttpResponse::json({ { "code", 404 },
                                      { "message", "The requested resource wasn't found." },
                                      { "data", ordered_json::object() } },
            404);
    const QByteArray type = sniffContentType(file->data);
    return HttpResponse::bytes(file->data, type.isEmpty() ? QByteArray("application/octet-stream") : type);
}

HttpResponse FileStore::validationError(const QString &field, const char *code, const QString &message)
{
    ordered_json data = ordered_json::object();
    data[field.toStdString()] = { { "code", code }, { "message", message.toStdString() } };
    return HttpResponse::json({ { "code", 400 }, { "message", "Failed to create record." }, { "data", data } }, 400);
}

// Like the production store: the uploaded name, made safe, with a random suffix so names never collide.
QString FileStore::storedFileName(const QString &uploadedName, const QByteArray &data)
{
    static const QRegularExpression unsafe("[^a-z0-9_-]+");
    const QFileInfo info(uploadedName);
    QString base = info.completeBaseName().toLower().replace(unsafe, "_");
    if (base.isEmpty())
        base = "file";
    QString extension = info.suffix().toLower().replace(unsafe, "");
    if (extension.isEmpty())
        extension = QString::fromLatin1(sniffContentType(data).mid(6));
    return base + "_" + RandomToken::lowerAlphanumeric(10) + "." + extension;
}
