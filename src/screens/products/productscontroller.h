#pragma once

#include "datarefresh.h"
#include "listsearch.h"
#include "productdeletedialog.h"
#include "recordlistmodel.h"
#include "screencontroller.h"
#include "statusline.h"

#include <QPointF>
#include <memory>
#include <optional>

class Timer;

// The sizes of the screen, from the screen's DPI.
#define PRODUCTS_METRICS(METRIC)                                                                                       \
    METRIC(FIELD_CONTENT_MARGIN, Whole, 12.0, 6)                                                                       \
    METRIC(FONT_TITLE, Whole, 16.0, 11)                                                                                \
    METRIC(FONT_PRICE, Whole, 15.0, 10)                                                                                \
    METRIC(FONT_DETAILS, Whole, 12.0, 9)                                                                               \
    METRIC(FONT_BUTTON, Whole, 13.0, 9)                                                                                \
    METRIC(FONT_STATUS, Whole, 14.0, 9)                                                                                \
    METRIC(FONT_DIALOG_TITLE, Whole, 19.0, 12)                                                                         \
    METRIC(FONT_BODY, Whole, 15.0, 10)                                                                                 \
    METRIC(FONT_EMPTY_ICON, Whole, 52.0, 28)                                                                           \
    METRIC(FONT_EMPTY_TITLE, Whole, 19.0, 12)                                                                          \
    METRIC(MARGIN, Whole, 14.0, 8)                                                                                     \
    METRIC(SEPARATION, Whole, 12.0, 6)                                                                                 \
    METRIC(CARD_PADDING, Whole, 12.0, 6)                                                                               \
    METRIC(CARD_SPACING, Whole, 6.0, 3)                                                                                \
    METRIC(CORNER_RADIUS, Whole, 10.0, 5)                                                                              \
    METRIC(CORNER_RADIUS_LG, Whole, 16.0, 8)                                                                           \
    METRIC(DIALOG_MARGIN, Whole, 24.0, 10)                                                                             \
    METRIC(SHADOW_MD, Whole, 7.0, 2)                                                                                   \
    METRIC(SHADOW_LG, Whole, 15.0, 5)                                                                                  \
    METRIC(BORDER, Whole, 1.0, 1)                                                                                      \
    METRIC(IMAGE_BOX, Real, 68.0)                                                                                      \
    METRIC(ACTION_HEIGHT, Real, 36.0)                                                                                  \
    METRIC(BUTTON_HEIGHT, Real, 46.0)                                                                                  \
    METRIC(DIALOG_WIDTH, Real, 420.0)                                                                                  \
    METRIC(EMPTY_BUTTON_WIDTH, Real, 200.0)

class ProductsMetrics : public DensityScale {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by its screen's controller")
    KAVORA_METRICS(PRODUCTS_METRICS)
public:
    ProductsMetrics()
        : DensityScale({ 210.0, 0.6, 3.2 }, rows())
    {
    }
};

// The merchant's product catalogue as a list of cards: shown from the data cache or fetched,
// built 20 cards at a time as the merchant scrolls, each with its picture, the assistant action
// and the delete behind a confirmation; an empty catalogue shows one card that leads to the
// add form.
class ProductsController : public ScreenController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ProductsMetrics *metrics READ metrics CONSTANT)
    Q_PROPERTY(StatusLine *status READ status CONSTANT)
    Q_PROPERTY(RecordListModel *products READ products CONSTANT)
    Q_PROPERTY(ListSearch *search READ search CONSTANT)
    Q_PROPERTY(ProductDeleteDialog *deleteDialog READ deleteDialog CONSTANT)
    Q_PROPERTY(DataRefresh *refresh READ refresh CONSTANT)
    Q_PROPERTY(bool loading READ loading NOTIFY listChanged)
    Q_PROPERTY(bool emptyState READ emptyState NOTIFY listChanged)
    Q_PROPERTY(bool isNetworks READ isNetworks NOTIFY listChanged)
    Q_PROPERTY(int focusedRow READ focusedRow NOTIFY focusChanged)
    // The card that fades out after its delete, -1 when none does.
    Q_PROPERTY(int leavingRow READ leavingRow NOTIFY leavingRowChanged)
    Q_PROPERTY(qreal dialogWidth READ dialogWidth NOTIFY layoutChanged)
    Q_PROPERTY(qreal emptyButtonWidth READ emptyButtonWidth NOTIFY layoutChanged)
    Q_PROPERTY(QString assistantText READ assistantText CONSTANT)
    Q_PROPERTY(QString deleteText READ deleteText NOTIFY listChanged)
    Q_PROPERTY(QString emptyIcon READ emptyIcon CONSTANT)
    Q_PROPERTY(QString emptyTitle READ emptyTitle CONSTANT)
    Q_PROPERTY(QString emptyText READ emptyText CONSTANT)
    Q_PROPERTY(QString emptyButtonText READ emptyButtonText CONSTANT)
