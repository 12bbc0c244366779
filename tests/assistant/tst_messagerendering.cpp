/*
 * Checks how message data becomes what a bubble shows: Markdown turned into rich text, the map of
 * values each message kind hands to the interface, the rules for addresses and sounds, and the
 * bubble's colours and widths. Most tests feed a literal to one function and compare the whole
 * result, so they also fix defaults and escaping. Two tests measure time, to keep very long
 * answers from blocking the interface. The last one switches the colour scheme, which the whole
 * process shares, and puts it back.
 */
#include "apppalette.h"
#include "assistantanswer.h"
#include "bubblestyle.h"
#include "conversationtext.h"
#include "jsonread.h"
#include "labeltext.h"
#include "markdowntext.h"
#include "mediarules.h"
#include "messagecontent.h"
#include "messagelistmodel.h"
#include "richtextcode.h"
#include "typewriterreveal.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <functional>

using Json = nlohmann::ordered_json;

namespace {
// Target and label go in as they are, so callers pass them already escaped, the ampersand written
// as an entity. The colour is spelled out, so the rows using it hold under the light scheme.
QString blueLink(const QString &target, const QString &label)
{
    return "<a href=\"" + target + "\"><font color=\"#1967D2\">" + label + "</font></a>";
}
QString blueLink(const QString &target) { return blueLink(target, target); }
}

class MessageRenderingTest : public QObject {
    Q_OBJECT

private slots:
    void markdown_data();
    void markdown();
    void visibleLengthLeavesMarkupOut();
    void aHugeAnswerIsReadAndShownAtOnce();
    void formattingTakesTimeInProportionToTheText_data();
    void formattingTakesTimeInProportionToTheText();
    void revealDuration_data();
    void revealDuration();
    void contentDefaults_data();
    void contentDefaults();
    void webAddresses_data();
    void webAddresses();
    void soundFormat();
    void bubbleSidesAndWidths();
    void aChangeOfSchemeRedrawsTheShownMessages();
};

void MessageRenderingTest::markdown_data()
{
    QTest::addColumn<QString>("markdown");
    QTest::addColumn<QString>("rich");
    QTest::newRow("plain") << "مرحبا"
                           << "مرحبا";
    QTest::newRow("bold and italic") << "a **bold** and *it* b"
                                     << "a <b>bold</b> and <i>it</i> b";
    QTest::newRow("inline code") << "run `make all` now"
                                 << "run " + RichTextCode::run("make all") + " now";
    // The line ends next to the fences fall away, and the one between the code lines becomes a
    // break.
    QTest::newRow("code block") << "```\nx = 1\ny\n```" << RichTextCode::run("x = 1<br>y");
    QTest::newRow("italic does not cross a line") << "*a\nb*"
                                                  << "*a<br>b*";
    // The ampersand is escaped once, and the address inside the link is not picked up again by the
    // rule for bare addresses.
    QTest::newRow("markdown link, not wrapped twice")
        << "see [the shop](https://shop.example/p?a=1&b=2)"
        << "see " + blueLink("https://shop.example/p?a=1&amp;b=2", "the shop");
    QTest::newRow("bare address takes the full stop") << "go to https://a.example/x."
                                                      << "go to " + blueLink("https://a.example/x.");
    QTest::newRow("bare address ends at a blank and a line")
        << "http://a.b c\nhttp://d.e" << blueLink("http://a.b") + " c<br>" + blueLink("http://d.e");
    QTest::newRow("a tag shows as typed") << "<b>hi</b> <img src=x onerror=alert(1)>"
                                          << "&lt;b&gt;hi&lt;/b&gt; &lt;img src=x onerror=alert(1)&gt;";
    // The target's scheme is not a web one, so the whole construct stays as typed, as in the next
    // row.
    QTest::newRow("javascript link stays text") << "[click](javascript:alert(1))"
                                                << "[click](javascript:alert(1))";
    QTest::newRow("data link stays text") << "[x](data:text/html,hi)"
                                          << "[x](data:text/html,hi)";
    // Escaped, the quote stays inside the href attribute; raw, it would end the attribute and the
    // rest would be read as another one.
    QTest::newRow("quote cannot leave the address")
        << "https://a.example/\"onmouseover=x" << blueLink("https://a.example/&quot;onmouseover=x");
    // The quote rules out a Markdown link, so the rule for bare addresses gets the text and links
    // it up to the blank.
    QTest::newRow("link target with a quote is no link")
        << "[x](https://a.example/\" onclick=\"y)"
        << "[x](" + blueLink("https://a.example/&quot;") + " onclick=&quot;y)";
    // The address ends before the asterisks, so the bold tags come after the closed link and not
    // within its href.
    QTest::newRow("emphasis inside an address does not break its link")
        << "https://a.example/**x**" << blueLink("https://a.example/") + "<b>x</b>";
}

