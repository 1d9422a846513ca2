#include "core/userdirs/cunixuserdirectorymanager.h"

#include <QFileInfo>

namespace Core {

CUnixUserDirectoryManager::CUnixUserDirectoryManager(
    const QString& prefix, const QString& home, const QString& userData)
    : CUserDirectoryManager(prefix, home, userData)
{
}

bool CUnixUserDirectoryManager::DoExecute() const
{
    if (ExistTavrinDirectory())
        return false;
    const QFileInfo tavrin(GetDirectoryTavrin());
    CreateDirectory(tavrin.path(), tavrin.fileName());
    const QString resources = GetPrefix() + QStringLiteral("/Resources");

    CreateDirectory(GetDirectoryTavrin(), QStringLiteral("desktops"));
    CopyDirectoryFile(resources + QStringLiteral("/desktops"), GetDirectoryTavrinDesktops(), {}, {});

    const QStringList suffixes { QStringLiteral("qvd"), QStringLiteral("qsf"), QStringLiteral("qxf"),
        QStringLiteral("xml") };
    const QStringList names { QStringLiteral("localize.cfg") };
    CreateDirectory(GetDirectoryTavrin(), QStringLiteral("etc"));
    const QString etc = resources + QStringLiteral("/etc");
    CopyDirectoryFile(etc, GetDirectoryTavrinEtc(), suffixes, names);

    // "transport.cfg" marks a filled folder, so it comes last: a start interrupted before
    // it is repeated in full.
    for (const char* file : { "/download.cfg", "/tavrin.cfg", "/transport.cfg" })
        CopyFile(etc + QLatin1String(file), GetDirectoryTavrinEtc() + QLatin1String(file));
    return true;
}

} // namespace Core
