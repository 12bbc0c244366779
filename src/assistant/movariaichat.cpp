/*
 * Runs the assistant's conversation: one request at a time, the merchant's limits, the history,
 * the suggestion chips and the overlay's open and closed states. send_message checks the limits,
 * counts the message and posts it; the outcome comes back through the response handler or the
 * timeout, and both end in finishRequest. m_sending and m_channel together tell whether an outcome
 * still belongs to the current request. A failed request gives its message back to the count.
 * Bubbles added during the conversation go through add_chat_bubble, which can also save them.
 */
#include "movariaichat.h"

#include "addressopening.h"
#include "apimanager.h"
#include "appservices.h"
#include "assistantanswer.h"
#include "assistantlogging.h"
#include "assistantmetrics.h"
#include "assistantreplies.h"
#include "assistantrequest.h"
#include "chatcontext.h"
#include "failuremessages.h"
#include "httpchannel.h"
#include "jsonread.h"
#include "mediarules.h"
#include "messagelistmodel.h"
#include "pauseflag.h"
#include "platform.h"
#include "scenetransition.h"
#include "screenregistry.h"
#include "timer.h"
#include "usagelimits.h"

#include <QFutureWatcher>
#include <QJSEngine>
#include <QPromise>
#include <QThreadPool>

using Json = nlohmann::ordered_json;

namespace {

const QString ONLINE_STATUS = QStringLiteral("متصل الآن");
const QString TYPING_STATUS = QStringLiteral("جاري الكتابة...");
const QString SHOW_CHIPS = QStringLiteral("إظهار");
const QString HIDE_CHIPS = QStringLiteral("إخفاء");
const QString SHOW_CHIPS_TIP = QStringLiteral("إظهار الاقتراحات السريعة");
const QString HIDE_CHIPS_TIP = QStringLiteral("إخفاء الاقتراحات السريعة");

// The reader asks the api at each call, so the limits see the cached values of that moment. It
// holds a plain pointer, so the api must outlive it; without an api the reader is empty.
UsageLimits::AccountReader accountOf(ApiManager *api)
{
    if (!api)
        return {};
    return [api] { return UsageLimits::Account { api->cache_package_expiry(), api->cache_remaining_chats() }; };
}

std::optional<DataFolder> merchantFolderOf(const ApiManager *api) { return api ? api->merchantFolder() : std::nullopt; }

// An empty map stands for no preview, which is how callers clear it by passing an empty object.
QVariantMap productPreviewOf(const Json &product)
{
    if (!product.is_object() || product.empty())
        return {};
    const QString picture = JsonRead::text(product, "image_url", {}).trimmed();
    return { { "product_name", JsonRead::text(product, "product_name", QStringLiteral("منتج غير مسمى")) },
        { "price", JsonRead::text(product, "price", {}) },
        { "image_url", MediaRules::isWebAddress(picture) ? picture : QString() } };
}

} // namespace

// The services are moved into m_services first, so the later initialisers read the member, not the
// parameter. This needs m_services to be declared before the members that use it.
MovariAiChat::MovariAiChat(Services services, QObject *parent)
    : AssistantEntry(parent)
    , m_services(std::move(services))
    , m_merchantPhone(m_services.api ? m_services.api->user_phone() : QString())
    , m_history(merchantFolderOf(m_services.api))
    , m_limits(new UsageLimits(m_services.clock, merchantFolderOf(m_services.api), accountOf(m_services.api), this))
    , m_messages(new MessageListModel(this))
    , m_metrics(new AssistantMetrics)
    , m_timeout(new Timer(m_services.clock, nullptr, this))
{
    // The metrics are created without a parent, so ownership is taken here.
    m_metrics->setParent(this);
    connect(m_metrics, &DensityScale::scaleChanged, this, &AssistantEntry::launcherChanged);
    view_resized();
    m_timeout->setSingleShot(true);
    m_timeout->setInterval(WEBHOOK_TIMEOUT_SECONDS * 1000);
    connect(m_timeout, &Timer::timeout, this, &MovariAiChat::_on_webhook_timeout);
    connect(m_limits, &UsageLimits::stateChanged, this, &MovariAiChat::inputChanged);
    connect(m_limits, &UsageLimits::chat_locked, this, &MovariAiChat::shake_requested);
    if (m_services.platform)
        connect(m_services.platform, &Platform::keyboardHeightChanged, this, &MovariAiChat::keyboardChanged);
    // keyboard_height() depends on m_open, so opening and closing must announce it too.
    connect(this, &AssistantEntry::openChanged, this, &MovariAiChat::keyboardChanged);
    if (m_services.transition)
        connect(m_services.transition, &SceneTransition::sceneReplaced, this, &MovariAiChat::onSceneReplaced);
    if (m_services.api)
        connect(m_services.api, &ApiManager::sessionChanged, this, &MovariAiChat::followMerchant);
    drawHistory();
}

