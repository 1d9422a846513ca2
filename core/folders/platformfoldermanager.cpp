/*
 * Builds the folder paths for the platforms from one set of rules handed over at construction.
 * Initialize derives the installation prefix from the program's location and the user data folder
 * from the home folder or an environment variable, then stores both in the base class. The kind
 * methods join these stored folders with fixed names at each call, so Initialize has to run first
 * and a later setter shows at once. The Qt application object must exist by then, because the
 * program's folder comes from it.
 */
#include "core/folders/platformfoldermanager.h"

#include <QCoreApplication>
#include <QDir>

#include <utility>

namespace CoreModule {

PlatformFolderManager::PlatformFolderManager(PlatformFolderRules rules)
    : m_rules(std::move(rules))
{
}

// Matches the libFolder of the Linux rules; on macOS the libraries lie beside the program instead.
QString PlatformFolderManager::GetPluginsFolderName() const
{
    return QStringLiteral("PlugIns");
}

void PlatformFolderManager::Initialize()
{
    // The prefix is the parent of the program's folder: /opt/app/bin/program gives /opt/app, and
    // in a bundle Contents/MacOS gives Contents.
    QDir up(QCoreApplication::applicationDirPath());
    up.cdUp();
    SetPreffix(up.absolutePath());
    SetHome(QDir::homePath());
    // Needs the prefix set above: /opt/app becomes /opt/app/Resources.
    SetPreffixData(GetPreffix() + QStringLiteral("/Resources"));
    // A relative path in the variable is invalid and ignored, as the XDG rules ask.
    QString data;
    // The variable's name may be null, as in the macOS rules, so it is tested before the lookup.
    if (m_rules.userDataVariable)
        data = qEnvironmentVariable(m_rules.userDataVariable);
    // With XDG_DATA_HOME=/data the user data folder is /data plus the application name; when it is
    // unset or holds "data", the root is .local/share under the home folder.
    if (data.isEmpty() || QDir::isRelativePath(data))
        data = GetHome() + QLatin1Char('/') + m_rules.userDataRoot;
    SetHomeTavrin(data + QLatin1Char('/') + GetApplicationName());
    // Has to follow SetHomeTavrin, since the subfolders are derived from the folder it stores.
    SetUserDataFolders();
    SetFoldKeyWord(GetPreffix() + QStringLiteral("/etc/keywords"));
}

QString PlatformFolderManager::ZqFoldBin() const
{
    return GetPreffix() + QLatin1Char('/') + m_rules.binFolder;
}

QString PlatformFolderManager::ZqFoldLib() const
{
    return GetPreffix() + QLatin1Char('/') + m_rules.libFolder;
}

QString PlatformFolderManager::ZqFoldCommConf() const
{
    // The shipped configuration, where CCoreFolders looks for its switch files; ZqFoldUserConf is
    // the user's counterpart.
    return GetPreffixData() + QStringLiteral("/etc");
}

QString PlatformFolderManager::ZqFoldCommOmbrel() const
{
    // Same stored folder as ZqFoldUserOmbrel.
    return GetCommonInd();
}

QString PlatformFolderManager::ZqFoldSnd() const
{
    return GetPreffixData() + QStringLiteral("/snd");
}

QString PlatformFolderManager::ZqFoldCommDesk() const
{
    return GetCommonDesk();
}

QString PlatformFolderManager::ZqFoldL10n() const
{
    return GetPreffixData() + QStringLiteral("/l10n");
}

QString PlatformFolderManager::ZqFoldPic() const
{
    return GetPreffixData() + QStringLiteral("/pic");
}

QString PlatformFolderManager::ZqFoldFont() const
{
    return GetPreffixData() + QStringLiteral("/font");
}

QString PlatformFolderManager::ZqFoldHelp() const
{
    // The language is the last folder of the path, so SetLocalization changes the next answer.
    return GetPreffixData() + QStringLiteral("/help/") + GetCurrentLocalize();
}

QString PlatformFolderManager::ZqFoldDoc() const
{
    return GetPreffixData() + QStringLiteral("/docs/") + GetCurrentLocalize();
}

QString PlatformFolderManager::ZqFoldSystemFold() const
{
    return ZqFoldDefault();
}

QString PlatformFolderManager::ZqPluginsFold() const
{
    // Starts from the program's folder, not from the stored prefix. The ".." stays in the text:
    // /opt/app/bin/../PlugIns names the same folder as /opt/app/PlugIns but does not compare equal
    // to it.
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + QStringLiteral("../")
        + GetPluginsFolderName();
}

QString PlatformFolderManager::ZqImgPluginsFold() const
{
    return ZqPluginsFold() + QLatin1Char('/') + GetImgPluginsFolderName();
}

QString PlatformFolderManager::ZqStylePluginsFold() const
{
    return ZqPluginsFold() + QLatin1Char('/') + GetStylePluginsFolderName();
}

QString PlatformFolderManager::ZqImportsFold() const
{
    return ZqFoldDefault();
}

QString PlatformFolderManager::ZqFoldUserConf() const
{
    // CCoreFolders looks here for "transport.cfg" to tell a first run.
    return GetHomeTavrin() + QStringLiteral("/etc");
}

QString PlatformFolderManager::ZqFoldUserDesk() const
{
    return GetCommonDesk();
}

QString PlatformFolderManager::ZqFoldUserOmbrel() const
{
    return GetCommonInd();
}

QString PlatformFolderManager::ZqFoldProv() const
{
    return GetFoldProv();
}

QString PlatformFolderManager::ZqFoldDownload() const
{
    return GetHomeTavrin() + QStringLiteral("/download");
}

QString PlatformFolderManager::ZqFoldLog() const
{
    return GetHomeTavrin() + QStringLiteral("/log");
}

QString PlatformFolderManager::ZqFoldDb() const
{
    // Built on the prefix itself, so SetPreffixData does not move it, unlike the pictures or
    // sounds.
    return GetPreffix() + QStringLiteral("/Resources") + QStringLiteral("/Solvane/data");
}

QString PlatformFolderManager::ZqFoldSkin() const
{
    return GetPreffix() + QStringLiteral("/Resources") + QStringLiteral("/skins");
}

QString PlatformFolderManager::ZqFoldDefault() const
{
    // With the Linux rules this is the same folder as ZqFoldUserConf; with the macOS rules it is
    // the shipped etc inside the bundle. Several kinds answer through this method, so a change
    // here moves them all.
    if (m_rules.defaultInUserData)
        return GetHomeTavrin() + QStringLiteral("/etc");
    return GetPreffix() + QStringLiteral("/Resources") + QStringLiteral("/etc");
}

QString PlatformFolderManager::ZqFoldPrefix() const
{
    return GetPreffix();
}

QString PlatformFolderManager::ZqFoldHome() const
{
    // The user data folder, not GetHome; "userDirs.cfg" is saved here.
    return GetHomeTavrin();
}

QString PlatformFolderManager::ZqFoldSystemTester() const
{
    return ZqFoldDefault();
}

QString PlatformFolderManager::ZqFoldTemplate() const
{
    // Not the folder of SetCommonTemplates, which ZqFoldCommTemplate answers.
    return ZqFoldDefault();
}

QString PlatformFolderManager::ZqFoldCommSystemTester() const
{
    return GetCommonStrategy();
}

QString PlatformFolderManager::ZqFoldCommTemplate() const
{
    return GetCommonTemplates();
}

QString PlatformFolderManager::ZqFoldGmData() const
{
    return ZqFoldDefault();
}

QString PlatformFolderManager::ZqFoldTradingTerminalReports() const
{
    return GetFoldTradingTerminalReports();
}

QString PlatformFolderManager::ZqFoldSystemTesterReports() const
{
    return GetFoldSystemTesterReports();
}

QString PlatformFolderManager::ZqFoldHelpAll() const
{
    // Ends with a slash, so a language name can be appended directly.
    return GetPreffixData() + QStringLiteral("/help/");
}

QString PlatformFolderManager::ZqFoldUsers() const
{
    return GetFoldUsers();
}

QString PlatformFolderManager::ZqFoldKeyWord() const
{
    return ZqFoldDefault();
}

QString PlatformFolderManager::ZqFoldLocalMessages() const
{
    return GetPreffixData() + QStringLiteral("/asm");
}

QString PlatformFolderManager::ZqFoldLocalTemp() const
{
    return GetHomeTavrin() + QStringLiteral("/Temp");
}

} // namespace CoreModule
