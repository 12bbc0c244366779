/*
 * Carries one form part: its header values and its raw bytes.
 */
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

class MultipartPart {
public:
    QByteArray name;
    std::optional<QString> fileName;
    QByteArray contentType;
    QByteArray data;
};
