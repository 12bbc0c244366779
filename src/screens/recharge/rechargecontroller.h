/*
 * Offers QML the recharge form, its running quote, the outcome of a request and the lockout. The
 * form's values are read through getters that share one change signal, and the states of the
 * request share another, so a handler changes its state first and emits once. The page writes
 * through the invokables, which check their input and ignore what doesn't fit. Most models are
 * plain members that live as long as the controller; the package list is the exception and appears
 * only when the screen starts.
 */
#pragma once

#include "buttonloadingstate.h"
#include "choicemodel.h"
#include "consumptionpolicy.h"
#include "copyconfirmations.h"
#include "datarefresh.h"
#include "rechargepricing.h"
#include "rechargerequest.h"
#include "rechargescreentexts.h"
#include "recordlistmodel.h"
#include "screencontroller.h"
#include "statusline.h"

#include <QVariantList>

// The sizes of the screen, from the screen's DPI.
#define RECHARGE_METRICS(METRIC)                                                                                       \
    METRIC(FIELD_CONTENT_MARGIN, Whole, 14.0, 8)                                                                       \
    METRIC(FONT_TAB, Whole, 15.0, 10)                                                                                  \
    METRIC(FONT_BODY, Whole, 15.0, 10)                                                                                 \
    METRIC(FONT_PRICE, Whole, 16.0, 11)                                                                                \
    METRIC(FONT_RESULT, Whole, 14.0, 9)                                                                                \
    METRIC(FONT_SMALL, Whole, 13.0, 9)                                                                                 \
    METRIC(FONT_BUTTON, Whole, 16.0, 11)                                                                               \
    METRIC(FONT_DIALOG_TITLE, Whole, 20.0, 12)                                                                         \
    METRIC(MARGIN, Whole, 16.0, 8)                                                                                     \
    METRIC(SEPARATION, Whole, 12.0, 6)                                                                                 \
    METRIC(CARD_PADDING, Whole, 14.0, 8)                                                                               \
    METRIC(CARD_SPACING, Whole, 8.0, 4)                                                                                \
    METRIC(CORNER_RADIUS, Whole, 12.0, 6)                                                                              \
    METRIC(CORNER_RADIUS_LG, Whole, 16.0, 8)                                                                           \
    METRIC(BORDER, Whole, 1.0, 1)                                                                                      \
    METRIC(DIALOG_PADDING, Whole, 20.0, 10)                                                                            \
    METRIC(FIELD_HEIGHT, Real, 48.0)                                                                                   \
    METRIC(TAB_HEIGHT, Real, 46.0)                                                                                     \
    METRIC(BUTTON_HEIGHT, Real, 52.0)                                                                                  \
    METRIC(COPY_BUTTON_HEIGHT, Real, 40.0)

class RechargeMetrics : public DensityScale {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by its screen's controller")
    KAVORA_METRICS(RECHARGE_METRICS)
public:
    RechargeMetrics()
        : DensityScale({ 210.0, 0.6, 3.2 }, rows())
    {
    }
};