// Goes to the model directly rather than through add_chat_bubble: the records are already in the
// history and must not be appended again, nor animated or announced as new messages.
void MovariAiChat::drawHistory()
{
    m_history.load();
    for (const ChatRecord &record : m_history.records())
        m_messages->append(record.data, record.is_user, false);
}

// Another merchant signed in, or the merchant signed out: the answer still out was asked for by the
// one who left, so it is dropped unread and written nowhere, and its message given back to their count
// as an unanswered one. Then the next merchant's conversation and count are read, or none.
void MovariAiChat::followMerchant()
{
    const QString phone = m_services.api->user_phone();
    // A session change that keeps the same phone leaves the conversation and any running request
    // alone.
    if (phone == m_merchantPhone)
        return;
    // This must come before setFolder, so that the message is given back while the limits still
    // point at the leaving merchant's folder.
    if (m_sending) {
        qCInfo(lcAssistant) << "the merchant signed out before the assistant answered; the answer is dropped";
        finishRequest();
        m_limits->give_back_message();
    }
    m_merchantPhone = phone;
    m_lastSentText.clear();
    set_input_text({});
    const std::optional<DataFolder> folder = m_services.api->merchantFolder();
    m_limits->setFolder(folder);
    m_history = ChatHistory(folder);
    m_messages->clear();
    drawHistory();
}

MovariAiChat::~MovariAiChat() = default;

QString MovariAiChat::status_text() const { return m_sending ? TYPING_STATUS : ONLINE_STATUS; }

QString MovariAiChat::chips_toggle_text() const { return m_chipsCollapsed ? SHOW_CHIPS : HIDE_CHIPS; }

QString MovariAiChat::chips_toggle_tip() const { return m_chipsCollapsed ? SHOW_CHIPS_TIP : HIDE_CHIPS_TIP; }

void MovariAiChat::set_input_text(const QString &text)
{
    if (text == m_input)
        return;
    m_input = text;
    emit inputChanged();
}

// Depends on the sending state, the lock and the typed text, so a change to one of them has to
// emit inputChanged. Text made only of spaces does not enable sending.
bool MovariAiChat::send_enabled() const
{
    return !m_sending && !m_limits->is_chat_locked() && !m_input.trimmed().isEmpty();
}

bool MovariAiChat::input_read_only() const { return m_limits->is_chat_locked(); }

int MovariAiChat::launcher_context() const
{
    const QString scene = m_services.transition ? m_services.transition->currentScene() : QString();
    if (scene == QLatin1String(ScreenRegistry::DASHBOARD))
        return MAIN_DASHBOARD;
    if (scene == QLatin1String(ScreenRegistry::RECHARGE))
        return RECHARGE_BALANCE;
    return NO_LAUNCHER;
}

// The button stands one margin above the window's bottom; the page's last line ends one margin above the button.
qreal MovariAiChat::launcher_room() const
{
    // A button of 56 with a margin of 16 takes 56 + 2 × 16 = 88; a screen without a button needs
    // no room.
    return launcher_context() == NO_LAUNCHER ? 0 : m_metrics->LAUNCHER_SIZE() + 2 * m_metrics->LAUNCHER_MARGIN();
}

// The badge lives with its screen's button: a new screen starts without it.
void MovariAiChat::onSceneReplaced()
{
    m_badge = false;
    emit launcherChanged();
}

// Can be called while the chat is already open, or while it is closing. The context is set first
// because the welcome bubble is saved with it, and extra data that is not an object is replaced by
// an empty one.
void MovariAiChat::open_chat(Context context, const Json &extra)
{
    m_context = context;
    m_extraData = extra.is_object() ? extra : Json::object();
    emit contextChanged();
    emit toast_cancelled();
    m_chipsHiddenByMerchant = false;
    m_chipsCollapsed = false;
    setChips({});
    update_product_reply_preview(Json::object());
    // The welcome is saved like any message, so it comes only when the history is empty, and it
    // appears without the typing reveal.
    if (m_history.isEmpty())
        add_chat_bubble(AssistantReplies::welcome(), false, true, false);
    validateLimits();
    const bool isFirst = m_services.api && m_services.api->is_first();
    setChips(ChatContext::chips(context, isFirst));
    if (context == PRODUCT_DATABASE)
        update_product_reply_preview(m_extraData);
    // A chat that is closing counts as not shown, so reopening it in the middle of the animation
    // still emits openChanged.
    const bool wasShown = m_open && !m_closing;
    m_open = true;
    m_closing = false;
    // Outdates a pending close: if close_chat took generation 4, this makes it 5, and the timer
    // that remembers 4 returns without closing.
    ++m_closeGeneration;
    setPaused(true);
    if (!wasShown)
        emit openChanged();
}