void MessageRenderingTest::markdown()
{
    QFETCH(QString, markdown);
    QFETCH(QString, rich);
    QCOMPARE(MarkdownText::toRichText(markdown), rich);
}

void MessageRenderingTest::visibleLengthLeavesMarkupOut()
{
    // The bold ab gives 2, the blank 1, the c with its angle brackets 3, the next blank 1, the
    // link's label 1, the line break 1 and g 1, which makes 10. The marks and the link's target do
    // not count.
    QCOMPARE(MarkdownText::visibleLength(MarkdownText::toRichText("**ab** <c> [d](https://e.f)\ng")), 10);
    // Two UTF-16 units, but one visible character.
    QCOMPARE(MarkdownText::visibleLength(MarkdownText::toRichText("🙂")), 1);
}

// Six million characters in one text message: read and made into its bubble in well under a
// second even on a busy machine, the bubble showing what a label shows and the copy keeping it all.
void MessageRenderingTest::aHugeAnswerIsReadAndShownAtOnce()
{
    QString text;
    const QString unit = QStringLiteral("**م** ");
    text.reserve(6'000'000);
    while (text.size() < 6'000'000)
        text += unit;
    const QByteArray body
        = JsonRead::dump(Json::array({ Json { { "type", "text" }, { "text", text.toStdString() } } }));
    QElapsedTimer elapsed;
    // Timed from here, after the body is built, so the time covers reading the answer and making
    // its content.
    elapsed.start();
    const AssistantAnswer answer = AssistantAnswer::fromBody(body);
    QCOMPARE(answer.messages.size(), std::size_t(1));
    const QVariantMap content = MessageContent::fromData(answer.messages.front());
    const qint64 ms = elapsed.elapsed();
    qInfo() << "six million characters read and formatted in" << ms << "ms";
    QVERIFY2(ms < 600, qPrintable(QStringLiteral("%1 ms").arg(ms)));
    QVERIFY(MarkdownText::visibleLength(content.value("text").toString()) <= LabelText::MAX_SHOWN_CHARACTERS + 1);
    QVERIFY(content.value("text").toString().startsWith(QStringLiteral("<b>م</b> <b>م</b>")));
    // The copy has the full length, marks included, although the shown text is cut.
    QCOMPARE(content.value("copy_text").toString().size(), text.size());
}

// Each rule's worst line, eight times as long: the time grows about eightfold, where a rule that
// searched again from every opening mark would take sixty-four times as long. The fastest of several
// runs is compared and the bound lies far from both, so a busy machine does not decide the outcome.
void MessageRenderingTest::formattingTakesTimeInProportionToTheText_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<bool>("conversation");
    // Some of these open a mark that their own line never closes, such as the double bracket;
    // others repeat a complete one, such as the last. Run through both formatters, the ten units
    // make twenty rows.
    const QStringList units { QStringLiteral("**م** "),
        QStringLiteral("[a]("),
        QStringLiteral("[["),
        QStringLiteral("```\nx"),
        QStringLiteral("*a"),
        QStringLiteral("`"),
        QStringLiteral("__a"),
        QStringLiteral("~~a"),
        QStringLiteral("https://a.b/ "),
        QStringLiteral("[a](https://b.c) ") };
    for (const QString &unit : units) {
        QTest::addRow("assistant %s", qPrintable(unit)) << unit << false;
        QTest::addRow("conversation %s", qPrintable(unit)) << unit << true;
    }
}

