/*
 * Supplies the texts of the payment step: the dropdown entries, the receiving details of the
 * chosen entry, and the copy button's label. The index chosen in networks_data() selects the case
 * in receivingDetails(), so the list and the Network enum must keep the same order.
 */
#include "paymentnetworks.h"

namespace PaymentNetworks {

namespace {
    // Positions in networks_data(), after the entry that means none is chosen.
    enum Network { MoneyTransfer = NONE_CHOSEN + 1, KuraimiBank, JeebWallet, JawalyWallet };
}

const QStringList &networks_data()
{
    // Built on the first call and kept for the program's life, so the returned reference stays
    // valid.
    static const QStringList names {
        QStringLiteral("اختر طريقة الدفع أو شبكة التحويل..."),
        QStringLiteral("حوالة مصرفية"),
        QStringLiteral("مصرف الكريمي"),
        QStringLiteral("جيب"),
        QStringLiteral("جوالي (Jawaly)"),
    };
    return names;
}

QList<ReceivingDetail> receivingDetails(int networkIndex, const DeploymentSettings &settings)
{
    switch (networkIndex) {
    case MoneyTransfer:
        return { { QStringLiteral("👤 اسم المستلم المعتمد للحوالة:"), settings.TRANSFER_RECEIVER_NAME },
            { QStringLiteral(" رقم المستلم:"), settings.TRANSFER_RECEIVER_NUMBER } };
    case KuraimiBank:
        return { { QStringLiteral("💳 رقم حساب كريمي المعتمد للتحويل:"), settings.KURAIMI_ACCOUNT_NUMBER } };
    case JeebWallet:
        return { { QStringLiteral("📱 رقم محفظة جيب المعتمد :"), settings.JEEB_WALLET_NUMBER } };
    case JawalyWallet:
        return { { QStringLiteral("📲 رقم محفظة جوالي لتسريع العمليات:"), settings.JAWALY_WALLET_NUMBER } };
    // Index 0, -1 or 5 gives an empty list.
    default:
        return {};
    }
}

QString copyButtonText(const QString &value) { return QStringLiteral("   ") + value + QStringLiteral(" 📋   "); }

} // namespace PaymentNetworks
