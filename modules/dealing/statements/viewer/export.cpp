#include "modules/dealing/statements/viewer/export.h"

#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QUrl>

namespace excel {

namespace {
QString WithSlash(const QString& folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}
} // namespace

Export::Export(const QString& folder, const QString& fileName)
    : m_folder(QFileInfo(WithSlash(folder) + fileName).absolutePath())
    , m_fileName(fileName)
{
}

QString Export::GetPath() const
{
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
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(text.toUtf8());
    return file.commit();
}

QString GenerateName(const QString& prefix, const QString& suffix)
{
    return prefix + QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy_hh.mm.ss")) + suffix;
}

} // namespace excel
