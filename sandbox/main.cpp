/*
 * Starts the sandbox and runs it until a termination signal quits the event loop. Settings come
 * from the command line and the deployment file; the database is then opened and filled before the
 * server listens, so the first request already finds its data. Configuration errors exit with 2,
 * failures of the folder, the database or the listener with 1.
 */
#include "bigcatalogue.h"
#include "commandline.h"
#include "demodata.h"
#include "deployment.h"
#include "sandboxlog.h"
#include "sandboxserver.h"
#include "sandboxstore.h"
#include "signalwatcher.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("kavora-sandbox");
    // Installed first: a test may stop the sandbox the moment it announces its port.
    SignalWatcher signalWatcher;
    QObject::connect(&signalWatcher, &SignalWatcher::terminationRequested, &app, &QCoreApplication::quit);

    QString error;
    const auto options = CommandLine::parse(QCoreApplication::arguments(), error);
    if (!options) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 2;
    }
    const auto deployment = Deployment::load(options->deploymentPath, error);
    if (!deployment) {
        std::fprintf(stderr, "kavora-sandbox: %s\n", qPrintable(error));
        return 2;
    }
    // A port on the command line wins over the one from the deployment.
    const auto port = options->port ? options->port : deployment->mainWebhookPort;
    if (!port) {
        std::fprintf(stderr, "kavora-sandbox: no --port and no port in the deployment's N8N_BASE_URL\n");
        return 2;
    }

    // Declared before the store, so the temporary database is closed before its folder is removed.
    QTemporaryDir temporaryFolder;
    QString databasePath = options->databasePath;
    if (databasePath.isEmpty()) {
        // The folder matters only when no database path was given, so its failure is ignored
        // otherwise.
        if (!temporaryFolder.isValid()) {
            std::fprintf(stderr, "kavora-sandbox: cannot create a temporary folder for the database\n");
            return 1;
        }
        databasePath = temporaryFolder.filePath("sandbox.sqlite");
    }
    SandboxStore store;
    if (!store.open(databasePath, error)) {
        std::fprintf(stderr,
            "kavora-sandbox: cannot open the database %s: %s\n",
            qPrintable(databasePath),
            qPrintable(error));
        return 1;
    }
    // A database that already holds current data keeps it across restarts; otherwise the demo data
    // is put in first.
    if (!store.holdsCurrentData()) {
        DemoData::reset(store);
        qCInfo(lcSandbox) << "seeded a fresh database with the demo merchants";
    }
    // These run at every start, after a possible reset, which would otherwise come on top of what
    // they filled in.
    BigCatalogue::fillProducts(store, options->seedProducts);
    BigCatalogue::fillComplaints(store, options->seedComplaints);
    BigCatalogue::fillConversations(store, options->seedCustomers, options->seedMessagesEach);

    // The second limit is half the idle limit but at least 1 ms: 20000 gives 10000, and 1 gives 1
    // instead of 0.
    SandboxServer server(store,
        deployment->secretToken,
        options->linkDelayMs,
        { options->idleLimitMs, std::max(1, options->idleLimitMs / 2) });
    // Set before listening, so no request is handled under another limit.
    server.setCodeLimit(options->codeLimit);
    if (!server.listen(static_cast<quint16>(*port), error)) {
        std::fprintf(stderr, "kavora-sandbox: cannot listen on 127.0.0.1:%d: %s\n", *port, qPrintable(error));
        return 1;
    }
    std::printf("kavora-sandbox listening on http://127.0.0.1:%u\n", unsigned(server.port()));
    // Output to a pipe is buffered in full, so without the flush a test waiting for this line
    // would not see it while the sandbox runs.
    std::fflush(stdout);

    const int status = QCoreApplication::exec();
    qCInfo(lcSandbox) << "stopped";
    return status;
}
