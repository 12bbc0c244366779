/*
 * Runs the conversation viewer: the contacts, one customer's messages, the assistant's switch and
 * the attraction message, over a single HTTP channel that carries one request at a time. _send()
 * notes the action in m_pendingAction; the answer, the timeout or the background read takes it out
 * again and reports the outcome. A loaded chat goes into m_book, from which contacts and messages
 * are drawn, the messages joined with the history stored on the device. Requests and drawing need
 * the timers and the channel that onStart makes.
 */
#include "conversationviewercontroller.h"

#include "addressopening.h"
#include "apimanager.h"
#include "apppalette.h"
#include "attractionmessage.h"
#include "chatanswer.h"
#include "clicktochat.h"
#include "clock.h"
#include "conversationbubble.h"
#include "conversationhistoryfile.h"
#include "conversationmessage.h"
#include "conversationtext.h"
#include "customerwhatsapp.h"
#include "failuremessages.h"
#include "freedmemory.h"
#include "jsonread.h"
#include "labeltext.h"
#include "lastvisits.h"
#include "merchantchatprotocol.h"
#include "networkhttpchannel.h"
#include "newsincevisit.h"
#include "platform.h"
#include "scenetransition.h"
#include "screenregistry.h"
#include "timer.h"

#include <QDateTime>
#include <QNetworkAccessManager>
#include <QThreadPool>
#include <QTimeZone>
#include <QtConcurrent/QtConcurrentRun>

namespace {

using Json = nlohmann::ordered_json;
using Kind = StatusLine::Kind;

const QString LOADING_TEXT = QStringLiteral("⏳ جاري تحميل المحادثات...");
const QString SWITCH_SAVED = QStringLiteral("✅ تم تحديث حالة المساعد الذكي");
const QString ATTRACTION_SAVED = QStringLiteral("✅ تم حفظ رسالة الجذب");
const QString NO_CONVERSATIONS = QStringLiteral("لا توجد محادثات بعد.");
const QString NO_MESSAGES = QStringLiteral("لا توجد رسائل بعد لهذا العميل.");
const QString SWITCH_ON_LINE = QStringLiteral("🟢 مفعّل — يرد على العملاء تلقائيًا");
const QString SWITCH_OFF_LINE = QStringLiteral("⚪ متوقف — ما يرد على العملاء حاليًا");
const QString SWITCH_UNKNOWN_LINE = QStringLiteral("❔ حالة المساعد غير معروفة — تعذّر تحميلها من الخادم");

QString failureLine(const QString &failure) { return QStringLiteral("❌ ") + failure; }

std::string utf8(const QString &text) { return JsonRead::toStdString(text); }

QString textOf(const Json &record, const char *key) { return JsonRead::text(record, key, {}); }

// The role keeps the pointer and not a copy of the name, so the name must outlive the model, as a
// string literal does.
RecordListModel::Role textRole(const char *name)
{
    return { name, [name](const Json &record) { return QVariant(textOf(record, name)); } };
}

RecordListModel::Role flagRole(const char *name)
{
    return { name, [name](const Json &record) { return QVariant(JsonRead::flag(record, name, false)); } };
}

RecordListModel::Role numberRole(const char *name)
{
    return { name, [name](const Json &record) { return QVariant(JsonRead::wholeNumber(record, name, 0)); } };
}

// The merchant's replies and the assistant's stand out from the customer's on the page's surface.
AppPalette::Role bubbleFill(ConversationMessage::Sender sender)
{
    switch (sender) {
    case ConversationMessage::Sender::Merchant:
        return AppPalette::Success;
    case ConversationMessage::Sender::Ai:
        return AppPalette::Primary;
    case ConversationMessage::Sender::Customer:
        break;
    }
    return AppPalette::Surface;
}

// The device's offset from UTC in minutes; none when the system names no time zone.
std::optional<int> deviceOffsetMinutes()
{
    const QTimeZone zone = QTimeZone::systemTimeZone();
    if (!zone.isValid())
        return std::nullopt;
    // The offset in force now serves every time shown, even for messages written under another
    // daylight saving offset. Three hours ahead gives 10800 / 60 = 180.
    return zone.offsetFromUtc(QDateTime::currentDateTimeUtc()) / 60;
}

} // namespace

