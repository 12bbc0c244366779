#pragma once

#include "multipartpart.h"

#include <QByteArray>

#include <optional>
#include <vector>

// A multipart/form-data body, split by the boundary its Content-Type header names.
class MultipartForm {
public:
    std::vector<MultipartPart> parts;

    static std::optional<MultipartForm> parse(const QByteArray &contentType, const QByteArray &body);
    const MultipartPart *part(const QByteArray &name) const;

private:
    static QByteArray boundary(const QByteArray &contentType);
    static std::optional<MultipartPart> parsePart(const QByteArray &headers, QByteArray data);
};
