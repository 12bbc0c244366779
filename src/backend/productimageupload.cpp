#include "productimageupload.h"

#include "filestoreupload.h"

#include <utility>

namespace {
constexpr auto PRODUCT_BOUNDARY = "KavoraProductImageBoundary4e8b2d6a9c1f73b5";
}

ProductImageUpload::ProductImageUpload(HttpChannel *channel,
    const QString &fileStoreBase,
    int noProgressLimitMs,
    QObject *parent)
    : QObject(parent)
    , m_upload(new FileStoreUpload(channel,
          fileStoreBase,
          { "file", "product_image.png", PRODUCT_BOUNDARY },
          noProgressLimitMs,
          this))
{
    connect(m_upload, &FileStoreUpload::finished, this, [this](const std::optional<QString> &address) {
        Product product = std::exchange(m_product, {});
        if (!address) {
            emit finished(std::nullopt);
            return;
        }
        product.image_url = *address;
        emit finished(product);
    });
}

bool ProductImageUpload::isBusy() const { return m_upload->isBusy(); }

bool ProductImageUpload::start(const Product &product, const QString &merchantPhone, const QByteArray &pictureBytes)
{
    if (isBusy())
        return false;
    m_product = product;
    return m_upload->start(QStringLiteral("products_images"), merchantPhone, pictureBytes);
}

bool ProductImageUpload::cancel()
{
    m_product = {};
    return m_upload->cancel();
}
