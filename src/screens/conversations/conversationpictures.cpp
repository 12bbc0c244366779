/*
 * Downloads message pictures with one loader per address and announces each once it is cached.
 */
#include "conversationpictures.h"

#include "remotepictureloader.h"

void ConversationPictures::request(const QString &address)
{
    if (m_cache.contains(address)) {
        emit pictureArrived(address);
        return;
    }
    if (m_loading.contains(address))
        return;
    auto *loader = new RemotePictureLoader(this);
    RemotePictureLoader::Request picture;
    picture.url = QUrl(address);
    picture.maxBytes = MAX_PICTURE_BYTES;
    // A download that cannot start is neither counted nor listed as under way, so a later request
    // may try again.
    if (!loader->load(downloads(), picture)) {
        delete loader;
        return;
    }
    ++m_downloadsStarted;
    m_loading.insert(address, loader);
    connect(loader, &RemotePictureLoader::loaded, this, [this, loader, address](const QImage &image) {
        m_loading.remove(address);
        loader->deleteLater();
        // Stored before the signal, because listeners fetch the picture from the cache.
        m_cache.insert(address, image);
        emit pictureArrived(address);
    });
    connect(loader, &RemotePictureLoader::failed, this, [this, loader, address] {
        m_loading.remove(address);
        loader->deleteLater();
    });
}