// The message roles name the keys that _render_customer_messages writes into each bubble, so a key
// renamed in one place must be renamed in the other. A role whose key is missing falls back to an
// empty text, false or 0.
ConversationViewerController::ConversationViewerController(QObject *parent)
    : ScreenController(new ConversationViewerMetrics, parent)
    , m_contacts(
          std::vector<RecordListModel::RoleOf<ContactRow>> {
              { "customerId", [](const ContactRow &row) { return QVariant(row.customerId); } },
              { "shownId", [](const ContactRow &row) { return QVariant(row.shownId); } },
              { "title", [](const ContactRow &row) { return QVariant(row.title); } },
              { "preview", [](const ContactRow &row) { return QVariant(row.preview); } },
              { "time", [](const ContactRow &row) { return QVariant(row.time); } },
              { "isNew", [](const ContactRow &row) { return QVariant(row.isNew); } },
              { "readerName", [](const ContactRow &row) { return QVariant(row.readerName); } },
          },
          CONTACTS_PAGE_SIZE)
    , m_contactSearch(&m_contacts)
    , m_messages({ textRole("senderLine"),
                     numberRole("fill"),
                     flagRole("lightText"),
                     flagRole("atEnd"),
                     textRole("richText"),
                     textRole("plainText"),
                     textRole("imageUrl"),
                     textRole("time") },
          MESSAGE_RENDER_BATCH_SIZE)
{
    addPart(&m_pictures);
    addPart(&m_refresh);
    // The refresh learns from the returned value whether the request went out; a refusal has by
    // then already passed through onFailed.
    m_refresh.setSender([this] { return sendGetChat(); });
    connect(&m_contacts, &RecordListModel::countChanged, this, &ConversationViewerController::contactsChanged);
    connect(&m_chatRead, &QFutureWatcherBase::finished, this, &ConversationViewerController::onChatRead);
    connect(&m_logPacking, &QFutureWatcherBase::finished, this, &ConversationViewerController::onMessagesPacked);
    // The colour of the switch's line comes from the palette, so a change of scheme must announce
    // it again.
    connect(AppPalette::instance(), &AppPalette::colorsChanged, this, &ConversationViewerController::switchChanged);
}

ConversationViewerController::~ConversationViewerController() = default;

void ConversationViewerController::onStart()
{
    for (StatusLine *line : { &m_contactsStatus, &m_messagesStatus, &m_attractionStatus })
        line->setTimeSource(clock(), pause());
    m_requestTimer = std::make_unique<Timer>(clock(), pause());
    connect(m_requestTimer.get(), &Timer::timeout, this, &ConversationViewerController::_on_request_timeout);
    m_renderTimer = std::make_unique<Timer>(clock(), pause());
    // Given no pause, unlike the other timers, so a paused screen does not hold up the release of
    // the back guard.
    m_backGuardTimer = std::make_unique<Timer>(clock(), nullptr);
    connect(m_backGuardTimer.get(), &Timer::timeout, this, [this] { m_backGuard = false; });
    if (platform())
        connect(platform(), &Platform::safeAreaChanged, this, &ConversationViewerController::computeInsets);
    computeInsets();
    // A factory that is already set is used as it is. Otherwise the screen makes its own network
    // manager, which has to outlive the channels built on it.
    if (!m_channelFactory) {
        m_network = std::make_unique<QNetworkAccessManager>();
        m_channelFactory = [this](QObject *owner) { return new NetworkHttpChannel(m_network.get(), owner); };
    }
    // The channel must exist before the fetch, or _send() refuses it. The visit is read in
    // between, so that the first contacts drawn already have a visit to be compared with.
    newChannel();
    recordVisit();
    _fetch_conversations();
}

// Customers who wrote after the last visit are marked new until this one ends; the visit is recorded as it
// starts, so the dashboard counts from now.
void ConversationViewerController::recordVisit()
{
    if (!api())
        return;
    const std::optional<DataFolder> folder = api()->merchantFolder();
    // Read before the new visit is written, or this visit would be taken for the previous one and
    // nobody would be marked new.
    m_lastVisit = LastVisits::lastVisit(folder, LastVisits::Place::Conversations);
    if (clock())
        LastVisits::recordVisit(folder, LastVisits::Place::Conversations, clock()->unixSeconds());
}

