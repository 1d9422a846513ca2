#pragma once

#include <QByteArray>
#include <QLoggingCategory>
#include <QString>

namespace Common {

// What happens to the user's files: saves that fail and files set aside. The core writes
// this category to its log.
Q_DECLARE_LOGGING_CATEGORY(lcFiles)

// The deepest element nesting a reader of a user or server file takes; a deeper file is
// refused as unreadable.
constexpr int MaxXmlDepth = 512;

// Writes `bytes` to a new file beside `path`, flushed to the disk, and renames it over `path`:
// a write that fails (a full disk, a folder that cannot be written) leaves the previous file
// whole. Every error is checked, the close and the flush to the disk as well. A failure is
// logged once per file until a save of it succeeds, unless the caller logs it itself (`log`
// false); `error`, when given, says why.
bool SaveFile(const QString& path, const QByteArray& bytes, QString* error = nullptr, bool log = true);

// Whether a failed save of `path` is the first since its last good one, and so is to be
// logged; a good save (`saved`) forgets the failures.
bool FirstSaveFailure(const QString& path, bool saved);

// Moves a file that cannot be read out of the way, to "<file>.<stamp>.bak" (or with "-<n>"
// before ".bak" when that name is taken), and logs the file, why, and where it went. The new
// name, or empty when it could not be moved (also logged).
QString SetAsideFile(const QString& path, const QString& why);

} // namespace Common
