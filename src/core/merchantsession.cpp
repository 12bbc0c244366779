#include "merchantsession.h"

#include "phonechecks.h"

#include <algorithm>

namespace {

constexpr int MAX_COUNTRY_CODE_LENGTH = 8;

// Visible ASCII only: no blank, line break or control character can reach a stored line or a request.
bool isPrintableToken(const QString &text)
{
    return !text.isEmpty() && text.size() <= MerchantSession::MAX_TOKEN_LENGTH
        && std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() > 0x20 && c.unicode() < 0x7F; });
}

} // namespace

bool MerchantSession::hasStorableFields() const
{
    return PhoneChecks::isValidPhoneNumber(phone) && isPrintableToken(session_id)
        && (sector.isEmpty() || isPrintableToken(sector))
        && (country_code.isEmpty()
            || (country_code.size() <= MAX_COUNTRY_CODE_LENGTH && PhoneChecks::isValidCountryCode(country_code)));
}
