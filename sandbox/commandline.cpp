/*
 * Turns the program's arguments into a CommandLine, or into an error text when they cannot be
 * used. The plain number options live in one table that drives their registration, their defaults
 * and their checks, while the port and the conversation sizes have rules of their own and are
 * handled separately. Parsing stops at the first problem, and the half-filled options are then
 * dropped.
 */
#include "commandline.h"

#include <QCommandLineParser>

#include <limits>

namespace {
// An option that takes a whole number of at least `least`, its default the one `CommandLine` starts with.
struct NumberOption {
    const char *name;
    const char *valueName;
    const char *description;
    // Points at the field the option fills, so the same row can read the default from one
    // CommandLine and write the parsed value into another.
    int CommandLine::*member;
    int least;
    // What the value is, for the error text.
    const char *kind;
};

// A new row is enough to add an option: parse registers, checks and stores it through the loops.
// The field's initial value in CommandLine must itself be at least `least`, since defaults go
// through the same check.
const NumberOption numberOptions[] = {
    { "link-delay-ms",
        "MS",
        "Time after a QR was handed out until the WhatsApp account counts as linked.",
        &CommandLine::linkDelayMs,
        0,
        "a whole number of milliseconds" },
    { "idle-limit-ms",
        "MS",
        "Time a connection may stay without a request before it is closed.",
        &CommandLine::idleLimitMs,
        1,
        "a whole number of milliseconds" },
    { "code-limit",
        "N",
        "One-time codes one phone may be sent within a quarter of an hour.",
        &CommandLine::codeLimit,
        1,
        "a whole number" },
    { "seed-products",
        "N",
        "Fill the demo phone shop's catalogue up to N products.",
        &CommandLine::seedProducts,
        0,
        "a whole number" },
    { "seed-complaints",
        "N",
        "Fill the demo phone shop's complaints log up to N complaints.",
        &CommandLine::seedComplaints,
        0,
        "a whole number" },
};

// Both bounds are inclusive. Empty text, text with other characters and numbers too large for an
// int make toInt fail, so they give nullopt just like a value out of range.
std::optional<int> wholeNumber(const QString &text, int least, int most = std::numeric_limits<int>::max())
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok && value >= least && value <= most ? std::optional(value) : std::nullopt;
}
}

// On nullopt, `error` holds the text to show, which is the help text when --help was given. The
// first argument is taken as the program's name and not parsed.
std::optional<CommandLine> CommandLine::parse(const QStringList &arguments, QString &error)
{
    const CommandLine defaults;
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
    parser.addOptions({ deployment, port, database });
    for (const NumberOption &option : numberOptions) {
        // The default is registered as text, so reading an option that was not given yields that
        // default and needs no separate case.
        parser.addOption(QCommandLineOption(option.name,
            option.description,
            option.valueName,
            QString::number(defaults.*option.member)));
    }
    const QCommandLineOption seedConversations("seed-conversations",
        "Give the demo phone shop up to CUSTOMERS more customers of MESSAGES messages each.",
        "CUSTOMERSxMESSAGES");
    parser.addOption(seedConversations);
    // Unlike QCommandLineParser::process, parse neither prints nor exits, which leaves the
    // reaction to the caller. It also leaves --help to be handled below.
    if (!parser.parse(arguments)) {
        error = parser.errorText();
        return std::nullopt;
    }
    // Asked before the check for --deployment, so --help works on its own.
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
    // An absent port stays empty, which keeps it apart from 0, the request for a free port.
    if (parser.isSet(port)) {
        options.port = wholeNumber(parser.value(port), 0, 65535);
        if (!options.port) {
            error = "--port must be a number from 0 to 65535";
            return std::nullopt;
        }
    }
    for (const NumberOption &option : numberOptions) {
        const auto value = wholeNumber(parser.value(option.name), option.least);
        if (!value) {
            error = QString("--%1 must be %2, %3 or more").arg(option.name, option.kind).arg(option.least);
            return std::nullopt;
        }
        options.*option.member = *value;
    }
    if (parser.isSet(seedConversations)) {
        // "2000x50" splits into 2000 and 50. "2000" gives one part and "1x2x3" three, so both are
        // refused; the size is tested before the parts are indexed.
        const QStringList sizes = parser.value(seedConversations).split('x');
        const auto customers = sizes.size() == 2 ? wholeNumber(sizes[0], 1) : std::nullopt;
        const auto messages = sizes.size() == 2 ? wholeNumber(sizes[1], 1) : std::nullopt;
        if (!customers || !messages) {
            error = "--seed-conversations must be two whole numbers of 1 or more, as in 2000x50";
            return std::nullopt;
        }
        options.seedCustomers = *customers;
        options.seedMessagesEach = *messages;
    }
    return options;
}
