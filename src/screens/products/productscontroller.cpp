/*
 * Runs the products list from its first load to the removal of a deleted card. Records from the
 * cache or a fetch pass through showProducts, which fills the model and the search index or
 * switches to the empty state. A successful delete reaches _on_delete_ended, which marks the card
 * as leaving, and the fade timer then calls removeLeavingCard. An answer arriving in between is
 * parked in m_heldProducts until the delete is settled. Row numbers change with a search, so the
 * product being removed is tracked by its id.
 */
#include "productscontroller.h"

#include "apimanager.h"
#include "assistantentry.h"
#include "labeltext.h"
#include "productcard.h"
#include "productlisttexts.h"
#include "productrow.h"
#include "screenregistry.h"
#include "timer.h"

#include <QLineF>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcProducts, "kavora.screens.products")

namespace {

using Record = RecordListModel::Record;

constexpr double LEAVE_WAIT_SECONDS = 0.5;

using Role = RecordListModel::RoleOf<ProductRow>;

QVariant shown(const QString &text) { return LabelText::forLabel(text); }

} // namespace

// The picture role reads m_isNetworks through the captured this each time it is called, so the
// value set later in onStart applies although the roles are built here.
ProductsController::ProductsController(QObject *parent)
    : ScreenController(new ProductsMetrics, parent)
    , m_products(
          std::vector<Role> {
              { "isCard", [](const ProductRow &row) { return QVariant(row.isCard); } },
              { "title", [](const ProductRow &row) { return shown(row.title); } },
              { "price", [](const ProductRow &row) { return shown(row.price); } },
              { "details", [](const ProductRow &row) { return shown(row.details); } },
              { "imageUrl",
                  [this](const ProductRow &row) { return QVariant(m_isNetworks ? QString() : row.imageUrl); } },
              { "canDelete", [](const ProductRow &row) { return QVariant(row.productId.has_value()); } },
          },
          BATCH_SIZE,
          &ProductRow::of)
    , m_search(&m_products)
{
    // A search shows other rows: the focus and a fading card follow their products, not their places.
    connect(&m_search, &ListSearch::rowsFiltered, this, [this] {
        // The focus is dropped, while the leaving row is looked up again by product id and becomes
        // -1 when the filter hides that product.
        setFocusedRow(-1);
        if (m_leavingProduct)
            setLeavingRow(rowOfProduct(*m_leavingProduct));
    });
    addPart(&m_deleteDialog);
    addPart(&m_refresh);
    m_refresh.setSender([this] {
        api()->fetch_stores_by_sector(api()->user_sector());
        return true;
    });
    connect(&m_deleteDialog, &ProductDeleteDialog::deleteEnded, this, &ProductsController::_on_delete_ended);
    connect(metrics(), &DensityScale::scaleChanged, this, &ProductsController::layoutChanged);
}

ProductsController::~ProductsController() = default;

void ProductsController::onStart()
{
    if (!api())
        return;
    m_status.setTimeSource(clock(), pause());
    if (clock()) {
        m_fadeTimer = std::make_unique<Timer>(clock(), pause());
        connect(m_fadeTimer.get(), &Timer::timeout, this, &ProductsController::removeLeavingCard);
    }
    // Set before any list is shown, because the picture role, deleteText and askAssistant depend
    // on it; both paths below announce it through listChanged.
    m_isNetworks = ProductCard::isNetworksSector(api()->user_sector());
    connect(api(), &ApiManager::stores_fetched, this, &ProductsController::_on_products_fetched);
    connect(api(), &ApiManager::global_data_updated, this, &ProductsController::_on_global_data_updated);

    // A valid cache without products is not taken as the catalogue: it may predate the first product.
    if (api()->is_cache_valid() && !api()->cache_products()->empty()) {
        m_refresh.broughtIn(api()->cache_loaded_at());
        showProducts(true, api()->cache_products());
        return;
    }
    m_loading = true;
    m_status.show(ProductListTexts::loadingLine(), StatusLine::Kind::Info);
    emit listChanged();
    api()->fetch_stores_by_sector(api()->user_sector());
}