// Where the merchant asks for a whole monthly package or a top-up of chats, paid outside the app
// through a bank or wallet network. The screen quotes the selection as it changes, checks the form,
// sends the request, and after an accepted one refuses further requests from this install for two
// hours, also when it is opened again.
class RechargeController : public ScreenController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(RechargeMetrics *metrics READ metrics CONSTANT)
    Q_PROPERTY(QString current_mode READ current_mode NOTIFY formChanged)
    Q_PROPERTY(ChoiceModel *packages READ packages NOTIFY packagesChanged)
    Q_PROPERTY(ChoiceModel *databaseSizes READ databaseSizes CONSTANT)
    Q_PROPERTY(ChoiceModel *networks READ networks CONSTANT)
    Q_PROPERTY(int packageIndex READ packageIndex NOTIFY formChanged)
    Q_PROPERTY(int databaseSizeIndex READ databaseSizeIndex NOTIFY formChanged)
    Q_PROPERTY(int networkIndex READ networkIndex NOTIFY formChanged)
    Q_PROPERTY(QString chatCountText READ chatCountText NOTIFY formChanged)
    Q_PROPERTY(QString transactionId READ transactionId NOTIFY formChanged)
    Q_PROPERTY(bool showDatabaseSizes READ showDatabaseSizes NOTIFY formChanged)
    Q_PROPERTY(StatusLine *priceLine READ priceLine CONSTANT)
    Q_PROPERTY(StatusLine *result READ result CONSTANT)
    Q_PROPERTY(DataRefresh *refresh READ refresh CONSTANT)
    Q_PROPERTY(RecordListModel *paymentDetails READ paymentDetails CONSTANT)
    Q_PROPERTY(CopyConfirmations *copies READ copies CONSTANT)
    Q_PROPERTY(QString submitText READ submitText NOTIFY requestChanged)
    Q_PROPERTY(bool sending READ sending NOTIFY requestChanged)
    // What the submit button reads to a screen reader while its ring turns.
    Q_PROPERTY(QString sendingText READ sendingText CONSTANT)
    // The page's fixed texts, kept with the ones the controller shows and the tests read.
    Q_PROPERTY(QString packageTabText READ packageTabText CONSTANT)
    Q_PROPERTY(QString balanceTabText READ balanceTabText CONSTANT)
    Q_PROPERTY(QString chatCountPlaceholder READ chatCountPlaceholder CONSTANT)
    Q_PROPERTY(QString transactionPlaceholder READ transactionPlaceholder CONSTANT)
    Q_PROPERTY(QString hintText READ hintText CONSTANT)
    Q_PROPERTY(QString policyButtonText READ policyButtonText CONSTANT)
    Q_PROPERTY(QString policyTitle READ policyTitle CONSTANT)
    Q_PROPERTY(QString policyCloseText READ policyCloseText CONSTANT)
    Q_PROPERTY(QString copiedText READ copiedText CONSTANT)
    Q_PROPERTY(bool locked READ locked NOTIFY requestChanged)
    Q_PROPERTY(bool policyShown READ policyShown NOTIFY policyShownChanged)
    Q_PROPERTY(QVariantList policySections READ policySections CONSTANT)
    Q_PROPERTY(qreal policyWidth READ policyWidth NOTIFY layoutChanged)
public:
    // Passed to goTo with the dashboard as the target when the merchant goes back.
    static constexpr double BACK_WAIT_SECONDS = 0.5;
    // The policy panel's share of the window's width.
    static constexpr qreal POLICY_WIDTH_SHARE = 0.85;

    explicit RechargeController(QObject *parent = nullptr);

    // Valid because the constructor passes a RechargeMetrics to the base; the two have to change
    // together.
    RechargeMetrics *metrics() const { return static_cast<RechargeMetrics *>(densityScale()); }

    QString current_mode() const { return RechargeRequest::modeName(m_form.mode); }
    // Null until onStart has run with a client, so the page must cope with having no model.
    // packagesChanged tells it when to look again.
    ChoiceModel *packages() { return m_packages.get(); }
    ChoiceModel *databaseSizes() { return &m_databaseSizes; }
    ChoiceModel *networks() { return &m_networks; }
    int packageIndex() const { return m_form.packageIndex; }
    int databaseSizeIndex() const { return m_form.databaseSizeIndex; }
    int networkIndex() const { return m_form.networkIndex; }
    QString chatCountText() const { return m_form.chatCountText; }
    QString transactionId() const { return m_form.transactionId; }
    // Also depends on the sector, which has no signal of its own. onStart sets the sector before
    // its call to _set_mode, whose formChanged covers both.
    bool showDatabaseSizes() const;
    StatusLine *priceLine() { return &m_priceLine; }
    StatusLine *result() { return &m_result; }
    DataRefresh *refresh() { return &m_refresh; }
    RecordListModel *paymentDetails() { return &m_paymentDetails; }
    CopyConfirmations *copies() { return &m_copies; }
    // Follows the button through sending and locking; both send requestChanged after the button
    // has changed.
    QString submitText() const { return m_submit.text(); }
    // True from an accepted press until its answer. The same state decides whether an incoming
    // answer belongs to this screen.
    bool sending() const { return m_submit.loading(); }
    QString sendingText() const;
    static QString packageTabText() { return RechargeScreenTexts::PACKAGE_TAB; }
    static QString balanceTabText() { return RechargeScreenTexts::BALANCE_TAB; }
    static QString chatCountPlaceholder() { return RechargeScreenTexts::CHAT_COUNT_PLACEHOLDER; }
    static QString transactionPlaceholder() { return RechargeScreenTexts::TRANSACTION_PLACEHOLDER; }
    static QString hintText() { return RechargeScreenTexts::HINT; }
    static QString policyButtonText() { return RechargeScreenTexts::POLICY_BUTTON; }
    static QString policyTitle() { return ConsumptionPolicy::TITLE; }
    static QString policyCloseText() { return ConsumptionPolicy::CLOSE_BUTTON; }
    static QString copiedText() { return RechargeScreenTexts::COPIED; }
    bool locked() const { return m_locked; }
    bool policyShown() const { return m_policyShown; }
    // Puts together a new list on each call; the property is constant because the policy's texts
    // don't change while the screen is open.
    QVariantList policySections() const;
    qreal policyWidth() const;

    // The mode tabs: "package" or "balance".
    Q_INVOKABLE void _set_mode(const QString &mode);
    // Takes a row of packages(). A row out of range, the current row or a locked screen leaves the
    // form as it is, so a choice can be changed but not taken back with -1.
    Q_INVOKABLE void _on_package_selected(int index);
    // Takes a row of databaseSizes() under the same rules as a package. The form keeps the row,
    // and the size itself is looked up for the quote.
    Q_INVOKABLE void _on_database_size_selected(int index);
    // Gets the whole text of the field and not just the last key. _set_mode empties it, so a count
    // has to be typed again after a change of tab.
    Q_INVOKABLE void _on_chats_count_changed(const QString &text);
    // Besides storing the row, this swaps the contents of paymentDetails() and drops the copy
    // marks of the network shown before.
    Q_INVOKABLE void _on_network_method_selected(int index);
    // The id survives a change of tab, unlike the chat count.
    Q_INVOKABLE void setTransactionId(const QString &text);
    // Copies the detail's raw value and not the text on its button.
    Q_INVOKABLE void copyPaymentDetail(int row);
    // The page has to ask for a row's copy mark with this key, since copyPaymentDetail files the
    // mark under it.
    Q_INVOKABLE QString detailKey(int row) const;
    // A press is ignored while a request is out or the screen is locked, answered with an error
    // when the form is incomplete, and sent otherwise.
    Q_INVOKABLE void _on_btn_submit_pressed();

    Q_INVOKABLE void showPolicy();
    Q_INVOKABLE void hidePolicy();

    // Closes the policy popup if it is open and returns whether it did, so one back request closes
    // the popup without also leaving the screen.
    bool closeTopLayer() override;
    void leaveOnBack() override;

