/*
 * Carries a recharge from the merchant's choices to the backend's answer. Changes that affect the
 * price are stored in one form, announced and then quoted again; submit checks that form and sends
 * it. An accepted answer writes a lock and closes the screen to further requests, while a refused
 * one shows the reason and frees the button. Starting the screen reads the store's sector, builds
 * what depends on it and only then looks for a lock left by an earlier visit.
 */
#include "rechargecontroller.h"

#include "apimanager.h"
#include "assistantentry.h"
#include "clock.h"
#include "consumptionpolicy.h"
#include "labeltext.h"
#include "paymentnetworks.h"
#include "rechargelock.h"
#include "rechargescreentexts.h"
#include "screenregistry.h"

#include <QLoggingCategory>
#include <QVariantMap>

Q_LOGGING_CATEGORY(lcRecharge, "kavora.screens.recharge")

namespace {

using Kind = StatusLine::Kind;
using Record = RecordListModel::Record;

// The choices keep the order of packagesFor, because _update_price_line uses the chosen row as an
// index into that same list.
std::vector<ChoiceModel::Choice> packageChoices(bool networks)
{
    std::vector<ChoiceModel::Choice> choices;
    for (const auto &package : RechargePricing::packagesFor(networks))
        choices.push_back({ package.name, {} });
    return choices;
}

// Same rule as for the packages: the row chosen here later indexes databaseSizes().
std::vector<ChoiceModel::Choice> databaseSizeChoices()
{
    std::vector<ChoiceModel::Choice> choices;
    for (const auto &size : RechargePricing::databaseSizes())
        choices.push_back({ size.label, QString::number(size.value) });
    return choices;
}

// The row chosen here is handed to receivingDetails as the network's index, so the order must not
// change.
std::vector<ChoiceModel::Choice> networkChoices()
{
    std::vector<ChoiceModel::Choice> choices;
    for (const QString &network : PaymentNetworks::networks_data())
        choices.push_back({ network, {} });
    return choices;
}

// A missing key or a value that isn't a string gives an empty text; get_ref may only be asked for
// a string once is_string has said so.
QString textOf(const Record &record, const char *key)
{
    const auto found = record.find(key);
    return found != record.end() && found->is_string() ? QString::fromStdString(found->get_ref<const std::string &>())
                                                       : QString();
}

std::vector<RecordListModel::Role> detailRoles()
{
    return {
        { "label", [](const Record &r) { return QVariant(LabelText::forLabel(textOf(r, "label"))); } },
        { "buttonText",
            [](const Record &r) {
                // The button's text is made from the same value that copyPaymentDetail later
                // copies.
                return QVariant(LabelText::forLabel(PaymentNetworks::copyButtonText(textOf(r, "value"))));
            } },
    };
}

} // namespace

RechargeController::RechargeController(QObject *parent)
    : ScreenController(new RechargeMetrics, parent)
    , m_databaseSizes(databaseSizeChoices())
    , m_networks(networkChoices())
    , m_paymentDetails(detailRoles(), 8)
    , m_copies(RechargeScreenTexts::COPIED_SHOWN_MS)
    , m_submit(RechargeScreenTexts::SUBMIT_BUTTON)
{
    addPart(&m_copies);
    // The price line quotes from the store's balance as the backend last gave it.
    addPart(&m_refresh);
    // True says only that the request went out; how it ended is taken up in _on_store_data_loaded.
    m_refresh.setSender([this] {
        api()->fetch_all_data_to_cache(true);
        return true;
    });
    // A new scale counts as a layout change, so the page reads policyWidth again as it does after
    // a resize.
    connect(metrics(), &DensityScale::scaleChanged, this, &RechargeController::layoutChanged);
}

void RechargeController::onStart()
{
    // Without a client nothing is set up and m_packages stays null, which is why the handlers
    // below test for one or the other.
    if (!api())
        return;
    m_priceLine.setTimeSource(clock(), pause());
    m_result.setTimeSource(clock(), pause());
    connect(api(), &ApiManager::recharge_requested, this, &RechargeController::_on_recharge_requested);
    connect(api(), &ApiManager::global_data_updated, this, &RechargeController::_on_store_data_loaded);
    // The sector has to be known before the next lines, since isNetworks() picks the package list
    // and shapes the quote.
    m_form.sector = api()->user_sector();
    m_packages = std::make_unique<ChoiceModel>(packageChoices(isNetworks()));
    emit packagesChanged();
    m_result.show(RechargeScreenTexts::RESULT_INTRO, Kind::Info);
    _set_mode(QStringLiteral("package"));
    // Comes last because a lock still in force replaces the intro text and quotes again in the
    // locked tone.
    _check_lockout_timer();
}