void ProductsController::onViewResized() { emit layoutChanged(); }

qreal ProductsController::dialogWidth() const { return metricOrShare(metrics()->DIALOG_WIDTH(), 0.86); }
qreal ProductsController::emptyButtonWidth() const { return metricOrShare(metrics()->EMPTY_BUTTON_WIDTH(), 0.7); }
QString ProductsController::assistantText() { return ProductListTexts::assistantAction(); }
QString ProductsController::deleteText() const
{
    return m_isNetworks ? ProductListTexts::networksDeleteAction() : ProductListTexts::deleteAction();
}
QString ProductsController::emptyIcon() { return ProductListTexts::emptyStateIcon(); }
QString ProductsController::emptyTitle() { return ProductListTexts::emptyStateTitle(); }
QString ProductsController::emptyText() { return ProductListTexts::emptyStateText(); }
QString ProductsController::emptyButtonText() { return ProductListTexts::emptyStateAddButton(); }

// ---- the list ----

// The answer is the cache's: the list shares the cache's records.
void ProductsController::_on_products_fetched(bool success)
{
    const RecordListModel::SharedRecords products = success ? api()->cache_products() : MerchantDataCache::noRecords();
    m_refresh.broughtIn(api()->cache_loaded_at());
    if (m_deleteDialog.waiting() || m_leavingProduct.has_value()) {
        // Only one answer is held: a later one replaces it, so the newest is what appears after
        // the delete.
        m_heldProducts = products;
        return;
    }
    showProducts(success, products);
}

// A failed products request sends no stores_fetched; while loading it ends the loading.
void ProductsController::_on_global_data_updated(bool success)
{
    if (!success)
        m_refresh.settle();
    // Only the first load falls back to the empty state; a failed refresh of a list already shown
    // leaves its cards in place.
    if (!success && m_loading)
        showProducts(false, MerchantDataCache::noRecords());
}

void ProductsController::showProducts(bool success, const RecordListModel::SharedRecords &products_list)
{
    m_loading = false;
    m_status.clear();
    setFocusedRow(-1);
    if (!success || !products_list || products_list->empty()) {
        m_products.reset();
        _show_empty_state_card();
        return;
    }
    m_emptyState = false;
    m_products.setRecords(products_list);
    m_search.index([products_list] {
        SearchIndex index;
        for (std::size_t product = 0; product < products_list->size(); ++product) {
            const ProductRow row = ProductRow::of(products_list->at(product));
            // A record without a card still adds an empty entry, which keeps entries aligned with
            // record positions: with no card at position 1, the product at position 2 stays entry
            // 2.
            index.add(row.isCard ? QStringList { row.title, row.price, row.details } : QStringList());
        }
        return index;
    });
    emit listChanged();
}

void ProductsController::_show_empty_state_card()
{
    m_emptyState = true;
    emit listChanged();
}

void ProductsController::scrolled(qreal position, qreal contentHeight, qreal pageHeight)
{
    // With a content height of 3000 and a page of 800, the next batch is requested from position
    // 2000 on; content shorter than the page qualifies at position 0.
    if (position >= contentHeight - pageHeight - BATCH_AHEAD)
        m_products.load_next_batch();
}

// ---- focus ----

void ProductsController::pressCard(int row, qreal x, qreal y)
{
    m_pressedRow = row;
    m_dragStart = { x, y };
}

void ProductsController::releaseCard(int row, qreal x, qreal y)
{
    // The threshold itself counts as a drag: a move from (100, 100) to (106, 108) measures exactly
    // 10 and is ignored.
    if (row != m_pressedRow || QLineF(m_dragStart, { x, y }).length() >= DRAG_THRESHOLD)
        return;
    m_pressedRow = -1;
    setFocusedRow(row == m_focusedRow ? -1 : row);
}

void ProductsController::pressBackground() { _unfocus_current_card(); }

void ProductsController::_unfocus_current_card() { setFocusedRow(-1); }

void ProductsController::setFocusedRow(int row)
{
    if (row == m_focusedRow)
        return;
    m_focusedRow = row;
    emit focusChanged();
}

