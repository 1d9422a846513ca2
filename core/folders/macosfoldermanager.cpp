#include "core/folders/macosfoldermanager.h"

#include <QCoreApplication>
#include <QDir>

namespace CoreModule {

QString MacOsFolderManager::GetPluginsFolderName() const
{
    return QStringLiteral("PlugIns");
}

void MacOsFolderManager::Initialize()
{
    QDir up(QCoreApplication::applicationDirPath());
    up.cdUp();
    SetPreffix(up.absolutePath());
    SetHome(QDir::homePath());
    SetPreffixData(GetPreffix() + QStringLiteral("/Resources"));
    SetHomeTavrin(GetHome() + QStringLiteral("/Library/Application Support/") + GetApplicationName());
    SetUserDataFolders();
    SetFoldKeyWord(GetPreffix() + QStringLiteral("/etc/keywords"));
}

QString MacOsFolderManager::ZqFoldBin() const
{
    return GetPreffix() + QStringLiteral("/MacOS");
}

QString MacOsFolderManager::ZqFoldLib() const
{
    return GetPreffix() + QStringLiteral("/MacOS");
}

QString MacOsFolderManager::ZqFoldCommConf() const
{
    return GetPreffixData() + QStringLiteral("/etc");
}

QString MacOsFolderManager::ZqFoldCommOmbrel() const
{
    return GetCommonInd();
}

QString MacOsFolderManager::ZqFoldSnd() const
{
    return GetPreffixData() + QStringLiteral("/snd");
}

QString MacOsFolderManager::ZqFoldCommDesk() const
{
    return GetCommonDesk();
}

QString MacOsFolderManager::ZqFoldL10n() const
{
    return GetPreffixData() + QStringLiteral("/l10n");
}

QString MacOsFolderManager::ZqFoldPic() const
{
    return GetPreffixData() + QStringLiteral("/pic");
}

QString MacOsFolderManager::ZqFoldFont() const
{
    return GetPreffixData() + QStringLiteral("/font");
}

QString MacOsFolderManager::ZqFoldHelp() const
{
    return GetPreffixData() + QStringLiteral("/help/") + GetCurrentLocalize();
}

QString MacOsFolderManager::ZqFoldDoc() const
{
    return GetPreffixData() + QStringLiteral("/docs/") + GetCurrentLocalize();
}

QString MacOsFolderManager::ZqFoldSystemFold() const
{
    return ZqFoldDefault();
}

QString MacOsFolderManager::ZqPluginsFold() const
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + QStringLiteral("../")
        + GetPluginsFolderName();
}

QString MacOsFolderManager::ZqImgPluginsFold() const
{
    return ZqPluginsFold() + QLatin1Char('/') + GetImgPluginsFolderName();
}

QString MacOsFolderManager::ZqStylePluginsFold() const
{
    return ZqPluginsFold() + QLatin1Char('/') + GetStylePluginsFolderName();
}

QString MacOsFolderManager::ZqImportsFold() const
{
    return ZqFoldDefault();
}

QString MacOsFolderManager::ZqFoldUserConf() const
{
    return GetHomeTavrin() + QStringLiteral("/etc");
}

QString MacOsFolderManager::ZqFoldUserDesk() const
{
    return GetCommonDesk();
}

QString MacOsFolderManager::ZqFoldUserOmbrel() const
{
    return GetCommonInd();
}

QString MacOsFolderManager::ZqFoldProv() const
{
    return GetFoldProv();
}

QString MacOsFolderManager::ZqFoldDownload() const
{
    return GetHomeTavrin() + QStringLiteral("/download");
}

QString MacOsFolderManager::ZqFoldLog() const
{
    return GetHomeTavrin() + QStringLiteral("/log");
}

QString MacOsFolderManager::ZqFoldDb() const
{
    return GetPreffix() + QStringLiteral("/Resources") + QStringLiteral("/Solvane/data");
}

QString MacOsFolderManager::ZqFoldSkin() const
{
    return GetPreffix() + QStringLiteral("/Resources") + QStringLiteral("/skins");
}

QString MacOsFolderManager::ZqFoldDefault() const
{
    return GetPreffix() + QStringLiteral("/Resources") + QStringLiteral("/etc");
}

QString MacOsFolderManager::ZqFoldPrefix() const
{
    return GetPreffix();
}

QString MacOsFolderManager::ZqFoldHome() const
{
    return GetHomeTavrin();
}

QString MacOsFolderManager::ZqFoldSystemTester() const
{
    return ZqFoldDefault();
}

QString MacOsFolderManager::ZqFoldTemplate() const
{
    return ZqFoldDefault();
}

QString MacOsFolderManager::ZqFoldCommSystemTester() const
{
    return GetCommonStrategy();
}

QString MacOsFolderManager::ZqFoldCommTemplate() const
{
    return GetCommonTemplates();
}

QString MacOsFolderManager::ZqFoldGmData() const
{
    return ZqFoldDefault();
}

QString MacOsFolderManager::ZqFoldTradingTerminalReports() const
{
    return GetFoldTradingTerminalReports();
}

QString MacOsFolderManager::ZqFoldSystemTesterReports() const
{
    return GetFoldSystemTesterReports();
}

QString MacOsFolderManager::ZqFoldHelpAll() const
{
    return GetPreffixData() + QStringLiteral("/help/");
}

QString MacOsFolderManager::ZqFoldUsers() const
{
    return GetFoldUsers();
}

QString MacOsFolderManager::ZqFoldKeyWord() const
{
    return ZqFoldDefault();
}

QString MacOsFolderManager::ZqFoldLocalMessages() const
{
    return GetPreffixData() + QStringLiteral("/asm");
}

QString MacOsFolderManager::ZqFoldLocalTemp() const
{
    return GetHomeTavrin() + QStringLiteral("/Temp");
}

} // namespace CoreModule
