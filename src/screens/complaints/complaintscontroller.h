#pragma once

#include "copyconfirmations.h"
#include "datarefresh.h"
#include "listsearch.h"
#include "recordlistmodel.h"
#include "screencontroller.h"
#include "statusline.h"

#include <QImage>
#include <memory>
#include <optional>

class Timer;

// The sizes of the screen, from the screen's DPI.
#define COMPLAINTS_METRICS(METRIC)                                                                                     \
    METRIC(FONT_BUTTON, Whole, 15.0, 10)                                                                               \
    METRIC(FIELD_CONTENT_MARGIN, Whole, 12.0, 6)                                                                       \
    METRIC(FONT_TITLE, Whole, 18.0, 12)                                                                                \
    METRIC(FONT_SUBTITLE, Whole, 14.0, 10)                                                                             \
    METRIC(FONT_TYPE, Whole, 16.0, 11)                                                                                 \
    METRIC(FONT_BODY, Whole, 15.0, 10)                                                                                 \
    METRIC(FONT_SMALL, Whole, 13.0, 9)                                                                                 \
    METRIC(FONT_EMPTY_ICON, Whole, 48.0, 28)                                                                           \
    METRIC(MARGIN, Whole, 14.0, 8)                                                                                     \
    METRIC(SEPARATION, Whole, 12.0, 6)                                                                                 \
    METRIC(CARD_PADDING, Whole, 14.0, 8)                                                                               \
    METRIC(CARD_SPACING, Whole, 7.0, 4)                                                                                \
    METRIC(CORNER_RADIUS, Whole, 14.0, 8)                                                                              \
    METRIC(COPY_RADIUS, Whole, 8.0, 5)                                                                                 \
    METRIC(ACCENT_WIDTH, Whole, 5.0, 3)                                                                                \
    METRIC(BORDER, Whole, 1.0, 1)                                                                                      \
    METRIC(LOGO_SIZE, Real, 56.0)                                                                                      \
    METRIC(COPY_BUTTON_HEIGHT, Real, 36.0)

class ComplaintsMetrics : public DensityScale {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by its screen's controller")
    KAVORA_METRICS(COMPLAINTS_METRICS)
public:
    ComplaintsMetrics()
        : DensityScale({ 210.0, 0.6, 3.2 }, rows())
    {
    }
};

// The merchant's log of the orders and complaints the AI employee collected, newest first, read from
// the data cache. The list is rebuilt from its first batch on every successful data load, and its
// cards come 15 at a time as the merchant scrolls near the end. Phones and card or device numbers
// are copied with one tap.
class ComplaintsController : public ScreenController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ComplaintsMetrics *metrics READ metrics CONSTANT)
    Q_PROPERTY(RecordListModel *records READ records CONSTANT)
    Q_PROPERTY(CopyConfirmations *copies READ copies CONSTANT)
    Q_PROPERTY(StatusLine *notice READ notice CONSTANT)
    Q_PROPERTY(ListSearch *search READ search CONSTANT)
    // The kind chips, every record first, each with its count among the search's matches.
    Q_PROPERTY(QStringList kindChips READ kindChips NOTIFY kindsChanged)
    Q_PROPERTY(int kindChip READ kindChip NOTIFY kindsChanged)
    Q_PROPERTY(DataRefresh *refresh READ refresh CONSTANT)
    Q_PROPERTY(State state READ state NOTIFY listChanged)
    Q_PROPERTY(QString storeName READ storeName NOTIFY listChanged)
    Q_PROPERTY(QImage logo READ logo NOTIFY listChanged)
    Q_PROPERTY(bool is_ui_building READ is_ui_building NOTIFY buildingChanged)
    Q_PROPERTY(bool is_loading_batch READ is_loading_batch NOTIFY buildingChanged)
    // What a copy button shows while it confirms, by what it copies.
    Q_PROPERTY(QString phoneCopiedText READ phoneCopiedText CONSTANT)
    Q_PROPERTY(QString cardCopiedText READ cardCopiedText CONSTANT)
public:
    // Blank until the first successful load; then the list, or the empty-state card.
    enum class State { Blank, Listing, Empty };
    Q_ENUM(State)

    static constexpr int BATCH_SIZE = 15;
    static constexpr int COPIED_SHOWN_MS = 1500;
    // A batch is built when the list is scrolled to this many unscaled pixels from its end.
    static constexpr qreal LOAD_AHEAD_PX = 150;
    // The guards of a rebuild and of a batch hold for one frame, so a burst of scroll events
    // builds one batch.
    static constexpr int FRAME_MS = 16;
    static constexpr double BACK_WAIT_SECONDS = 0.5;

    explicit ComplaintsController(QObject *parent = nullptr);
    ~ComplaintsController() override;

    ComplaintsMetrics *metrics() const { return static_cast<ComplaintsMetrics *>(densityScale()); }
    RecordListModel *records() { return &m_records; }
    CopyConfirmations *copies() { return &m_copies; }
    // What the merchant is told when a customer's chat cannot be opened.
    StatusLine *notice() { return &m_notice; }
    ListSearch *search() { return &m_search; }
    QStringList kindChips() const;
    int kindChip() const { return m_search.group() + 1; }
    // Shows every record (chip 0), the orders (1) or the complaints (2).
    Q_INVOKABLE void chooseKind(int chip);
    DataRefresh *refresh() { return &m_refresh; }
    // The merchant's visit before this one; none on a first visit.
    std::optional<qint64> lastVisit() const { return m_lastVisit; }
    State state() const { return m_state; }
    QString storeName() const { return m_storeName; }
    QImage logo() const { return m_logo; }
    bool is_ui_building() const { return m_building; }
    bool is_loading_batch() const { return m_loadingBatch; }

    // The list moved: `position` is how far its top is scrolled, `contentHeight` how tall its content
    // is and `pageHeight` how much of it the window shows.
    Q_INVOKABLE void _on_scroll(qreal position, qreal contentHeight, qreal pageHeight);
    Q_INVOKABLE void _load_next_batch();

    // The copy buttons of a shown record, by its row.
    Q_INVOKABLE void copyPhone(int row);
    Q_INVOKABLE void copyCardOrDevice(int row);
    // The customer's WhatsApp chat, for a record whose phone reads as a number.
    Q_INVOKABLE void openCustomerChat(int row);
    // The keys of a row's copy buttons among the confirmations.
    Q_INVOKABLE QString phoneKey(int row) const;
    Q_INVOKABLE QString cardKey(int row) const;
    QString phoneCopiedText() const { return QStringLiteral(" ✓ تم نسخ الرقم! "); }
    QString cardCopiedText() const { return QStringLiteral(" ✓ تم النسخ! "); }

    void leaveOnBack() override;

signals:
    void listChanged();
    void buildingChanged();
    void kindsChanged();

protected:
    void onStart() override;

private:
    // The search's groups: a record is an order or a complaint.
    enum Kind { Order, Complaint, KindCount };

    RecordListModel m_records;
    CopyConfirmations m_copies;
    StatusLine m_notice;
    ListSearch m_search;
    DataRefresh m_refresh;
    std::optional<qint64> m_lastVisit;
    std::unique_ptr<Timer> m_buildingTimer;
    std::unique_ptr<Timer> m_batchTimer;
    State m_state = State::Blank;
    QString m_storeName;
    QImage m_logo;
    bool m_building = false;
    bool m_loadingBatch = false;

    void _on_cache_updated(bool success);
    void recordVisit();
    void _build_premium_header_card();
    void indexForSearch(const std::vector<std::size_t> &items);
    void setBuilding(bool building);
    void setLoadingBatch(bool loading);
};
