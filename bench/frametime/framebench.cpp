#include "appcomposition.h"
#include "appfonts.h"
#include "atomicfile.h"
#include "benchtable.h"
#include "desktopplatform.h"
#include "framescenario.h"
#include "frametimer.h"
#include "kavoraqmlplugins_generated.h"
#include "quickitems.h"
#include "sandboxprocess.h"
#include "scenetransition.h"
#include "sessionfile.h"
#include "syntheticrecordmodel.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>

namespace {

constexpr auto DASHBOARD = "scenes/merchant_dashboard_screen";
constexpr auto PRODUCTS = "scenes/products_database_screen";
constexpr int BIG_CATALOGUE = 10000;
const QString FLING_DOWN_AND_BACK = QStringLiteral(
    "wait 500; fling 0 -8000; settle; fling 0 -8000; settle; fling 0 -8000; settle; fling 0 8000; settle; "
    "fling 0 -12000; settle; fling 0 12000; settle");

ScenarioPage syntheticRecordList(int rows)
{
    auto view = std::make_shared<QQuickView>();
    auto *model = new SyntheticRecordModel(rows, view.get());
    view->setInitialProperties({ { QStringLiteral("records"), QVariant::fromValue<QObject *>(model) } });
    view->setResizeMode(QQuickView::SizeRootObjectToView);
    view->resize(360, 640);
    view->setSource(QUrl(QStringLiteral("qrc:/bench/RecordListPage.qml")));
    view->show();
    return { view.get(), {}, {}, {}, view };
}

// The app as it starts for a signed-in merchant, against a sandbox holding `products` products.
ScenarioPage signedInApp(int products)
{
    struct Run {
        SandboxProcess sandbox;
        QTemporaryDir data;
        std::unique_ptr<AppComposition> app;
        std::unique_ptr<QQmlApplicationEngine> engine;
    };
    auto run = std::make_shared<Run>();
    if (!run->sandbox.start(6000, { QStringLiteral("--seed-products"), QString::number(products) }))
        return {};
    const DataFolder folder(run->data.path());
    SessionFile::save(folder, { "777123456", "demo-session-0001", "phones", "967", false });
    AtomicFile::write(folder.filePath(DataFolder::TUTORIAL_FILE), "viewed");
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
        run };
}

// Each scenario the bench knows. A list screen adds its own: its screen id after "go", the
// objectName of its list and its big data in the sandbox.
const std::vector<FrameScenario> &scenarios()
{
    static const std::vector<FrameScenario> all = {
        { QStringLiteral("record-list-10000"),
            QStringLiteral("frames: flinging a 10,000-row record list (synthetic)"),
            QStringLiteral("recordList"),
            FLING_DOWN_AND_BACK,
            [] { return syntheticRecordList(BIG_CATALOGUE); } },
        { QStringLiteral("dashboard-start-10000"),
            QStringLiteral("frames: signed-in start to the dashboard, 10,000 products"),
            {},
            QStringLiteral("scene %1; wait 1500").arg(QString::fromLatin1(DASHBOARD)),
            [] { return signedInApp(BIG_CATALOGUE); } },
        { QStringLiteral("products-list-10000"),
            QStringLiteral("frames: opening and flinging the products list, 10,000 products"),
            QStringLiteral("productList"),
            QStringLiteral("scene %1; go %2; scene %2; wait 1000; ")
                    .arg(QString::fromLatin1(DASHBOARD), QString::fromLatin1(PRODUCTS))
                + FLING_DOWN_AND_BACK,
            [] { return signedInApp(BIG_CATALOGUE); } },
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

// Plays the script; false, with the step that failed on stderr, when a step cannot be done.
bool play(const FrameScenario &scenario, const ScenarioPage &page)
{
    for (const QString &rawStep : scenario.script.split(u';', Qt::SkipEmptyParts)) {
        const QStringList words = rawStep.simplified().split(u' ');
        const QString &command = words.at(0);
        QQuickItem *flickable
            = scenario.flickable.isEmpty() ? nullptr : QuickItems::find(page.window->contentItem(), scenario.flickable);
        bool done = true;
        if (command == u"fling" && words.size() == 3 && flickable) {
            done = QMetaObject::invokeMethod(flickable,
                "flick",
                Q_ARG(qreal, words.at(1).toDouble()),
                Q_ARG(qreal, words.at(2).toDouble()));
        } else if (command == u"settle" && flickable) {
            QTest::qWait(50);
            done = waitFor([flickable] { return !flickable->property("moving").toBool(); }, 20000);
        } else if (command == u"wait" && words.size() == 2) {
            QTest::qWait(words.at(1).toInt());
        } else if (command == u"scene" && words.size() == 2 && page.scene) {
            done = waitFor([&] { return page.scene() == words.at(1) && page.transitionSettled(); }, 30000);
        } else if (command == u"go" && words.size() == 2 && page.go) {
            page.go(words.at(1));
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

void measure(const FrameScenario &scenario)
{
    const ScenarioPage page = scenario.open();
    if (!page.window) {
        BenchTable::print({ scenario.measure, QStringLiteral("not measured"), {}, {}, {}, {} });
        return;
    }
    FrameTimer timer(page.window);
    timer.start();
    const bool played = play(scenario, page);
    const FrameTimer::Figures figures = timer.stop();
    if (!played) {
        BenchTable::print({ scenario.measure, QStringLiteral("not measured"), {}, {}, {}, {} });
        return;
    }
    BenchTable::print({ scenario.measure,
        QStringLiteral("longest %1 ms, %2% over 16 ms, %3 over 700 ms")
            .arg(figures.longestMs, 0, 'f', 1)
            .arg(100.0 * figures.shareOver16Ms, 0, 'f', 1)
            .arg(figures.over700Ms),
        QStringLiteral("%1 frames, longest gap %2 ms").arg(figures.frames).arg(figures.longestGapMs, 0, 'f', 0),
        {},
        {},
        figures.longestMs <= 16.0 ? QStringLiteral("met (no frame over 16 ms)")
                                  : QStringLiteral("MISSED (no frame over 16 ms)") });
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
