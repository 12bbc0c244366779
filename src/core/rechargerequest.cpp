/*
 * Turns a filled-in recharge form into either a reason not to send it or the fields of the
 * request. Both steps read the form's indexes through one range-checked lookup, so a bad index
 * gives a null pointer and not a bad read. Building the fields does not repeat the checks, so a
 * caller asks for the refusal first.
 */
#include "rechargerequest.h"

#include "paymentnetworks.h"
#include "rechargepricing.h"
#include "rechargescreentexts.h"

namespace RechargeRequest {

namespace {
    // The pointer leads into the list passed in, so it is good only while that list lives
    // unchanged.
    template <typename List> const typename List::value_type *entry(const List &list, int index)
    {
        return index >= 0 && index < list.size() ? &list.at(index) : nullptr;
    }
}

QString modeName(Mode mode) { return mode == Mode::Package ? QStringLiteral("package") : QStringLiteral("balance"); }

std::optional<QString> refusal(const Form &form)
{
    if (form.networkIndex == PaymentNetworks::NONE_CHOSEN
        || !entry(PaymentNetworks::networks_data(), form.networkIndex))
        return RechargeScreenTexts::NO_NETWORK;
    // Trimmed for the test only: three spaces are refused, while " 123 " passes.
    if (form.transactionId.trimmed().isEmpty())
        return RechargeScreenTexts::NO_TRANSACTION;
    // Package mode skips this check, since its request carries no chat count.
    if (form.mode == Mode::Balance
        && RechargePricing::chatCountFromText(form.chatCountText) < RechargePricing::MIN_TOPUP_CHATS)
        return RechargeScreenTexts::BELOW_MINIMUM;
    return std::nullopt;
}

Fields fields(const Form &form)
{
    Fields request;
    request.type = modeName(form.mode);
    // Sent as typed: the backend matches it against the payment's reference.
    request.transactionId = form.transactionId;
    if (const QString *network = entry(PaymentNetworks::networks_data(), form.networkIndex))
        request.networkName = *network;
    const bool networks = RechargePricing::isNetworksSector(form.sector);
    if (form.mode == Mode::Package) {
        if (const auto *package = entry(RechargePricing::packagesFor(networks), form.packageIndex)) {
            request.packageName = package->name;
            request.dbLimit = package->dbLimit;
        }
        return request;
    }
    request.chatCount = RechargePricing::chatCountFromText(form.chatCountText);
    // A networks sector's balance request keeps the limit at 0, whatever databaseSizeIndex holds.
    if (!networks) {
        if (const auto *size = entry(RechargePricing::databaseSizes(), form.databaseSizeIndex))
            request.dbLimit = size->value;
    }
    return request;
}

} // namespace RechargeRequest
