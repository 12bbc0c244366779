#pragma once

#include <QByteArray>
#include <QString>

// A file kept by the file store, addressed by collection id, record id and stored name.
class StoredFile {
public:
    QString collectionId;
    QString collectionName;
    QString recordId;
    QString merchantPhone;
    QString field;
    QString fileName;
    QByteArray data;
    QString created;
};
