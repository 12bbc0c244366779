#pragma once

#include <QString>

// What the merchant reads when a request to the backend fails.
namespace FailureMessages {

// Transport outcomes as numbered by the HTTP layer: 0 success, 2 cannot connect,
// 3 cannot resolve, 13 time-out, and the others in between.
enum TransportOutcome {
    Success = 0,
    ChunkedBodySizeMismatch = 1,
    CannotConnect = 2,
    CannotResolve = 3,
    ConnectionError = 4,
    TlsHandshakeError = 5,
    NoResponse = 6,
    BodySizeLimitExceeded = 7,
    BodyDecompressionFailed = 8,
    RequestFailed = 9,
    DownloadFileCannotOpen = 10,
    DownloadFileWriteError = 11,
    RedirectLimitReached = 12,
    Timeout = 13,
};

QString forTransportOutcome(int outcome);
// The outcomes that mean the backend could not be reached at all (no connection, no name, no answer in time),
// as against an answer that came and was unusable.
bool isUnreachable(int outcome);
QString forHttpStatus(int status);
// 200, 201 and 202 are the answers the app reads; every other status is a failure.
bool isAcceptedStatus(int status);
QString malformedAnswer();
// A request dropped because the merchant signed out before its answer came.
QString sessionEnded();

} // namespace FailureMessages
