/*
 * Checks text isolation, density scaling, the logo's drawings, scene transitions, back requests
 * and the services that QML reads. Transitions run on a ManualClock that the tests advance by
 * hand, so a step can be checked one millisecond before it is due and again when it is.
 * AppServices hands the transition to a LayeredScreen, which starts at once or waits for the swap
 * depending on whether a page is coming, and the transition passes back requests to the screen on
 * show. Each test builds its own clock, transition and screens, so the order of the tests does not
 * matter.
 */
#include "applogo.h"
#include "appscreens.h"
#include "appservices.h"
#include "densityscale.h"
#include "labeltext.h"
#include "manualclock.h"
#include "overlaylayer.h"
#include "pauseflag.h"
#include "scenetransition.h"
#include "screencontroller.h"

#include <QImageReader>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlExtensionPlugin>
#include <QSignalSpy>
#include <QTest>
#include <memory>

// Links the statically built QML module into the test, so that an engine can resolve the import of
// Kavora.Shell in pauseReadBy.
Q_IMPORT_QML_PLUGIN(Kavora_ShellPlugin)

using Kind = DensityScale::Kind;

namespace {

// A screen whose layers and leave are counted, for the back request's order.
class LayeredScreen : public ScreenController {
public:
    LayeredScreen()
        : ScreenController(new DensityScale({ 210, 0.6, 3.2 }, {}))
    {
    }
    int layers = 0;
    int leaves = 0;
    int pagesBuilt = 0;
    // Counts down only while a layer is left: with one layer the first call returns true and
    // leaves 0, the next returns false and the count stays at 0 instead of going negative.
    bool closeTopLayer() override { return layers > 0 && layers-- > 0; }
    void leaveOnBack() override { ++leaves; }
    void onPageBuilt() override { ++pagesBuilt; }
};

struct Overlay : OverlayLayer {
    bool open = false;
    bool isOverlayOpen() const override { return open; }
    void closeOverlay() override { open = false; }
};

} // namespace

class ShellTest : public QObject {
    Q_OBJECT

private slots:
    void latinRunsAreIsolatedWithThePunctuationAgainstThem_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");

