/*
 * Writes whole files at once or later, and lets readers see a later write before it reaches the
 * storage. One shared LaterWrites holds the newest bytes for each path and a pool of one thread
 * that commits them. Two mutexes divide the work: one is held for a whole commit, the other only
 * for short looks at the tables, so readers do not wait for the storage. Code that needs both
 * takes the commit mutex first.
 */
#include "atomicfile.h"

#include "corelogging.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QThreadPool>
#include <mutex>

namespace {

// A folder that could not be made shows up as a failed open. Returning before the commit discards
// the temporary file and leaves the old one in place.
bool commit(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        qCWarning(lcCore) << "could not write" << QFileInfo(path).fileName() << file.errorString();
        return false;
    }
    return true;
}

// The writes asked for and not done yet, and the thread that does them.
class LaterWrites {
public:
    static LaterWrites &shared()
    {
        static LaterWrites writes;
        return writes;
    }

    void ask(const QString &path, const QByteArray &bytes)
    {
        bool jobQueued = false;
        {
            const std::lock_guard lock(m_pendingMutex);
            Pending &pending = m_pending[path];
            // A queued job that has not started will pick up the newest bytes, so it needs no
            // companion. Once writing is set it has already copied older bytes, and another job is
            // needed. Generation 0 marks an entry just created by the lookup.
            jobQueued = pending.generation > 0 && !pending.writing;
            pending = { bytes, ++m_generation, false };
        }
        if (!jobQueued)
            m_thread.start([this, path] { writeNewest(path); });
    }

    void run(const QString &path, std::function<void()> job)
    {
        {
            const std::lock_guard lock(m_pendingMutex);
            ++m_jobs[path];
        }
        // The job runs with neither mutex held, so it may itself call write(). Its count drops
        // only afterwards, which keeps waitFor() aware of it while it runs.
        m_thread.start([this, path, job = std::move(job)] {
            job();
            const std::lock_guard lock(m_pendingMutex);
            if (--m_jobs[path] == 0)
                m_jobs.remove(path);
        });
    }

    void waitForAll() { m_thread.waitForDone(); }

    void waitFor(const QString &path)
    {
        bool busy = false;
        {
            const std::lock_guard lock(m_pendingMutex);
            busy = m_pending.contains(path) || m_jobs.contains(path);
        }
        // The pool can only be waited for as a whole, so this also waits for other files' writes.
        if (busy)
            waitForAll();
    }

    std::optional<QByteArray> pendingBytes(const QString &path)
    {
        const std::lock_guard lock(m_pendingMutex);
        const auto found = m_pending.constFind(path);
        return found == m_pending.cend() ? std::nullopt : std::optional(found->bytes);
    }

    // Runs `change` of the file at `path` in place of whatever write of it is asked for and not done.
    template <typename Change> auto supersede(const QString &path, Change change)
    {
        // Waits for a commit in progress. A job still queued for this path then finds its entry
        // gone and writes nothing over the change.
        const std::lock_guard commitLock(m_commitMutex);
        {
            const std::lock_guard lock(m_pendingMutex);
            m_pending.remove(path);
        }
        return change();
    }

private:
    struct Pending {
        QByteArray bytes;
        quint64 generation = 0;
        bool writing = false;
    };

    // Held across each commit, so a write that supersedes one in progress lands after it.
    std::mutex m_commitMutex;
    std::mutex m_pendingMutex;
    QHash<QString, Pending> m_pending;
    // The jobs of runInOrder() not done, by the file each writes.
    QHash<QString, int> m_jobs;
    quint64 m_generation = 0;
    // Last, so that it is the first to go at exit: it finishes the writes still asked for first.
    QThreadPool m_thread;

    // A single thread makes the jobs run in the order they were started.
    LaterWrites() { m_thread.setMaxThreadCount(1); }

    void writeNewest(const QString &path)
    {
        const std::lock_guard commitLock(m_commitMutex);
        QByteArray bytes;
        quint64 generation = 0;
        {
            const std::lock_guard lock(m_pendingMutex);
            const auto found = m_pending.find(path);
            // A superseding change, or an earlier job for the same path, has already dealt with
            // the entry.
            if (found == m_pending.end())
                return;
            found->writing = true;
            bytes = found->bytes;
            generation = found->generation;
        }
        commit(path, bytes);
        const std::lock_guard lock(m_pendingMutex);
        const auto found = m_pending.constFind(path);
        // Bytes asked for during the commit carry a newer generation, so their entry stays for the
        // job queued with them. A failed commit also drops its entry, and is not tried again.
        if (found != m_pending.cend() && found->generation == generation)
            m_pending.erase(found);
    }
};

} // namespace

namespace AtomicFile {

bool write(const QString &path, const QByteArray &bytes)
{
    return LaterWrites::shared().supersede(path, [&] { return commit(path, bytes); });
}

void writeLater(const QString &path, const QByteArray &bytes) { LaterWrites::shared().ask(path, bytes); }

void runInOrder(const QString &path, std::function<void()> job) { LaterWrites::shared().run(path, std::move(job)); }

void waitForWrites() { LaterWrites::shared().waitForAll(); }

void waitForWritesOf(const QString &path) { LaterWrites::shared().waitFor(path); }

std::optional<QByteArray> read(const QString &path)
{
    if (auto pending = LaterWrites::shared().pendingBytes(path))
        return pending;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

bool exists(const QString &path) { return LaterWrites::shared().pendingBytes(path) || QFile::exists(path); }

bool remove(const QString &path)
{
    return LaterWrites::shared().supersede(path, [&] { return QFile::remove(path); });
}

} // namespace AtomicFile
