#pragma once

#include "mainwebhookrequests.h"

#include <QObject>
#include <optional>

class FileStoreUpload;
class HttpChannel;

// The product chain's picture upload: the product waits here while its picture goes to the file
// store and comes back with the stored picture's address, ready to be added.
class ProductImageUpload : public QObject {
    Q_OBJECT
public:
    using Product = MainWebhookRequests::Product;

    ProductImageUpload(HttpChannel *channel, const QString &fileStoreBase, int noProgressLimitMs, QObject *parent);

    bool isBusy() const;
    // False, and nothing sent, while a picture is still uploading.
    bool start(const Product &product, const QString &merchantPhone, const QByteArray &pictureBytes);
    // Drops the upload in flight and its product without a `finished`; true when one was out.
    bool cancel();

signals:
    // The product with "image_url" set to the picture's address, or nothing when the upload failed.
    void finished(const std::optional<MainWebhookRequests::Product> &product);

private:
    FileStoreUpload *m_upload;
    Product m_product;
};