        // Builds the expected text with the same isolation marks the code under test uses, so the
        // rows state where a run begins and ends and not which characters enclose it.
        const auto iso = [](const char *run) { return LabelText::isolated(QString::fromUtf8(run)); };
        QTest::newRow("a mark after the run")
            << QStringLiteral("مرحباً بك في Kavora-AI!") << QStringLiteral("مرحباً بك في ") + iso("Kavora-AI!");
        QTest::newRow("dots after the run")
            << QStringLiteral("⏳ جاري تحديث كود QR...") << QStringLiteral("⏳ جاري تحديث كود ") + iso("QR...");
        // The digits belong to the run although they are not letters, and so does the full stop
        // against it.
        QTest::newRow("digits written against the letters")
            << QStringLiteral("الممشى 20000km.") << QStringLiteral("الممشى ") + iso("20000km.");
        QTest::newRow("a bracket opened before the run stays with the line")
            << QStringLiteral("💻 بيئة تطوير (PC): تم") << QStringLiteral("💻 بيئة تطوير (PC): تم");
        // The brackets open and close within the run and the comma touches it, so all of them go
        // inside; the space after the comma stays outside.
        QTest::newRow("a bracket pair inside the run")
            << QStringLiteral("الدالة f(x), هنا") << QStringLiteral("الدالة ") + iso("f(x),") + QStringLiteral(" هنا");
        QTest::newRow("a Latin line is left alone") << QStringLiteral("Kavora (PC)!") << QStringLiteral("Kavora (PC)!");
    }
    void latinRunsAreIsolatedWithThePunctuationAgainstThem()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(LabelText::isolateLatinRuns(text), shown);
    }

    void densityScale_data()
    {
        QTest::addColumn<double>("referenceDpi");
        QTest::addColumn<double>("minScale");
        QTest::addColumn<double>("maxScale");
        QTest::addColumn<double>("dpi");
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("fontTitle");
        // Without a usable dpi the scale falls back to 1.0, not to the lower clamp of 0.6.
        QTest::newRow("unknown dpi") << 210.0 << 0.6 << 3.2 << 0.0 << 1.0 << 18;
        QTest::newRow("negative dpi") << 210.0 << 0.6 << 3.2 << -5.0 << 1.0 << 18;
        QTest::newRow("420 doubles") << 210.0 << 0.6 << 3.2 << 420.0 << 2.0 << 36;
        // 1000 / 210 is about 4.76 and is clamped to 3.2; the title is then 18 * 3.2 = 57.6, which
        // a Whole metric cuts to 57.
        QTest::newRow("1000 clamps high") << 210.0 << 0.6 << 3.2 << 1000.0 << 3.2 << 57;
        // 100 / 210 is about 0.48 and is raised to 0.6; 18 * 0.6 = 10.8 lies under the title's
        // floor of 12, so 12 holds.
        QTest::newRow("100 clamps low, floor holds") << 210.0 << 0.6 << 3.2 << 100.0 << 0.6 << 12;
        QTest::newRow("login at 180") << 180.0 << 0.75 << 4.0 << 180.0 << 1.0 << 18;
        // 480 / 160 = 3 is clamped to 2.4, and 18 * 2.4 = 43.2 gives 43.
        QTest::newRow("viewer at 480") << 160.0 << 0.8 << 2.4 << 480.0 << 2.4 << 43;
    }

    void densityScale()
    {
        QFETCH(double, referenceDpi);
        QFETCH(double, minScale);
        QFETCH(double, maxScale);
        QFETCH(double, dpi);
        QFETCH(double, scale);
        QFETCH(int, fontTitle);
        // The title is a Whole metric with a floor of 12; the button height is Real and has to
        // keep its fraction, such as 48 * 0.6 = 28.8.
        DensityScale metrics({ referenceDpi, minScale, maxScale },
            { { "FONT_TITLE", Kind::Whole, 18.0, 12 }, { "BUTTON_HEIGHT", Kind::Real, 48.0 } });
        metrics.compute(dpi);
        QCOMPARE(metrics.ui_scale(), scale);
        QCOMPARE(metrics.metric("FONT_TITLE"), fontTitle);
        QCOMPARE(metrics.metric("BUTTON_HEIGHT"), 48.0 * scale);
    }

    void roundedMetricsTakeTheNearestWholeNumber()
    {
        DensityScale login({ 180, 0.75, 4.0 }, { { "BORDER_WIDTH", Kind::Nearest, 2.0, 1 } });
        // The scale is 1.3, so the border is 2 * 1.3 = 2.6: the nearest whole number is 3, where
        // cutting would give 2.
        login.compute(180 * 1.3);
        QCOMPARE(login.metric("BORDER_WIDTH"), 3.0);
        DensityScale viewer({ 160, 0.8, 2.4, DensityScale::Rounding::Nearest }, {});
        // At a scale of 0.8 half a unit is 0.4 pixels, which would round to 0; the expected 1
        // keeps a thin line visible. Ten units give exactly 8.
        viewer.compute(160 * 0.8);
        QCOMPARE(viewer.px(0.5), 1);
        QCOMPARE(viewer.px(10), 8);
        DensityScale splash({ 210, 0.6, 3.2 }, {});
        // At a scale of 1.25, 24 units are exactly 30 pixels and 25 units are 31.25, which becomes
        // 31.
        splash.compute(210 * 1.25);
        QCOMPARE(splash.px(24), 30);
        QCOMPARE(splash.px(25), 31);
    }

    // The splash waits for its logo in its first frame: it decodes the smallest drawing that is
    // still as large as the size it decodes at, and the full drawing beyond the largest.
    void theLogoIsDecodedFromTheSmallestDrawingLargeEnough_data()
    {
        QTest::addColumn<qreal>("pixels");
        QTest::addColumn<int>("drawing");
        QTest::newRow("a low-density phone") << 138.0 << 240;
        QTest::newRow("the reference density") << 230.4 << 240;
        // One pixel more than the 240 drawing offers is enough to move on to the next, so that the
        // logo is not enlarged.
        QTest::newRow("just above a drawing") << 241.0 << 360;
        QTest::newRow("at a drawing") << 360.0 << 360;
        QTest::newRow("a dense phone") << 461.0 << 512;
        // No drawing is this large, so the 512 one is used and enlarged to 737.
        QTest::newRow("beyond the full drawing") << 737.0 << 512;
    }
    void theLogoIsDecodedFromTheSmallestDrawingLargeEnough()
    {
        QFETCH(qreal, pixels);
        QFETCH(int, drawing);
        const AppLogo logo;
        // QImageReader takes a resource as a path that begins with a colon, not as a URL, so the
        // colon is put before the URL's path. Asking the reader for its size tells which drawing
        // was chosen.
        QImageReader reader(QLatin1Char(':') + logo.sourceFor(pixels).path());
        QCOMPARE(reader.size(), QSize(drawing, drawing));
        // The decoded picture has the rounded size asked for, not the drawing's: 230.4 gives 230
        // by 230 from the 240 drawing.
        const int side = qRound(pixels);
        QCOMPARE(logo.pictureAt(pixels).size(), QSize(side, side));
    }

    void transitionFadesHoldsReplacesAndFades()
    {
        ManualClock clock;
        SceneTransition transition(&clock, AppScreens::registry());
        transition.replace_scene("splash_screen");
        // Attached after the first replace_scene, so the count below covers the transition alone.
        QSignalSpy replaced(&transition, &SceneTransition::sceneReplaced);

        transition.change_scene("scenes/login_screen", 0.5);
        QVERIFY(transition.layerVisible());
        QVERIFY(transition.layerCovering());
        // The fade in takes 400 ms and the hold 500, so the swap is due at 900; this stops at 899.
        clock.advance(400 + 499);
        QCOMPARE(replaced.count(), 0);
        clock.advance(1);
        QCOMPARE(replaced.count(), 1);
        QCOMPARE(transition.currentScene(), QStringLiteral("scenes/login_screen"));
        // From the swap on the layer no longer covers, though it stays visible for the 400 ms of
        // its fade out.
        QVERIFY(!transition.layerCovering());
        QVERIFY(transition.layerVisible());
        clock.advance(399);
        QVERIFY(transition.layerVisible());
        clock.advance(1);
        QVERIFY(!transition.layerVisible());
    }

    // The root builds the next page while the layer covers the screen on show; that page's
    // controller lays out what it shows with the page, but starts only when it replaces the screen
    // on show, after the root has swapped the pages, and until then the screen on show keeps the
    // back request.
    void aPageBuiltWhileTheLayerCoversStartsOnlyWhenItReplacesTheScreen()
    {
        ManualClock clock;
        SceneTransition transition(&clock, AppScreens::registry());
        AppServices services({ .transition = &transition });
        transition.replace_scene("splash_screen");
        QCOMPARE(transition.comingPage(), QUrl());
        LayeredScreen shown;
        shown.setServices(&services);
        shown.componentComplete();
        QVERIFY(shown.isStarted());

        transition.change_scene("scenes/merchant_dashboard_screen", 1.0);
        const QUrl dashboard = AppScreens::registry().pageFor("scenes/merchant_dashboard_screen");
        // The coming page is known as soon as the change begins, well before the swap, which gives
        // the root time to build it.
        QCOMPARE(transition.comingPage(), dashboard);
        LayeredScreen ahead;
        ahead.setServices(&services);
        ahead.componentComplete();
        QVERIFY(!ahead.isStarted());
        QCOMPARE(ahead.pagesBuilt, 1);
        transition.deliver_back_request();
        QCOMPARE(shown.leaves, 1);
        QCOMPARE(ahead.leaves, 0);

        // Starts as true so that the check below also fails if sceneReplaced never comes. The slot
        // records whether the new screen had started at the moment of the signal, which is when
        // the root swaps the pages.
        bool startedWhenSwapped = true;
        connect(&transition, &SceneTransition::sceneReplaced, this, [&] { startedWhenSwapped = ahead.isStarted(); });
        clock.advance(400 + 1000);
        QVERIFY(!startedWhenSwapped);
        QVERIFY(ahead.isStarted());
        QCOMPARE(ahead.pagesBuilt, 1);
        QCOMPARE(transition.comingPage(), QUrl());
        QCOMPARE(transition.currentScreen(), &ahead);

        // A page built at the swap itself, with nothing coming, starts at once.
        transition.replace_scene("scenes/login_screen");
        LayeredScreen built;
        built.setServices(&services);
        built.componentComplete();
        QVERIFY(built.isStarted());
    }

    void secondTransitionRunsBesideTheFirst()
    {
        ManualClock clock;
        SceneTransition transition(&clock, AppScreens::registry());
        QStringList scenes;
        connect(&transition, &SceneTransition::sceneReplaced, this, [&scenes](const QString &id) { scenes << id; });
        transition.change_scene("scenes/recharge_screen", 1.0);
        clock.advance(200);
        transition.change_scene("scenes/merchant_dashboard_screen", 0.5);
        QCOMPARE(transition.runningSequences(), 2);
        // The first change swaps at 400 + 1000 = 1400 ms, the second, begun at 200, at 200 + 400 +
        // 500 = 1100. By 1400 both have swapped, the later one first.
        clock.advance(1400 - 200);
        QCOMPARE(scenes, (QStringList { "scenes/merchant_dashboard_screen", "scenes/recharge_screen" }));
        clock.advance(1000);
        QVERIFY(!transition.layerVisible());
    }

    // An id that the registry does not know leaves the current scene as it was.
    void unknownScreenIsRefused()
    {
        ManualClock clock;
        SceneTransition transition(&clock, AppScreens::registry());
        transition.replace_scene("scenes/login_screen");
        transition.replace_scene("scenes/nowhere");
        QCOMPARE(transition.currentScene(), QStringLiteral("scenes/login_screen"));
    }

    void backRequestDoesOneThingAtATime()
    {
        ManualClock clock;
        SceneTransition transition(&clock, AppScreens::registry());
        Overlay overlay;
        transition.setOverlay(&overlay);
        LayeredScreen screen;
        AppServices services({ .transition = &transition });
        screen.setServices(&services);
        screen.start();
        screen.layers = 1;
        // With a layer, an overlay and a screen all able to take the request, three requests show
        // the order: the screen's layer, then the overlay, then leaving the screen.
        overlay.open = true;

        transition.deliver_back_request();
        QCOMPARE(screen.layers, 0);
        QVERIFY(overlay.open);
        transition.deliver_back_request();
        QVERIFY(!overlay.open);
        QCOMPARE(screen.leaves, 0);
        transition.deliver_back_request();
        QCOMPARE(screen.leaves, 1);
    }

    // QML reads the handle published on its own engine, and none once that handle has gone.
    void eachEngineReadsTheServicesPublishedOnIt()
    {
        PauseFlag firstPause;
        PauseFlag secondPause;
        // Held by pointer so that it can be destroyed before its engine, which then has to report
        // no handle.
        auto first = std::make_unique<AppServices>(AppServices::Services { .pause = &firstPause });
        AppServices second({ .pause = &secondPause });
        QQmlEngine firstEngine;
        QQmlEngine secondEngine;
        QQmlEngine unpublished;
        first->publishTo(firstEngine);
        second.publishTo(secondEngine);

        QCOMPARE(pauseReadBy(firstEngine), &firstPause);
        QCOMPARE(pauseReadBy(secondEngine), &secondPause);
        QCOMPARE(AppServices::publishedOn(&unpublished), nullptr);
        first.reset();
        QCOMPARE(AppServices::publishedOn(&firstEngine), nullptr);
    }

private:
    // Reads the pause flag the way a page does, through the AppServices singleton of the given
    // engine. A source that fails to load gives null, which fails the caller's comparison. The
    // flag belongs to the test, so the pointer stays good after the reader object is deleted.
    static QObject *pauseReadBy(QQmlEngine &engine)
    {
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(&engine);
        component.setData("import QtQml\nimport Kavora.Shell\nQtObject { property QtObject pause: AppServices.pause }",
            QUrl(QStringLiteral("qrc:/reader.qml")));
        std::unique_ptr<QObject> reader(component.create());
        return reader ? reader->property("pause").value<QObject *>() : nullptr;
    }
};

QTEST_MAIN(ShellTest)
#include "tst_shell.moc"