void ConversationViewerController::onViewResized()
{
    computeInsets();
    // Before onStart there is no m_renderTimer, which a render stops first, so an early resize
    // only works out the insets.
    if (!isStarted())
        return;
    if (messagesShown())
        _render_customer_messages(m_openCustomer);
    else
        m_contacts.rewind();
}

void ConversationViewerController::computeInsets()
{
    // Each side takes the larger of the device's safe area and the screen's own minimum. With a
    // SAFE_TOP of 20, a safe area of 44 gives 44 and one of 0 gives 20.
    const QMarginsF safe = platform() ? platform()->safeArea() : QMarginsF();
    const QMarginsF insets(std::max<qreal>(safe.left(), m()->SAFE_SIDE()),
        std::max<qreal>(safe.top(), m()->SAFE_TOP()),
        std::max<qreal>(safe.right(), m()->SAFE_SIDE()),
        std::max<qreal>(safe.bottom(), m()->SAFE_BOTTOM()));
    m_insets = insets;
    emit layoutChanged();
}

qreal ConversationViewerController::bubbleTextWidth() const
{
    return ConversationBubble::textWidth(viewSize().width(), m()->BUBBLE_MIN_WIDTH(), m()->NARROW_SCREEN());
}

QSizeF ConversationViewerController::pictureBox() const
{
    return ConversationBubble::pictureBox(bubbleTextWidth(), viewSize().height(), m()->BUBBLE_MIN_WIDTH());
}

QString ConversationViewerController::openCustomerTitle() const { return LabelText::forLabel(m_openCustomer); }

QString ConversationViewerController::countLine() const { return ConversationText::customerCountLine(m_contactCount); }

QString ConversationViewerController::switchStateLine() const
{
    // Until the first load ends the line is empty. Only a failed load calls the state unknown, and
    // a later successful one replaces that with on or off.
    if (!m_switchKnown)
        return m_switchLoadFailed ? SWITCH_UNKNOWN_LINE : QString();
    return m_employeeActive ? SWITCH_ON_LINE : SWITCH_OFF_LINE;
}

QColor ConversationViewerController::switchStateColor() const
{
    return m_employeeActive ? AppPalette::color(AppPalette::Success) : AppPalette::color(AppPalette::MutedText);
}

// ---- requests ----

void ConversationViewerController::newChannel()
{
    if (m_channel) {
        // Cancels the request on it: a late answer reaches nobody.
        disconnect(m_channel, nullptr, this, nullptr);
        // Deletion waits for the event loop, so the object lives on for a while; that is why its
        // signals are cut first.
        m_channel->deleteLater();
        m_channel = nullptr;
    }
    if (!m_channelFactory)
        return;
    m_channel = m_channelFactory(this);
    connect(m_channel,
        &HttpChannel::completed,
        this,
        [this](int result, int status, const HttpChannel::Headers &, const QByteArray &body) {
            _on_request_completed(result, status, body);
        });
}

void ConversationViewerController::_fetch_conversations() { sendGetChat(); }

bool ConversationViewerController::sendGetChat()
{
    if (!api())
        return false;
    return _send(MerchantChatProtocol::getChatBody(api()->session_id()), MerchantChatProtocol::GET_CHAT, true);
}

// Returns true only when the request is out. Each refusal goes through onFailed before this
// returns, so callers must have their own state in place before they call.
bool ConversationViewerController::_send(const Json &body, const char *action, bool showLoading)
{
    const QString name = QString::fromLatin1(action);
    // One request at a time: the one out keeps its action and its timer.
    if (!m_pendingAction.isEmpty() || !m_channel || !api()) {
        // m_pendingAction still names the other request at this point. onFailed relies on that to
        // tell a refused second load from one that was out and failed.
        onFailed(name, MerchantChatProtocol::notSentText());
        return false;
    }
    if (!m_channel->post(QUrl(api()->settings().MERCHANT_CHAT_WEBHOOK_URL),
            QByteArrayLiteral("application/json"),
            JsonRead::dump(body))) {
        onFailed(name, MerchantChatProtocol::notSentText());
        return false;
    }
    // Shown only once the post is accepted, so a refusal's error line is not overwritten by the
    // loading line.
    if (showLoading)
        m_contactsStatus.show(LOADING_TEXT, Kind::Progress);
    m_pendingAction = name;
    m_requestTimer->start(MerchantChatProtocol::REQUEST_TIMEOUT_SECONDS * 1000);
    return true;
}

