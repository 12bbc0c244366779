/*
 * Fills the merchant's log of orders and complaints from the data cache and keeps its search, kind
 * chips and copy buttons in step with it. Starting connects to the cache's update signal, then
 * either draws what is cached or asks for a load. A successful update rebuilds the header, the
 * rows and the search index together, all over the cache's own record arrays and one list of
 * sorted positions. Two timers drop the flags that keep scrolling from asking for batches during a
 * rebuild or just after a batch.
 */
#include "complaintscontroller.h"

#include "addressopening.h"
#include "apimanager.h"
#include "apppalette.h"
#include "atomicfile.h"
#include "clicktochat.h"
#include "clock.h"
#include "customerrecord.h"
#include "customerwhatsapp.h"
#include "labeltext.h"
#include "lastvisits.h"
#include "newsincevisit.h"
#include "screenregistry.h"
#include "timer.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcComplaints, "kavora.screens.complaints")

namespace {

// The app's icon, shown in the header while the store has no logo of its own.
const QString APP_ICON = QStringLiteral(":/qt/qml/Kavora/Shell/assets/app_logo.png");

QVariant shown(const QString &text) { return LabelText::forLabel(text); }

// A copy button shows its value with two spaces on each side.
QVariant copyButton(const std::optional<QString> &value)
{
    // Both outcomes become a QVariant of a string: a missing value gives an empty text, not an
    // invalid variant.
    return value ? shown(QStringLiteral("  ") + *value + QStringLiteral("  ")) : QString();
}

using Card = CustomerRecord::Card;

// Empty when the card has no phone or there is no API object to give the country code. The canChat
// role and openCustomerChat both ask here, so the button and the tap agree.
QString chatNumberOf(const Card &card, const ApiManager *api)
{
    return card.customerPhone && api
        ? CustomerWhatsApp::internationalNumber(*card.customerPhone, api->user_country_code())
        : QString();
}

// lastVisit: the merchant's visit before this one, which decides what the cards mark as new.
std::vector<RecordListModel::RoleOf<Card>> cardRoles(const ScreenController &screen,
    const std::optional<qint64> *lastVisit)
{
    // The isNew role reads the visit through the pointer each time it runs, so a list built in the
    // constructor sees the value recordVisit stores later. The screen is held by reference for the
    // same reason: its API object is looked up per card.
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
        { "canChat", [&screen](const Card &card) { return QVariant(!chatNumberOf(card, screen.api()).isEmpty()); } },
        // Every card has the chat button: what it names says whom it reaches and about which record.
        { "chatSubject",
            [](const Card &card) {
                // One call of arg() with three values fills the places in a single pass, so a "%2"
                // inside a customer's own text is not replaced in turn.
                return shown(QStringLiteral("%1، %2 %3")
                                 .arg(card.customerPhone.value_or(QString()), card.type, LabelText::capped(card.date)));
            } },
        { "isNew",
            [lastVisit](const Card &card) { return QVariant(NewSinceVisit::isNew(card.timestamp, *lastVisit)); } },
        // A palette role, so the card follows a change of scheme.
        { "accent",
            [](const Card &card) {
                return QVariant(int(card.isComplaint ? AppPalette::Error : AppPalette::Primary));
            } },
    };
}

} // namespace

ComplaintsController::ComplaintsController(QObject *parent)
    : ScreenController(new ComplaintsMetrics, parent)
    , m_records(cardRoles(*this, &m_lastVisit), BATCH_SIZE, &CustomerRecord::card)
    , m_copies(COPIED_SHOWN_MS)
    , m_search(&m_records, KindCount)
{
    addPart(&m_copies);
    // The copy confirmations are kept by row, and a search moves the records to other rows.
    connect(&m_search, &ListSearch::rowsFiltered, &m_copies, &CopyConfirmations::clear);
    // The chip texts follow the matches and the chosen chip follows the group; both properties
    // notify through kindsChanged.
    connect(&m_search, &ListSearch::resultsChanged, this, &ComplaintsController::kindsChanged);
    connect(&m_search, &ListSearch::groupChanged, this, &ComplaintsController::kindsChanged);
    addPart(&m_refresh);
    // Sending is reported as done at once. _on_cache_updated ends the refresh later, with settle()
    // after a failure or broughtIn() after a success.
    m_refresh.setSender([this] {
        api()->fetch_all_data_to_cache(true);
        return true;
    });
}

