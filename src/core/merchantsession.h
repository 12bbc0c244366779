#pragma once

#include <QString>

// Who is signed in, as kept in the session file.
struct MerchantSession {
    // The longest session id and sector key kept: far above what the backend hands out, far below
    // what would make the session file a burden sent again with every request.
    static constexpr int MAX_TOKEN_LENGTH = 512;

    QString phone;
    QString session_id;
    QString sector;
    QString country_code;
    bool is_first = true;

    // A session needs the phone, the session id and the sector; anything less is no session.
    bool isComplete() const { return !phone.isEmpty() && !session_id.isEmpty() && !sector.isEmpty(); }
    // Every field of the form it must have before it is stored and sent with later requests: a phone
    // the phone checks accept, a session id that is a bounded printable token, and a sector and a
    // country code that are empty or of their own form.
    bool hasStorableFields() const;
    bool operator==(const MerchantSession &) const = default;
};
