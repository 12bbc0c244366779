#include "appcomposition.h"
#include "appfonts.h"
#include "atomicfile.h"
#include "benchtable.h"
#include "chathistory.h"
#include "desktopplatform.h"
#include "firstframereport.h"
#include "framescenario.h"
#include "frametimer.h"
#include "freedmemory.h"
#include "jsonread.h"
#include "kavoraqmlplugins_generated.h"
#include "movariaichat.h"
#include "quickitems.h"
#include "sandboxprocess.h"
#include "scenetransition.h"
#include "sessionfile.h"
#include "syntheticrecordmodel.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <optional>
#include <utility>

namespace {

constexpr auto DASHBOARD = "scenes/merchant_dashboard_screen";
constexpr auto PRODUCTS = "scenes/products_database_screen";
constexpr auto COMPLAINTS = "scenes/complaints_screen";
constexpr auto CHAT_VIEWER = "scenes/merchant_chat_viewer";
constexpr int BIG_CATALOGUE = 10000;
constexpr int BIG_COMPLAINTS_LOG = 10000;
constexpr auto BIG_CONVERSATIONS = "2000x50";
// A key typed into a search field this often, about as fast as a merchant types on a phone.
constexpr int KEY_MS = 150;
const QString FLING_DOWN_AND_BACK = QStringLiteral(
    "wait 500; fling 0 -8000; settle; fling 0 -8000; settle; fling 0 -8000; settle; fling 0 8000; settle; "
    "fling 0 -12000; settle; fling 0 12000; settle");
// For a list that opens at its end.
const QString FLING_UP_AND_BACK = QStringLiteral(
    "wait 500; fling 0 8000; settle; fling 0 8000; settle; fling 0 -8000; settle; fling 0 12000; settle; "
    "fling 0 -12000; settle");

ScenarioPage syntheticRecordList(int rows)
{
    auto view = std::make_shared<QQuickView>();
    auto *model = new SyntheticRecordModel(rows, view.get());
    view->setInitialProperties({ { QStringLiteral("records"), QVariant::fromValue<QObject *>(model) } });
    view->setResizeMode(QQuickView::SizeRootObjectToView);
    view->resize(360, 640);
    view->setSource(QUrl(QStringLiteral("qrc:/bench/RecordListPage.qml")));
    view->show();
    return { view.get(), {}, {}, {}, {}, view };
}

// What the sandbox holds beyond its demo data, and what the app's data folder holds.
struct BigData {
    QStringList sandboxArguments;
    // Messages of the assistant's stored conversation.
    int assistantMessages = 0;
};

BigData bigCatalogue() { return { { QStringLiteral("--seed-products"), QString::number(BIG_CATALOGUE) } }; }

// The assistant's stored conversation as a long use leaves it: the merchant's questions and
// answers that use every formatting mark it draws, links included.
void storeAssistantConversation(const DataFolder &folder, int messages)
{
    ChatHistory history(folder);
    for (int number = 0; number < messages; ++number) {
        const bool fromMerchant = number % 2 == 0;
        const std::string text = fromMerchant ? "كيف أزيد مبيعات المنتج رقم " + std::to_string(number) + "؟"
                                              : "**نصيحة رقم " + std::to_string(number)
                + "**: أضف صورة واضحة، ووصفاً *مختصراً*، وسعراً منافساً. اقرأ `الدليل` على "
                  "https://example.com/guide أو [صفحة المساعدة](https://example.com/help).\n- ثلاث صور\n- وصف";
        history.append({ { { "type", "text" }, { "text", text } }, fromMerchant, 0 });
    }
}

// The app as it starts for a signed-in merchant, against a sandbox holding `data`.
ScenarioPage signedInApp(const BigData &data)
{
    struct Run {
        SandboxProcess sandbox;
        QTemporaryDir data;
        std::unique_ptr<AppComposition> app;
        std::unique_ptr<QQmlApplicationEngine> engine;
    };
    auto run = std::make_shared<Run>();
    if (!run->sandbox.start(6000, data.sandboxArguments))
        return {};
    const DataFolder folder(run->data.path());
    SessionFile::save(folder, { "777123456", "demo-session-0001", "phones", "967", false });
    AtomicFile::write(folder.filePath(DataFolder::TUTORIAL_FILE), "viewed");
    storeAssistantConversation(*folder.merchantFolder(QStringLiteral("777123456")), data.assistantMessages);
    FreedMemory::keepLargeBlocksApart();
    AppFonts::load();
    run->app = std::make_unique<AppComposition>(run->sandbox.settings(), folder, std::make_unique<DesktopPlatform>());
    run->engine = std::make_unique<QQmlApplicationEngine>();
    QQuickWindow *window = run->app->loadMainPage(*run->engine);
    if (window)
        window->resize(360, 640);
    AppComposition *app = run->app.get();
    return { window,
        [app] { return app->transition().currentScene(); },
        [app] { return !app->transition().layerVisible(); },
        [app](const QString &id) { app->transition().change_scene(id); },
        [app] { app->assistant().launcher_tapped(); },
        run };
}

// The script that opens a list screen from the dashboard and lets it fill.
QString openFromDashboard(const char *screen)
{
    return QStringLiteral("scene %1; go %2; scene %2; filled; wait 500; rss; ")
        .arg(QString::fromLatin1(DASHBOARD), QString::fromLatin1(screen));
}

// Each scenario the bench knows. A list screen adds its own: its screen id after "go", the
// objectName of its list and its big data in the sandbox.
const std::vector<FrameScenario> &scenarios()
{
    static const std::vector<FrameScenario> all = {
        { QStringLiteral("record-list-10000"),
            QStringLiteral("frames: a 10,000-row record list (synthetic)"),
            QStringLiteral("recordList"),
            FLING_DOWN_AND_BACK,
            [] { return syntheticRecordList(BIG_CATALOGUE); } },
        { QStringLiteral("dashboard-start-10000"),
            QStringLiteral("frames: signed-in start to the dashboard, 10,000 products"),
            {},
            QStringLiteral("scene %1; wait 1500").arg(QString::fromLatin1(DASHBOARD)),
            [] { return signedInApp(bigCatalogue()); } },
        { QStringLiteral("products-list-10000"),
            QStringLiteral("frames: the products list, 10,000 products"),
            QStringLiteral("productList"),
            openFromDashboard(PRODUCTS) + FLING_DOWN_AND_BACK,
            [] { return signedInApp(bigCatalogue()); },
            QStringLiteral("memory on the products list, 10,000 products") },
        { QStringLiteral("products-search-10000"),
            QStringLiteral("frames: the products list's search, 10,000 products"),
            QStringLiteral("productList"),
            openFromDashboard(PRODUCTS) + QStringLiteral("type ايفون; wait 500; erase 5; wait 500"),
            [] { return signedInApp(bigCatalogue()); },
            {},
            QStringLiteral("typing") },
        { QStringLiteral("complaints-log-10000"),
            QStringLiteral("frames: the complaints log, 10,000 records"),
            QStringLiteral("recordList"),
            openFromDashboard(COMPLAINTS) + FLING_DOWN_AND_BACK,
            [] {
                return signedInApp({ { QStringLiteral("--seed-complaints"), QString::number(BIG_COMPLAINTS_LOG) } });
            },
            QStringLiteral("memory on the complaints log, 10,000 records") },
        { QStringLiteral("complaints-search-10000"),
            QStringLiteral("frames: the complaints log's search, 10,000 records"),
            QStringLiteral("recordList"),
            openFromDashboard(COMPLAINTS) + QStringLiteral("type ٧٧٧; wait 500; erase 3; wait 500"),
            [] {
                return signedInApp({ { QStringLiteral("--seed-complaints"), QString::number(BIG_COMPLAINTS_LOG) } });
            },
            {},
            QStringLiteral("typing") },
        { QStringLiteral("conversations-2000x50"),
            QStringLiteral("frames: the conversation viewer's contacts, 2,000 customers × 50 messages"),
            QStringLiteral("contactsFlick"),
            openFromDashboard(CHAT_VIEWER) + FLING_DOWN_AND_BACK,
            [] {
                return signedInApp(
                    { { QStringLiteral("--seed-conversations"), QString::fromLatin1(BIG_CONVERSATIONS) } });
            },
            QStringLiteral("memory on the conversation viewer, 2,000 customers × 50 messages") },
        { QStringLiteral("assistant-200"),
            QStringLiteral("frames: the assistant's 200 stored messages"),
            QStringLiteral("messageList"),
            QStringLiteral("scene %1; wait 500; assistant; wait 1500; rss; ").arg(QString::fromLatin1(DASHBOARD))
                + FLING_UP_AND_BACK,
            [] {
                return signedInApp({ {}, ChatHistory::MAX_STORED_MESSAGES });
            },
            QStringLiteral("memory with the assistant open, 200 stored messages") },
    };
    return all;
}

template <typename Condition> bool waitFor(Condition condition, int timeoutMs)
{
    QElapsedTimer waited;
    waited.start();
    while (!condition()) {
        if (waited.elapsed() > timeoutMs)
            return false;
        QTest::qWait(5);
    }
    return true;
}

// Types the text into the screen's search field, or takes `erased` characters back out of it,
// a key every KEY_MS.
bool typeIntoSearch(QQuickWindow *window, const QString &text, int erased)
{
    QQuickItem *field = QuickItems::find(window->contentItem(), QStringLiteral("searchInput"));
    if (!field)
        return false;
    field->forceActiveFocus();
    const int keys = text.isEmpty() ? erased : int(text.size());
    for (int key = 0; key < keys; ++key) {
        if (text.isEmpty())
            QTest::keyClick(window, Qt::Key_Backspace);
        else
            QTest::sendKeyEvent(QTest::Click, window, Qt::Key_unknown, QString(text.at(key)), Qt::NoModifier);
        QTest::qWait(KEY_MS);
    }
    return true;
}

// Plays the script; false, with the step that failed on stderr, when a step cannot be done.
// The resident memory the script took lands in residentKb; beforeOpening is called once, as the
// screen is asked for ("go" or "assistant"), and beforeFirstFling once, as the opening ends and
// the flinging, or the typing, begins.
bool play(const FrameScenario &scenario,
    const ScenarioPage &page,
    qint64 &residentKb,
    const std::function<void()> &beforeOpening,
    const std::function<void()> &beforeFirstFling)
{
    bool opened = false;
    bool flung = false;
    for (const QString &rawStep : scenario.script.split(u';', Qt::SkipEmptyParts)) {
        const QStringList words = rawStep.simplified().split(u' ');
        const QString &command = words.at(0);
        QQuickItem *flickable
            = scenario.flickable.isEmpty() ? nullptr : QuickItems::find(page.window->contentItem(), scenario.flickable);
        bool done = true;
        if ((command == u"type" || command == u"erase") && words.size() == 2) {
            if (!std::exchange(flung, true))
                beforeFirstFling();
            done = typeIntoSearch(page.window, command == u"erase" ? QString() : words.at(1), words.at(1).toInt());
        } else if (command == u"fling" && words.size() == 3 && flickable) {
            if (!std::exchange(flung, true))
                beforeFirstFling();
            done = QMetaObject::invokeMethod(flickable,
                "flick",
                Q_ARG(qreal, words.at(1).toDouble()),
                Q_ARG(qreal, words.at(2).toDouble()));
        } else if (command == u"settle" && flickable) {
            QTest::qWait(50);
            done = waitFor([flickable] { return !flickable->property("moving").toBool(); }, 20000);
        } else if (command == u"filled" && flickable) {
            done = waitFor(
                [flickable] {
                    return flickable->property("contentHeight").toReal() > 2 * flickable->height()
                        && flickable->height() > 0;
                },
                60000);
        } else if (command == u"wait" && words.size() == 2) {
            QTest::qWait(words.at(1).toInt());
        } else if (command == u"scene" && words.size() == 2 && page.scene) {
            done = waitFor([&] { return page.scene() == words.at(1) && page.transitionSettled(); }, 30000);
        } else if (command == u"go" && words.size() == 2 && page.go) {
            if (!std::exchange(opened, true))
                beforeOpening();
            page.go(words.at(1));
        } else if (command == u"assistant" && page.openAssistant) {
            if (!std::exchange(opened, true))
                beforeOpening();
            page.openAssistant();
        } else if (command == u"rss") {
            residentKb = FirstFrameReport::residentKilobytes();
        } else {
            done = false;
        }
        if (!done) {
            std::fprintf(stderr, "bench: %s: step \"%s\" failed\n", qPrintable(scenario.id), qPrintable(rawStep));
            return false;
        }
    }
    return true;
}

// The bare window's resident memory once its first frame has settled, in kilobytes; 0 when it
// did not report.
qint64 bareWindowResidentKb()
{
    QProcess bare;
    bare.start(QStringLiteral(KAVORA_BARE_WINDOW_BINARY),
        { QStringLiteral("--report-settle-ms"), QStringLiteral("1500") });
    if (!bare.waitForFinished(30000))
        return 0;
    static const QRegularExpression memory(QStringLiteral("^rss-kb (\\d+)$"), QRegularExpression::MultilineOption);
    return memory.match(QString::fromUtf8(bare.readAllStandardOutput())).captured(1).toLongLong();
}

// A list screen with its big data, against the bare window.
constexpr double LIST_MEMORY_GOAL = 1.3;

void printMemory(const FrameScenario &scenario, qint64 residentKb)
{
    const qint64 bareKb = bareWindowResidentKb();
    if (residentKb <= 0 || bareKb <= 0) {
        BenchTable::print({ scenario.memoryMeasure, QStringLiteral("not measured"), {}, {}, {}, {} });
        return;
    }
    // One start of each: the spread of the start-up rows is not there to be had.
    const double ratio = double(residentKb) / double(bareKb);
    BenchTable::print({ scenario.memoryMeasure,
        QString::number(double(residentKb) / 1024, 'f', 0) + QStringLiteral(" MiB"),
        QStringLiteral("bare window ") + QString::number(double(bareKb) / 1024, 'f', 0) + QStringLiteral(" MiB"),
        BenchTable::ratioText(ratio),
        {},
        BenchTable::goalText(ratio, LIST_MEMORY_GOAL) });
}

// The longest frame each span may take: opening a list builds its page in a frame or a few, none
// of which may skip more than one of the display's frames; flinging it may miss none; a start
// must not freeze the app.
constexpr double OPENING_LIMIT_MS = 33.0;
constexpr double FLINGING_LIMIT_MS = 16.0;
constexpr double STARTING_LIMIT_MS = 700.0;

void printFrames(const QString &measure, const FrameTimer::Figures &figures, double limitMs)
{
    BenchTable::print({ measure,
        QStringLiteral("longest %1 ms, %2% over 16 ms, %3 over 700 ms")
            .arg(figures.longestMs, 0, 'f', 1)
            .arg(100.0 * figures.shareOver16Ms, 0, 'f', 1)
            .arg(figures.over700Ms),
        QStringLiteral("%1 frames, longest gap %2 ms").arg(figures.frames).arg(figures.longestGapMs, 0, 'f', 0),
        {},
        {},
        QStringLiteral("%1 (no frame over %2 ms)")
            .arg(figures.longestMs <= limitMs ? QStringLiteral("met") : QStringLiteral("MISSED"))
            .arg(limitMs, 0, 'f', 0) });
}

void measure(const FrameScenario &scenario)
{
    const ScenarioPage page = scenario.open();
    if (!page.window) {
        BenchTable::print({ scenario.measure, QStringLiteral("not measured"), {}, {}, {}, {} });
        return;
    }
    FrameTimer timer(page.window);
    timer.start();
    qint64 residentKb = 0;
    std::optional<FrameTimer::Figures> opening;
    // A list's opening starts when its screen is asked for: the frames of the signed-in start
    // before it are the start's own row.
    const bool played = play(
        scenario,
        page,
        residentKb,
        [&] { timer.start(); },
        [&] { opening = timer.cut(); });
    const FrameTimer::Figures rest = timer.stop();
    if (!played) {
        BenchTable::print({ scenario.measure, QStringLiteral("not measured"), {}, {}, {}, {} });
        return;
    }
    if (opening) {
        printFrames(scenario.measure + QStringLiteral(", opening"), *opening, OPENING_LIMIT_MS);
        printFrames(scenario.measure + QStringLiteral(", ") + scenario.motion, rest, FLINGING_LIMIT_MS);
    } else {
        printFrames(scenario.measure, rest, STARTING_LIMIT_MS);
    }
    if (!scenario.memoryMeasure.isEmpty())
        printMemory(scenario, residentKb);
}

} // namespace

int main(int argc, char *argv[])
{
    // One thread renders where the app's thread runs, so a frame's cost is all in one place.
    if (!qEnvironmentVariableIsSet("QSG_RENDER_LOOP"))
        qputenv("QSG_RENDER_LOOP", "basic");
    QGuiApplication application(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption list(QStringLiteral("list"), QStringLiteral("Print the scenario ids."));
    parser.addOption(list);
    parser.addPositionalArgument(QStringLiteral("id"), QStringLiteral("Scenarios to run (all by default)."));
    parser.process(application);
    const QStringList chosen = parser.positionalArguments();
    for (const FrameScenario &scenario : scenarios()) {
        if (parser.isSet(list))
            std::printf("%s\t%s\n", qPrintable(scenario.id), qPrintable(scenario.measure));
        else if (chosen.isEmpty() || chosen.contains(scenario.id))
            measure(scenario);
    }
    return 0;
}
