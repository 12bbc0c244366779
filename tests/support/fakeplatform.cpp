/*
 * Announces keyboard heights and logs each gallery publication as one string, album/name<path,
 * copying no file.
 */
#include "fakeplatform.h"

void FakePlatform::setKeyboardHeight(qreal height)
{
    m_keyboardHeight = height;
    emit keyboardHeightChanged();
}

void FakePlatform::publishToGallery(const QString &localPath, const QString &album, const QString &fileName)
{
    publishedPictures.append(album + u'/' + fileName + u'<' + localPath);
}
