#include "firstframereport.h"

#include <QCoreApplication>
#include <QFile>
#include <QQuickWindow>
#include <QTimer>
#include <cstdio>
#include <ctime>

qint64 FirstFrameReport::monotonicNs()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

FirstFrameReport::FirstFrameReport(QQuickWindow *window, QString label, std::function<bool()> shows, int settleMs)
    : QObject(window)
    , m_label(std::move(label))
    , m_shows(std::move(shows))
    , m_settleMs(settleMs)
{
    // Both run on the render thread while the app's thread waits for the synchronisation, so
    // what the frame shows is read while it cannot change.
    connect(
        window,
        &QQuickWindow::beforeSynchronizing,
        this,
        [this] {
            if (!m_reported)
                m_frameShows = m_shows();
        },
        Qt::DirectConnection);
    connect(
        window,
        &QQuickWindow::frameSwapped,
        this,
        [this] {
            if (m_frameShows && !m_reported.exchange(true)) {
                const qint64 swapped = monotonicNs();
                QMetaObject::invokeMethod(
                    this,
                    [this, swapped] { report(swapped); },
                    Qt::QueuedConnection);
            }
        },
        Qt::DirectConnection);
}

void FirstFrameReport::report(qint64 swappedNs)
{
    std::printf("first-frame %s %lld\n", qPrintable(m_label), static_cast<long long>(swappedNs));
    if (m_waitedNs)
        std::printf("waited-ns %lld\n", static_cast<long long>(m_waitedNs()));
    std::fflush(stdout);
    QTimer::singleShot(m_settleMs, this, [] {
        std::printf("rss-kb %lld\n", static_cast<long long>(residentKilobytes()));
        std::fflush(stdout);
        QCoreApplication::exit(0);
    });
}

qint64 FirstFrameReport::residentKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    // A file of /proc has no size, so it is read whole rather than up to its end.
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}