signals:
    // One signal for the whole form: a change to any field makes the page read all the properties
    // bound to it again, which is cheap because the getters only read m_form.
    void formChanged();
    // Sent from onStart, once the sector's package list exists.
    void packagesChanged();
    // Covers submitText, sending and locked, so emit it only after the button and m_locked have
    // both reached their new state.
    void requestChanged();
    void policyShownChanged();
    // Sent for a new window size and for a new density scale.
    void layoutChanged();

protected:
    void onStart() override;
    // policyWidth is a share of the window's width and would keep its old value without this.
    void onViewResized() override { emit layoutChanged(); }

private:
    // The only copy of what the merchant chose and typed. The quote, the check and the request
    // read it, so they can't disagree.
    RechargeRequest::Form m_form;
    // Held by pointer because its choices depend on the store's sector, which is known only in
    // onStart. The sizes and networks below don't depend on it and are filled in the constructor.
    std::unique_ptr<ChoiceModel> m_packages;
    ChoiceModel m_databaseSizes;
    ChoiceModel m_networks;
    StatusLine m_priceLine;
    // Carries the intro, the progress, the errors and the lockout notice in turn; each new one
    // replaces the last.
    StatusLine m_result;
    DataRefresh m_refresh;
    RecordListModel m_paymentDetails;
    CopyConfirmations m_copies;
    // Its loading state doubles as the mark of a request on its way, so there is no separate flag
    // to keep in step.
    ButtonLoadingState m_submit;
    // Set by _apply_lockout_state alone. It blocks the form's setters and submit, while the tabs,
    // the policy and copying still work.
    bool m_locked = false;
    bool m_policyShown = false;

    bool isNetworks() const;
    // Gathers the cached balance, the product limit and whether the package has expired at the
    // clock's present time, so a quote has to ask again and not keep an old result.
    RechargePricing::MerchantBalance balance() const;
    // Has to follow a change to the mode, package, size, count, balance or lock, since the price
    // line doesn't watch any of them itself.
    void _update_price_line();
    void _on_store_data_loaded(bool success);
    // Finds a lock written by an earlier visit. It needs a client, because the lock is kept in the
    // merchant's folder.
    void _check_lockout_timer();
    // Both ways into the lock end here, an accepted request and a stored lock found at the start,
    // so they leave the screen in the same state.
    void _apply_lockout_state();
    void _on_recharge_requested(bool success, const QString &message);
};
