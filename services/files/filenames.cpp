/*
 * Checks file names and paths, copies folders, creates folder chains and reserves temporary files.
 * Failures are reported only through a false or empty result, and CopyDir reports nothing at all.
 */
#include "services/files/filenames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

namespace Common {

namespace {
const QString Forbidden = QStringLiteral(":/\\*");

QString CreateExclusive(const QString& folder, const QString& prefix, const QString& suffix)
{
    QTemporaryFile file(folder + QLatin1Char('/') + prefix + QStringLiteral("XXXXXX") + suffix);
    // Without this the destructor would delete the file on return, and the name handed out would
    // no longer be reserved.
    file.setAutoRemove(false);
    if (!file.open())
        return QString();
    return file.fileName();
}
} // namespace

bool IsValidFileName(const QString& name)
{
    for (const QChar c : Forbidden) {
        if (name.contains(c))
            return false;
    }
    return true;
}

QString GetForbiddenFileNameSymbols()
{
    return QStringLiteral(": / \\ *");
}

bool CheckFileName(QString path)
{
    if (path.isEmpty())
        return false;
    // A colon is accepted only at index 1, as in a drive prefix: "C:/a.txt" passes this loop,
    // while "ab:c" has its colon at index 2 and is refused.
    for (qsizetype i = path.indexOf(QLatin1Char(':')); i >= 0; i = path.indexOf(QLatin1Char(':'), i + 1)) {
        if (i != 1)
            return false;
    }
    if (path.endsWith(QLatin1Char('/')) || path.endsWith(QLatin1Char('\\')))
        return false;
    const QFileInfo info(path);
    const QString name = info.fileName();
    // The folder must already exist, as nothing is created here. A relative path is judged against
    // the current directory.
    return QDir(info.absolutePath()).exists() && !name.isEmpty() && IsValidFileName(name);
}

// `filters` and `excluded` apply to the top level only: subfolders are copied whole, with "*" and
// no exclusions. The name filters also select the folders at the top level, so with "*.txt" a
// subfolder named "data" is not entered.
void CopyDir(const QString& from, const QString& to, const QStringList& filters, bool recursive,
    const QStringList& excluded)
{
    QDir target(to);
    if (!target.exists() && !QDir().mkpath(to))
        return;
    const QDir source(from);
    const QFileInfoList entries = source.entryInfoList(
        filters, QDir::Files | QDir::Dirs | QDir::Drives | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QFileInfo& entry : entries) {
        const QString name = entry.fileName();
        if (excluded.contains(name))
            continue;
        if (entry.isDir()) {
            if (recursive)
                CopyDir(entry.filePath(), to + QLatin1Char('/') + name, { QStringLiteral("*") }, true, {});
            continue;
        }
        const QString destination = to + QLatin1Char('/') + name;
        // QFile::copy refuses an existing destination anyway; a file that fails to copy does not
        // stop the rest.
        if (!QFile::exists(destination))
            QFile::copy(entry.filePath(), destination);
    }
}

// Creates the missing folders from the top down, since mkdir makes one level at a time. For
// "/a/b/c" the loop handles "/a/" and "/a/b/", and the code after it handles the full path. The
// search starts at index 1 to step over a leading slash.
bool MakePath(QString path)
{
    QDir dir;
    for (qsizetype i = path.indexOf(QLatin1Char('/'), 1); i >= 0; i = path.indexOf(QLatin1Char('/'), i + 1)) {
        const QString prefix = path.left(i + 1);
        if (!dir.exists(prefix) && !dir.mkdir(prefix))
            return false;
    }
    if (!dir.exists(path))
        dir.mkdir(path);
    // Existence decides, not mkdir's result, so a folder that something else created in the
    // meantime counts as success.
    return dir.exists(path);
}

QString GetTempFileName(const QString& folder, const QString& prefix)
{
    return CreateExclusive(folder, prefix, QString());
}

QString GetTempFileName(const QString& folder, const QString& prefix, const QString& suffix)
{
    return CreateExclusive(folder, prefix, suffix);
}

} // namespace Common