bool RechargeController::isNetworks() const { return RechargePricing::isNetworksSector(m_form.sector); }

bool RechargeController::showDatabaseSizes() const
{
    return m_form.mode == RechargeRequest::Mode::Balance && !isNetworks();
}

// The client is read without a test, so callers must have made sure of it, as _update_price_line
// does.
RechargePricing::MerchantBalance RechargeController::balance() const
{
    const qint64 now = clock() ? clock()->unixSeconds() : 0;
    return { api()->cache_remaining_chats(),
        api()->cache_max_products_allowed(),
        RechargePricing::_is_package_expired(api()->cache_package_expiry(), now),
        isNetworks() };
}

// ---- the form ----

void RechargeController::_set_mode(const QString &mode)
{
    if (!api())
        return;
    // Any name other than "balance" selects the package mode, a misspelt one included.
    m_form.mode = mode == QLatin1String("balance") ? RechargeRequest::Mode::Balance : RechargeRequest::Mode::Package;
    // Either tab starts with an empty count, so a count typed for a top-up never follows a package.
    m_form.chatCountText.clear();
    emit formChanged();
    _update_price_line();
}

void RechargeController::_on_package_selected(int index)
{
    // The packages exist only after onStart. Picking the current row again changes nothing and
    // sends no signal.
    if (m_locked || !m_packages || index < 0 || index >= m_packages->rowCount() || index == m_form.packageIndex)
        return;
    m_form.packageIndex = index;
    emit formChanged();
    _update_price_line();
}

void RechargeController::_on_database_size_selected(int index)
{
    if (m_locked || index < 0 || index >= m_databaseSizes.rowCount() || index == m_form.databaseSizeIndex)
        return;
    m_form.databaseSizeIndex = index;
    emit formChanged();
    _update_price_line();
}

void RechargeController::_on_chats_count_changed(const QString &text)
{
    if (m_locked || text == m_form.chatCountText)
        return;
    // Kept as typed; it is turned into a number only when the price is quoted.
    m_form.chatCountText = text;
    emit formChanged();
    _update_price_line();
}

void RechargeController::setTransactionId(const QString &text)
{
    if (m_locked || text == m_form.transactionId)
        return;
    // The transaction id has no part in the price, so nothing is quoted again.
    m_form.transactionId = text;
    emit formChanged();
}

void RechargeController::_update_price_line()
{
    if (!api())
        return;
    using namespace RechargePricing;
    PriceLine line;
    if (m_form.mode == RechargeRequest::Mode::Package) {
        const auto &packages = packagesFor(isNetworks());
        // The index is tested again here because the form may hold no valid choice yet; the line
        // then stays as it was constructed.
        if (m_form.packageIndex >= 0 && m_form.packageIndex < packages.size())
            line = packageQuote(packages.at(m_form.packageIndex), balance());
    } else {
        const auto &sizes = RechargePricing::databaseSizes();
        // Without a valid size the top-up is quoted with 0.
        const int size = m_form.databaseSizeIndex >= 0 && m_form.databaseSizeIndex < sizes.size()
            ? sizes.at(m_form.databaseSizeIndex).value
            : 0;
        line = topUpQuote(chatCountFromText(m_form.chatCountText), size, balance());
    }
    // The lock is asked first: a count below the minimum shows as Warning on an open screen but as
    // Info on a locked one.
    const Kind tone = m_locked                       ? Kind::Info
        : line.tone == PriceLineTone::MinimumWarning ? Kind::Warning
                                                     : Kind::Success;
    // A package quote with nothing to settle ends in its line break; the card shows no empty line for it.
    m_priceLine.show(line.text.trimmed(), tone);
}

void RechargeController::_on_store_data_loaded(bool success)
{
    if (!success) {
        // A failed load leaves the balance and the quote alone and only ends the refresh.
        m_refresh.settle();
        return;
    }
    m_refresh.broughtIn(api()->cache_loaded_at());
    _update_price_line();
}

// ---- payment networks ----

void RechargeController::_on_network_method_selected(int index)
{
    // Unlike the other choices, the current network may be picked again, which rebuilds its rows
    // from the settings as they are now.
    if (!api() || m_locked || index < 0 || index >= m_networks.rowCount())
        return;
    m_form.networkIndex = index;
    // Copy marks are keyed by row number, so one left on row 0 of the last network would show up
    // on row 0 of this one.
    m_copies.clear();
    std::vector<Record> rows;
    for (const auto &detail : PaymentNetworks::receivingDetails(index, api()->settings()))
        rows.push_back({ { "label", detail.label.toStdString() }, { "value", detail.value.toStdString() } });
    // The rows are in place before formChanged, so whoever reacts to the new network index finds
    // that network's details.
    m_paymentDetails.setRecords(std::move(rows));
    emit formChanged();
}

