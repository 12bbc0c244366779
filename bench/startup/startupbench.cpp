/*
 * Measures whole processes from outside: each start is launched, left to exit by itself and judged
 * by the lines it printed. startOnce reads one such report, interleave pairs the app's starts with
 * the bare window's and keeps the figures run by run, and rowOf reduces them to medians for the
 * table. main does this against two sandbox backends one after the other, first without seeded
 * products and then with the big catalogue. Signed-in starts need a sandbox that is listening;
 * without one their rows read "not measured".
 */
#include "atomicfile.h"
#include "benchtable.h"
#include "datafolder.h"
#include "sessionfile.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <ctime>
#include <optional>

// Starts the app and the bare window in turn, many times, and prints the ratios of their times
// to the first frame and of their resident memory. The app runs against a sandbox on the port
// its build's settings name, as scripts/run starts it.
namespace {

constexpr auto DASHBOARD = "scenes/merchant_dashboard_screen";

// The launched program's first-frame stamp is subtracted from this one, so both must come from the
// same clock. CLOCK_MONOTONIC is shared by the processes of a machine and doesn't jump when the
// wall clock is set.
qint64 monotonicNs()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

struct Start {
    double firstFrameMs = 0;
    // In the kilobytes the program reports; interleave divides by 1024 to show MiB.
    double residentKb = 0;
    // What of the time to the first frame the app spent waiting on the backend's answers and the
    // splash's fade and hold (0 for the bare window, which waits on nothing).
    double waitedMs = 0;
};

// One start of `program`: the time from launching the process to the swap of the frame it
// reports, and its memory then.
std::optional<Start> startOnce(const QString &program, const QStringList &arguments)
{
    QProcess process;
    // Keeps warnings on standard error out of the output that is parsed below.
    process.setProcessChannelMode(QProcess::SeparateChannels);
    // Taken before start(), so that creating the process counts towards the time to the first
    // frame.
    const qint64 launched = monotonicNs();
    process.start(program, arguments);
    // The program is expected to exit by itself once it has reported. One that can't be launched,
    // runs past 60 seconds or exits with an error gives no figures.
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        process.kill();
        // Waits for the kill to take effect, so that the QProcess isn't destroyed with its program
        // still running.
        process.waitForFinished(1000);
        std::fprintf(stderr, "bench: %s did not report a first frame\n", qPrintable(program));
        return std::nullopt;
    }
    // The multiline option lets ^ and $ match at each line, so the report is found among other
    // output. From "first-frame splash_screen 5420000000" the number at the end is captured.
    static const QRegularExpression frame(QStringLiteral("^first-frame \\S+ (\\d+)$"),
        QRegularExpression::MultilineOption);
    static const QRegularExpression memory(QStringLiteral("^rss-kb (\\d+)$"), QRegularExpression::MultilineOption);
    static const QRegularExpression waited(QStringLiteral("^waited-ns (\\d+)$"), QRegularExpression::MultilineOption);
    const QString output = QString::fromUtf8(process.readAllStandardOutput());
    const auto frameMatch = frame.match(output);
    const auto memoryMatch = memory.match(output);
    // The frame and the memory are both required. The waited line is optional and counts as 0 when
    // it isn't there, as with the bare window.
    if (!frameMatch.hasMatch() || !memoryMatch.hasMatch())
        return std::nullopt;
    const auto waitedMatch = waited.match(output);
    // Nanoseconds to milliseconds: launched at 5,000,000,000 with the frame at 5,420,000,000 gives
    // 420 ms.
    return Start { double(frameMatch.captured(1).toLongLong() - launched) / 1e6,
        memoryMatch.captured(1).toDouble(),
        waitedMatch.hasMatch() ? waitedMatch.captured(1).toDouble() / 1e6 : 0 };
}

