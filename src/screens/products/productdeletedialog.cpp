#include "productdeletedialog.h"

#include "apimanager.h"
#include "labeltext.h"
#include "timer.h"

#include <QTimer>

namespace {

const QString DELETE_ACTION = QStringLiteral("product-delete");

} // namespace

ProductDeleteDialog::ProductDeleteDialog(QObject *parent)
    : ScreenPart(parent)
    , m_texts(ProductListTexts::deleteDialog(State::Confirming, false))
{
}

ProductDeleteDialog::~ProductDeleteDialog() = default;

// The body names the service in Latin letters inside an Arabic line.
QString ProductDeleteDialog::title() const { return LabelText::forLabel(m_texts.title); }
QString ProductDeleteDialog::body() const { return LabelText::forLabel(m_texts.body); }

void ProductDeleteDialog::onAttached()
{
    connect(api(), &ApiManager::product_action_finished, this, &ProductDeleteDialog::_on_product_action_finished);
    connect(api(), &ApiManager::global_data_updated, this, &ProductDeleteDialog::_on_global_data_updated);
    if (clock()) {
        m_waitLimit = std::make_unique<Timer>(clock(), pause());
        connect(m_waitLimit.get(), &Timer::timeout, this, &ProductDeleteDialog::failWaiting);
    }
}

void ProductDeleteDialog::open(qint64 productId)
{
    if (m_shown || !isAttached())
        return;
    m_productId = productId;
    m_hasFailed = false;
    setClosesAtOnce(false);
    m_shown = true;
    setState(State::Confirming);
}

void ProductDeleteDialog::confirm()
{
    if (!m_shown || waiting())
        return;
    ++m_attempt;
    setState(State::Deleting);
    if (m_waitLimit)
        m_waitLimit->start(waitLimitMs());
    api()->delete_product(m_productId);
}

void ProductDeleteDialog::close()
{
    if (!m_shown)
        return;
    const bool wasWaiting = waiting();
    if (m_waitLimit)
        m_waitLimit->stop();
    m_shown = false;
    setState(State::Confirming);
    if (wasWaiting)
        emit deleteEnded(false, m_productId);
}

void ProductDeleteDialog::setClosesAtOnce(bool closesAtOnce)
{
    if (m_closesAtOnce == closesAtOnce)
        return;
    m_closesAtOnce = closesAtOnce;
    emit closesAtOnceChanged();
}

void ProductDeleteDialog::setState(State state)
{
    m_state = state;
    m_texts = ProductListTexts::deleteDialog(state, m_hasFailed);
    emit changed();
}

void ProductDeleteDialog::_on_product_action_finished(bool success, const QString &action_type)
{
    if (!waiting())
        return;
    if (m_waitLimit)
        m_waitLimit->stop();
    if (!success || action_type != DELETE_ACTION) {
        failWaiting();
        return;
    }
    setClosesAtOnce(true);
    m_shown = false;
    setState(State::Confirming);
    emit deleteEnded(true, m_productId);
}

// A failed request is reported to every screen as global_data_updated; when the delete's own
// outcome does not follow in the same turn, the delete ended without an answer. (A successful
// delete whose reload failed reports its success right after that report.)
void ProductDeleteDialog::_on_global_data_updated(bool success)
{
    if (success || !waiting())
        return;
    const int attempt = m_attempt;
    QTimer::singleShot(0, this, [this, attempt] {
        if (waiting() && attempt == m_attempt)
            failWaiting();
    });
}

void ProductDeleteDialog::failWaiting()
{
    if (!waiting())
        return;
    if (m_waitLimit)
        m_waitLimit->stop();
    m_hasFailed = true;
    setState(State::Failed);
    emit deleteEnded(false, m_productId);
}

// The delete and the reload that follows it each have the main webhook's time limit.
int ProductDeleteDialog::waitLimitMs() const
{
    constexpr int MARGIN_MS = 5000;
    return 2 * api()->settings().MAIN_WEBHOOK_TIMEOUT_SECONDS * 1000 + MARGIN_MS;
}
