/*
 * Checks the form of phone numbers and country codes, both through one shared digits test.
 */
#include "phonechecks.h"

#include <algorithm>

namespace PhoneChecks {

static bool isSignedDigits(QStringView text)
{
    if (!text.isEmpty() && (text.front() == u'+' || text.front() == u'-'))
        text = text.sliced(1);
    // A lone sign leaves nothing here, and all_of would accept an empty range.
    if (text.isEmpty())
        return false;
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

bool isValidPhoneNumber(const QString &phone)
{
    // The sign counts towards the length, so "+123456" passes with six digits.
    return phone.size() >= 7 && phone.size() <= 15 && isSignedDigits(phone);
}

bool isValidCountryCode(const QString &countryCode)
{
    QStringView code(countryCode);
    if (code.startsWith(u'+'))
        code = code.sliced(1);
    return isSignedDigits(code);
}

} // namespace PhoneChecks
