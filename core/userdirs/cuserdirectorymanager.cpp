#include "core/userdirs/cuserdirectorymanager.h"

#include "core/userdirs/cfile.h"
#include "core/userdirs/cunixuserdirectorymanager.h"
#include "core/userdirs/cwindowsuserdirectorymanager.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <vector>

namespace Core {

namespace {
constexpr qint64 ChunkBytes = 100000;
}

CUserDirectoryManager::CUserDirectoryManager(
    const QString& prefix, const QString& home, const QString& userData)
    : m_prefix(prefix)
    , m_home(home)
    , m_tavrin(userData)
    , m_desktops(userData + QStringLiteral("/desktops"))
    , m_etc(userData + QStringLiteral("/etc"))
{
}

CUserDirectoryManager::~CUserDirectoryManager() = default;

CUserDirectoryManager* CUserDirectoryManager::Create(
    const QString& prefix, const QString& home, const QString& userData)
{
#ifdef Q_OS_WIN
    return new CWindowsUserDirectoryManager(prefix, home, userData);
#else
    return new CUnixUserDirectoryManager(prefix, home, userData);
#endif
}

bool CUserDirectoryManager::ExistTavrinDirectory() const
{
    return QFileInfo::exists(m_etc + QStringLiteral("/transport.cfg"));
}

bool CUserDirectoryManager::CreateDirectory(const QString& base, const QString& sub) const
{
    return QDir(base).mkpath(sub);
}

bool CUserDirectoryManager::CopyFile(const QString& from, const QString& to) const
{
    CFile source(from);
    CFile destination(to);
    if (!source.Open(QIODevice::ReadOnly) || !destination.Open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const qint64 size = source.Size();
    std::vector<char> buffer(size_t(std::min(size, ChunkBytes)));
    bool ok = true;
    for (qint64 done = 0; done < size;) {
        const qint64 n = source.Read(buffer.data(), std::min(size - done, ChunkBytes));
        // A source that shrank since it was measured ends here.
        if (n == 0)
            break;
        if (n < 0 || destination.Write(buffer.data(), n) != n) {
            ok = false;
            break;
        }
        done += n;
    }
    if (ok && destination.Close())
        return true;
    qWarning().noquote() << "Error: copying '" + from + "' to '" + to + "' failed";
    return false;
}

void CUserDirectoryManager::CopyDirectoryFile(
    const QString& from, const QString& to, const QStringList& suffixes, const QStringList& names) const
{
    const QFileInfoList entries = QDir(from).entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::System, QDir::Name | QDir::DirsFirst);
    for (const QFileInfo& entry : entries) {
        if (entry.isDir())
            continue;
        const QString name = entry.fileName();
        // A listed entry that holds the suffix or the whole name lets the file through, so an
        // empty suffix passes, as does "x" (inside "xml") or "ize.cfg" (inside "localize.cfg").
        const bool all = suffixes.isEmpty() && names.isEmpty();
        if (all || !suffixes.filter(entry.suffix(), Qt::CaseSensitive).isEmpty()
            || !names.filter(name, Qt::CaseSensitive).isEmpty())
            CopyFile(from + QLatin1Char('/') + name, to + QLatin1Char('/') + name);
    }
}

} // namespace Core
