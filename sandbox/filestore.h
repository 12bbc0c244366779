#pragma once

#include "httpresponse.h"

#include <QString>

class HttpRequest;
class SandboxStore;

// The record and file store: multipart uploads into a collection, and the public file addresses that serve them.
class FileStore {
public:
    explicit FileStore(SandboxStore &store);

    static bool knowsCollection(const QString &collection);
    static QString collectionId(const QString &collection);
    static QString fileField(const QString &collection);
    static QByteArray sniffContentType(const QByteArray &data);

    HttpResponse upload(const QString &collection, const HttpRequest &request);
    HttpResponse download(const QString &collectionId, const QString &recordId, const QString &fileName);

private:
    static HttpResponse validationError(const QString &field, const char *code, const QString &message);
    static QString storedFileName(const QString &uploadedName, const QByteArray &data);

    SandboxStore &m_store;
};
