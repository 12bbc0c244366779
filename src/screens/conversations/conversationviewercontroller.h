#pragma once

#include "conversationbook.h"
#include "conversationpictures.h"
#include "datarefresh.h"
#include "listsearch.h"
#include "recordlistmodel.h"
#include "screencontroller.h"
#include "statusline.h"

#include <QFutureWatcher>
#include <QMarginsF>
#include <functional>
#include <memory>

class HttpChannel;
class QNetworkAccessManager;
class Timer;

// The sizes of the screen: every one is the nearest whole number of its reference size times
// the screen's scale, at least 1.
#define CONVERSATION_VIEWER_METRICS(METRIC)                                                                            \
    METRIC(FONT_BUTTON, Nearest, 14.0, 1)                                                                              \
    METRIC(BORDER, Nearest, 1.0, 1)                                                                                    \
    METRIC(FIELD_CONTENT_MARGIN, Nearest, 12.0, 1)                                                                     \
    METRIC(FONT_TITLE, Nearest, 17.0, 1)                                                                               \
    METRIC(FONT_BODY, Nearest, 14.0, 1)                                                                                \
    METRIC(FONT_SMALL, Nearest, 11.0, 1)                                                                               \
    METRIC(FONT_COUNT, Nearest, 16.0, 1)                                                                               \
    METRIC(MARGIN, Nearest, 12.0, 1)                                                                                   \
    METRIC(SEPARATION, Nearest, 8.0, 1)                                                                                \
    METRIC(CARD_PADDING, Nearest, 14.0, 1)                                                                             \
    METRIC(CORNER_RADIUS, Nearest, 14.0, 1)                                                                            \
    METRIC(BUBBLE_PADDING, Nearest, 10.0, 1)                                                                           \
    METRIC(BUBBLE_MIN_WIDTH, Nearest, 96.0, 1)                                                                         \
    METRIC(NARROW_SCREEN, Nearest, 520.0, 1)                                                                           \
    METRIC(AVATAR_SIZE, Nearest, 42.0, 1)                                                                              \
    METRIC(ICON_BUTTON, Nearest, 40.0, 1)                                                                              \
    METRIC(BUTTON_HEIGHT, Nearest, 42.0, 1)                                                                            \
    METRIC(ATTRACTION_MIN_HEIGHT, Nearest, 64.0, 1)                                                                    \
    METRIC(SWITCH_WIDTH, Nearest, 48.0, 1)                                                                             \
    METRIC(SWITCH_HEIGHT, Nearest, 26.0, 1)                                                                            \
    METRIC(SAFE_SIDE, Nearest, 10.0, 1)                                                                                \
    METRIC(SAFE_TOP, Nearest, 30.0, 1)                                                                                 \
    METRIC(SAFE_BOTTOM, Nearest, 12.0, 1)

class ConversationViewerMetrics : public DensityScale {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by its screen's controller")
    KAVORA_METRICS(CONVERSATION_VIEWER_METRICS)
public:
    ConversationViewerMetrics()
        : DensityScale({ 160.0, 0.8, 2.4, DensityScale::Rounding::Nearest }, rows())
    {
    }
};

// The conversations the AI employee held with the store's customers: the contacts panel (the
// number of customers, the assistant's switch on the platform, the store's attraction message
// and the customers, newest conversation first) and one customer's messages. It speaks to the
// merchant-chat webhook on a channel of its own, one request at a time.
class ConversationViewerController : public ScreenController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ConversationViewerMetrics *metrics READ metrics CONSTANT)
    Q_PROPERTY(StatusLine *contactsStatus READ contactsStatus CONSTANT)
    Q_PROPERTY(StatusLine *messagesStatus READ messagesStatus CONSTANT)
    Q_PROPERTY(StatusLine *attractionStatus READ attractionStatus CONSTANT)
    Q_PROPERTY(RecordListModel *contacts READ contacts CONSTANT)
    Q_PROPERTY(ListSearch *contactSearch READ contactSearch CONSTANT)
    Q_PROPERTY(RecordListModel *messages READ messages CONSTANT)
    Q_PROPERTY(ConversationPictures *pictures READ pictures CONSTANT)
    Q_PROPERTY(QString countLine READ countLine NOTIFY contactsChanged)
    Q_PROPERTY(bool messagesShown READ messagesShown NOTIFY panelChanged)
    Q_PROPERTY(QString openCustomer READ openCustomer NOTIFY panelChanged)
    Q_PROPERTY(QString openCustomerTitle READ openCustomerTitle NOTIFY panelChanged)
    Q_PROPERTY(bool canChatOpenCustomer READ canChatOpenCustomer NOTIFY panelChanged)
    Q_PROPERTY(bool employeeActive READ employeeActive NOTIFY switchChanged)
    Q_PROPERTY(bool switchEnabled READ switchEnabled NOTIFY switchChanged)
    Q_PROPERTY(QString switchStateLine READ switchStateLine NOTIFY switchChanged)
    Q_PROPERTY(QColor switchStateColor READ switchStateColor NOTIFY switchChanged)
    Q_PROPERTY(bool switchKnown READ switchKnown NOTIFY switchChanged)
    Q_PROPERTY(DataRefresh *refresh READ refresh CONSTANT)
    Q_PROPERTY(bool newOnly READ newOnly NOTIFY contactsChanged)
    Q_PROPERTY(bool filtersShown READ filtersShown NOTIFY contactsChanged)
    Q_PROPERTY(QString allChipText READ allChipText NOTIFY contactsChanged)
    Q_PROPERTY(QString newChipText READ newChipText NOTIFY contactsChanged)
    Q_PROPERTY(QString noNewLine READ noNewLine NOTIFY contactsChanged)
    Q_PROPERTY(QString attractionText READ attractionText NOTIFY attractionChanged)
    Q_PROPERTY(bool canSaveAttraction READ canSaveAttraction NOTIFY attractionChanged)
    Q_PROPERTY(QString viewerAddress READ viewerAddress NOTIFY viewerChanged)
    Q_PROPERTY(qreal insetLeft READ insetLeft NOTIFY layoutChanged)
    Q_PROPERTY(qreal insetTop READ insetTop NOTIFY layoutChanged)
    Q_PROPERTY(qreal insetRight READ insetRight NOTIFY layoutChanged)
    Q_PROPERTY(qreal insetBottom READ insetBottom NOTIFY layoutChanged)
    Q_PROPERTY(qreal bubbleTextWidth READ bubbleTextWidth NOTIFY layoutChanged)
    Q_PROPERTY(QSizeF pictureBox READ pictureBox NOTIFY layoutChanged)
