/*
 * Converts between the stored profile JSON and the merchant's form entries, in both directions.
 * Loading starts from defaults, lays the profile's texts over them, ticks payments from
 * "financial_info" and only then takes the texts of unticked payments from "ui_state", because
 * that step looks at the ticks already set. Saving goes through profileUpdate, which blanks what
 * the sector has no field for and embeds the results of financial_info and ui_state. Wallets are
 * matched by position, so `wallets` and WALLETS_LIST() must keep the same length and order.
 */
#include "storeprofileentries.h"

#include "jsonread.h"

using StoreProfileLayout::SectorClass;
using StoreProfileLayout::WALLETS_LIST;

namespace {
// The field's present value is handed over as the fallback, so defaults and earlier fills survive
// a missing key.
void fillWhenPresent(QString &field, const nlohmann::ordered_json &record, const char *key)
{
    field = JsonRead::shownText(record, key, field);
}

// "financial_info" as the form sends it (its JSON text), or as a record should the backend hand it back parsed.
std::optional<nlohmann::ordered_json> financialInfoOf(const nlohmann::ordered_json &profile)
{
    const auto *info = JsonRead::member(profile, "financial_info");
    if (!info)
        return std::nullopt;
    if (info->is_object())
        return *info;
    if (const auto text = JsonRead::textIfAny(profile, "financial_info"))
        return JsonRead::parseObject(text->toUtf8());
    // With neither form the caller skips this step, which leaves the bank and the wallets
    // unticked.
    return std::nullopt;
}

// The payments the backend keeps for the store: its bank transfer and each wallet it lists are ticked.
void fillFromFinancialInfo(StoreProfileEntries &entries, const nlohmann::ordered_json &info)
{
    if (const auto *bank = JsonRead::member(info, "bank_transfer"); bank && bank->is_object()) {
        entries.check_bank = true;
        entries.bank_name = JsonRead::shownText(*bank, "receiver_name", {});
        entries.bank_number = JsonRead::shownText(*bank, "account_number", {});
    }
    const auto *wallets = JsonRead::member(info, "electronic_wallets");
    if (!wallets || !wallets->is_object())
        return;
    for (std::size_t i = 0; i < WALLETS_LIST().size(); ++i) {
        const auto *number = JsonRead::member(*wallets, WALLETS_LIST()[i].id.toUtf8().constData());
        // A null number counts as unlisted, while an empty text still ticks the wallet, matching
        // what financial_info writes for a ticked wallet with nothing typed.
        if (!number || number->is_null())
            continue;
        entries.wallets[i].checked = true;
        entries.wallets[i].text = JsonRead::valueText(*number);
    }
}

// What the backend does not keep: the text typed for a bank or a wallet left unticked. The form's own
// ticks are never taken from here, so a stale state can neither untick nor tick a payment of the store.
void fillFromUiState(StoreProfileEntries &entries, const nlohmann::ordered_json &uiState)
{
    if (!entries.check_bank) {
        fillWhenPresent(entries.bank_name, uiState, "bank_name");
        fillWhenPresent(entries.bank_number, uiState, "bank_number");
    }
    const auto *wallets = JsonRead::member(uiState, "wallets");
    if (!wallets || !wallets->is_object())
        return;
    for (std::size_t i = 0; i < WALLETS_LIST().size(); ++i) {
        const auto *wallet = JsonRead::member(*wallets, WALLETS_LIST()[i].id.toUtf8().constData());
        // A wallet already ticked from "financial_info" keeps that number; only an unticked one
        // takes the remembered text.
        if (wallet && !entries.wallets[i].checked)
            entries.wallets[i].text = JsonRead::shownText(*wallet, "text", {});
    }
}
}

StoreProfileEntries StoreProfileEntries::fromProfileCache(const Json &profile, const QString &user_phone)
{
    StoreProfileEntries entries;
    if (!user_phone.isEmpty())
        entries.whatsapp_linked = user_phone;
    // An empty or non-object profile gives the default entries plus the signed-in phone.
    if (!profile.is_object() || profile.empty())
        return entries;
    // The profile's number is used only when no signed-in phone was given.
    if (entries.whatsapp_linked.isEmpty())
        fillWhenPresent(entries.whatsapp_linked, profile, "whatsapp_linked");
    fillWhenPresent(entries.business_phone, profile, "business_phone");
    fillWhenPresent(entries.management_phone, profile, "management_phone");
    fillWhenPresent(entries.address, profile, "address");
    fillWhenPresent(entries.working_hours, profile, "working_hours");
    if (const auto info = financialInfoOf(profile))
        fillFromFinancialInfo(entries, *info);
    if (const auto *uiState = JsonRead::member(profile, "ui_state"); uiState && uiState->is_object())
        fillFromUiState(entries, *uiState);
    entries.check_delivery = JsonRead::flag(profile, "has_delivery", entries.check_delivery);
    fillWhenPresent(entries.delivery_coverage, profile, "delivery_coverage");
    fillWhenPresent(entries.additional_info, profile, "additional_info");
    fillWhenPresent(entries.warranty_info, profile, "warranty_info");
    return entries;
}

