/*
 * Starts the app: parses the options, reads the built-in settings, picks the data folder and
 * platform, then builds the composition and loads the root page into an engine. The self-test, the
 * first-frame report and the screenshot are modes laid over that same start; each hangs a timer or
 * callback on the running app and ends it through the event loop's exit code. The message handler
 * and the self-test share the problem count, which decides that code.
 */
#include "appcomposition.h"
#include "appfonts.h"
#include "atomicfile.h"
#include "deploymentsettings_generated.h"
#include "firstframereport.h"
#include "freedmemory.h"
#include "kavoraqmlplugins_generated.h"
#include "nativeplatform.h"
#include "scenetransition.h"
#include "startwaits.h"

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#ifndef KAVORA_PLATFORM_ANDROID
#include <QApplication>
#endif
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace {

#ifdef KAVORA_PLATFORM_ANDROID
using AppApplication = QGuiApplication;
#else
// The system's file dialog for pictures is a widget.
using AppApplication = QApplication;
#endif

// Rises only under --self-test, where countingHandler is installed; any count above 0 makes the
// run exit with 1.
int g_qmlProblems = 0;
QtMessageHandler g_defaultHandler = nullptr;

// Counts every warning that does not come from the app's own diagnostics: those are the
// engine's, about the pages.
void countingHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // The category may be null, hence the check before the comparison. A warning in "kavora.x" is
    // left out, while one in "qml" or "default" counts, as do critical messages.
    const bool ownDiagnostics = context.category && QByteArray(context.category).startsWith("kavora.");
    if (type != QtDebugMsg && type != QtInfoMsg && !ownDiagnostics)
        ++g_qmlProblems;
    g_defaultHandler(type, context, message);
}

// Opens one screen per tick and reports on the tick after the last. With 11 ids, ticks 1 to 11
// open them and the 12th, about 3.6 seconds in, prints the result, so the last page also gets 300
// ms to raise its warnings.
void runSelfTest(AppComposition &app, QQmlApplicationEngine &engine)
{
    const QStringList screens = app.transition().registry().ids();
    // The counter must outlive this function, and the lambda's own copies are const, so it sits
    // behind a shared pointer.
    auto index = std::make_shared<int>(0);
    auto *step = new QTimer(&engine);
    QObject::connect(step, &QTimer::timeout, &engine, [&app, screens, index, step] {
        if (*index >= screens.size()) {
            step->stop();
            std::fprintf(stdout,
                "self-test: %lld screens loaded, %d problems\n",
                static_cast<long long>(screens.size()),
                g_qmlProblems);
            QCoreApplication::exit(g_qmlProblems == 0 ? 0 : 1);
            return;
        }
        app.transition().replace_scene(screens.at((*index)++));
    });
    step->start(300);
}

} // namespace

