/*
 * Moves module settings between a file and the property managers: picks the path, opens the core's
 * serializer on it and hands out the root node, so that each receiver can handle its own part.
 * Load and Save differ only in the flag given to SendMessage, while main selects both the file and
 * the receivers. The serializer has to be started before the root node is built and stopped after
 * that node is gone.
 */
#include "framework/levels/settingsserializer.h"

#include "api/coremessages.h"
#include "api/xmlrecords.h"
#include "framework/api/frameworkmessages.h"
#include "framework/module/cmodule.h"
#include "framework/proxies/cmainwindowmodulewrapper.h"
#include "framework/proxies/idsmodulewrapper.h"
#include "framework/wrappers/ccoremodulewrapper.h"
#include "framework/xml/cxmlworkdata.h"

#include <QDir>
#include <QFileInfo>

namespace levels {

void SettingsSerializer::Load(bool main)
{
    SendMessage(main, 0);
}

void SettingsSerializer::Save(bool main)
{
    SendMessage(main, 1);
}

bool SettingsSerializer::IsSafeFolderName(const QString& name)
{
    // The zero character is refused because a path taken as a C string would end there: "a\0b"
    // would name the folder "a".
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && !name.contains(QChar(0));
}

QString SettingsSerializer::GetFileName(bool main)
{
    CCoreModuleWrapper core;
    if (main)
        return QDir(core.GetTypeFolder(ZqFoldDefault)).filePath(QStringLiteral("properties.qvd"));
    // Only the first login names the folder.
    const QStringList logins = IdsModuleWrapper().GetLogins();
    if (logins.isEmpty() || !IsSafeFolderName(logins.first()))
        return QString();
    // Without a users folder the name would be relative to whatever folder is current.
    const QString users = core.GetTypeFolder(ZqFoldUsers);
    if (users.isEmpty())
        return QString();
    return QDir(QDir(users).filePath(logins.first())).filePath(QStringLiteral("properties.xml"));
}

void SettingsSerializer::SendMessage(bool main, int save)
{
    CModule* module = GetModule();
    if (!module || !module->GetSendFunction())
        return;
    const QString path = GetFileName(main);
    CCoreModuleWrapper core;
    // The core's serializer refuses an empty or too long path: nothing is read or written then.
    void* serializer = core.CoreSzStart(path);
    if (!serializer)
        return;
    {
        // Built on the root "File", which reads the tree that loading walks.
        CXMLWorkData root(module->GetCoreHandle(), serializer, "File", module->GetSendFunction());
        SerializeType kind { 0, save };
        coreSzNode node {};
        root.fillNodeData(node);
        if (main)
            CMainWindowModuleWrapper().PropertiesSerialize(node, kind);
        else
            core.SendBroadcastMessage(CORE_PROPERTY_SERIALIZE, reinterpret_cast<ZQ_WPARAM>(&node),
                reinterpret_cast<ZQ_LPARAM>(&kind));
        if (save) {
            // An account's folder may not exist at its first save, so missing parents are created
            // here. Loading leaves the disk untouched.
            QDir().mkpath(QFileInfo(path).absolutePath());
            root.writeParameters();
        }
    }
    // The inner block has already destroyed root, which was built on this serializer.
    core.CoreSzStop(serializer);
}

} // namespace levels