// A sandbox backend that runs as long as this object lives, its database in a temporary folder of
// its own. The constructor blocks until the backend listens or has failed to; failure is not
// thrown, so callers have to ask ready().
class Sandbox {
public:
    Sandbox(const QString &binary, const QString &deployment, int seedProducts)
    {
        QStringList arguments { QStringLiteral("--deployment"),
            deployment,
            QStringLiteral("--database"),
            m_dir.filePath(QStringLiteral("sandbox.sqlite")) };
        if (seedProducts > 0)
            arguments << QStringLiteral("--seed-products") << QString::number(seedProducts);
        m_process.start(binary, arguments);
        QByteArray seen;
        // Up to 600 waits of 100 ms, so a minute at most, cut short when the process ends early.
        // The output is gathered in `seen` because the awaited words may arrive split over two
        // reads.
        for (int attempt = 0; attempt < 600 && !m_ready && m_process.state() != QProcess::NotRunning; ++attempt) {
            m_process.waitForReadyRead(100);
            seen += m_process.readAllStandardOutput();
            m_ready = seen.contains("listening on");
        }
        if (!m_ready)
            std::fprintf(stderr,
                "bench: the sandbox did not start (is its port taken?): %s\n",
                m_process.readAllStandardError().constData());
    }
    ~Sandbox()
    {
        // Asks the process to end first and kills it after 3 seconds. The last wait lets it be
        // gone before the destructor returns, as main starts another sandbox from the same
        // deployment file right afterwards.
        m_process.terminate();
        if (!m_process.waitForFinished(3000))
            m_process.kill();
        m_process.waitForFinished(1000);
    }
    bool ready() const { return m_ready; }

private:
    // Declared before the process so that it is destroyed after it: the folder with the database
    // must outlast the process using it.
    QTemporaryDir m_dir;
    QProcess m_process;
    bool m_ready = false;
};

// The three lists run in step: entry i of each comes from run i, and ratios holds app over bare.
struct Pairs {
    std::vector<double> app;
    std::vector<double> bare;
    std::vector<double> ratios;
};

struct Measured {
    Pairs times;
    // The times less what the app spent waiting.
    Pairs working;
    Pairs memory;
};

// The app with `appArguments` and the bare window, started in turn `runs` times (which goes
// first alternates, so a machine getting busier weighs on both), each app start in a fresh data
// folder that `prepare` fills.
template <typename Prepare>
std::optional<Measured> interleave(const QString &app,
    const QString &bare,
    const QStringList &appArguments,
    int settleMs,
    int runs,
    Prepare prepare)
{
    Measured measured;
    const QStringList settle { QStringLiteral("--report-settle-ms"), QString::number(settleMs) };
    for (int run = 0; run < runs; ++run) {
        // A new folder per run, so that nothing an earlier start saved can speed up a later one.
        // It is removed at the end of the run, when both programs have exited.
        QTemporaryDir data;
        prepare(DataFolder(data.path()));
        const QStringList arguments = QStringList { QStringLiteral("--data-dir"), data.path() } + appArguments + settle;
        std::optional<Start> appStart;
        std::optional<Start> bareStart;
        // Even runs start the app first, odd runs the bare window.
        if (run % 2 == 0) {
            appStart = startOnce(app, arguments);
            bareStart = startOnce(bare, settle);
        } else {
            bareStart = startOnce(bare, settle);
            appStart = startOnce(app, arguments);
        }
        // One failed start gives up the whole series, including the runs already measured, and the
        // caller prints "not measured".
        if (!appStart || !bareStart)
            return std::nullopt;
        const auto add = [](Pairs &pairs, double app, double bare) {
            pairs.app.push_back(app);
            pairs.bare.push_back(bare);
            pairs.ratios.push_back(app / bare);
        };
        add(measured.times, appStart->firstFrameMs, bareStart->firstFrameMs);
        // Only the app's side is reduced. With 1800 ms to the frame, 1300 of them waited, and 250
        // ms for the bare window, the ratio falls from 7.2 to 500 / 250 = 2.
        add(measured.working, appStart->firstFrameMs - appStart->waitedMs, bareStart->firstFrameMs);
        add(measured.memory, appStart->residentKb / 1024, bareStart->residentKb / 1024);
    }
    return measured;
}

// The ratio shown is the median of the per-run ratios, so it can differ from dividing the two
// medians printed beside it. A goal of 0 leaves the goal column empty.
BenchTable::Row rowOf(const QString &measure, const Pairs &pairs, const char *unit, double goal)
{
    const double ratio = BenchTable::median(pairs.ratios);
    return { measure,
        QString::number(BenchTable::median(pairs.app), 'f', 0) + QString::fromLatin1(unit),
        QStringLiteral("bare window ") + QString::number(BenchTable::median(pairs.bare), 'f', 0)
            + QString::fromLatin1(unit),
        BenchTable::ratioText(ratio),
        BenchTable::spreadText(pairs.ratios),
        goal > 0 ? BenchTable::goalText(ratio, goal) : QString() };
}

// Passed to interleave as `prepare`, which runs it on each fresh folder before the app is
// launched. Besides the session it writes the tutorial's file.
void signIn(const DataFolder &folder)
{
    SessionFile::save(folder, { "777123456", "demo-session-0001", "phones", "967", false });
    AtomicFile::write(folder.filePath(DataFolder::TUTORIAL_FILE), "viewed");
}

