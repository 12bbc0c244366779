#pragma once

#include <QString>

// Who is signed in, as kept in the session file.
struct MerchantSession {
    QString phone;
    QString session_id;
    QString sector;
    QString country_code;
    bool is_first = true;

    // A session needs the phone, the session id and the sector; anything less is no session.
    bool isComplete() const { return !phone.isEmpty() && !session_id.isEmpty() && !sector.isEmpty(); }
    bool operator==(const MerchantSession &) const = default;
};
