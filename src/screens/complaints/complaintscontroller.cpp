#include "complaintscontroller.h"

#include "apimanager.h"
#include "apppalette.h"
#include "customerrecord.h"
#include "labeltext.h"
#include "screenregistry.h"
#include "timer.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcComplaints, "kavora.screens.complaints")

namespace {

using Record = RecordListModel::Record;

// The app's icon, shown in the header while the store has no logo of its own.
const QString APP_ICON = QStringLiteral(":/qt/qml/Kavora/Shell/assets/app_logo.png");

QVariant shown(const QString &text) { return LabelText::forLabel(text); }

// A copy button shows its value with two spaces on each side.
QVariant copyButton(const std::optional<QString> &value)
{
    return value ? shown(QStringLiteral("  ") + *value + QStringLiteral("  ")) : QString();
}

using Card = CustomerRecord::Card;

std::vector<RecordListModel::RoleOf<Card>> cardRoles()
{
    return {
        { "typeLine", [](const Card &card) { return shown(QStringLiteral("🏷️ ") + card.type); } },
        // Stored as the backend wrote it; kept in its own order inside the Arabic line.
        { "dateLine",
            [](const Card &card) {
                return QVariant(QStringLiteral("📅 ") + LabelText::isolated(LabelText::capped(card.date)));
            } },
        { "nameLine", [](const Card &card) { return shown(QStringLiteral("👤 اسم العميل: ") + card.customerName); } },
        { "phoneButton", [](const Card &card) { return copyButton(card.customerPhone); } },
        { "addressLine", [](const Card &card) { return shown(QStringLiteral("📍 العنوان: ") + card.address); } },
        { "cardButton", [](const Card &card) { return copyButton(card.cardOrDeviceNumber); } },
        { "summary", [](const Card &card) { return shown(card.summary); } },
        { "isComplaint", [](const Card &card) { return QVariant(card.isComplaint); } },
        { "accent",
            [](const Card &card) {
                return QVariant(
                    card.isComplaint ? AppPalette::color(AppPalette::Error) : AppPalette::color(AppPalette::Primary));
            } },
    };
}

} // namespace

ComplaintsController::ComplaintsController(QObject *parent)
    : ScreenController(new ComplaintsMetrics, parent)
    , m_records(cardRoles(), BATCH_SIZE, &CustomerRecord::card)
    , m_copies(COPIED_SHOWN_MS)
{
    addPart(&m_copies);
}

ComplaintsController::~ComplaintsController() = default;

void ComplaintsController::onStart()
{
    if (!api())
        return;
    m_buildingTimer = std::make_unique<Timer>(clock(), pause());
    connect(m_buildingTimer.get(), &Timer::timeout, this, [this] { setBuilding(false); });
    m_batchTimer = std::make_unique<Timer>(clock(), pause());
    connect(m_batchTimer.get(), &Timer::timeout, this, [this] { setLoadingBatch(false); });
    connect(api(), &ApiManager::global_data_updated, this, &ComplaintsController::_on_cache_updated);
    if (!api()->cache_complaints()->empty() || !api()->cache_orders()->empty())
        _on_cache_updated(true);
    else
        api()->fetch_all_data_to_cache();
}

void ComplaintsController::_on_cache_updated(bool success)
{
    // A failed load leaves whatever the merchant sees.
    if (!success)
        return;
    setBuilding(true);
    m_copies.clear();
    _build_premium_header_card();
    // The log shares the cache's records: ten thousand of them are not held twice.
    const RecordListModel::SharedRecords &complaints = api()->cache_complaints();
    const RecordListModel::SharedRecords &orders = api()->cache_orders();
    std::vector<const Record *> all_items
        = CustomerRecord::_sort_items_descending(api()->cache_complaint_dates(), api()->cache_order_dates());
    const bool empty = all_items.empty();
    m_records.setRecords({ complaints, orders }, std::move(all_items));
    m_state = empty ? State::Empty : State::Listing;
    emit listChanged();
    m_buildingTimer->start(FRAME_MS);
}

void ComplaintsController::_build_premium_header_card()
{
    const QString name = api()->cache_business_name();
    m_storeName = LabelText::forLabel(name.trimmed().isEmpty() ? QStringLiteral("Kavora-AI الذكي") : name);
    const DataFolder &folder = api()->dataFolder();
    const bool stored = folder.exists(DataFolder::STORE_LOGO_FILE);
    m_logo = QImage(stored ? folder.filePath(DataFolder::STORE_LOGO_FILE) : APP_ICON);
    if (m_logo.isNull())
        qCWarning(lcComplaints) << "the store logo could not be read; its place stays empty";
}

void ComplaintsController::_on_scroll(qreal position, qreal contentHeight, qreal pageHeight)
{
    if (m_building || m_loadingBatch || m_records.totalCount() == 0 || !m_records.hasMore()
        || contentHeight <= pageHeight)
        return;
    if (position >= contentHeight - pageHeight - LOAD_AHEAD_PX)
        _load_next_batch();
}

void ComplaintsController::_load_next_batch()
{
    if (!m_batchTimer || !m_records.hasMore())
        return;
    setLoadingBatch(true);
    m_records.load_next_batch();
    m_batchTimer->start(FRAME_MS);
}

QString ComplaintsController::phoneKey(int row) const { return QStringLiteral("phone:%1").arg(row); }

QString ComplaintsController::cardKey(int row) const { return QStringLiteral("card:%1").arg(row); }

void ComplaintsController::copyPhone(int row)
{
    if (const auto *card = m_records.rowAt<Card>(row))
        m_copies.copy(phoneKey(row), card->customerPhone.value_or(QString()));
}

void ComplaintsController::copyCardOrDevice(int row)
{
    if (const auto *card = m_records.rowAt<Card>(row))
        m_copies.copy(cardKey(row), card->cardOrDeviceNumber.value_or(QString()));
}

void ComplaintsController::leaveOnBack() { goTo(ScreenRegistry::DASHBOARD, BACK_WAIT_SECONDS); }

void ComplaintsController::setBuilding(bool building)
{
    if (m_building == building)
        return;
    m_building = building;
    emit buildingChanged();
}

void ComplaintsController::setLoadingBatch(bool loading)
{
    if (m_loadingBatch == loading)
        return;
    m_loadingBatch = loading;
    emit buildingChanged();
}
