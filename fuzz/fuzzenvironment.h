#pragma once

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

// What every fuzz target needs once per process: an application object for the code that
// expects one, a data folder of its own, and quiet diagnostics (a logged line per input
// would cost more than the parsing under test).
class FuzzEnvironment {
public:
    FuzzEnvironment()
        : m_application(m_argc, m_argv)
    {
        QLoggingCategory::setFilterRules(QStringLiteral("*=false"));
        if (!m_folder.isValid())
            std::abort();
    }

    QString folder() const { return m_folder.path(); }

    static FuzzEnvironment &get()
    {
        static FuzzEnvironment environment;
        return environment;
    }

private:
    int m_argc = 1;
    char m_name[5] = "fuzz";
    char *m_argv[2] = { m_name, nullptr };
    QCoreApplication m_application;
    QTemporaryDir m_folder;
};

// A property the target checks failed: libFuzzer keeps the input as a finding.
#define FUZZ_REQUIRE(condition)                                                                                        \
    do {                                                                                                               \
        if (!(condition))                                                                                              \
            __builtin_trap();                                                                                          \
    } while (false)

inline QByteArray fuzzBytes(const std::uint8_t *data, std::size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
}