void ConversationViewerController::_on_request_completed(int result, int status, const QByteArray &body)
{
    // Nothing is waiting for this answer, so it must not stop the timer or change the status
    // lines.
    if (m_pendingAction.isEmpty())
        return;
    if (api())
        api()->reportReach(!FailureMessages::isUnreachable(result));
    // A transport error is passed on as status 0, whatever status came with it: result 0 with
    // status 200 stays 200, while any other result gives 0 and cannot enter the chat branch.
    finishRequest(result == 0 ? status : 0, body);
}

void ConversationViewerController::_on_request_timeout()
{
    if (m_pendingAction.isEmpty())
        return;
    // Replacing the channel drops the request, so an answer that arrives after the timeout cannot
    // be taken for that of the next request.
    newChannel();
    if (api())
        api()->reportReach(false);
    m_contactsStatus.clear();
    m_attractionStatus.clear();
    // Emptied before onFailed runs, which reads an empty m_pendingAction as the sign that the load
    // itself failed. It also lets the next request go out.
    const QString action = std::exchange(m_pendingAction, {});
    onFailed(action, MerchantChatProtocol::timeoutText());
}

void ConversationViewerController::finishRequest(int status, const QByteArray &body)
{
    // Stopped ahead of the background read as well: the action stays pending during it, and a
    // timeout then would report an answer that has already arrived as lost.
    m_requestTimer->stop();
    // The answer of a big store holds a hundred thousand messages, half a second of parsing and
    // grouping: it is read on the thread pool so the screen goes on drawing, and the request
    // (with its loading line) stays pending until the read lands.
    if (m_pendingAction == QLatin1String(MerchantChatProtocol::GET_CHAT) && status == 200) {
        // The task captures only the body, so the pool thread touches no member of the screen. The
        // watcher brings the result to onChatRead.
        m_chatRead.setFuture(QtConcurrent::run([body] {
            ChatRead read = readChat(body);
            if (body.size() >= FreedMemory::LARGE_ANSWER_BYTES)
                FreedMemory::giveBack();
            return read;
        }));
        return;
    }
    m_contactsStatus.clear();
    m_attractionStatus.clear();
    const QString action = std::exchange(m_pendingAction, {});
    // A chat load gets this far only with a status other than 200; the two saving actions come
    // here with every status.
    MerchantChatProtocol::Reply reply = MerchantChatProtocol::readReply(status, body);
    if (reply.answer)
        onSucceeded(action);
    else
        onFailed(action, reply.failure);
}

// Runs on a pool thread, so it works from the body alone. A failure text that is not empty marks
// the read as failed, and the other fields then keep their defaults.
ConversationViewerController::ChatRead ConversationViewerController::readChat(const QByteArray &body)
{
    ChatRead read;
    std::optional<ChatAnswer> answer = ChatAnswer::read(body);
    if (!answer) {
        read.failure = MerchantChatProtocol::malformedAnswerText();
        return read;
    }
    read.employee_active = answer->employee_active;
    read.attraction_message = answer->attraction_message;
    read.book = std::move(answer->book);
    return read;
}

