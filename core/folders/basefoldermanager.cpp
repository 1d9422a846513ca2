/*
 * Supplies the folder names and paths that the program asks for by kind. GetFolder turns a kind
 * into a call of the matching accessor, and GetFolderManager picks the manager for the platform.
 * The branch and portable flags are shared state: each setter stores its flag and then runs
 * Initialize, so that paths can be worked out anew. SetUserDataFolders derives a group of paths
 * from m_homeTavrin, which has to be set before it is called.
 */
#include "core/folders/basefoldermanager.h"

#include "core/folders/linuxfoldermanager.h"
#include "core/folders/macosfoldermanager.h"

namespace CoreModule {

BaseFolderManager::~BaseFolderManager() = default;

QString BaseFolderManager::GetPluginsFolderName() const
{
    return QStringLiteral("Plugins");
}

// Empty here; work that depends on the two flags belongs in this step, because both setters call
// it.
void BaseFolderManager::Initialize() { }

void BaseFolderManager::SetBranch(bool on)
{
    // The flag is stored first, since Initialize would otherwise still see the old value.
    m_branch = on;
    Initialize();
}

void BaseFolderManager::SetPortable(bool on)
{
    m_portable = on;
    Initialize();
}

// Only builds strings and creates nothing on disk. The results are copies, so after a change of
// m_homeTavrin this must run again. A home of "/home/u/app" gives "/home/u/app/desktops"; the
// slash is added here, so the home should come without one at its end.
void BaseFolderManager::SetUserDataFolders()
{
    const QString& u = m_homeTavrin;
    m_commonDesk = u + QStringLiteral("/desktops");
    m_commonInd = u + QStringLiteral("/ombrel");
    m_commonTemplates = u + QStringLiteral("/templates");
    m_commonStrategy = u + QStringLiteral("/strategy");
    m_foldProv = u + QStringLiteral("/data");
    // Trading and tester reports share one folder.
    m_tradingReports = u + QStringLiteral("/temp");
    m_testerReports = u + QStringLiteral("/temp");
    m_users = u + QStringLiteral("/users");
}

QString BaseFolderManager::GetApplicationName()
{
    return QStringLiteral("Solvane");
}

// Qt looks for image format plugins in a subfolder of exactly this name, so it cannot be changed
// freely.
QString BaseFolderManager::GetImgPluginsFolderName()
{
    return QStringLiteral("imageformats");
}

// Also a name fixed by Qt, which searches this subfolder for style plugins.
QString BaseFolderManager::GetStylePluginsFolderName()
{
    return QStringLiteral("styles");
}

QString BaseFolderManager::GetImportsFolderName()
{
    return QStringLiteral("imports");
}

QString BaseFolderManager::GetQtWebKitFolderName()
{
    return QStringLiteral("QtWebKit");
}

QString BaseFolderManager::GetFolder(ZQ_FOLDERS kind) const
{
    switch (kind) {
    // Enumerators and accessors bear the same names. Inside the class the plain name means the
    // accessor, so the label needs the leading :: to reach the enumerator. A new kind needs both
    // an accessor and a case here.
    case ::ZqFoldBin:
        return ZqFoldBin();
    case ::ZqFoldLib:
        return ZqFoldLib();
    case ::ZqFoldCommConf:
        return ZqFoldCommConf();
    case ::ZqFoldCommOmbrel:
        return ZqFoldCommOmbrel();
    case ::ZqFoldSnd:
        return ZqFoldSnd();
    case ::ZqFoldCommDesk:
        return ZqFoldCommDesk();
    case ::ZqFoldL10n:
        return ZqFoldL10n();
    case ::ZqFoldPic:
        return ZqFoldPic();
    case ::ZqFoldFont:
        return ZqFoldFont();
    case ::ZqFoldHelp:
        return ZqFoldHelp();
    case ::ZqFoldDoc:
        return ZqFoldDoc();
    case ::ZqFoldSystemFold:
        return ZqFoldSystemFold();
    case ::ZqPluginsFold:
        return ZqPluginsFold();
    case ::ZqImgPluginsFold:
        return ZqImgPluginsFold();
    case ::ZqStylePluginsFold:
        return ZqStylePluginsFold();
    case ::ZqImportsFold:
        return ZqImportsFold();
    case ::ZqFoldUserConf:
        return ZqFoldUserConf();
    case ::ZqFoldUserDesk:
        return ZqFoldUserDesk();
    case ::ZqFoldUserOmbrel:
        return ZqFoldUserOmbrel();
    case ::ZqFoldProv:
        return ZqFoldProv();
    case ::ZqFoldDownload:
        return ZqFoldDownload();
    case ::ZqFoldLog:
        return ZqFoldLog();
    case ::ZqFoldDb:
        return ZqFoldDb();
    case ::ZqFoldSkin:
        return ZqFoldSkin();
    case ::ZqFoldDefault:
        return ZqFoldDefault();
    case ::ZqFoldPrefix:
        return ZqFoldPrefix();
    case ::ZqFoldHome:
        return ZqFoldHome();
    case ::ZqFoldSystemTester:
        return ZqFoldSystemTester();
    case ::ZqFoldTemplate:
        return ZqFoldTemplate();
    case ::ZqFoldCommSystemTester:
        return ZqFoldCommSystemTester();
    case ::ZqFoldCommTemplate:
        return ZqFoldCommTemplate();
    case ::ZqFoldGmData:
        return ZqFoldGmData();
    case ::ZqFoldTradingTerminalReports:
        return ZqFoldTradingTerminalReports();
    case ::ZqFoldSystemTesterReports:
        return ZqFoldSystemTesterReports();
    case ::ZqFoldHelpAll:
        return ZqFoldHelpAll();
    case ::ZqFoldUsers:
        return ZqFoldUsers();
    case ::ZqFoldKeyWord:
        return ZqFoldKeyWord();
    case ::ZqFoldLocalMessages:
        return ZqFoldLocalMessages();
    case ::ZqFoldLocalTemp:
        return ZqFoldLocalTemp();
    }
    // Reached only by a value that matches no case, such as a number cast to the enum. With no
    // default label in the switch, compilers can warn about an enumerator that was left out.
    return ZqFoldDefault();
}

// Each call creates another object with its own flags and paths, so code that relies on SetBranch
// or SetPortable must keep using the same instance.
BaseFolderManager* GetFolderManager()
{
#if defined(Q_OS_MACOS)
    return new MacOsFolderManager;
#else
    // Every platform other than macOS takes this branch.
    return new LinuxFolderManager;
#endif
}

} // namespace CoreModule
