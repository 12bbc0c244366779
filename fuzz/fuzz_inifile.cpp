#include "fuzzenvironment.h"
#include "inifile.h"

// Any bytes as a state file. What parses is written out; that text parses again and writes
// out the same, so a file the app wrote is always read back as written.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzEnvironment::get();
    const auto file = IniFile::parse(fuzzBytes(data, size));
    if (!file)
        return 0;
    file->text(QStringLiteral("auth"), QStringLiteral("phone"));
    file->flag(QStringLiteral("auth"), QStringLiteral("is_first"), true);
    file->number(QStringLiteral("limits"), QStringLiteral("count"), 0);
    const QByteArray written = file->toBytes();
    const auto reread = IniFile::parse(written);
    FUZZ_REQUIRE(reread.has_value());
    FUZZ_REQUIRE(reread->toBytes() == written);
    return 0;
}
