#include "conversationtext.h"
#include "customerrecord.h"
#include "fuzzenvironment.h"
#include "packageexpiry.h"
#include "rechargepricing.h"

// Any text as each date the backend sends: the package expiry (dashboard and recharge screen),
// a customer record's date and a conversation message's time. Years, days and seconds far out of
// range must give "no date", never an overflow.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzEnvironment::get();
    const QString text = QString::fromUtf8(fuzzBytes(data, size));
    const qint64 now = 1798000000;
    PackageExpiry::parse_expiry_to_unix(text);
    const qint64 custom = RechargePricing::_parse_custom_date(text);
    // A date that reads lies ahead of or behind now; one that does not never counts as expired.
    FUZZ_REQUIRE(custom != 0 || !RechargePricing::_is_package_expired(text, now));
    CustomerRecord::_parse_to_timestamp(text);
    ConversationText::format_timestamp(text, std::nullopt);
    ConversationText::format_timestamp(text, -14 * 60);
    ConversationText::format_timestamp(text, 14 * 60);
    return 0;
}