// Closing has two stages. m_closing is set at once, while m_open stays true until the animation
// time has passed; openChanged is emitted at both. A second call in between does nothing.
void MovariAiChat::close_chat()
{
    if (!m_open || m_closing)
        return;
    m_closing = true;
    emit openChanged();
    const int generation = ++m_closeGeneration;
    Timer::singleShot(m_services.clock, nullptr, CLOSE_ANIMATION_MS, this, [this, generation] {
        if (generation != m_closeGeneration)
            return;
        m_open = false;
        m_closing = false;
        // The inner layers are dropped only now, so they stay in place while the overlay animates
        // away.
        m_aboutOpen = false;
        m_viewedImage = {};
        emit layersChanged();
        emit openChanged();
        setPaused(false);
    });
}

// Closes one layer per call, topmost first: the picture viewer, then the about page, then the chat
// itself.
void MovariAiChat::closeOverlay()
{
    if (image_viewer_open())
        close_image_viewer();
    else if (m_aboutOpen)
        close_about();
    else
        close_chat();
}

void MovariAiChat::setPaused(bool paused) const
{
    if (m_services.pause)
        m_services.pause->setPaused(paused);
}

// Emits inputChanged whatever the result, because the check may have changed the lock that
// send_enabled and input_read_only read.
bool MovariAiChat::validateLimits()
{
    const bool allowed = m_limits->validate_and_update_limits();
    emit inputChanged();
    return allowed;
}

// Replaces whatever was typed. If send_message refuses, the quick text stays in the input.
void MovariAiChat::send_quick_message(const QString &text)
{
    set_input_text(text);
    send_message();
}

void MovariAiChat::press_chip(const QString &text)
{
    // Collapses the chips without marking them as hidden by the merchant, so suggestions in the
    // answer can expand them again; toggle_chips does set that mark.
    m_chipsCollapsed = true;
    emit chipsChanged();
    if (m_services.platform)
        m_services.platform->vibrate(CHIP_VIBRATION_MS);
    send_quick_message(text);
}

// Each refusal comes before the input is cleared and the message counted, so a refused text stays
// typed and costs nothing.
void MovariAiChat::send_message()
{
    if (m_limits->is_chat_locked() || m_sending)
        return;
    // The lock tested above may be out of date, so the limits are brought up to date before they
    // decide.
    if (!validateLimits())
        return;
    const QString text = m_input.trimmed();
    if (text.isEmpty())
        return;
    if (ChatContext::lacksProductDetails(m_context, m_extraData)) {
        show_toast(ChatContext::MISSING_PRODUCT_DETAILS_TOAST);
        return;
    }
    emit toast_cancelled();
    m_lastSentText = text;
    set_input_text({});
    // Counted before the request leaves; failRequest gives it back. The limits are checked again
    // below so that the input reflects the new count.
    m_limits->count_message();
    add_chat_bubble(Json { { "type", "text" }, { "text", JsonRead::toStdString(text) } }, true);
    validateLimits();
    // Must precede post, whose outcome handlers ignore anything that arrives while m_sending is
    // false.
    setSending(true);
    post(text);
}

void MovariAiChat::post(const QString &text)
{
    HttpChannel *channel = m_services.newChannel ? m_services.newChannel() : nullptr;
    // Started before the checks; the failing paths stop it again through finishRequest.
    m_timeout->start();
    if (!channel || !m_services.api) {
        qCWarning(lcAssistant) << "no channel to the assistant";
        failRequest(AssistantReplies::connectionFailure(m_lastSentText));
        return;
    }
    channel->setParent(this);
    m_channel = channel;
    // The channel is captured so that the handler can compare it with m_channel and ignore one
    // that is no longer current.
    connect(channel,
        &HttpChannel::completed,
        this,
        [this, channel](int result, int status, const HttpChannel::Headers &, const QByteArray &body) {
            _on_webhook_response(channel, result, status, body);
        });
    const Json body = AssistantRequest::fromMerchant(*m_services.api, text, m_context, m_extraData).body();
    if (!channel->post(m_services.webhook, QByteArrayLiteral("application/json"), JsonRead::dump(body))) {
        qCWarning(lcAssistant) << "the assistant request could not be started";
        failRequest(AssistantReplies::connectionFailure(m_lastSentText));
    }
}

