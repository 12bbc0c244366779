#include "commandline.h"

#include <QCommandLineParser>

std::optional<CommandLine> CommandLine::parse(const QStringList &arguments, QString &error)
{
    QCommandLineParser parser;
    parser.setApplicationDescription("Stand-in backend of the Kavora merchant console, on loopback.");
    parser.addHelpOption();
    const QCommandLineOption deployment("deployment", "Deployment settings file (JSON).", "FILE");
    const QCommandLineOption port("port",
        "Port to listen on; 0 picks a free one. Default: the main webhook's port.",
        "N");
    const QCommandLineOption database("database",
        "SQLite file, seeded when missing or empty. Default: a temporary one removed at exit.",
        "PATH");
    const QCommandLineOption linkDelay("link-delay-ms",
        "Time after a QR was handed out until the WhatsApp account counts as linked.",
        "MS",
        "6000");
    const QCommandLineOption seedProducts("seed-products",
        "Fill the demo phone shop's catalogue up to N products.",
        "N",
        "0");
    const QCommandLineOption seedComplaints("seed-complaints",
        "Fill the demo phone shop's complaints log up to N complaints.",
        "N",
        "0");
    const QCommandLineOption seedConversations("seed-conversations",
        "Give the demo phone shop up to CUSTOMERS more customers of MESSAGES messages each.",
        "CUSTOMERSxMESSAGES");
    const QCommandLineOption idleLimit("idle-limit-ms",
        "Time a connection may stay without a request before it is closed.",
        "MS",
        "20000");
    const QCommandLineOption codeLimit("code-limit",
        "One-time codes one phone may be sent within a quarter of an hour.",
        "N",
        "5");
    parser.addOptions({ deployment,
        port,
        database,
        linkDelay,
        idleLimit,
        codeLimit,
        seedProducts,
        seedComplaints,
        seedConversations });
    if (!parser.parse(arguments)) {
        error = parser.errorText();
        return std::nullopt;
    }
    if (parser.isSet("help")) {
        error = parser.helpText();
        return std::nullopt;
    }
    if (!parser.isSet(deployment)) {
        error = "--deployment FILE is required";
        return std::nullopt;
    }

    CommandLine options;
    options.deploymentPath = parser.value(deployment);
    options.databasePath = parser.value(database);
    if (parser.isSet(port)) {
        bool ok = false;
        const int value = parser.value(port).toInt(&ok);
        if (!ok || value < 0 || value > 65535) {
            error = "--port must be a number from 0 to 65535";
            return std::nullopt;
        }
        options.port = value;
    }
    bool ok = false;
    options.linkDelayMs = parser.value(linkDelay).toInt(&ok);
    if (!ok || options.linkDelayMs < 0) {
        error = "--link-delay-ms must be a whole number of milliseconds, 0 or more";
        return std::nullopt;
    }
    options.idleLimitMs = parser.value(idleLimit).toInt(&ok);
    if (!ok || options.idleLimitMs < 1) {
        error = "--idle-limit-ms must be a whole number of milliseconds, 1 or more";
        return std::nullopt;
    }
    options.codeLimit = parser.value(codeLimit).toInt(&ok);
    if (!ok || options.codeLimit < 1) {
        error = "--code-limit must be a whole number, 1 or more";
        return std::nullopt;
    }
    options.seedProducts = parser.value(seedProducts).toInt(&ok);
    if (!ok || options.seedProducts < 0) {
        error = "--seed-products must be a whole number, 0 or more";
        return std::nullopt;
    }
    options.seedComplaints = parser.value(seedComplaints).toInt(&ok);
    if (!ok || options.seedComplaints < 0) {
        error = "--seed-complaints must be a whole number, 0 or more";
        return std::nullopt;
    }
    if (parser.isSet(seedConversations)) {
        const QStringList sizes = parser.value(seedConversations).split('x');
        bool customersOk = false;
        bool messagesOk = false;
        options.seedCustomers = sizes.size() == 2 ? sizes[0].toInt(&customersOk) : 0;
        options.seedMessagesEach = sizes.size() == 2 ? sizes[1].toInt(&messagesOk) : 0;
        if (!customersOk || !messagesOk || options.seedCustomers < 1 || options.seedMessagesEach < 1) {
            error = "--seed-conversations must be two whole numbers of 1 or more, as in 2000x50";
            return std::nullopt;
        }
    }
    return options;
}