void MessageRenderingTest::formattingTakesTimeInProportionToTheText()
{
    QFETCH(QString, unit);
    QFETCH(bool, conversation);
    // Both arms are wrapped because the conditional needs one common type, whatever the types of
    // the two functions are.
    const std::function<QString(const QString &)> format = conversation
        ? std::function<QString(const QString &)>(ConversationText::format_markdown)
        : std::function<QString(const QString &)>(MarkdownText::toRichText);
    bool formatted = true;
    const auto fastestMs = [&](qsizetype units) {
        // One line of the unit, closed on the next line so every rule's closing mark exists somewhere.
        const QString text = unit.repeated(units) + QStringLiteral("\n)*`_~\n```");
        qint64 fastest = std::numeric_limits<qint64>::max();
        for (int run = 0; run < 5; ++run) {
            QElapsedTimer elapsed;
            elapsed.start();
            formatted = formatted && !format(text).isEmpty();
            fastest = std::min(fastest, elapsed.nsecsElapsed());
        }
        return double(fastest) / 1e6;
    };
    // About 100,000 characters whatever the unit's length: 50,000 of the double bracket, 16,666 of
    // the six-character bold word.
    const qsizetype units = 100'000 / unit.size();
    const double single = fastestMs(units);
    const double eightfold = fastestMs(8 * units);
    QVERIFY(formatted);
    // The bound is three times the linear growth. A single run of 5 ms allows 120 ms, where linear
    // growth gives 40 and quadratic 320. Counting less than 1 ms as 1 keeps timer noise on very
    // fast rules from failing the test.
    QVERIFY2(eightfold < 24.0 * std::max(single, 1.0),
        qPrintable(QStringLiteral("%1 ms, then %2 ms for eight times the text").arg(single).arg(eightfold)));
}

void MessageRenderingTest::revealDuration_data()
{
    QTest::addColumn<int>("characters");
    QTest::addColumn<int>("ms");
    // The rows fit 12 ms a character between a floor and a cap: 5 would give 60 and is raised to
    // 100, 133 gives 1596, and 134 would give 1608 and is cut to 1600. An empty text takes no
    // time, in spite of the floor.
    QTest::newRow("nothing") << 0 << 0;
    QTest::newRow("5") << 5 << 100;
    QTest::newRow("50") << 50 << 600;
    QTest::newRow("133") << 133 << 1596;
    QTest::newRow("134") << 134 << 1600;
    QTest::newRow("5000") << 5000 << 1600;
}

void MessageRenderingTest::revealDuration()
{
    QFETCH(int, characters);
    QFETCH(int, ms);
    QCOMPARE(TypewriterReveal::durationMs(characters), ms);
}