// The common end of a request, whether answered, failed or dropped. The channel is disconnected
// before its deferred deletion, so a late completion cannot reach this object, and clearing
// m_channel makes readings still on a worker fail their comparison.
void MovariAiChat::finishRequest()
{
    m_timeout->stop();
    if (m_channel) {
        m_channel->disconnect(this);
        m_channel->deleteLater();
    }
    m_channel.clear();
    setSending(false);
}

// Ends the request, then returns the message to the count, then checks the limits again, so a lock
// caused by this message can be lifted before the reply appears.
void MovariAiChat::failRequest(const Json &reply)
{
    finishRequest();
    m_limits->give_back_message();
    validateLimits();
    add_chat_bubble(reply, false);
}

void MovariAiChat::_on_webhook_response(HttpChannel *channel, int result, int status, const QByteArray &body)
{
    if (!m_sending || channel != m_channel)
        return;
    // Both must hold: the transfer succeeded and the server answered 200. A 204, for instance, is
    // shown as a connection failure.
    if (result != FailureMessages::Success || status != 200) {
        qCInfo(lcAssistant) << "the assistant answered with outcome" << result << "status" << status;
        failRequest(AssistantReplies::connectionFailure(m_lastSentText));
        return;
    }
    if (body.size() <= READ_IN_PLACE_BYTES) {
        finishRequest();
        showAnswer(AssistantAnswer::fromBody(body));
        return;
    }
    // Reading a long answer would hold the interface for many frames: it is read on a worker while
    // the merchant still sees the typing dots, and shown once read.
    m_timeout->stop();
    // m_sending and m_channel are left as they are during the reading, so no second message can be
    // sent and followMerchant can still drop the answer.
    auto *reading = new QFutureWatcher<AssistantAnswer>(this);
    // Connected before setFuture, so that a quick finish is not missed.
    connect(reading, &QFutureWatcherBase::finished, this, [this, reading, channel = QPointer<HttpChannel>(channel)] {
        reading->deleteLater();
        // The request may have been dropped during the reading, and another begun; then m_sending
        // is true again but the channel differs, and the result is discarded.
        if (!m_sending || channel != m_channel)
            return;
        finishRequest();
        showAnswer(reading->result());
    });
    // QPromise cannot be copied, so a shared pointer lets the worker's lambda hold it and keeps it
    // alive until the reading is finished.
    auto promise = std::make_shared<QPromise<AssistantAnswer>>();
    reading->setFuture(promise->future());
    QThreadPool::globalInstance()->start([promise, body] {
        promise->start();
        promise->addResult(AssistantAnswer::fromBody(body));
        promise->finish();
    });
}

// An answer without suggestions leaves the present chips, while an empty list of suggestions
// clears them. The badge is set only when the chat is fully closed and the current screen has a
// launcher button.
void MovariAiChat::showAnswer(const AssistantAnswer &answer)
{
    for (const Json &message : answer.messages)
        add_chat_bubble(message, false);
    if (answer.suggestions)
        apply_server_suggestions(*answer.suggestions);
    if (!m_open) {
        emit ai_reply_received();
        if (launcher_context() != NO_LAUNCHER) {
            m_badge = true;
            emit launcherChanged();
        }
    }
}

void MovariAiChat::_on_webhook_timeout()
{
    if (!m_sending)
        return;
    qCInfo(lcAssistant) << "the assistant did not answer in time";
    // finishRequest disconnects the channel, so an answer arriving after this reply is not shown.
    failRequest(AssistantReplies::timeout(m_lastSentText));
}

// Does nothing when the state is unchanged, so the signals mark real changes only. The status text
// and send_enabled both follow this flag.
void MovariAiChat::setSending(bool sending)
{
    if (sending == m_sending)
        return;
    m_sending = sending;
    emit sendingChanged();
    emit inputChanged();
}

// A saved bubble records the context current at this moment, so an answer is filed under the
// context in force when it arrives, not when it was asked for.
void MovariAiChat::add_chat_bubble(const Json &data, bool isUser, bool persist, bool animate)
{
    if (persist)
        m_history.append({ data, isUser, int(m_context) });
    m_messages->append(data, isUser, animate);
    emit message_added(isUser);
}

