#pragma once

#include "merchantsession.h"

#include <QMetaType>

// A merchant the sandbox starts with: what a test signs in with, and the session the app keeps
// after that merchant's sign-in.
struct DemoMerchant {
    const char *phone;
    const char *sessionId;
    const char *sector;
    const char *countryCode;
    const char *password;

    MerchantSession session(bool isFirst = false) const
    {
        return { QString::fromLatin1(phone),
            QString::fromLatin1(sessionId),
            QString::fromLatin1(sector),
            QString::fromLatin1(countryCode),
            isFirst };
    }
};
// So that a data-driven test can take the merchant as a column.
Q_DECLARE_METATYPE(DemoMerchant)

// The sandbox's demo merchants, one row each, with what the tests count on finding there. A
// change to the sandbox's demo data is a change to this table.
namespace DemoMerchants {

// Linked, the AI employee on, 340 of 1000 chats left, 8 of 50 products, a full profile (its jeeb
// wallet is this phone too), 7 complaints and 24 orders in every date form, and conversations
// with 37 customers.
inline constexpr DemoMerchant PHONE_SHOP { "777123456", "demo-session-0001", "phones", "967", "demo1234" };
// Not linked yet, the AI employee off, no chats left, no products, an incomplete profile.
inline constexpr DemoMerchant NETWORK { "777000111", "demo-session-0002", "networks", "967", "demo1234" };
// Five cars (numbers kept as numbers, capitalised keys, an empty price), a full profile, its
// WhatsApp not linked yet; one complaint, two orders and two customer conversations.
inline constexpr DemoMerchant SHOWROOM { "777000222", "demo-session-0003", "cars", "967", "demo1234" };
// Linked, five honeys priced per kilo, among them an empty price per kilo beside a numeric price,
// a list of pictures and an empty one.
inline constexpr DemoMerchant HONEY_SHOP { "777000333", "demo-session-0004", "honey", "967", "demo1234" };
// Linked, 4 of 4 products: the add form shows that the limit is reached.
inline constexpr DemoMerchant FURNITURE_SHOP { "777000444", "demo-session-0005", "furniture", "967", "demo1234" };

} // namespace DemoMerchants