public:
    static constexpr int CONTACTS_PAGE_SIZE = 50;
    static constexpr int MESSAGE_RENDER_BATCH_SIZE = 12;
    static constexpr int FRAME_MS = 16;
    static constexpr int STATUS_CLEAR_MS = 2500;
    static constexpr double DASHBOARD_WAIT_SECONDS = 0.5;

    using ChannelFactory = std::function<HttpChannel *(QObject *parent)>;

    explicit ConversationViewerController(QObject *parent = nullptr);
    ~ConversationViewerController() override;

    // Where the webhook's channels come from; by default a network channel of the screen's own.
    void setChannelFactory(ChannelFactory factory) { m_channelFactory = std::move(factory); }

    ConversationViewerMetrics *metrics() const { return static_cast<ConversationViewerMetrics *>(densityScale()); }
    StatusLine *contactsStatus() { return &m_contactsStatus; }
    StatusLine *messagesStatus() { return &m_messagesStatus; }
    StatusLine *attractionStatus() { return &m_attractionStatus; }
    RecordListModel *contacts() { return &m_contacts; }
    ListSearch *contactSearch() { return &m_contactSearch; }
    RecordListModel *messages() { return &m_messages; }
    ConversationPictures *pictures() { return &m_pictures; }
    QString countLine() const;
    bool messagesShown() const { return !m_openCustomer.isEmpty(); }
    QString openCustomer() const { return m_openCustomer; }
    QString openCustomerTitle() const;
    bool canChatOpenCustomer() const { return !openCustomerNumber().isEmpty(); }
    bool employeeActive() const { return m_employeeActive; }
    bool switchEnabled() const { return m_switchEnabled; }
    QString switchStateLine() const;
    QColor switchStateColor() const;
    bool switchKnown() const { return m_switchKnown; }
    DataRefresh *refresh() { return &m_refresh; }
    // The contacts list shows only the customers who wrote since the merchant's last visit.
    bool newOnly() const { return m_newOnly; }
    int newContactCount() const { return m_newContactCount; }
    QString allChipText() const;
    QString newChipText() const;
    // Said when the new-only list is empty while the whole one is not.
    QString noNewLine() const;
    // The merchant's visit before this one; none on a first visit.
    std::optional<qint64> lastVisit() const { return m_lastVisit; }
    bool lastVisitKnown() const { return m_lastVisit.has_value(); }
    // The all / new chips: only once there is a last visit to be new against and customers to filter.
    bool filtersShown() const { return lastVisitKnown() && !m_book.contacts().empty(); }
    QString attractionText() const { return m_attractionText; }
    bool canSaveAttraction() const { return m_canSaveAttraction; }
    QString viewerAddress() const { return m_viewerAddress; }
    // The display's safe area, with a least margin on every side.
    QMarginsF insets() const { return m_insets; }
    qreal insetLeft() const { return m_insets.left(); }
    qreal insetTop() const { return m_insets.top(); }
    qreal insetRight() const { return m_insets.right(); }
    qreal insetBottom() const { return m_insets.bottom(); }
    qreal bubbleTextWidth() const;
    QSizeF pictureBox() const;
    QString pendingAction() const { return m_pendingAction; }
    // Generation of the customer's drawing under way; a batch of an older one draws nothing.
    int renderGeneration() const { return m_renderGeneration; }
    // The last answer's messages are read from their packed form (packMessages).
    bool messagesPacked() const { return m_book.isPacked(); }

    Q_INVOKABLE void _refresh_all();
    Q_INVOKABLE void showMoreContacts() { m_contacts.load_next_batch(); }
    Q_INVOKABLE void setNewOnly(bool newOnly);
    Q_INVOKABLE void _open_customer_messages(const QString &customer_id);
    // The open customer's WhatsApp chat, when their id reads as a number.
    Q_INVOKABLE void openCustomerChat();
    Q_INVOKABLE void flipSwitch();
    Q_INVOKABLE void setAttractionText(const QString &text);
    // While the merchant edits the attraction message an answer does not overwrite it.
    Q_INVOKABLE void setAttractionEditing(bool editing) { m_attractionEditing = editing; }
    Q_INVOKABLE void saveAttraction();
    // A press on a loaded picture opens it over the whole screen; any press closes it.
    Q_INVOKABLE void openPicture(const QString &address);
    Q_INVOKABLE void closePicture();
    // The panel's own back button: the same as the system back request.
    Q_INVOKABLE void goBack();

