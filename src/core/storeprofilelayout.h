#pragma once

#include <QString>
#include <vector>

// The store profile form: which controls a merchant of each sector sees, in column order, with
// their texts. The form's behaviour lives in StoreProfileEntries; this is only what it is made of.
namespace StoreProfileLayout {

enum class SectorClass { Plain, Networks, Phones };

// From the merchant's sector key, in lower case; the Arabic names older accounts carry count too.
SectorClass sectorClass(const QString &user_sector);

enum class Control { TextField, CheckBox, Hint, SubmitButton, StatusLine };
enum class Keyboard { Default, Digits };

struct Item {
    QString id; // the control's name, e.g. "input_business_phone", "check_wallet_jeeb"
    Control control;
    QString text; // placeholder of a field, label of a checkbox or button, the hint itself
    Keyboard keyboard = Keyboard::Default;
    QString shownWhileChecked; // the checkbox that shows this field; empty when always shown
    QString section; // "contact", "bank", "wallets", "delivery" or "footer"
};

struct Wallet {
    QString id;
    QString label;
};
// The six electronic wallets, in the order the form lists them.
const std::vector<Wallet> &WALLETS_LIST();
QString walletPlaceholder(const Wallet &wallet);
QString walletCheckId(const QString &walletId);
QString walletFieldId(const QString &walletId);

// Every control the class shows, in column order.
std::vector<Item> formFor(SectorClass sectorClass);

QString submitText();
QString submitBusyText();

QString missingWhatsAppStatus();
QString savingStatus();
QString savedStatus();
QString saveFailedStatus();

} // namespace StoreProfileLayout
