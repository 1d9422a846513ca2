#include "core/folders/linuxfoldermanager.h"

#include <QCoreApplication>
#include <QDir>

namespace CoreModule {

QString LinuxFolderManager::GetPluginsFolderName() const
{
    return QStringLiteral("PlugIns");
}

void LinuxFolderManager::Initialize()
{
    QDir up(QCoreApplication::applicationDirPath());
    up.cdUp();
    SetPreffix(up.absolutePath());
    SetHome(QDir::homePath());
    SetPreffixData(GetPreffix() + QStringLiteral("/Resources"));
    // A relative XDG_DATA_HOME is invalid and ignored, as the XDG rules ask.
    QString data = qEnvironmentVariable("XDG_DATA_HOME");
    if (data.isEmpty() || QDir::isRelativePath(data))
        data = GetHome() + QStringLiteral("/.local/share");
    SetHomeTavrin(data + QLatin1Char('/') + GetApplicationName());
    SetUserDataFolders();
    SetFoldKeyWord(GetPreffix() + QStringLiteral("/etc/keywords"));
}

QString LinuxFolderManager::ZqFoldBin() const
{
    return GetPreffix() + QStringLiteral("/bin");
}

// The module libraries: the bundle keeps them apart from the program, in PlugIns/.
QString LinuxFolderManager::ZqFoldLib() const
{
    return GetPreffix() + QLatin1Char('/') + GetPluginsFolderName();
}

QString LinuxFolderManager::ZqFoldCommConf() const
{
    return GetPreffixData() + QStringLiteral("/etc");
}

QString LinuxFolderManager::ZqFoldCommOmbrel() const
{
    return GetCommonInd();
}

QString LinuxFolderManager::ZqFoldSnd() const
{
    return GetPreffixData() + QStringLiteral("/snd");
}

QString LinuxFolderManager::ZqFoldCommDesk() const
{
    return GetCommonDesk();
}

QString LinuxFolderManager::ZqFoldL10n() const
{
    return GetPreffixData() + QStringLiteral("/l10n");
}

QString LinuxFolderManager::ZqFoldPic() const
{
    return GetPreffixData() + QStringLiteral("/pic");
}

QString LinuxFolderManager::ZqFoldFont() const
{
    return GetPreffixData() + QStringLiteral("/font");
}

QString LinuxFolderManager::ZqFoldHelp() const
{
    return GetPreffixData() + QStringLiteral("/help/") + GetCurrentLocalize();
}

QString LinuxFolderManager::ZqFoldDoc() const
{
    return GetPreffixData() + QStringLiteral("/docs/") + GetCurrentLocalize();
}

QString LinuxFolderManager::ZqFoldSystemFold() const
{
    return ZqFoldDefault();
}

QString LinuxFolderManager::ZqPluginsFold() const
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + QStringLiteral("../")
        + GetPluginsFolderName();
}

QString LinuxFolderManager::ZqImgPluginsFold() const
{
    return ZqPluginsFold() + QLatin1Char('/') + GetImgPluginsFolderName();
}

QString LinuxFolderManager::ZqStylePluginsFold() const
{
    return ZqPluginsFold() + QLatin1Char('/') + GetStylePluginsFolderName();
}

QString LinuxFolderManager::ZqImportsFold() const
{
    return ZqFoldDefault();
}

QString LinuxFolderManager::ZqFoldUserConf() const
{
    return GetHomeTavrin() + QStringLiteral("/etc");
}

QString LinuxFolderManager::ZqFoldUserDesk() const
{
    return GetCommonDesk();
}

QString LinuxFolderManager::ZqFoldUserOmbrel() const
{
    return GetCommonInd();
}

QString LinuxFolderManager::ZqFoldProv() const
{
    return GetFoldProv();
}

QString LinuxFolderManager::ZqFoldDownload() const
{
    return GetHomeTavrin() + QStringLiteral("/download");
}

QString LinuxFolderManager::ZqFoldLog() const
{
    return GetHomeTavrin() + QStringLiteral("/log");
}

QString LinuxFolderManager::ZqFoldDb() const
{
    return GetPreffix() + QStringLiteral("/Resources") + QStringLiteral("/Solvane/data");
}

QString LinuxFolderManager::ZqFoldSkin() const
{
    return GetPreffix() + QStringLiteral("/Resources") + QStringLiteral("/skins");
}

QString LinuxFolderManager::ZqFoldDefault() const
{
    return GetHomeTavrin() + QStringLiteral("/etc");
}

QString LinuxFolderManager::ZqFoldPrefix() const
{
    return GetPreffix();
}

QString LinuxFolderManager::ZqFoldHome() const
{
    return GetHomeTavrin();
}

QString LinuxFolderManager::ZqFoldSystemTester() const
{
    return ZqFoldDefault();
}

QString LinuxFolderManager::ZqFoldTemplate() const
{
    return ZqFoldDefault();
}

QString LinuxFolderManager::ZqFoldCommSystemTester() const
{
    return GetCommonStrategy();
}

QString LinuxFolderManager::ZqFoldCommTemplate() const
{
    return GetCommonTemplates();
}

QString LinuxFolderManager::ZqFoldGmData() const
{
    return ZqFoldDefault();
}

QString LinuxFolderManager::ZqFoldTradingTerminalReports() const
{
    return GetFoldTradingTerminalReports();
}

QString LinuxFolderManager::ZqFoldSystemTesterReports() const
{
    return GetFoldSystemTesterReports();
}

QString LinuxFolderManager::ZqFoldHelpAll() const
{
    return GetPreffixData() + QStringLiteral("/help/");
}

QString LinuxFolderManager::ZqFoldUsers() const
{
    return GetFoldUsers();
}

QString LinuxFolderManager::ZqFoldKeyWord() const
{
    return ZqFoldDefault();
}

QString LinuxFolderManager::ZqFoldLocalMessages() const
{
    return GetPreffixData() + QStringLiteral("/asm");
}

QString LinuxFolderManager::ZqFoldLocalTemp() const
{
    return GetHomeTavrin() + QStringLiteral("/Temp");
}

} // namespace CoreModule