// Defined here because the header only declares Timer, and destroying a unique_ptr needs the
// complete type.
ComplaintsController::~ComplaintsController() = default;

void ComplaintsController::onStart()
{
    if (!api())
        return;
    m_notice.setTimeSource(clock(), pause());
    m_buildingTimer = std::make_unique<Timer>(clock(), pause());
    connect(m_buildingTimer.get(), &Timer::timeout, this, [this] { setBuilding(false); });
    m_batchTimer = std::make_unique<Timer>(clock(), pause());
    connect(m_batchTimer.get(), &Timer::timeout, this, [this] { setLoadingBatch(false); });
    connect(api(), &ApiManager::global_data_updated, this, &ComplaintsController::_on_cache_updated);
    // Comes before the first draw, because the isNew role compares each card with m_lastVisit. The
    // timers above must exist by then too, since a draw starts m_buildingTimer.
    recordVisit();
    // One cached record of either kind is enough to draw at once; a load is asked for only when
    // both arrays are empty.
    if (!api()->cache_complaints()->empty() || !api()->cache_orders()->empty())
        _on_cache_updated(true);
    else
        api()->fetch_all_data_to_cache();
}

void ComplaintsController::_on_cache_updated(bool success)
{
    // A failed load leaves whatever the merchant sees.
    if (!success) {
        m_refresh.settle();
        return;
    }
    m_refresh.broughtIn(api()->cache_loaded_at());
    // Raised before the rows change, so scroll events caused by the rebuild ask for no batch.
    setBuilding(true);
    // Confirmations are keyed by row, and after a rebuild the same row may hold another record.
    m_copies.clear();
    _build_premium_header_card();
    // The log shares the cache's records: ten thousand of them are not held twice.
    const RecordListModel::SharedRecords &complaints = api()->cache_complaints();
    const RecordListModel::SharedRecords &orders = api()->cache_orders();
    // An entry is a position across both arrays, so complaints come before orders here, in
    // setRecords() and in indexForSearch() alike. Swapping them in one place would make positions
    // point at the wrong records.
    std::vector<std::size_t> all_items
        = CustomerRecord::_sort_items_descending(api()->cache_complaint_dates(), api()->cache_order_dates());
    const bool empty = all_items.empty();
    m_records.setRecords({ complaints, orders }, all_items);
    indexForSearch(all_items);
    m_state = empty ? State::Empty : State::Listing;
    // Also announces the store name and logo set above, which share this signal.
    emit listChanged();
    m_buildingTimer->start(FRAME_MS);
}

// The index holds the arrays it reads, as the list does. Their texts are read when the merchant
// first searches, their kinds now, for the chips.
void ComplaintsController::indexForSearch(const std::vector<std::size_t> &items)
{
    const auto kindOf = [](bool isComplaint) -> std::uint8_t { return isComplaint ? Complaint : Order; };
    const std::vector arrays { api()->cache_complaints(), api()->cache_orders() };
    // Both functions walk the positions in list order, so entry n, kind n and row n are the same
    // record. Leaving one out would shift all that follow. They hold copies, because the first may
    // run long after the cache has moved on to newer arrays.
    m_search.indexWhenSearched(
        [items, arrays, kindOf] {
            SearchIndex index;
            for (const std::size_t position : items) {
                const Card card = CustomerRecord::card(CompactRecords::at(arrays, position));
                index.add({ card.type,
                              card.date,
                              card.customerName,
                              card.customerPhone.value_or(QString()),
                              card.address,
                              card.summary,
                              card.cardOrDeviceNumber.value_or(QString()) },
                    kindOf(card.isComplaint));
            }
            return index;
        },
        [items, arrays, kindOf] {
            ListSearch::Groups kinds;
            kinds.reserve(items.size());
            for (const std::size_t position : items)
                kinds.push_back(kindOf(CustomerRecord::isComplaintRecord(CompactRecords::at(arrays, position))));
            return kinds;
        });
}

