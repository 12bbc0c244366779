#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The sandbox's command line; the lead's scripts and the tests start it with exactly these options.
class CommandLine {
public:
    QString deploymentPath;
    std::optional<int> port;
    QString databasePath;
    int linkDelayMs = 6000;
    // A connection without a request for this long is closed; delivering one may take half of it.
    int idleLimitMs = 20000;
    // One-time codes one phone may be sent within a quarter of an hour.
    int codeLimit = 5;
    int seedProducts = 0;
    int seedComplaints = 0;
    int seedCustomers = 0;
    int seedMessagesEach = 0;

    static std::optional<CommandLine> parse(const QStringList &arguments, QString &error);
};
