/*
 * Carries one response as plain data. The factories fill it by aggregate initialisation, so the
 * order of status, content type and body must stay as it is, and adding a constructor would affect
 * them.
 */
#pragma once

#include <QByteArray>
#include <QString>

#include <nlohmann/json.hpp>

class HttpResponse {
public:
    int status = 200;
    QByteArray contentType = "text/plain; charset=utf-8";
    QByteArray body;

    static HttpResponse json(const nlohmann::ordered_json &value, int status = 200);
    static HttpResponse jsonText(const QByteArray &text, int status = 200);
    static HttpResponse html(const QString &page, int status = 200);
    static HttpResponse text(const QByteArray &text, int status = 200);
    static HttpResponse bytes(const QByteArray &data, const QByteArray &contentType);
    static QByteArray reasonPhrase(int status);
};