void ConversationViewerController::onChatRead()
{
    // The result is moved out, which can be done once per future. The pending action keeps a
    // second read from starting before this one is taken.
    ChatRead read = m_chatRead.future().takeResult();
    m_contactsStatus.clear();
    m_attractionStatus.clear();
    const QString action = std::exchange(m_pendingAction, {});
    if (!read.failure.isEmpty()) {
        onFailed(action, read.failure);
        return;
    }
    m_switchKnown = true;
    // Kept apart from the shown state, so a switch change that fails can be undone.
    m_lastKnownActive = read.employee_active;
    setSwitch(read.employee_active, true);
    m_lastSavedAttraction = read.attraction_message;
    // Text the merchant is still editing is left alone. Only the saved text it is compared with
    // changes, so the save button is worked out again either way.
    if (!m_attractionEditing)
        m_attractionText = read.attraction_message;
    updateAttractionSave();
    m_book = std::move(read.book);
    // packing() is called here, on the interface thread, and only what it returns runs on the
    // pool. A newer load gives the watcher a newer future, and the older one is no longer
    // reported.
    packMessages();
    m_contactCount = static_cast<int>(m_book.contacts().size());
    std::vector<qint64> lastMessages;
    lastMessages.reserve(m_book.contacts().size());
    for (const ConversationBook::ContactSummary &summary : m_book.contacts())
        lastMessages.push_back(lastMessageSeconds(summary));
    // Counted before the vector is moved away to the API object.
    m_newContactCount = NewSinceVisit::countNew(lastMessages, m_lastVisit);
    if (api())
        api()->setCustomerLastMessages(std::move(lastMessages));
    _rebuild_contacts();
    m_refresh.broughtIn(clock() ? clock()->now() : QDateTime());
    // An open conversation is drawn again so that it takes in the messages just loaded; this also
    // scrolls it to its end.
    if (messagesShown())
        _render_customer_messages(m_openCustomer);
}

// A big store's messages take most of what the screen holds: once the contacts are shown they are
// packed in the background, and the book reads them packed once that lands on the interface thread.
void ConversationViewerController::packMessages() { m_logPacking.setFuture(QtConcurrent::run(m_book.packing())); }

// Memory is given back only when the book took the packed messages, and on the pool, so that the
// interface thread does not wait for it.
void ConversationViewerController::onMessagesPacked()
{
    // The log let go leaves its pages freed but still held by the process.
    if (m_book.usePacked(m_logPacking.future().takeResult()))
        QThreadPool::globalInstance()->start(&FreedMemory::giveBack);
}

void ConversationViewerController::onSucceeded(const QString &action)
{
    if (action == QLatin1String(MerchantChatProtocol::SET_EMPLOYEE_STATUS)) {
        // The switch has been disabled since flipSwitch, so m_employeeActive is still the value
        // that was sent.
        m_lastKnownActive = m_employeeActive;
        setSwitch(m_employeeActive, true);
        m_contactsStatus.showFor(SWITCH_SAVED, Kind::Success, STATUS_CLEAR_MS);
    } else if (action == QLatin1String(MerchantChatProtocol::SET_ATTRACTION_MESSAGE)) {
        m_lastSavedAttraction = m_attractionText.trimmed();
        updateAttractionSave();
        m_attractionStatus.showFor(ATTRACTION_SAVED, Kind::Success, STATUS_CLEAR_MS);
    }
}

// A failed load leaves its line standing, while the failure of a saving action clears after
// STATUS_CLEAR_MS. Each action also brings its control back to a state the merchant can use or
// read.
void ConversationViewerController::onFailed(const QString &action, const QString &failure)
{
    const QString line = failureLine(failure);
    if (action == QLatin1String(MerchantChatProtocol::GET_CHAT)) {
        m_contactsStatus.show(line, Kind::Error);
        m_refresh.settle();
        // Only the load that was out tells: a second one refused while it loads says nothing of the state.
        if (!m_switchKnown && m_pendingAction.isEmpty()) {
            m_switchLoadFailed = true;
            // With no state ever loaded the switch is shown off and disabled, so it cannot be
            // flipped from a guess.
            setSwitch(false, false);
        }
    } else if (action == QLatin1String(MerchantChatProtocol::SET_EMPLOYEE_STATUS)) {
        // Undoes the flip that flipSwitch showed before the answer came.
        setSwitch(m_lastKnownActive, true);
        m_contactsStatus.showFor(line, Kind::Error, STATUS_CLEAR_MS);
    } else if (action == QLatin1String(MerchantChatProtocol::SET_ATTRACTION_MESSAGE)) {
        // Turns the save button on again if the text still differs from the saved one.
        updateAttractionSave();
        m_attractionStatus.showFor(line, Kind::Error, STATUS_CLEAR_MS);
    }
}

// ---- the contacts panel ----