QString RechargeController::sendingText() const { return RechargeScreenTexts::SENDING_BUTTON; }

// Row 2 gives "detail:2".
QString RechargeController::detailKey(int row) const { return QStringLiteral("detail:%1").arg(row); }

void RechargeController::copyPaymentDetail(int row)
{
    // A row that doesn't exist gives no record, and nothing is copied.
    if (const std::optional<Record> record = m_paymentDetails.recordAt(row))
        m_copies.copy(detailKey(row), textOf(*record, "value"));
}

// ---- the request ----

void RechargeController::_on_btn_submit_pressed()
{
    if (!api() || m_locked || m_submit.loading())
        return;
    // Checked before the button starts loading, so a refused form can be corrected and sent at
    // once.
    if (const auto refusal = RechargeRequest::refusal(m_form)) {
        m_result.show(*refusal, Kind::Error);
        m_result.reveal();
        return;
    }
    // Must come before the request is sent, because an answer that finds the button not loading is
    // dropped.
    m_submit.enter();
    emit requestChanged();
    m_result.show(RechargeScreenTexts::SENDING, Kind::Progress);
    const RechargeRequest::Fields request = RechargeRequest::fields(m_form);
    api()->submit_recharge_request(request.type,
        request.packageName,
        request.chatCount,
        request.transactionId,
        request.networkName,
        request.dbLimit);
}

void RechargeController::_on_recharge_requested(bool success, const QString &message)
{
    // Only the answer to this screen's own request moves it.
    if (!m_submit.loading())
        return;
    // Done for both outcomes, so a second answer to the same request is ignored.
    m_submit.leave();
    if (success) {
        if (!RechargeLock::lock(api()->merchantFolder(), clock() ? clock()->unixSeconds() : 0))
            qCWarning(lcRecharge) << "the recharge lock could not be written; this visit stays locked";
        // Runs whether or not the lock could be written, so this visit refuses further requests
        // either way.
        _apply_lockout_state();
        return;
    }
    // The accepted path gets this signal from _apply_lockout_state; here it has to be sent
    // directly.
    emit requestChanged();
    m_result.show(RechargeScreenTexts::refused(message), Kind::Error);
    m_result.reveal();
    _update_price_line();
}

void RechargeController::_check_lockout_timer()
{
    if (RechargeLock::isLocked(api()->merchantFolder(), clock() ? clock()->unixSeconds() : 0))
        _apply_lockout_state();
}

void RechargeController::_apply_lockout_state()
{
    // Set before the signal and the quote, which both read it. Nothing in this class clears it
    // again, so the controller stays locked for its lifetime even if the stored lock runs out
    // meanwhile.
    m_locked = true;
    m_submit.setLabel(RechargeScreenTexts::LOCKED_BUTTON);
    emit requestChanged();
    m_result.show(RechargeScreenTexts::LOCKED, Kind::Warning);
    _update_price_line();
}

// ---- the policy popup and the back request ----

QVariantList RechargeController::policySections() const
{
    QVariantList sections;
    // The keys "heading" and "paragraph" are the names under which the page finds the texts.
    for (const auto &section : ConsumptionPolicy::sections())
        sections.append(QVariantMap { { QStringLiteral("heading"), section.heading },
            { QStringLiteral("paragraph"), section.paragraph } });
    return sections;
}

qreal RechargeController::policyWidth() const
{
    // A window 400 wide gives 340; until the window has a width the result is 0.
    return viewSize().width() > 0 ? POLICY_WIDTH_SHARE * viewSize().width() : 0;
}

void RechargeController::showPolicy()
{
    if (m_policyShown)
        return;
    m_policyShown = true;
    emit policyShownChanged();
}

void RechargeController::hidePolicy()
{
    if (!m_policyShown)
        return;
    m_policyShown = false;
    emit policyShownChanged();
}

// The assistant above the screen is closed by the transition, which lets it close its image
// viewer or about panel first.
bool RechargeController::closeTopLayer()
{
    // False tells the caller that there was no popup to close.
    if (!m_policyShown)
        return false;
    hidePolicy();
    return true;
}

void RechargeController::leaveOnBack() { goTo(ScreenRegistry::DASHBOARD, BACK_WAIT_SECONDS); }