int main(int argc, char *argv[])
{
    // Qt builds its standard per-application paths from these names, so they are set before
    // anything can ask for a path.
    QGuiApplication::setOrganizationName(QStringLiteral("Kavora"));
    QGuiApplication::setApplicationName(QStringLiteral("kavora"));
    AppApplication application(argc, argv);

    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption selfTest(QStringLiteral("self-test"), QStringLiteral("Load every page once and exit."));
    const QCommandLineOption screenshot(QStringLiteral("screenshot"),
        QStringLiteral("Write the window to FILE after start-up and exit."),
        QStringLiteral("FILE"));
    const QCommandLineOption screenshotDelay(QStringLiteral("screenshot-delay"),
        QStringLiteral("Milliseconds before the screenshot."),
        QStringLiteral("MS"),
        QStringLiteral("6000"));
    const QCommandLineOption dataDir(QStringLiteral("data-dir"),
        QStringLiteral("Use DIR as the data folder."),
        QStringLiteral("DIR"));
    const QCommandLineOption reportFirstFrame(QStringLiteral("report-first-frame"),
        QStringLiteral("Print when the first frame showing SCREEN was on screen and the memory then, and exit."),
        QStringLiteral("SCREEN"));
    const QCommandLineOption reportSettle(QStringLiteral("report-settle-ms"),
        QStringLiteral("Milliseconds between that frame and the memory reading."),
        QStringLiteral("MS"),
        QStringLiteral("0"));
    parser.addOptions({ selfTest, screenshot, screenshotDelay, dataDir, reportFirstFrame, reportSettle });
#ifndef KAVORA_PLATFORM_ANDROID
    const QCommandLineOption samplePictures(QStringLiteral("sample-pictures"),
        QStringLiteral("Take the packaged sample pictures instead of asking for a file."));
    parser.addOption(samplePictures);
#endif
    // Prints and exits by itself on --help or an unknown option, so nothing below runs then.
    parser.process(application);

    // Installed ahead of the fonts, services and pages, so warnings from their start-up count too.
    if (parser.isSet(selfTest))
        g_defaultHandler = qInstallMessageHandler(countingHandler);

    const auto settings = DeploymentSettings::fromJson(QByteArray(kavora::generated::DEPLOYMENT_JSON));
    if (!settings) {
        std::fprintf(stderr, "the deployment settings of this build do not parse\n");
        // Code 2 tells this apart from 1, which stands for a root page that did not load, a failed
        // self-test or an unsaved screenshot.
        return 2;
    }
    DataFolder folder
        = parser.isSet(dataDir) ? DataFolder(QDir(parser.value(dataDir)).absolutePath()) : DataFolder::standard();
    // A self-test writes to a temporary folder instead of the user's standard one, unless
    // --data-dir names a folder.
    if (parser.isSet(selfTest) && !parser.isSet(dataDir))
        folder = DataFolder(QDir::temp().filePath(QStringLiteral("kavora-self-test")));

    FreedMemory::keepLargeBlocksApart();
    AppFonts::load();
#ifdef KAVORA_PLATFORM_ANDROID
    auto platform = std::make_unique<NativePlatform>();
#else
    // Without a display nobody could answer the file dialog.
    const QString display = QGuiApplication::platformName();
    // Every condition must hold for the dialog: a plain desktop start asks for a file, while
    // --self-test on the same display takes the packaged sample.
    const bool asksForPictures = !parser.isSet(samplePictures) && !parser.isSet(selfTest)
        && display != QLatin1String("offscreen") && display != QLatin1String("minimal");
    auto platform = std::make_unique<DesktopPlatform>(
        asksForPictures ? DesktopPlatform::PictureSource::FileDialog : DesktopPlatform::PictureSource::PackagedSample);
#endif
    AppComposition app(*settings, folder, std::move(platform));

    // Made before the root page, so that the hand-over's wait ends before the page reacts to the
    // replacement: building the next page then is the app's own work, not waiting.
    std::unique_ptr<StartWaits> waits;
    if (parser.isSet(reportFirstFrame))
        waits = std::make_unique<StartWaits>(&app.transition());

    // Declared after `app`, so it is destroyed first and the pages go while the services published
    // to them still exist.
    QQmlApplicationEngine engine;
    QQuickWindow *window = app.loadMainPage(engine);
    if (!window)
        return 1;

    if (parser.isSet(selfTest))
        runSelfTest(app, engine);

    if (parser.isSet(reportFirstFrame)) {
        const QString screen = parser.value(reportFirstFrame);
        // The window is the report's parent and deletes it. The condition compares the current
        // scene with the id given on the command line, so a misspelt id never matches and the app
        // keeps running.
        auto *report = new FirstFrameReport(
            window,
            screen,
            [&app, screen] { return app.transition().currentScene() == screen; },
            parser.value(reportSettle).toInt());
        // Not null here, since `waits` was made under the same option. The callbacks borrow a
        // plain pointer because std::function needs copyable captures, which a unique_ptr is not.
        StartWaits *started = waits.get();
        app.watchRequests([started](QNetworkReply *reply) { started->watch(reply); });
        report->reportWaits([started] { return started->waitedNs(); });
    }

    if (parser.isSet(screenshot)) {
        const QString file = parser.value(screenshot);
        // With the window as context, the shot is dropped if the window goes first. A delay that
        // is not a number becomes 0, which grabs the window as soon as the event loop runs.
        QTimer::singleShot(parser.value(screenshotDelay).toInt(), window, [window, file] {
            const bool saved = window->grabWindow().save(file);
            QCoreApplication::exit(saved ? 0 : 1);
        });
    }
    // Returns the code that a mode above passed to exit(), and keeps it while pending writes
    // finish.
    const int code = QGuiApplication::exec();
    // The files written later land before the app goes.
    AtomicFile::waitForWrites();
    return code;
}
