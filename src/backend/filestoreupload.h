#pragma once

#include <QObject>
#include <QString>
#include <optional>

class HttpChannel;

// One kind of picture upload to the file store (the store logo, a product image) on a channel of
// its own: the multipart body, one upload at a time, and the public address of the stored file.
class FileStoreUpload : public QObject {
    Q_OBJECT
public:
    // An answer of the file store is one small record; anything far larger is not one.
    static constexpr qint64 ANSWER_LIMIT_BYTES = 4LL * 1024 * 1024;

    struct Form {
        QByteArray fileField;
        QByteArray fileName;
        QByteArray preferredBoundary;
    };

    // `noProgressLimitMs` ends an upload once no byte has moved for that long (0: never), so a
    // large picture on a slow uplink goes through while a dead connection still ends.
    FileStoreUpload(HttpChannel *channel, QString fileStoreBase, Form form, int noProgressLimitMs, QObject *parent);

    bool isBusy() const { return m_refusedPending || channelBusy(); }
    // False, and nothing sent, while an upload of this kind is out.
    bool start(const QString &collection, const QString &merchantPhone, const QByteArray &fileBytes);
    // Drops the upload in flight without a `finished`; true when one was out.
    bool cancel();

signals:
    // The stored file's public address, or nothing when the upload failed in any way.
    void finished(const std::optional<QString> &address);

private:
    HttpChannel *m_channel;
    QString m_fileStoreBase;
    Form m_form;
    // An upload the channel refused to start, whose failure is told on the next turn of the loop.
    bool m_refusedPending = false;

    bool channelBusy() const;
    std::optional<QString> addressFrom(int result, int status, const QByteArray &body) const;
};