qint64 ConversationViewerController::lastMessageSeconds(const ConversationBook::ContactSummary &summary)
{
    // Visits are recorded in whole seconds, so the milliseconds are dropped before comparing:
    // 1700000000999 becomes 1700000000.
    return summary.lastCreatedAtMs / 1000;
}

// Uses only its arguments, because the list and the search index call it later from functions that
// hold no pointer to the screen. The position counts from 1.
ConversationViewerController::ContactRow ConversationViewerController::contactRowOf(
    const ConversationBook::ContactSummary &summary,
    int position,
    std::optional<int> offsetMinutes,
    std::optional<qint64> lastVisit)
{
    ContactRow row;
    row.isNew = NewSinceVisit::isNew(lastMessageSeconds(summary), lastVisit);
    row.customerId = summary.customer_id;
    row.shownId = LabelText::forLabel(summary.customer_id);
    row.title = ConversationText::contactTitle(position);
    const QString preview = ConversationText::previewLine(summary.last_text);
    if (!preview.isEmpty())
        row.preview = LabelText::forLabel(QStringLiteral("💬 ") + preview);
    if (!summary.last_created_at.isEmpty())
        row.time = QStringLiteral("🕒 ") + ConversationText::format_timestamp(summary.last_created_at, offsetMinutes);
    // Joins the title, the new mark, the id and the preview, so those fields must be filled before
    // this. An empty preview adds no trailing comma.
    row.readerName = row.title + (row.isNew ? QStringLiteral("، جديد") : QString()) + QStringLiteral("، ") + row.shownId
        + (row.preview.isEmpty() ? QString() : QStringLiteral("، ") + row.preview);
    return row;
}

// The rows share the summaries' texts: a big store's two thousand customers are copied as
// references, and only the rows shown are made.
void ConversationViewerController::_rebuild_contacts()
{
    const std::vector<ConversationBook::ContactSummary> &contacts = m_book.contacts();
    // The rows shown, by their place among all the contacts: a customer keeps its number in the new-only list.
    std::vector<std::size_t> shown;
    shown.reserve(contacts.size());
    for (std::size_t entry = 0; entry < contacts.size(); ++entry) {
        if (!m_newOnly || NewSinceVisit::isNew(lastMessageSeconds(contacts[entry]), m_lastVisit))
            shown.push_back(entry);
    }
    const std::size_t count = shown.size();
    // Taken once, so that every row and every index entry of this rebuild writes its times alike.
    const std::optional<int> offset = deviceOffsetMinutes();
    // The function holds copies, so rows made later still match this rebuild even after m_book is
    // replaced. If the new-only list holds entries 0 and 4, row 1 shows entry 4 under number 5.
    m_contacts.setRows(count, [contacts, shown, offset, lastVisit = m_lastVisit](std::size_t row) {
        const std::size_t entry = shown[row];
        return contactRowOf(contacts[entry], static_cast<int>(entry) + 1, offset, lastVisit);
    });
    // A contact is found by what its row shows: its number in the list, its id, its last message and its time.
    m_contactSearch.index([contacts, shown = std::move(shown), offset, lastVisit = m_lastVisit] {
        SearchIndex index;
        for (const std::size_t entry : shown) {
            const ContactRow row = contactRowOf(contacts[entry], static_cast<int>(entry) + 1, offset, lastVisit);
            // Added in the order of the rows, so index entry n is row n. The id and the preview go
            // in without what the row adds for display, such as the icon before the message.
            index.add(
                { row.title, row.customerId, ConversationText::previewLine(contacts[entry].last_text), row.time });
        }
        return index;
    });
    // Says that there are no customers at all; a new-only list that is merely empty is explained
    // by noNewLine().
    if (contacts.empty())
        m_contactsStatus.show(NO_CONVERSATIONS, Kind::Info);
    emit contactsChanged();
}

void ConversationViewerController::flipSwitch()
{
    if (!m_switchEnabled || !isStarted())
        return;
    // Shows the new state at once and disables the switch until the answer. This must come before
    // _send(), which reads the new value for its body and may call onFailed straight away to
    // restore the old one.
    setSwitch(!m_employeeActive, false);
    if (api())
        _send(MerchantChatProtocol::employeeStatusBody(api()->session_id(), m_employeeActive),
            MerchantChatProtocol::SET_EMPLOYEE_STATUS,
            false);
}

