/*
 * Builds a report's path, saves the HTML there as UTF-8, and hands the file to the desktop only
 * once saving has succeeded.
 */
#include "modules/dealing/statements/viewer/export.h"

#include "common/files/savefile.h"
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace excel {

namespace {
QString WithSlash(const QString& folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}
} // namespace

// A relative folder is resolved against the current directory here, so later directory changes
// don't move the target.
Export::Export(const QString& folder, const QString& fileName)
    : m_folder(QFileInfo(WithSlash(folder) + fileName).absolutePath())
    , m_fileName(fileName)
{
}

QString Export::GetPath() const
{
    // absolutePath() ends in a slash only for a root, hence the check.
    return WithSlash(m_folder) + m_fileName;
}

bool Export::GenerateReport(const QString& html)
{
    const QString path = GetPath();
    if (!SaveDataToFile(path, html))
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

bool Export::SaveDataToFile(const QString& path, const QString& text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    return Common::SaveFile(path, text.toUtf8());
}

QString GenerateName(const QString& prefix, const QString& suffix)
{
    // Calls within the same second give equal names.
    return prefix + QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy_hh.mm.ss")) + suffix;
}

} // namespace excel
