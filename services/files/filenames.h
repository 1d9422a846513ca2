#pragma once

#include <QString>
#include <QStringList>

namespace Common {

// File names the user chooses may not hold ':', '/', '\' or '*'.
bool IsValidFileName(const QString& name);
// The forbidden characters as shown to the user.
QString GetForbiddenFileNameSymbols();
// Whether a file can be saved under the path the user typed.
bool CheckFileName(QString path);
// Copies the matching entries of `from` into `to`; existing files are never overwritten.
void CopyDir(const QString& from, const QString& to, const QStringList& filters, bool recursive,
    const QStringList& excluded);
bool MakePath(QString path);
// A new empty file folder/prefix + six characters, created exclusively so that no other
// process can take the name between naming and opening; empty when it cannot be created.
QString GetTempFileName(const QString& folder, const QString& prefix);
QString GetTempFileName(const QString& folder, const QString& prefix, const QString& suffix);

} // namespace Common
