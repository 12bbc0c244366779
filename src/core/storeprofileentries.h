#pragma once

#include "mainwebhookrequests.h"
#include "storeprofilelayout.h"

#include <QString>
#include <nlohmann/json.hpp>
#include <vector>

// What the merchant has entered in the store profile form, how it is filled from the profile
// cache and what a save sends.
struct StoreProfileEntries {
    using Json = nlohmann::ordered_json;

    struct WalletEntry {
        bool checked = false;
        QString text;
    };

    QString business_phone;
    QString whatsapp_linked;
    QString management_phone;
    QString address;
    QString working_hours;
    QString additional_info;
    QString warranty_info;
    bool check_bank = false;
    QString bank_name;
    QString bank_number;
    bool check_delivery = false;
    QString delivery_coverage;
    // In the order of StoreProfileLayout::WALLETS_LIST().
    std::vector<WalletEntry> wallets = std::vector<WalletEntry>(StoreProfileLayout::WALLETS_LIST().size());

    // The signed-in phone is the WhatsApp number whatever the profile says. The bank and the wallets
    // are ticked as the profile's "financial_info" holds them, so a save of the unchanged form sends
    // them back as they were; "ui_state" only gives back what was typed for a payment left unticked.
    static StoreProfileEntries fromProfileCache(const Json &profile, const QString &user_phone);

    static QString noDeliveryText();

    // A save needs the WhatsApp number; nothing else is checked.
    bool hasWhatsAppNumber() const;
    // Compact JSON with sorted keys: "bank_transfer" when the bank is ticked, "electronic_wallets"
    // when a wallet is; "{}" with neither and always for a network.
    QString financial_info(StoreProfileLayout::SectorClass sectorClass) const;
    Json ui_state() const;
    // What update_merchant_profile is called with.
    MainWebhookRequests::ProfileUpdate profileUpdate(StoreProfileLayout::SectorClass sectorClass) const;
};