void MovariAiChat::apply_server_suggestions(const QStringList &suggestions)
{
    setChips(suggestions);
    // Chips the merchant collapsed with toggle_chips stay collapsed when new suggestions come,
    // until they toggle them back or open_chat resets the mark.
    if (!suggestions.isEmpty() && !m_chipsHiddenByMerchant) {
        m_chipsCollapsed = false;
        emit chipsChanged();
    }
}

void MovariAiChat::setChips(const QStringList &chips)
{
    m_chips = chips;
    emit chipsChanged();
}

void MovariAiChat::toggle_chips()
{
    m_chipsCollapsed = !m_chipsCollapsed;
    m_chipsHiddenByMerchant = m_chipsCollapsed;
    emit chipsChanged();
}

// Clears the product data along with the context, so the next message is sent without them. The
// bubbles and the typed text stay.
void MovariAiChat::leave_product_conversation()
{
    m_extraData = Json::object();
    m_context = MAIN_DASHBOARD;
    emit contextChanged();
    update_product_reply_preview(Json::object());
    m_chipsCollapsed = true;
    setChips({});
}

void MovariAiChat::update_product_reply_preview(const Json &product)
{
    m_productPreview = productPreviewOf(product);
    emit productPreviewChanged();
}

// Empties both the saved history and the shown rows; the usage count and a running request are
// left as they are.
void MovariAiChat::clear_chat_history()
{
    m_history.clear();
    m_messages->clear();
}

void MovariAiChat::open_about()
{
    m_aboutOpen = true;
    emit layersChanged();
}

void MovariAiChat::close_about()
{
    m_aboutOpen = false;
    emit layersChanged();
}

void MovariAiChat::show_image_viewer(const QImage &image)
{
    m_viewedImage = image;
    emit layersChanged();
}

void MovariAiChat::close_image_viewer()
{
    m_viewedImage = {};
    emit layersChanged();
}

void MovariAiChat::show_toast(const QString &message) { emit toast_requested(message); }

// Vibrates only when there was text to copy and a platform to copy it with.
void MovariAiChat::copy_text(const QString &text) const
{
    if (!m_services.platform || text.isEmpty())
        return;
    m_services.platform->copyToClipboard(text);
    m_services.platform->vibrate(COPY_VIBRATION_MS);
}

void MovariAiChat::long_press_feedback() const
{
    if (m_services.platform)
        m_services.platform->vibrate(LONG_PRESS_VIBRATION_MS);
}

// Returns false without a message for an address that is not a web one; the toast is only for an
// address the platform failed to open. The check ignores surrounding spaces, so they are trimmed
// again before opening.
bool MovariAiChat::open_address(const QString &address)
{
    if (!m_services.platform || !MediaRules::isWebAddress(address))
        return false;
    if (m_services.platform->openUrl(QUrl(address.trimmed())))
        return true;
    show_toast(AddressOpening::notOpenedText());
    return false;
}

void MovariAiChat::recharge_requested()
{
    // The scene change is requested at once, while the closing animation is still running.
    close_chat();
    if (m_services.transition)
        m_services.transition->change_scene(QString::fromLatin1(ScreenRegistry::RECHARGE), RECHARGE_WAIT_SECONDS);
}

void MovariAiChat::launcher_tapped()
{
    const int context = launcher_context();
    // Must be ruled out before the cast below, since NO_LAUNCHER is not a conversation to open.
    if (context == NO_LAUNCHER)
        return;
    m_badge = false;
    emit launcherChanged();
    open_chat(Context(context));
}

// Reports 0 once the chat is closed, even if the keyboard is up for something else; during the
// closing animation m_open still holds, so the real height is given.
qreal MovariAiChat::keyboard_height() const
{
    return m_services.platform && m_open ? m_services.platform->keyboardHeight() : 0;
}

void MovariAiChat::view_resized() { m_metrics->compute(m_services.platform ? m_services.platform->screenDpi() : 0); }

// Hands QML the chat that the application's services already hold instead of creating one. C++
// ownership is set so that the engine does not delete it; null is returned when no services are
// published or their chat is of another type.
MovariAiChat *MovariAiChatSingleton::create(QQmlEngine *engine, QJSEngine *)
{
    const AppServices *services = AppServices::publishedOn(engine);
    auto *chat = services ? qobject_cast<MovariAiChat *>(services->chat()) : nullptr;
    if (chat)
        QJSEngine::setObjectOwnership(chat, QJSEngine::CppOwnership);
    return chat;
}
