#pragma once

#include <QNetworkAccessManager>
#include <functional>

// The app's connection to the backend, telling `watcher` of every request it sends.
class WatchedNetworkAccess : public QNetworkAccessManager {
public:
    void setWatcher(std::function<void(QNetworkReply *)> watcher) { m_watcher = std::move(watcher); }

protected:
    QNetworkReply *createRequest(Operation operation, const QNetworkRequest &request, QIODevice *body) override;

private:
    std::function<void(QNetworkReply *)> m_watcher;
};
