/*
 * Replaces files so that the old content survives a failed write, and moves unreadable files
 * aside. SaveFile fills a temporary in the target's folder, flushes it and renames it over the
 * target; a step that fails after the temporary exists skips the later ones and removes it. A
 * process-wide set of failed paths, behind one mutex, keeps a repeated failure to one warning
 * until a save succeeds.
 */
#include "common/files/savefile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QSet>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(Common::lcFiles, "zq.files")

namespace Common {

namespace {

// FirstSaveFailure holds this around its use of failedFiles(), which has no lock of its own.
QMutex& failedGuard()
{
    static QMutex guard;
    return guard;
}

// The files whose last save failed, so that a save failing again is not logged again.
QSet<QString>& failedFiles()
{
    static QSet<QString> files;
    return files;
}

void noteResult(const QString& path, bool saved, const QString& why)
{
    if (FirstSaveFailure(path, saved))
        qCWarning(lcFiles).noquote() << QStringLiteral("Could not save %1: %2; the previous file is kept")
                                            .arg(QDir::toNativeSeparators(path), why);
}

QString errnoText(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

bool writeAll(int fd, const QByteArray& bytes, int& code)
{
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, size_t(left));
        if (n < 0) {
            // A signal arrived before any byte was written, so the same range is offered again.
            if (errno == EINTR)
                continue;
            code = errno;
            return false;
        }
        // Zero bytes taken would repeat the loop without progress, so this counts as a full disk.
        if (n == 0) {
            code = ENOSPC;
            return false;
        }
        // A write may take less than asked: if 4096 of 10000 bytes go out, the next pass offers
        // the other 5904.
        data += n;
        left -= n;
    }
    return true;
}

// Creates a file of a name no other writer holds, beside the target.
int createTemporary(const QByteArray& target, QByteArray& name, mode_t mode, int& code)
{
    static QAtomicInt counter;
    for (int attempt = 0; attempt < 100; ++attempt) {
        // For a.xml this gives a name like a.xml.4242-0.tmp: the process id separates processes,
        // the counter separates calls and threads.
        name = target + '.' + QByteArray::number(qint64(::getpid())) + '-'
            + QByteArray::number(counter.fetchAndAddRelaxed(1)) + ".tmp";
        // O_EXCL fails on an existing name instead of opening someone else's file; only that error
        // moves on to the next number.
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0)
            return fd;
        if (errno != EEXIST) {
            code = errno;
            return -1;
        }
    }
    code = EEXIST;
    return -1;
}

} // namespace

bool FirstSaveFailure(const QString& path, bool saved)
{
    // A relative path and its absolute form share one entry.
    const QString key = QFileInfo(path).absoluteFilePath();
    QMutexLocker lock(&failedGuard());
    if (saved) {
        failedFiles().remove(key);
        return false;
    }
    if (failedFiles().contains(key))
        return false;
    failedFiles().insert(key);
    return true;
}

bool SaveFile(const QString& path, const QByteArray& bytes, QString* error, bool log)
{
    const auto fail = [&](const QString& why) {
        if (error)
            *error = why;
        if (log)
            noteResult(path, false, why);
        return false;
    };
    if (path.isEmpty())
        return fail(QStringLiteral("no file name"));
    const QByteArray target = QFile::encodeName(path);
    // The new file keeps the permissions of the one it replaces.
    mode_t mode = 0666;
    struct stat old;
    if (::stat(target.constData(), &old) == 0) {
        if (S_ISDIR(old.st_mode))
            return fail(QStringLiteral("it is a folder"));
        mode = old.st_mode & 07777;
    }
    int code = 0;
    QByteArray temporary;
    const int fd = createTemporary(target, temporary, mode, code);
    if (fd < 0)
        return fail(errnoText(code));
    // open() narrows the mode by the umask: an old 0664 under umask 022 would become 0644 without
    // this call.
    if (mode != 0666)
        ::fchmod(fd, mode);
    bool written = writeAll(fd, bytes, code);
    // The data must be on the disk before the rename, or a crash could leave the target's name on
    // incomplete content.
    if (written && ::fsync(fd) != 0) {
        code = errno;
        written = false;
    }
    // The descriptor is closed even after a failed write, but the earlier error code is then kept.
    if (::close(fd) != 0 && written) {
        code = errno;
        written = false;
    }
    // Within one folder the rename swaps the file in one step, so a reader opens either the old
    // content or the new.
    if (written && ::rename(temporary.constData(), target.constData()) != 0) {
        code = errno;
        written = false;
    }
    if (!written) {
        ::unlink(temporary.constData());
        return fail(errnoText(code));
    }
    if (error)
        error->clear();
    // Runs even when `log` is false, so a later failure counts as a first one again.
    FirstSaveFailure(path, true);
    return true;
}

QString SetAsideFile(const QString& path, const QString& why)
{
    const QString base = path + QLatin1Char('.')
        + QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddhhmmss"));
    QString target = base + QStringLiteral(".bak");
    // The stamp counts whole seconds, so a second file set aside within the same second gets "-1",
    // the next "-2".
    for (int n = 1; QFileInfo::exists(target); ++n)
        target = base + QStringLiteral("-%1.bak").arg(n);
    if (!QFile::rename(path, target)) {
        qCWarning(lcFiles).noquote() << QStringLiteral(
            "The file %1 cannot be read (%2) and could not be set aside")
                                            .arg(QDir::toNativeSeparators(path), why);
        return QString();
    }
    qCWarning(lcFiles).noquote() << QStringLiteral("The file %1 cannot be read (%2): set aside as %3")
                                        .arg(QDir::toNativeSeparators(path), why,
                                            QFileInfo(target).fileName());
    return target;
}

} // namespace Common
