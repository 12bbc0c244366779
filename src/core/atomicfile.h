#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

// Files of the data folder are written whole through a temporary file and a rename,
// so a crash leaves the old content or the new one, never a mix.
//
// A whole write waits until its bytes are on the storage, which takes milliseconds on a quiet
// device and far longer while the storage is busy: the files the app rewrites as it goes (the
// daily count, the profile and logo it keeps, the last visits) are written later, on one thread
// of their own, in the order asked. Until a file's write is done, read(), exists() and
// remove() see it as written, and a write() of the same file supersedes it.
namespace AtomicFile {

bool write(const QString &path, const QByteArray &bytes);
// A second writeLater() of the same path before the first is done writes only the newer bytes.
// A failed write is logged.
void writeLater(const QString &path, const QByteArray &bytes);
// Runs `job`, which writes the file at `path` itself, on the writers' thread after the writes asked for
// before it.
void runInOrder(const QString &path, std::function<void()> job);
// Returns once every write asked for so far is done.
void waitForWrites();
// The same, at once when none of them is of the file at `path`.
void waitForWritesOf(const QString &path);

std::optional<QByteArray> read(const QString &path);
bool exists(const QString &path);
bool remove(const QString &path);

} // namespace AtomicFile