QString StoreProfileEntries::noDeliveryText() { return QStringLiteral("لا يوجد توصيل"); }

bool StoreProfileEntries::hasWhatsAppNumber() const { return !whatsapp_linked.trimmed().isEmpty(); }

// With only jeeb ticked and " 777 " typed, a class other than Networks gets
// {"electronic_wallets":{"jeeb":"777"}}.
QString StoreProfileEntries::financial_info(SectorClass sectorClass) const
{
    // This is nlohmann::json and not the struct's ordered Json: its objects sort their keys, which
    // gives the sorted text the header promises.
    nlohmann::json info = nlohmann::json::object();
    if (sectorClass != SectorClass::Networks) {
        if (check_bank) {
            // nlohmann reads a braced list of pairs that each start with a string as an object,
            // not as an array.
            info["bank_transfer"] = { { "account_number", JsonRead::toStdString(bank_number.trimmed()) },
                { "receiver_name", JsonRead::toStdString(bank_name.trimmed()) } };
        }
        nlohmann::json ticked = nlohmann::json::object();
        for (std::size_t i = 0; i < WALLETS_LIST().size(); ++i) {
            if (wallets[i].checked)
                ticked[JsonRead::toStdString(WALLETS_LIST()[i].id)] = JsonRead::toStdString(wallets[i].text.trimmed());
        }
        // The key is left out when no wallet is ticked, so with the bank unticked as well the text
        // is "{}".
        if (!ticked.empty())
            info["electronic_wallets"] = std::move(ticked);
    }
    return QString::fromUtf8(JsonRead::dump(info));
}

// Records every wallet, ticked or not, since a save carries an unticked wallet's text nowhere
// else. Wallet texts go in untrimmed, the bank's texts trimmed.
StoreProfileEntries::Json StoreProfileEntries::ui_state() const
{
    Json walletStates = Json::object();
    for (std::size_t i = 0; i < WALLETS_LIST().size(); ++i) {
        walletStates[JsonRead::toStdString(WALLETS_LIST()[i].id)]
            = { { "checked", wallets[i].checked }, { "text", JsonRead::toStdString(wallets[i].text) } };
    }
    Json state = Json::object();
    state["check_bank"] = check_bank;
    state["bank_name"] = JsonRead::toStdString(bank_name.trimmed());
    state["bank_number"] = JsonRead::toStdString(bank_number.trimmed());
    state["wallets"] = std::move(walletStates);
    return state;
}

MainWebhookRequests::ProfileUpdate StoreProfileEntries::profileUpdate(SectorClass sectorClass) const
{
    const bool networks = sectorClass == SectorClass::Networks;
    // The delivery tick counts only for classes whose form has that checkbox; without it the
    // coverage becomes the fixed no-delivery phrase, whatever was typed.
    const bool delivers = !networks && check_delivery;
    MainWebhookRequests::ProfileUpdate update;
    update.business_phone = networks ? QString() : business_phone.trimmed();
    update.whatsapp_linked = whatsapp_linked.trimmed();
    update.management_phone = management_phone.trimmed();
    update.address = networks ? QString() : address.trimmed();
    update.working_hours = networks ? QString() : working_hours.trimmed();
    update.financial_info = financial_info(sectorClass);
    update.has_delivery = delivers;
    update.delivery_coverage = delivers ? delivery_coverage.trimmed() : noDeliveryText();
    // additional_info has a field on the Networks form only and warranty_info on the Phones form
    // only; for other classes each is sent empty.
    update.additional_info = networks ? additional_info.trimmed() : QString();
    update.warranty_info = sectorClass == SectorClass::Phones ? warranty_info.trimmed() : QString();
    update.ui_state = ui_state();
    return update;
}
