#include "appscreens.h"
#include "cannedhttpserver.h"
#include "chatcontext.h"
#include "chathistory.h"
#include "jsonread.h"
#include "movariaichat.h"
#include "networkhttpchannel.h"
#include "pageharness.h"
#include "richtextcode.h"
#include "screenregistry.h"
#include "testsettings.h"
#include "waits.h"

#include <QRegularExpression>

// What customers typed and what the backend holds reaches the merchant's screens as data: every
// label of the dashboard and its drawer, the products cards, the complaints log, the store profile,
// the conversation viewer and the assistant that shows such a text is drawn as plain text, or,
// where the app builds rich text on purpose (a conversation message, an assistant message), holds
// no image, no link but a web one, and no tag the input brought. Nothing the texts name is fetched:
// the pictures they point at live on a server of their own that must see no request. And no text
// runs out of its box: a long unbroken one wraps or elides inside it.
namespace {

// Each hostile text carries "img src" and "javascript:" in some form, so a label that shows one
// can be told apart from the app's own labels.
QStringList hostileTexts(const QString &tracker)
{
    return { QStringLiteral("<b>جريء</b><img src=%1/picture.png> img src javascript:").arg(tracker),
        QStringLiteral("<a href=javascript:alert(1)>اضغط</a> <a href=\"%1/link\">img src</a>").arg(tracker),
        QStringLiteral("<img src=\"%1/styled.png\" width=900 height=900><font color=red>javascript:</font>")
            .arg(tracker),
        QStringLiteral("\u202Eمعكوس\u202C \u2066img src javascript:\u2069 <br><hr><table><tr><td>x"),
        QStringLiteral("img src javascript: ") + QChar(u'\0') + QStringLiteral(" <script>x</script>"),
        // A code run, which the formatters shade with a span of their own, around a span of the input's.
        QStringLiteral("`<span style=\"background:url(%1/shade.png)\">img src</span>` javascript:").arg(tracker),
        // A megabyte of text in one field.
        QStringLiteral("img src javascript: <i>") + QString(1 << 20, u'ش') };
}

// Texts without a place to break them, each after the words that mark the corpus: a name or an
// address written without spaces, a number as long as a file size or a phone, and a time stamp that
// does not read (shown as it came).
QStringList unbrokenTexts()
{
    return { QStringLiteral("img src javascript:") + QStringLiteral("متجرالنورللأدواتالمنزليةوالكهربائية").repeated(6),
        QStringLiteral("img src javascript:") + QStringLiteral("9").repeated(160) + QStringLiteral("KB"),
        QStringLiteral("img src javascript:") + QStringLiteral("2026-12-25T25:61:61.000000000+99:99").repeated(5) };
}

std::string utf8(const QString &text) { return text.toStdString(); }

// A "products-get" answer whose every text the screens show is hostile; the store's name is `name`.
QByteArray storeAnswer(const QStringList &texts, const QString &name)
{
    JsonRead::Json products = JsonRead::Json::array();
    JsonRead::Json complaints = JsonRead::Json::array();
    JsonRead::Json orders = JsonRead::Json::array();
    for (int i = 0; i < texts.size(); ++i) {
        const std::string text = utf8(texts.at(i));
        products.push_back({ { "id", i + 1 },
            { "fields",
                { { "phone_model", text },
                    { "price", text },
                    { "currency", text },
                    { "storage", text },
                    { "description", text } } } });
        const JsonRead::Json record = { { "type", "شكوى " + text },
            { "date", text },
            { "customer_name", text },
            { "customer_phone", text },
            { "customer_address", text },
            { "issue_details", text },
            { "card_or_device_number", text } };
        complaints.push_back(record);
        orders.push_back({ { "fields", { { "type", "طلب " + text }, { "details", text }, { "name", text } } } });
    }
    const std::string first = utf8(name);
    JsonRead::Json profile = { { "business_name", first } };
    for (const char *key : { "address",
             "management_phone",
             "business_phone",
             "working_hours",
             "warranty_info",
             "delivery_coverage",
             "additional_info",
             "receiver_name",
             "bank_name",
             "account_number" })
        profile[key] = utf8(texts.at(int(profile.size()) % texts.size()));
    return JsonRead::dump(JsonRead::Json { { "route", "products-get" },
        { "success", true },
        { "products", products },
        { "complaints", complaints },
        { "orders", orders },
        { "employee_status", true },
        { "business_name", first },
        { "package_expiry", "2099-01-01" },
        { "remaining_chats", 100 },
        { "total_chats_all_time", 1000 },
        { "total_products", texts.size() },
        { "max_products_allowed", 50 },
        { "merchant_profile", profile } });
}

// A "get_chat" answer: one customer per hostile text, who sends it, is answered with it by the AI
// employee and by the merchant; the customers of `unbroken` texts send them as their times too.
QByteArray chatAnswer(const QStringList &texts, const QStringList &unbroken)
{
    JsonRead::Json messages = JsonRead::Json::array();
    for (int i = 0; i < texts.size(); ++i) {
        const std::string customer = "96777000000" + std::to_string(i);
        const std::string text = utf8(texts.at(i));
        for (int from = 0; from < 3; ++from) {
            const std::string time
                = unbroken.contains(texts.at(i)) ? text : "2026-12-25T10:0" + std::to_string(from) + ":00Z";
            messages.push_back({ { "customer_id", customer },
                { "text", text },
                { "created_at", time },
                { "from_ai", from == 1 },
                { "is_merchant", from == 2 } });
        }
    }
    return JsonRead::dump(JsonRead::Json { { "success", true },
        { "employee_active", true },
        { "attraction_message", utf8(texts.first()) },
        { "messages", messages } });
}

// The assistant's stored conversation: every hostile text as the merchant's and as the
// assistant's, as a text, a button, a product and a file's name and size.
void storeAssistantConversation(const DataFolder &folder, const QStringList &texts)
{
    ChatHistory history(folder);
    for (const QString &hostile : texts) {
        const std::string text = utf8(hostile);
        history.append({ { { "type", "text" }, { "text", text } }, true, 0 });
        history.append({ { { "type", "text" }, { "text", text } }, false, 0 });
        history.append(
            { { { "type", "buttons" }, { "text", text }, { "buttons", { { { "label", text }, { "value", text } } } } },
                false,
                0 });
        history.append({ { { "type", "product" }, { "product_name", text }, { "price", text }, { "image_url", text } },
            false,
            0 });
        history.append({ { { "type", "file" }, { "filename", text }, { "size", text }, { "url", text } }, false, 0 });
    }
}

bool isTextItem(const QQuickItem *item)
{
    return item->inherits("QQuickText") || item->inherits("QQuickTextEdit") || item->inherits("QQuickTextInput");
}

// What a label shows of a hostile text, found by the words every hostile text carries.
bool showsHostileText(const QString &text)
{
    return text.contains(QLatin1String("img src")) && text.contains(QLatin1String("javascript:"));
}

// A rich label's text holds only markup of the app's formatters: no image, no table or rule, no
// script, and links only to web addresses.
QString richTextFault(const QString &rich)
{
    static const QRegularExpression tag(QStringLiteral("<\\s*/?\\s*([a-zA-Z]+)([^>]*)>"));
    static const QStringList allowed { "b", "i", "s", "span", "br", "font", "a" };
    static const QRegularExpression webLink(QStringLiteral("^\\s*href=\"https?://[^\"]*\"\\s*$"));
    for (auto match = tag.globalMatch(rich); match.hasNext();) {
        const auto found = match.next();
        const QString name = found.captured(1).toLower();
        if (!allowed.contains(name))
            return QStringLiteral("a <%1> tag").arg(name);
        const QString attributes = found.captured(2);
        if (name == u"a" && !attributes.isEmpty() && !webLink.match(attributes).hasMatch())
            return QStringLiteral("a link that is not to a web address: ") + attributes.left(80);
        if (name == u"span" && !found.captured(0).startsWith(u"</") && name + attributes != RichTextCode::openingTag())
            return QStringLiteral("a span the input styled: ") + attributes.left(80);
        if (name == u"font" && !attributes.isEmpty() && attributes.contains(QLatin1String("red")))
            return QStringLiteral("a colour the input chose");
    }
    return {};
}

struct LabelCheck {
    int hostileLabels = 0;
    QStringList faults;
};

bool isShown(const QQuickItem *item)
{
    for (const QQuickItem *step = item; step; step = step->parentItem()) {
        if (!step->isVisible() || step->opacity() <= 0)
            return false;
    }
    return true;
}

bool clipped(const QQuickItem *item)
{
    for (const QQuickItem *step = item->parentItem(); step; step = step->parentItem()) {
        if (step->clip())
            return true;
    }
    return false;
}

// A shown label whose text runs out of its box (wider than it, since it neither wraps anywhere nor
// elides), or whose box runs out of the window where nothing clips it.
QString spillFault(const QQuickItem *label, const QRectF &window)
{
    if (label->inherits("QQuickTextInput") || !isShown(label))
        return {};
    const bool elides = label->property("elide").toInt() != Qt::ElideNone;
    if (!elides && label->property("contentWidth").toReal() > label->width() + 1)
        return QStringLiteral("its text runs out of its box");
    const QRectF box = label->mapRectToScene(QRectF(0, 0, label->width(), label->height()));
    if ((box.left() < window.left() - 1 || box.right() > window.right() + 1) && !clipped(label))
        return QStringLiteral("it runs out of the window");
    return {};
}

LabelCheck checkLabels(const PageHarness &page)
{
    LabelCheck check;
    QList<QQuickItem *> items;
    QuickItems::collect(page.window()->contentItem(), items);
    const QRectF window(QPointF(0, 0), page.window()->size());
    for (QQuickItem *item : std::as_const(items)) {
        if (!isTextItem(item))
            continue;
        const QString text = item->property("text").toString();
        if (!showsHostileText(text))
            continue;
        ++check.hostileLabels;
        const QString where
            = item->objectName().isEmpty() ? QString::fromLatin1(item->metaObject()->className()) : item->objectName();
        if (const QString spill = spillFault(item, window); !spill.isEmpty())
            check.faults << where + QStringLiteral(" (") + text.left(30) + QStringLiteral("): ") + spill;
        const QVariant format = item->property("textFormat");
        // Text.PlainText; a text input has no format and is always plain.
        if (!format.isValid() || format.toInt() == 0)
            continue;
        // Text.RichText: built by the app's formatters, whose output is checked.
        if (format.toInt() != 1) {
            check.faults << where + QStringLiteral(": a hostile text in a label of format %1").arg(format.toInt());
            continue;
        }
        if (const QString fault = richTextFault(text); !fault.isEmpty())
            check.faults << where + QStringLiteral(": ") + fault;
    }
    return check;
}

#define VERIFY_LABELS(page)                                                                                            \
    do {                                                                                                               \
        const LabelCheck check = checkLabels(page);                                                                    \
        QVERIFY2(check.hostileLabels > 0, "no label shows the hostile texts");                                         \
        QVERIFY2(check.faults.isEmpty(), qPrintable(check.faults.join(QStringLiteral("; "))));                         \
    } while (false)

} // namespace

