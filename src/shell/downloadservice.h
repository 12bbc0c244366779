#pragma once

#include <QByteArray>
#include <QObject>
#include <QUrl>

// One download under way. It reports its end once, through finished, and then deletes itself;
// deleting it earlier cancels it without a report.
class DownloadReply : public QObject {
    Q_OBJECT
public:
    enum class Outcome {
        Success, // the body arrived whole (or, for a status-only request, the status did)
        TooLarge, // the body was larger than the request's cap: nothing of it is kept
        TimedOut, // the request's time limit ran out
        Failed, // the server could not be reached or broke off
    };
    Q_ENUM(Outcome)

    using QObject::QObject;

    // For implementations: reports the end and schedules the reply's deletion.
    void complete(Outcome outcome, int status, const QByteArray &body);

signals:
    void finished(DownloadReply::Outcome outcome, int status, const QByteArray &body);

private:
    bool m_completed = false;
};

// Downloads of pictures and files from outside addresses (the store logo, product pictures, the
// assistant's media) and the connectivity probe. Only http and https are fetched; every request
// has a cap on its size and a time limit. The composition builds one for the run; tests fake it.
class DownloadService : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 DEFAULT_MAX_BYTES = 10 * 1024 * 1024;
    static constexpr int DEFAULT_TIME_LIMIT_MS = 30000;

    struct Request {
        QUrl url;
        qint64 maxBytes = DEFAULT_MAX_BYTES;
        int timeLimitMs = DEFAULT_TIME_LIMIT_MS;
        // Ends as soon as the status is known; the body is not read.
        bool statusOnly = false;
        // Sent as the Accept header when not empty ("image/*" for a picture).
        QByteArray accept = {};
    };

    // Every request names the app, so the service's servers can tell its traffic apart.
    static constexpr auto USER_AGENT = "Kavora-Merchant/1.0";

    using QObject::QObject;

    static bool isFetchable(const QUrl &url);

    // Null when the address is not an http or https one; then nothing is sent.
    virtual DownloadReply *get(const Request &request) = 0;
};
