#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// Files of the data folder are written whole through a temporary file and a rename,
// so a crash leaves the old content or the new one, never a mix.
namespace AtomicFile {

bool write(const QString &path, const QByteArray &bytes);
std::optional<QByteArray> read(const QString &path);

} // namespace AtomicFile