public:
    static constexpr int BATCH_SIZE = 20;
    // Largest movement between press and release, in unscaled pixels, that is still a tap.
    static constexpr qreal DRAG_THRESHOLD = 10.0;
    // How near the end of the list, in unscaled pixels, the next batch is built.
    static constexpr qreal BATCH_AHEAD = 200.0;
    static constexpr int CARD_FADE_MS = 200;

    explicit ProductsController(QObject *parent = nullptr);
    ~ProductsController() override;

    ProductsMetrics *metrics() const { return static_cast<ProductsMetrics *>(densityScale()); }
    StatusLine *status() { return &m_status; }
    RecordListModel *products() { return &m_products; }
    ListSearch *search() { return &m_search; }
    ProductDeleteDialog *deleteDialog() { return &m_deleteDialog; }
    DataRefresh *refresh() { return &m_refresh; }

    bool loading() const { return m_loading; }
    bool emptyState() const { return m_emptyState; }
    bool isNetworks() const { return m_isNetworks; }
    int focusedRow() const { return m_focusedRow; }
    int leavingRow() const { return m_leavingRow; }
    qreal dialogWidth() const;
    qreal emptyButtonWidth() const;
    static QString assistantText();
    QString deleteText() const;
    static QString emptyIcon();
    static QString emptyTitle();
    static QString emptyText();
    static QString emptyButtonText();

    // The list moved: near its end the next batch is built.
    Q_INVOKABLE void scrolled(qreal position, qreal contentHeight, qreal pageHeight);

    // A press and its release on a card, in window pixels: a tap focuses or unfocuses it.
    Q_INVOKABLE void pressCard(int row, qreal x, qreal y);
    Q_INVOKABLE void releaseCard(int row, qreal x, qreal y);
    Q_INVOKABLE void pressBackground();

    Q_INVOKABLE void askAssistant(int row);
    Q_INVOKABLE void askDelete(int row);
    Q_INVOKABLE void _on_add_product_action();

    bool closeTopLayer() override;
    void leaveOnBack() override;

signals:
    void listChanged();
    void focusChanged();
    void leavingRowChanged();
    void layoutChanged();

protected:
    void onStart() override;
    void onViewResized() override;

private:
    StatusLine m_status;
    RecordListModel m_products;
    ListSearch m_search;
    ProductDeleteDialog m_deleteDialog;
    DataRefresh m_refresh;
    std::unique_ptr<Timer> m_fadeTimer;
    // A products answer that came while a delete was out or its card was fading: shown once
    // the card is gone, so the fade never lands on a card of the rebuilt list.
    RecordListModel::SharedRecords m_heldProducts;
    QPointF m_dragStart;
    int m_pressedRow = -1;
    int m_focusedRow = -1;
    int m_leavingRow = -1;
    std::optional<qint64> m_leavingProduct;
    bool m_loading = false;
    bool m_emptyState = false;
    bool m_isNetworks = false;

    void _on_products_fetched(bool success);
    void _on_global_data_updated(bool success);
    void showProducts(bool success, const RecordListModel::SharedRecords &products_list);
    void _show_empty_state_card();
    void _unfocus_current_card();
    void setFocusedRow(int row);
    void _on_delete_ended(bool deleted, qint64 productId);
    void removeLeavingCard();
    void setLeavingRow(int row);
    void showHeldProducts();
    int rowOfProduct(qint64 productId) const;
    void leaveTo(const char *screen);
};