QStringList ComplaintsController::kindChips() const
{
    // With 12 orders and 3 complaints the chips read 15, 12 and 3. Their order here must match the
    // numbering in chooseKind().
    const QList<int> counts = m_search.groupCounts();
    const auto chip = [this](const QString &kind, int count) {
        return m_search.ready() ? QStringLiteral("%1 (%2)").arg(kind).arg(count) : kind;
    };
    return { chip(QStringLiteral("الكل"), counts[Order] + counts[Complaint]),
        chip(QStringLiteral("الطلبات"), counts[Order]),
        chip(QStringLiteral("الشكاوى"), counts[Complaint]) };
}

// Chip 0 becomes group -1, which stands for every record; chip 1 becomes Order (0) and chip 2
// Complaint (1). kindChip() adds the one back.
void ComplaintsController::chooseKind(int chip) { m_search.setGroup(chip - 1); }

// What came in after the last visit is marked new until this one ends; the visit is recorded as it starts,
// so the dashboard counts from now.
void ComplaintsController::recordVisit()
{
    const std::optional<DataFolder> folder = api()->merchantFolder();
    // Read before the new visit is written, or this visit would be taken for the previous one.
    m_lastVisit = LastVisits::lastVisit(folder, LastVisits::Place::OrdersLog);
    if (clock())
        LastVisits::recordVisit(folder, LastVisits::Place::OrdersLog, clock()->unixSeconds());
}

void ComplaintsController::_build_premium_header_card()
{
    const QString name = api()->cache_business_name();
    // A name of spaces alone counts as missing; any other name is shown untrimmed.
    m_storeName = LabelText::forLabel(name.trimmed().isEmpty() ? QStringLiteral("Kavora-AI الذكي") : name);
    const DataFolder &folder = api()->dataFolder();
    const bool stored = folder.exists(DataFolder::STORE_LOGO_FILE);
    // The app icon stands in only for a logo file that does not exist. One that cannot be read or
    // decoded gives a null image.
    m_logo = stored
        ? QImage::fromData(AtomicFile::read(folder.filePath(DataFolder::STORE_LOGO_FILE)).value_or(QByteArray()))
        : QImage(APP_ICON);
    if (m_logo.isNull())
        qCWarning(lcComplaints) << "the store logo could not be read; its place stays empty";
}

void ComplaintsController::_on_scroll(qreal position, qreal contentHeight, qreal pageHeight)
{
    if (m_building || m_loadingBatch || m_records.totalCount() == 0 || !m_records.hasMore()
        || contentHeight <= pageHeight)
        return;
    // With content 3000 high and a page of 800, a batch is due from position 2050 on: 3000 - 800 -
    // 150.
    if (position >= contentHeight - pageHeight - LOAD_AHEAD_PX)
        _load_next_batch();
}

void ComplaintsController::_load_next_batch()
{
    // QML can call this directly, so it checks for itself; there is no timer until onStart has run
    // with an API object.
    if (!m_batchTimer || !m_records.hasMore())
        return;
    setLoadingBatch(true);
    m_records.load_next_batch();
    m_batchTimer->start(FRAME_MS);
}

// The prefix keeps the two buttons of a row apart: row 4 has "phone:4" and "card:4".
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

void ComplaintsController::openCustomerChat(int row)
{
    const auto *card = m_records.rowAt<Card>(row);
    const QString number = card ? chatNumberOf(*card, api()) : QString();
    if (number.isEmpty())
        return;
    // A number that is not empty also proves api() is set, since chatNumberOf() gives none without
    // it.
    AddressOpening::open(platform(), ClickToChat::chat(api()->settings().CLICK_TO_CHAT_BASE, number), m_notice);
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