class MarkupInjectionTest : public QObject {
    Q_OBJECT

    CannedHttpServer m_backend;
    // Where the hostile texts point their pictures and links: it must see no request.
    CannedHttpServer m_tracker;
    QStringList m_texts;
    DeploymentSettings m_settings;

    struct StoreRig : ServiceRig {
        explicit StoreRig(const DeploymentSettings &settings)
            : ServiceRig(settings)
        {
            signIn(DemoMerchants::PHONE_SHOP);
        }
    };

    void letItSettle(const PageHarness &page)
    {
        // Long enough for any picture a label asked for to be fetched; a fetch fails at once.
        QVERIFY(neverWithin(300, [this] { return m_tracker.requestsSeen() > 0; }));
        QVERIFY(page.window());
        QCOMPARE(m_tracker.requestsSeen(), 0);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_backend.listen());
        QVERIFY(m_tracker.listen());
        m_texts = hostileTexts(m_tracker.base()) + unbrokenTexts();
        m_settings = TestSettings::at(m_backend.base());
        m_backend.answer(QStringLiteral("/webhook/rudeviviz"),
            { 200, storeAnswer(m_texts, unbrokenTexts().constFirst()) });
        m_backend.answer(QStringLiteral("/webhook/devovar_merchant_chat"),
            { 200, chatAnswer(m_texts, unbrokenTexts()) });
        m_backend.answer(QStringLiteral("/webhook/Movari"),
            { 200, JsonRead::dump(JsonRead::Json::array({ utf8(m_texts.at(0)), utf8(m_texts.at(1)) })) });
    }

    void screens_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::newRow("products cards") << QString::fromLatin1(ScreenRegistry::PRODUCTS);
        QTest::newRow("complaints log") << QString::fromLatin1(ScreenRegistry::COMPLAINTS);
        QTest::newRow("store profile") << QString::fromLatin1(ScreenRegistry::PROFILE_EDITOR);
        QTest::newRow("dashboard") << QString::fromLatin1(ScreenRegistry::DASHBOARD);
    }

    void screens()
    {
        QFETCH(QString, screen);
        StoreRig rig(m_settings);
        QVERIFY(rig.loadStore());
        PageHarness page(rig, AppScreens::registry().pageFor(screen).toString(), { 360, 640 });
        QVERIFY(page.page());
        QTRY_VERIFY(checkLabels(page).hostileLabels > 0);
        letItSettle(page);
        VERIFY_LABELS(page);
        const QString shot
            = QStringLiteral("long_texts_") + QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_');
        page.screenshot(shot);
        if (page.find("menuButton")) {
            QVERIFY(page.pressAccessibly("menuButton"));
            QTRY_VERIFY(page.find("profileDrawer")->isVisible());
            // The panel has slid in to the window's right edge.
            const QQuickItem *panel = page.find("drawerPanel");
            QTRY_VERIFY(qAbs(panel->mapToScene(QPointF(panel->width(), 0)).x() - page.window()->width()) < 1);
            QVERIFY(page.settle());
            VERIFY_LABELS(page);
            page.screenshot(shot + QStringLiteral("_drawer"));
        }
    }

    void conversationViewer()
    {
        StoreRig rig(m_settings);
        QVERIFY(rig.loadStore());
        PageHarness page(rig, AppScreens::registry().pageFor(ScreenRegistry::CHAT_VIEWER).toString(), { 360, 640 });
        QTRY_VERIFY(page.find("contactRow0"));
        letItSettle(page);
        VERIFY_LABELS(page);
        for (int row = 0; row < m_texts.size(); ++row) {
            const QString contact = QStringLiteral("contactRow%1").arg(row);
            if (!page.find(contact))
                break;
            QVERIFY(page.pressAccessibly(contact));
            QTRY_VERIFY(page.find("messagesPanel")->isVisible());
            QTRY_VERIFY(page.find("bubble0"));
            letItSettle(page);
            VERIFY_LABELS(page);
            QVERIFY(page.pressAccessibly("messagesBack") || page.click("messagesBack"));
        }
    }

    void assistant()
    {
        StoreRig rig(m_settings);
        QVERIFY(rig.loadStore());
        storeAssistantConversation(*rig.api->merchantFolder(), m_texts);
        rig.transition.replace_scene(QString::fromLatin1(ScreenRegistry::DASHBOARD));
        MovariAiChat chat(MovariAiChat::Services { rig.api.get(),
            &rig.transition,
            &rig.pause,
            &rig.clock,
            &rig.platform,
            QUrl(m_settings.MOVARI_WEBHOOK_URL),
            [&rig] { return new NetworkHttpChannel(&rig.network); } });
        rig.transition.setOverlay(&chat);
        rig.chat = &chat;
        {
            PageHarness page(rig,
                QStringLiteral("qrc:/qt/qml/Kavora/Assistant/qml/AssistantOverlaySheet.qml"),
                { 360, 640 });
            chat.open_chat(ChatContext::MAIN_DASHBOARD);
            QTRY_VERIFY(checkLabels(page).hostileLabels > 0);
            // The assistant's answer of hostile texts joins them.
            chat.send_quick_message(QStringLiteral("مرحبا"));
            QTRY_VERIFY(!chat.sending());
            rig.clock.advance(60000);
            letItSettle(page);
            VERIFY_LABELS(page);
            page.screenshot(QStringLiteral("long_texts_assistant"));
        }
        rig.transition.setOverlay(nullptr);
        rig.chat = &rig.assistant;
    }
};

QTEST_MAIN(MarkupInjectionTest)
#include "tst_markupinjection.moc"
