/*
 * Parses a multipart/form-data body held in memory into named parts. The boundary comes from the
 * content type, the body is walked from delimiter to delimiter, and each slice between two of them
 * is split into headers and data. Parsing is all or nothing: one malformed part discards the whole
 * form.
 */
#include "multipartform.h"

#include <QList>

namespace {
// Splits "form-data; name=\"a;b\"; filename=x" into its parameters, honouring quotes and backslash escapes.
QList<QByteArray> headerParameters(const QByteArray &value)
{
    QList<QByteArray> pieces;
    QByteArray current;
    bool quoted = false;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const char c = value[i];
        // An escaped character is taken literally, so \" inside quotes neither ends the quoting
        // nor loses its quote mark.
        if (quoted && c == '\\' && i + 1 < value.size()) {
            current += value[++i];
            continue;
        }
        if (c == '"') {
            quoted = !quoted;
            continue;
        }
        if (c == ';' && !quoted) {
            pieces << current.trimmed();
            current.clear();
            continue;
        }
        current += c;
    }
    // The last piece has no semicolon after it. Adding it here also means the list is never empty,
    // which parsePart relies on when it calls first().
    pieces << current.trimmed();
    return pieces;
}

std::optional<QByteArray> parameter(const QList<QByteArray> &pieces, const QByteArray &key)
{
    for (const QByteArray &piece : pieces) {
        const qsizetype equals = piece.indexOf('=');
        // Only the piece's name is lowercased, so callers must pass a lowercase key. The value
        // keeps its case, which matters for the boundary.
        if (equals > 0 && piece.left(equals).trimmed().toLower() == key)
            return piece.mid(equals + 1).trimmed();
    }
    return std::nullopt;
}
}

std::optional<MultipartForm> MultipartForm::parse(const QByteArray &contentType, const QByteArray &body)
{
    if (!contentType.trimmed().toLower().startsWith("multipart/form-data"))
        return std::nullopt;
    const QByteArray delimiter = "--" + boundary(contentType);
    // Just the two dashes means the boundary is missing or empty.
    if (delimiter.size() <= 2)
        return std::nullopt;

    qsizetype position = body.indexOf(delimiter);
    // The first delimiter must open the body or follow a line break.
    if (position < 0 || (position > 0 && (position < 2 || body.mid(position - 2, 2) != "\r\n")))
        return std::nullopt;
    MultipartForm form;
    while (true) {
        // At the top of each turn, position is the start of a delimiter.
        position += delimiter.size();
        if (body.mid(position, 2) == "--")
            return form;
        while (position < body.size() && (body[position] == ' ' || body[position] == '\t'))
            ++position;
        if (body.mid(position, 2) != "\r\n")
            return std::nullopt;
        position += 2;
        const qsizetype headersEnd = body.indexOf("\r\n\r\n", position);
        const qsizetype next = body.indexOf("\r\n" + delimiter, position);
        if (headersEnd < 0 || next < 0 || headersEnd > next)
            return std::nullopt;
        // With headersEnd at 40 and next at 50, the data starts at 44, past the blank line, and is
        // 6 bytes long.
        auto part
            = parsePart(body.mid(position, headersEnd - position), body.mid(headersEnd + 4, next - headersEnd - 4));
        if (!part)
            return std::nullopt;
        form.parts.push_back(std::move(*part));
        // Skips the line break but not the delimiter, which the next turn steps over.
        position = next + 2;
    }
}

// The first part wins when names repeat. The pointer refers into parts, so it must not outlive the
// form or a change to that list.
const MultipartPart *MultipartForm::part(const QByteArray &name) const
{
    for (const MultipartPart &candidate : parts) {
        if (candidate.name == name)
            return &candidate;
    }
    return nullptr;
}

QByteArray MultipartForm::boundary(const QByteArray &contentType)
{
    return parameter(headerParameters(contentType), "boundary").value_or(QByteArray());
}

std::optional<MultipartPart> MultipartForm::parsePart(const QByteArray &headers, QByteArray data)
{
    MultipartPart part;
    bool hasDisposition = false;
    // Splitting at the newline leaves a carriage return on the line, which trimming the value
    // removes.
    for (const QByteArray &line : headers.split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0)
            continue;
        const QByteArray name = line.left(colon).trimmed().toLower();
        const QByteArray value = line.mid(colon + 1).trimmed();
        if (name == "content-type") {
            part.contentType = value;
        } else if (name == "content-disposition") {
            const QList<QByteArray> pieces = headerParameters(value);
            if (pieces.first().toLower() != "form-data")
                return std::nullopt;
            part.name = parameter(pieces, "name").value_or(QByteArray());
            if (const auto fileName = parameter(pieces, "filename"))
                part.fileName = QString::fromUtf8(*fileName);
            hasDisposition = true;
        }
    }
    if (!hasDisposition || part.name.isEmpty())
        return std::nullopt;
    part.data = std::move(data);
    return part;
}