// ---- actions ----

void ProductsController::askAssistant(int row)
{
    _unfocus_current_card();
    // The full record is needed here, because the assistant is given assistantProduct, which
    // ProductRow does not keep.
    const std::optional<Record> record = m_products.recordAt(row);
    if (!record || m_isNetworks || !chat())
        return;
    const auto card = ProductCard::fromRecord(*record);
    if (card)
        chat()->open_chat(AssistantEntry::PRODUCT_DATABASE, card->assistantProduct);
}

void ProductsController::askDelete(int row)
{
    _unfocus_current_card();
    const auto *shownRow = m_products.rowAt<ProductRow>(row);
    if (!shownRow || m_leavingProduct.has_value())
        return;
    if (shownRow->productId)
        m_deleteDialog.open(*shownRow->productId);
}

void ProductsController::_on_delete_ended(bool deleted, qint64 productId)
{
    const int row = deleted ? rowOfProduct(productId) : -1;
    // A delete that did not happen, or whose card is not among the shown rows, leaves nothing to
    // fade, so a held answer is shown right away.
    if (row < 0) {
        showHeldProducts();
        return;
    }
    // Until removeLeavingCard resets it, this id makes new answers wait and lets a search find the
    // fading card again.
    m_leavingProduct = productId;
    setLeavingRow(row);
    if (m_fadeTimer)
        m_fadeTimer->start(CARD_FADE_MS);
    else
        removeLeavingCard();
}

// The deleted card is gone: the reloaded catalogue replaces the list, or, when the reload
// brought none, the card alone leaves it.
void ProductsController::removeLeavingCard()
{
    const int row = m_leavingRow;
    m_leavingProduct.reset();
    setLeavingRow(-1);
    if (m_heldProducts) {
        showHeldProducts();
        return;
    }
    if (row < 0)
        return;
    // The focus is a position, so it shifts with the removal: taking out row 2 moves a focus on 5
    // to 4, while a focus on 1 stays.
    if (row == m_focusedRow)
        setFocusedRow(-1);
    else if (m_focusedRow > row)
        setFocusedRow(m_focusedRow - 1);
    m_products.removeRecord(row);
    if (m_products.totalCount() == 0) {
        _show_empty_state_card();
    } else if (m_products.rowCount() == 0) {
        // Records remain but no row is shown, so the next batch is requested here instead of
        // waiting for a scroll.
        m_products.load_next_batch();
    }
}

void ProductsController::setLeavingRow(int row)
{
    if (row == m_leavingRow)
        return;
    m_leavingRow = row;
    emit leavingRowChanged();
}

void ProductsController::showHeldProducts()
{
    if (!m_heldProducts)
        return;
    // Taken out before it is shown, so it cannot be shown twice. An empty held list still leads to
    // the empty state although true is passed, because showProducts checks for that too.
    const RecordListModel::SharedRecords products = std::exchange(m_heldProducts, nullptr);
    showProducts(true, products);
}

// Looks only at rows already built, so a product in a later batch gives -1. A row without an id
// never matches, since an empty optional equals no number.
int ProductsController::rowOfProduct(qint64 productId) const
{
    for (int row = 0; row < m_products.rowCount(); ++row) {
        if (const auto *shownRow = m_products.rowAt<ProductRow>(row); shownRow && shownRow->productId == productId)
            return row;
    }
    return -1;
}

void ProductsController::_on_add_product_action() { leaveTo(ScreenRegistry::ADD_PRODUCT); }

// ---- back ----

bool ProductsController::closeTopLayer()
{
    if (!m_deleteDialog.shown())
        return false;
    // Closing during a wait emits deleteEnded with false, and _on_delete_ended then shows an
    // answer held meanwhile.
    m_deleteDialog.close();
    return true;
}

void ProductsController::leaveOnBack() { leaveTo(ScreenRegistry::DASHBOARD); }

void ProductsController::leaveTo(const char *screen)
{
    if (goTo(screen, LEAVE_WAIT_SECONDS))
        qCInfo(lcProducts) << "leaving the products list for" << screen;
}