void ConversationViewerController::setSwitch(bool active, bool enabled)
{
    m_employeeActive = active;
    m_switchEnabled = enabled;
    emit switchChanged();
}

void ConversationViewerController::setAttractionText(const QString &text)
{
    if (text == m_attractionText)
        return;
    m_attractionText = text;
    updateAttractionSave();
}

void ConversationViewerController::updateAttractionSave()
{
    m_canSaveAttraction = AttractionMessage::canSave(m_attractionText, m_lastSavedAttraction);
    emit attractionChanged();
}

void ConversationViewerController::saveAttraction()
{
    if (!m_canSaveAttraction || !api())
        return;
    // Turned off before sending: if _send() refuses at once, onFailed works the button out again,
    // and turning it off afterwards would leave it dead.
    m_canSaveAttraction = false;
    emit attractionChanged();
    _send(MerchantChatProtocol::attractionMessageBody(api()->session_id(), m_attractionText),
        MerchantChatProtocol::SET_ATTRACTION_MESSAGE,
        false);
}

void ConversationViewerController::_refresh_all() { m_refresh.refresh(); }

void ConversationViewerController::setNewOnly(bool newOnly)
{
    if (m_newOnly == newOnly)
        return;
    m_newOnly = newOnly;
    // Filters the book already loaded, without a request.
    _rebuild_contacts();
}

QString ConversationViewerController::allChipText() const
{
    return QStringLiteral("كل العملاء") + (m_newOnly ? QString() : QStringLiteral(" ✓"));
}

QString ConversationViewerController::newChipText() const
{
    // The count is of the whole last load, whichever filter is on. A badge text of "3" adds "
    // (3)"; an empty one adds no brackets.
    const QString count = NewSinceVisit::badgeText(m_newContactCount);
    return QStringLiteral("🆕 الجدد منذ زيارتك") + (count.isEmpty() ? QString() : QStringLiteral(" (") + count + u')')
        + (m_newOnly ? QStringLiteral(" ✓") : QString());
}

QString ConversationViewerController::noNewLine() const
{
    // The line is for one case only: the filter is on, no row is left, and there are customers it
    // could have shown.
    if (!m_newOnly || m_contacts.totalCount() > 0 || m_book.contacts().empty())
        return {};
    return QStringLiteral("لا محادثات جديدة منذ زيارتك الأخيرة.");
}

// ---- the messages panel ----

void ConversationViewerController::_open_customer_messages(const QString &customer_id)
{
    if (customer_id.isEmpty())
        return;
    m_openCustomer = customer_id;
    // The panel changes before the drawing starts, because drawNextBatch draws nothing unless
    // messagesShown() holds.
    emit panelChanged();
    _render_customer_messages(customer_id);
}

QString ConversationViewerController::openCustomerNumber() const
{
    return api() ? CustomerWhatsApp::internationalNumber(m_openCustomer, api()->user_country_code()) : QString();
}

void ConversationViewerController::openCustomerChat()
{
    const QString number = openCustomerNumber();
    // A number that is not empty also proves api() is set, since openCustomerNumber() gives none
    // without it.
    if (!number.isEmpty())
        AddressOpening::open(platform(),
            ClickToChat::chat(api()->settings().CLICK_TO_CHAT_BASE, number),
            m_messagesStatus);
}

