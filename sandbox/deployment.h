#pragma once

#include <QString>

#include <optional>

// The few deployment settings the sandbox needs; the same file the app is built with.
class Deployment {
public:
    QString secretToken;
    std::optional<int> mainWebhookPort;

    static std::optional<Deployment> load(const QString &path, QString &error);
};
