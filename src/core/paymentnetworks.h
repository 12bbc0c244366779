#pragma once

#include "deploymentsettings.h"

#include <QList>
#include <QString>
#include <QStringList>

// The bank and wallet networks a merchant pays a recharge through, and the receiving details each shows.
// The details are deployment settings: they belong to the service, not to the app.
namespace PaymentNetworks {

struct ReceivingDetail {
    QString label;
    QString value;
};

// Index of the entry that means "no network chosen yet".
inline constexpr int NONE_CHOSEN = 0;

// The network dropdown's entries, in order (networks_data); the first means no network is chosen.
const QStringList &networks_data();

// The rows of the payment details box for an entry; none for the first entry or an index out of range.
QList<ReceivingDetail> receivingDetails(int networkIndex, const DeploymentSettings &settings);

// What a detail's copy button shows; the clipboard gets the value alone.
QString copyButtonText(const QString &value);

} // namespace PaymentNetworks
