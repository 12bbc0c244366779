#pragma once

#include <QString>

// A password holds English letters and digits only: whatever else is typed or pasted into a
// password field is dropped as it comes, in the login's password and the registration's
// confirmation alike.
namespace PasswordFilter {

struct Filtered {
    QString text;
    int caret;
};

// The text that is kept; the caret moves left by what was removed.
Filtered filter(const QString &text, int caret);

} // namespace PasswordFilter
