/*
 * Builds ready-to-send responses for a few content types and maps status codes to their reason
 * phrases. json() serialises its value and hands over to jsonText(), so both carry the same
 * content type. Pages are encoded to UTF-8 here, while byte array input is taken as already
 * encoded.
 */
#include "httpresponse.h"

#include "jsontext.h"

HttpResponse HttpResponse::json(const nlohmann::ordered_json &value, int status)
{
    // The dump replaces invalid UTF-8 instead of throwing, so a bad string still yields a
    // response.
    return jsonText(QByteArray::fromStdString(JsonText::dump(value)), status);
}

HttpResponse HttpResponse::jsonText(const QByteArray &text, int status)
{
    return { status, "application/json; charset=utf-8", text };
}

HttpResponse HttpResponse::html(const QString &page, int status)
{
    return { status, "text/html; charset=utf-8", page.toUtf8() };
}

HttpResponse HttpResponse::text(const QByteArray &text, int status)
{
    return { status, "text/plain; charset=utf-8", text };
}

// The status is fixed at 200 here; the caller picks the content type.
HttpResponse HttpResponse::bytes(const QByteArray &data, const QByteArray &contentType)
{
    return { 200, contentType, data };
}

QByteArray HttpResponse::reasonPhrase(int status)
{
    switch (status) {
    case 100:
        return "Continue";
    case 200:
        return "OK";
    case 201:
        return "Created";
    case 202:
        return "Accepted";
    case 204:
        return "No Content";
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 405:
        return "Method Not Allowed";
    case 408:
        return "Request Timeout";
    case 411:
        return "Length Required";
    case 413:
        return "Payload Too Large";
    case 429:
        return "Too Many Requests";
    case 431:
        return "Request Header Fields Too Large";
    case 500:
        return "Internal Server Error";
    case 501:
        return "Not Implemented";
    case 502:
        return "Bad Gateway";
    case 503:
        return "Service Unavailable";
    case 504:
        return "Gateway Timeout";
    default:
        // An unlisted code such as 418 still gets a non-empty phrase.
        return "Status";
    }
}