void MessageRenderingTest::contentDefaults_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QVariantMap>("content");
    // A type that is not known is read as text. The visible length counts the one letter, while
    // the copy keeps the four asterisks.
    QTest::newRow("unknown type is text") << QByteArray(R"({"type": "sticker", "text": "**a**"})")
                                          << QVariantMap { { "kind", "text" },
                                                 { "text", "<b>a</b>" },
                                                 { "visible_length", 1 },
                                                 { "copy_text", "**a**" } };
    QTest::newRow("empty text") << QByteArray(
        R"({})") << QVariantMap { { "kind", "text" }, { "text", "" }, { "visible_length", 0 }, { "copy_text", "" } };
    QTest::newRow("image without caption")
        << QByteArray(R"({"type": "image", "url": "https://x/a.png"})")
        << QVariantMap { { "kind", "image" }, { "url", "https://x/a.png" }, { "caption", "" }, { "copy_text", "" } };
    // An address that is not a web address comes out empty. The caption is escaped for drawing,
    // but what is copied is the text as it was sent.
    QTest::newRow("image caption is copied raw")
        << QByteArray(R"({"type": "image", "url": "file:///etc/passwd", "caption": "<i>c</i>"})")
        << QVariantMap { { "kind", "image" },
               { "url", "" },
               { "caption", "&lt;i&gt;c&lt;/i&gt;" },
               { "copy_text", "<i>c</i>" } };
    QTest::newRow("file defaults") << QByteArray("{\"type\": \"file\", \"url\": \"javascript:alert(1)\"}")
                                   << QVariantMap { { "kind", "file" },
                                          { "filename", "ملف" },
                                          { "size", "" },
                                          { "has_size", false },
                                          { "url", "" },
                                          { "copy_text", "" } };
    // A size sent as a number becomes its digits as text.
    QTest::newRow("file size as a number")
        << QByteArray(R"({"type": "file", "filename": "a.pdf", "size": 2048, "url": "https://x/a.pdf"})")
        << QVariantMap { { "kind", "file" },
               { "filename", "a.pdf" },
               { "size", "2048" },
               { "has_size", true },
               { "url", "https://x/a.pdf" },
               { "copy_text", "" } };
    // The ending decides on Ogg whatever its case. The note sign goes before a label that was
    // sent, too, as the next row shows.
    QTest::newRow("audio defaults, ogg in capitals") << QByteArray(R"({"type": "audio", "url": "https://x/VOICE.OGG"})")
                                                     << QVariantMap { { "kind", "audio" },
                                                            { "label", "🎵 رسالة صوتية" },
                                                            { "url", "https://x/VOICE.OGG" },
                                                            { "is_ogg", true },
                                                            { "copy_text", "" } };
    QTest::newRow("audio mp3") << QByteArray(R"({"type": "audio", "url": "https://x/a.mp3", "label": "l"})")
                               << QVariantMap { { "kind", "audio" },
                                      { "label", "🎵 l" },
                                      { "url", "https://x/a.mp3" },
                                      { "is_ogg", false },
                                      { "copy_text", "" } };
    QTest::newRow("video") << QByteArray(R"({"type": "video", "url": "ftp://x/v.mp4"})")
                           << QVariantMap { { "kind", "video" }, { "url", "" }, { "copy_text", "" } };
    // A button without a value takes its label as the value, one without a label gets a fixed
    // word, and the plain string is left out, so three of four remain.
    QTest::newRow("buttons skip entries that are not objects")
        << QByteArray(
               R"({"type": "buttons", "buttons": [{"label": "a"}, "b", {"value": "v"}, {"label": "c", "value": "d"}]})")
        << QVariantMap { { "kind", "buttons" },
               { "text", "" },
               { "buttons",
                   QVariantList { QVariantMap { { "label", "a" }, { "value", "a" } },
                       QVariantMap { { "label", "اختيار" }, { "value", "v" } },
                       QVariantMap { { "label", "c" }, { "value", "d" } } } },
               { "copy_text", "" } };
    QTest::newRow("product defaults") << QByteArray(R"({"type": "product"})")
                                      << QVariantMap { { "kind", "product" },
                                             { "product_name", "منتج" },
                                             { "price", "" },
                                             { "image_url", "" },
                                             { "copy_text", "" } };
    // The items are product contents without a copy_text of their own; the bare number in the list
    // is left out.
    QTest::newRow("carousel of products") << QByteArray(
        R"({"type": "carousel", "items": [{"product_name": "a", "price": 5, "image_url": "http://x/a.jpg"}, 3]})")
                                          << QVariantMap { { "kind", "carousel" },
                                                 { "items",
                                                     QVariantList { QVariantMap { { "kind", "product" },
                                                         { "product_name", "a" },
                                                         { "price", "5" },
                                                         { "image_url", "http://x/a.jpg" } } } },
                                                 { "copy_text", "" } };
}

void MessageRenderingTest::contentDefaults()
{
    QFETCH(QByteArray, data);
    QFETCH(QVariantMap, content);
    // Compares the whole map, so a key too many fails as well as a wrong value.
    QCOMPARE(MessageContent::fromData(Json::parse(data)), content);
}

void MessageRenderingTest::webAddresses_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("web");
    QTest::newRow("http") << "http://127.0.0.1:8765/a.png" << true;
    QTest::newRow("https capitals") << "HTTPS://X.EXAMPLE/A.PNG" << true;
    QTest::newRow("javascript") << "javascript:alert(1)" << false;
    QTest::newRow("file") << "file:///etc/passwd" << false;
    // The scheme alone is not enough: the third slash leaves the host empty.
    QTest::newRow("no host") << "http:///a" << false;
    QTest::newRow("relative") << "/a.png" << false;
    QTest::newRow("empty") << "" << false;
}

void MessageRenderingTest::webAddresses()
{
    QFETCH(QString, address);
    QFETCH(bool, web);
    QCOMPARE(MediaRules::isWebAddress(address), web);
}

void MessageRenderingTest::soundFormat()
{
    using MediaRules::SoundFormat;
    QCOMPARE(MediaRules::soundFormatFor("https://x/a.ogg"), SoundFormat::OggVorbis);
    QCOMPARE(MediaRules::soundFormatFor("https://x/a.OgG"), SoundFormat::OggVorbis);
    QCOMPARE(MediaRules::soundFormatFor("https://x/a.mp3"), SoundFormat::Mp3);
    // Without a dot the last part is no file ending, so the address falls back to Mp3.
    QCOMPARE(MediaRules::soundFormatFor("https://x/ogg"), SoundFormat::Mp3);
    QCOMPARE(MediaRules::PICTURE_DOWNLOAD_CAP_BYTES, 20 * 1024 * 1024);
    QCOMPARE(MediaRules::SOUND_DOWNLOAD_CAP_BYTES, 50 * 1024 * 1024);
}

void MessageRenderingTest::bubbleSidesAndWidths()
{
    const BubbleStyle merchant = BubbleStyle::forSender(true);
    const BubbleStyle assistant = BubbleStyle::forSender(false);
    QVERIFY(!merchant.at_start && assistant.at_start);
    QVERIFY(merchant.sharp_top_right && !merchant.sharp_top_left);
    QVERIFY(assistant.sharp_top_left && !assistant.sharp_top_right);
    QCOMPARE(merchant.background, QStringLiteral("#E8F1FE"));
    QCOMPARE(assistant.background, QStringLiteral("#FFFFFF"));
    // The merchant's bubble takes 78 % of the width and the assistant's 82 %. On the narrow view
    // below the result is 420, which is 280 times the factor 1.5 and not 82 % of 320, so it can
    // exceed the width passed in.
    QCOMPARE(merchant.maxWidth(1000, 1), 780.0);
    QCOMPARE(assistant.maxWidth(1000, 1), 820.0);
    QCOMPARE(assistant.maxWidth(320, 1.5), 420.0);
}

// The links and bubbles already shown take the new scheme's colours, not only the next message's.
void MessageRenderingTest::aChangeOfSchemeRedrawsTheShownMessages()
{
    using Scheme = AppPalette::Scheme;
    MessageListModel messages;
    // The json delimiter is needed because the text contains a closing bracket followed by a
    // quote, which would end a plain raw string.
    messages.append(Json::parse(R"json({"type":"text","text":"see [the shop](https://shop.example)"})json"),
        false,
        false);
    // Reads the model anew on each call, so nothing kept from before the change is compared.
    const auto shown = [&messages](int role) { return messages.data(messages.index(0), role); };
    // QColor gives lower-case hex digits while the rich text holds upper-case ones, hence toUpper.
    const auto linkIn = [](Scheme scheme) {
        return QStringLiteral("<font color=\"%1\">")
            .arg(AppPalette::color(AppPalette::AssistantAccent, scheme).name().toUpper());
    };
    QVERIFY(shown(MessageListModel::ContentRole).toMap().value("text").toString().contains(linkIn(Scheme::Light)));

    QSignalSpy redrawn(&messages, &QAbstractItemModel::dataChanged);
    AppPalette::setScheme(Scheme::Dark);
    // The list holds one message, and the change must announce it once.
    QCOMPARE(redrawn.size(), 1);
    QVERIFY(shown(MessageListModel::ContentRole).toMap().value("text").toString().contains(linkIn(Scheme::Dark)));
    QCOMPARE(shown(MessageListModel::StyleRole).toMap().value("background").toString(),
        AppPalette::color(AppPalette::Surface, Scheme::Dark).name().toUpper());
    // Puts back the light scheme, which the literal colours in the other tests rely on; the check
    // after it shows that the redraw works in both directions.
    AppPalette::setScheme(Scheme::Light);
    QVERIFY(shown(MessageListModel::ContentRole).toMap().value("text").toString().contains(linkIn(Scheme::Light)));
}

// The model and QColor work without a GUI application, so the guiless main is enough.
QTEST_GUILESS_MAIN(MessageRenderingTest)
#include "tst_messagerendering.moc"
