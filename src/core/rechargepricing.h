#pragma once

#include <QList>
#include <QString>

// What a recharge will cost, computed on the device for the price line only: the request carries the
// merchant's selection and the backend prices it. Prices are in riyals and computed in 64 bits.
namespace RechargePricing {

struct RechargePackage {
    QString name;
    QString priceText;
    int dbLimit = 0;
};

struct DatabaseSize {
    QString label;
    int value = 0;
};

// The merchant's figures from the data cache that a quote depends on.
struct MerchantBalance {
    int remainingChats = 0;
    int maxProductsAllowed = 0;
    bool packageExpired = false;
    bool networks = false;
};

enum class PriceLineTone {
    Price, // green: a price, or the prompt to enter a count
    MinimumWarning, // amber
};

struct PriceLine {
    QString text;
    PriceLineTone tone = PriceLineTone::Price;
};

// How the chats left in the balance are settled when a package changes the database tier.
struct PackageSettlement {
    enum class Kind { None, CarryOver, Upgrade, Downgrade };
    Kind kind = Kind::None;
    // Riyals per chat, positive for an upgrade and for a downgrade alike.
    double differencePerChat = 0;
    qint64 amount = 0;
};

struct TopUpPrice {
    qint64 pricePerChat = 0;
    qint64 base = 0;
    bool discounted = false;
    // The new chats after the discount, before any settlement.
    qint64 newChatsCost = 0;
    bool settles = false;
    // Top-up price of the chosen size minus that of the present tier; 0 or negative is a refund.
    qint64 differencePerChat = 0;
    qint64 settlement = 0;
    // Never below 0.
    qint64 total = 0;
};

inline constexpr int MIN_TOPUP_CHATS = 5;
inline constexpr int DISCOUNT_FROM_CHATS = 100;
inline constexpr qint64 NETWORKS_CHAT_PRICE = 45;

// The sector of internet networks, sent either by its key or by its Arabic name.
bool isNetworksSector(const QString &sector);
// The package dropdown's entries, in order (packages_data).
const QList<RechargePackage> &packagesFor(bool networks);
// The top-up's database size dropdown; not offered to networks merchants.
const QList<DatabaseSize> &databaseSizes();

// Riyals per chat in a package quote, by database limit.
double _get_chat_price_for_plan(int dbLimit);
// Riyals per chat in a top-up, by database limit.
qint64 _get_price_by_db_limit(int dbLimit);

// The chat count field's text as a count (see TextNumber::digitsOf); negative counts are possible here
// and count as 0 in a quote.
int chatCountFromText(const QString &text);

PackageSettlement packageSettlement(const RechargePackage &package, const MerchantBalance &balance);
// Meaningful for counts of at least MIN_TOPUP_CHATS.
TopUpPrice topUpPrice(int chatCount, int databaseSize, const MerchantBalance &balance);

// The price line in mode "package" (_on_package_selected).
PriceLine packageQuote(const RechargePackage &package, const MerchantBalance &balance);
// The price line in mode "balance" (_on_chats_count_changed); databaseSize is the chosen size's value.
PriceLine topUpQuote(int chatCount, int databaseSize, const MerchantBalance &balance);

// "year-month-day hour:minute AM|PM" as UTC Unix seconds; 0 when the text cannot be read.
qint64 _parse_custom_date(const QString &expiry);
// An empty or unreadable expiry never counts as expired.
bool _is_package_expired(const QString &expiry, qint64 nowUnixSeconds);

} // namespace RechargePricing
