#pragma once

#include "deploymentsettings.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QNetworkAccessManager>
#include <QProcess>
#include <QTemporaryDir>

// The stand-in backend, started for one test on a free loopback port.
class SandboxProcess {
public:
    static constexpr auto SECRET_TOKEN = "test-shared-token";

    SandboxProcess();
    ~SandboxProcess();

    // `extraArguments` go to the sandbox's command line as they are (big data: --seed-products N).
    // Started again after stop(), it comes back on the same port with the data it had.
    bool start(int linkDelayMs = 6000, const QStringList &extraArguments = {});
    // Ends the process, as a backend that went away.
    void stop();
    bool isRunning() const { return m_process.state() == QProcess::Running; }
    // For a suite's init: a test that stopped the sandbox leaves it to the next one to start it again.
    bool runAgainIfStopped() { return isRunning() || start(); }
    quint16 port() const { return m_port; }
    // Settings of a build pointed at this sandbox.
    DeploymentSettings settings() const;

    QJsonArray outbox();
    QJsonArray requests();
    // Every request the sandbox received has been answered, held and late ones included.
    bool everyRequestAnswered();
    // The bodies the main webhook received for one route, oldest first.
    QList<QJsonObject> requestsFor(const QString &route);
    void clearRequests();
    void fault(const QJsonObject &fault);
    void clearFaults();
    // Back to the demo data when anything was written since it was seeded; a test that only read costs nothing.
    void restoreDemoData();
    QString lastCodeFor(const QString &phone);
    QJsonValue devGet(const QString &path);
    QJsonValue devPost(const QString &path, const QJsonObject &body = {});

private:
    QTemporaryDir m_dir;
    QProcess m_process;
    QNetworkAccessManager m_network;
    quint16 m_port = 0;

    QByteArray send(const QString &method, const QString &path, const QByteArray &body);
};