void skipped(const QString &measure) { BenchTable::print({ measure, QStringLiteral("not measured"), {}, {}, {}, {} }); }

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption runsOption(QStringLiteral("runs"),
        QStringLiteral("Starts of each."),
        QStringLiteral("N"),
        QStringLiteral("15"));
    const QCommandLineOption memoryRunsOption(QStringLiteral("memory-runs"),
        QStringLiteral("Starts of each for the memory figures, which wait for the page to settle."),
        QStringLiteral("N"),
        QStringLiteral("5"));
    const QCommandLineOption bigOption(QStringLiteral("big-products"),
        QStringLiteral("Products of the big catalogue."),
        QStringLiteral("N"),
        QStringLiteral("10000"));
    parser.addOptions({ runsOption, memoryRunsOption, bigOption });
    parser.process(application);
    const int runs = parser.value(runsOption).toInt();
    const int memoryRuns = parser.value(memoryRunsOption).toInt();
    // Text that isn't a number reads as 0, which here starts the second sandbox without seeding
    // any products.
    const int bigProducts = parser.value(bigOption).toInt();
    // These four names come from the build and must be defined as quoted strings, since
    // QStringLiteral accepts nothing but a literal.
    const QString app = QStringLiteral(KAVORA_APP_BINARY);
    const QString bare = QStringLiteral(KAVORA_BARE_WINDOW_BINARY);
    const QString sandboxBinary = QStringLiteral(KAVORA_SANDBOX_BINARY);
    const QString deployment = QStringLiteral(KAVORA_DEPLOYMENT_FILE);
    const QStringList toSplash { QStringLiteral("--report-first-frame"), QStringLiteral("splash_screen") };
    const QStringList toDashboard { QStringLiteral("--report-first-frame"), QString::fromLatin1(DASHBOARD) };
    // Given to the series that report memory, so that it is read once the page has settled. The
    // series that report times alone pass 0.
    constexpr int SETTLE_MS = 1500;

    {
        Sandbox sandbox(sandboxBinary, deployment, 0);
        // Runs whether or not the sandbox came up, and with nothing put in the data folder,
        // because it is timed only to the splash.
        if (const auto cold = interleave(app, bare, toSplash, 0, runs, [](const DataFolder &) {}))
            BenchTable::print(rowOf(QStringLiteral("cold start to the splash's first frame"), cold->times, " ms", 1.1));
        else
            skipped(QStringLiteral("cold start to the splash's first frame"));
        const auto signedIn = sandbox.ready() ? interleave(app, bare, toDashboard, 0, runs, signIn) : std::nullopt;
        if (signedIn) {
            // No goal: the splash holds for a second on purpose before it hands over to the dashboard.
            BenchTable::print(
                rowOf(QStringLiteral("signed-in start to the dashboard's first frame"), signedIn->times, " ms", 0));
            BenchTable::print(rowOf(QStringLiteral("signed-in start to the dashboard's first frame, less the splash's "
                                                   "fade and hold and the backend's answers"),
                signedIn->working,
                " ms",
                1.3));
        } else {
            skipped(QStringLiteral("signed-in start to the dashboard's first frame"));
        }
        // A separate, shorter series: each of its starts waits for the page to settle, and only
        // its memory figures are printed.
        const auto settled
            = sandbox.ready() ? interleave(app, bare, toDashboard, SETTLE_MS, memoryRuns, signIn) : std::nullopt;
        if (settled)
            BenchTable::print(rowOf(QStringLiteral("memory on the dashboard (VmRSS)"), settled->memory, " MiB", 1.2));
        else
            skipped(QStringLiteral("memory on the dashboard (VmRSS)"));
    }
    {
        // The first sandbox is gone by now, as its block has closed; the two must not run at once,
        // being started from the same deployment file.
        Sandbox sandbox(sandboxBinary, deployment, bigProducts);
        // Here one series serves both rows, so the time as well as the memory rests on the number
        // of memory runs.
        const auto big
            = sandbox.ready() ? interleave(app, bare, toDashboard, SETTLE_MS, memoryRuns, signIn) : std::nullopt;
        const QString products = QString::number(bigProducts);
        if (big) {
            BenchTable::print(rowOf(QStringLiteral("signed-in start to the dashboard, %1 products").arg(products),
                big->times,
                " ms",
                0));
            BenchTable::print(
                rowOf(QStringLiteral("memory on the dashboard, %1 products").arg(products), big->memory, " MiB", 1.3));
        } else {
            skipped(QStringLiteral("memory on the dashboard, %1 products").arg(products));
        }
    }
    // Also returned when rows could not be measured, so a caller has to read the table to learn of
    // that.
    return 0;
}