signals:
    void contactsChanged();
    void panelChanged();
    void switchChanged();
    void attractionChanged();
    void viewerChanged();
    void layoutChanged();
    // The last batch of a customer's messages is drawn: the list shows its end.
    void scrollMessagesToEnd();

protected:
    void onStart() override;
    void onViewResized() override;
    bool closeTopLayer() override;
    void leaveOnBack() override;

private:
    QString openCustomerNumber() const;
    // What a "get_chat" answer gives the viewer: its messages grouped by customer and the contacts
    // list's rows, newest conversation first.
    struct ChatRead {
        QString failure; // set when the answer does not count
        bool employee_active = true;
        QString attraction_message;
        ConversationBook book;
    };
    // One row of the contacts list, made from its customer's summary when its batch is shown.
    struct ContactRow {
        QString customerId;
        QString shownId;
        QString title;
        QString preview;
        QString time;
        bool isNew = false;
        // What a screen reader hears of the row.
        QString readerName;
    };
    static ChatRead readChat(const QByteArray &body);
    // position counts from 1, the newest conversation's.
    static ContactRow contactRowOf(const ConversationBook::ContactSummary &summary,
        int position,
        std::optional<int> offsetMinutes,
        std::optional<qint64> lastVisit);
    static qint64 lastMessageSeconds(const ConversationBook::ContactSummary &summary);

    ConversationViewerMetrics *m() const { return metrics(); }

    StatusLine m_contactsStatus;
    StatusLine m_messagesStatus;
    StatusLine m_attractionStatus;
    RecordListModel m_contacts;
    ListSearch m_contactSearch;
    RecordListModel m_messages;
    ConversationPictures m_pictures;
    DataRefresh m_refresh;
    ConversationBook m_book;
    // A "get_chat" answer being read off the interface's thread; its request stays pending until it lands.
    QFutureWatcher<ChatRead> m_chatRead;
    // The messages of the book shown being packed on the thread pool; a newer answer's book drops it.
    QFutureWatcher<ConversationBook::Packed> m_logPacking;
    ChannelFactory m_channelFactory;
    std::unique_ptr<QNetworkAccessManager> m_network;
    HttpChannel *m_channel = nullptr;
    std::unique_ptr<Timer> m_requestTimer;
    std::unique_ptr<Timer> m_renderTimer;
    std::unique_ptr<Timer> m_backGuardTimer;
    QString m_pendingAction;
    QString m_openCustomer;
    std::optional<int> m_contactCount;
    bool m_employeeActive = false;
    bool m_lastKnownActive = true;
    bool m_switchKnown = false;
    bool m_switchEnabled = true;
    QString m_attractionText;
    QString m_lastSavedAttraction;
    bool m_attractionEditing = false;
    bool m_canSaveAttraction = false;
    QString m_viewerAddress;
    QMarginsF m_insets;
    int m_renderGeneration = 0;
    std::optional<qint64> m_lastVisit;
    int m_newContactCount = 0;
    bool m_newOnly = false;
    // "get_chat" failed before any answer told the assistant's state: it is shown as unknown, not as off.
    bool m_switchLoadFailed = false;
    bool m_backGuard = false;

    void _fetch_conversations();
    bool sendGetChat();
    void recordVisit();
    bool _send(const nlohmann::ordered_json &body, const char *action, bool showLoading);
    void newChannel();
    void _on_request_completed(int result, int status, const QByteArray &body);
    void _on_request_timeout();
    void finishRequest(int status, const QByteArray &body);
    void onSucceeded(const QString &action);
    void onFailed(const QString &action, const QString &failure);
    void onChatRead();
    void packMessages();
    void onMessagesPacked();
    void _rebuild_contacts();
    void _render_customer_messages(const QString &customer_id);
    void drawNextBatch(int generation);
    void showContactsPanel();
    void setSwitch(bool active, bool enabled);
    void updateAttractionSave();
    void computeInsets();
    bool holdBackGuard();
};