void ConversationViewerController::_render_customer_messages(const QString &customer_id)
{
    // Every drawing gets a number of its own. Batches still scheduled for an earlier one compare
    // numbers and stop, so two customers' messages cannot mix.
    const int generation = ++m_renderGeneration;
    m_renderTimer->stop();
    m_messages.reset();
    m_messagesStatus.clear();
    const Json stored
        = api() ? ConversationHistoryFile(api()->merchantFolder(), customer_id).messages() : Json::array();
    // The book makes one conversation of the loaded messages and those stored on the device;
    // without an API object the stored part is an empty array.
    const Json conversation = m_book.conversation(customer_id, stored);
    if (conversation.empty()) {
        m_messagesStatus.show(NO_MESSAGES, Kind::Info);
        return;
    }
    const std::optional<int> offset = deviceOffsetMinutes();
    std::vector<Json> bubbles;
    for (const Json &message : conversation) {
        // A message without content gets no bubble.
        if (!ConversationMessage::hasContent(message))
            continue;
        const ConversationBubble::Style style = ConversationBubble::styleFor(ConversationMessage::sender(message));
        const QString text = ConversationMessage::text(message);
        const QString createdAt = ConversationMessage::createdAt(message);
        Json bubble = Json::object();
        bubble["senderLine"] = utf8(style.senderLine);
        // Stored as the number of a palette role and not as a colour; numberRole reads it back.
        bubble["fill"] = bubbleFill(style.sender);
        bubble["lightText"] = style.lightText;
        bubble["atEnd"] = style.atEnd;
        // The text is made fit for a label first and formatted second, so forLabel() never works
        // on the markup that format_markdown() adds.
        bubble["richText"] = utf8(ConversationText::format_markdown(LabelText::forLabel(text)));
        bubble["plainText"] = utf8(LabelText::forLabel(text));
        bubble["imageUrl"] = utf8(ConversationMessage::imageUrl(message));
        bubble["time"]
            = createdAt.isEmpty() ? std::string() : utf8(ConversationText::format_timestamp(createdAt, offset));
        bubbles.push_back(std::move(bubble));
    }
    m_messages.setRecords(std::move(bubbles));
    drawNextBatch(generation);
}

// Adds one batch per frame, each scheduling the next, so a long conversation does not block the
// screen. The test is repeated inside the callback because another customer may be opened during
// the wait: a batch of drawing 4 that wakes during drawing 5 finds the numbers unequal and ends
// the chain.
void ConversationViewerController::drawNextBatch(int generation)
{
    if (generation != m_renderGeneration || !messagesShown())
        return;
    if (m_messages.hasMore()) {
        Timer::singleShot(clock(), pause(), FRAME_MS, this, [this, generation] {
            if (generation != m_renderGeneration || !messagesShown())
                return;
            m_messages.load_next_batch();
            drawNextBatch(generation);
        });
        return;
    }
    // Two more frames pass after the last batch, giving the list time to lay out the new bubbles
    // before it scrolls to their end.
    Timer::singleShot(clock(), pause(), 2 * FRAME_MS, this, [this, generation] {
        if (generation == m_renderGeneration && messagesShown())
            emit scrollMessagesToEnd();
    });
}

void ConversationViewerController::showContactsPanel()
{
    // A new number ends any drawing still under way for the customer being closed.
    ++m_renderGeneration;
    m_openCustomer.clear();
    emit panelChanged();
}

void ConversationViewerController::openPicture(const QString &address)
{
    // A picture that has not arrived, or whose download failed, opens nothing.
    if (!m_pictures.has(address))
        return;
    m_viewerAddress = address;
    emit viewerChanged();
}

void ConversationViewerController::closePicture()
{
    if (m_viewerAddress.isEmpty())
        return;
    m_viewerAddress.clear();
    emit viewerChanged();
}

// ---- the back request ----

bool ConversationViewerController::holdBackGuard()
{
    // Tells the caller whether it took the guard. False means that a back request was acted on
    // less than a frame ago.
    if (m_backGuard)
        return false;
    m_backGuard = true;
    m_backGuardTimer->start(FRAME_MS);
    return true;
}

bool ConversationViewerController::closeTopLayer()
{
    // The picture lies over the panels, so it closes first and leaves the conversation open. This
    // step neither checks nor takes the guard.
    if (!m_viewerAddress.isEmpty()) {
        closePicture();
        return true;
    }
    // Reports a repeated request as handled, so one press delivered twice does not close the
    // messages and then leave the screen as well.
    if (m_backGuard)
        return true;
    if (messagesShown()) {
        holdBackGuard();
        showContactsPanel();
        return true;
    }
    return false;
}

void ConversationViewerController::leaveOnBack()
{
    // closeTopLayer() leaves the guard free when it finds nothing to close, so the first request
    // gets through here and a repeat within the frame is dropped.
    if (!holdBackGuard())
        return;
    goTo(ScreenRegistry::DASHBOARD, DASHBOARD_WAIT_SECONDS);
}

void ConversationViewerController::goBack()
{
    if (transition())
        transition()->deliver_back_request();
}
