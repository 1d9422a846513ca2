/*
 * Keeps a set of base folders as strings and turns a folder kind into a path built from them.
 * Initialize fills the strings, so it must run before a path is asked for; a platform class then
 * answers the kind methods by joining the strings with fixed names. GetFolder serves callers that
 * hold a ZQ_FOLDERS value. A caller may replace a base folder through its setter, and the paths
 * that PlatformFolderManager builds from it follow at the next call, since they are computed and
 * not stored.
 */
#pragma once

#include "api/folderrecords.h"

#include <QString>

namespace CoreModule {

// The base folders of a platform and its rule for every folder kind. It only computes
// strings: no folder is created or tested.
class BaseFolderManager
{
public:
    // The base folders start empty: before Initialize the user's configuration path would be just
    // "/etc".
    BaseFolderManager() = default;
    // Virtual because CCoreFolders deletes the platform's manager through a pointer to this class.
    virtual ~BaseFolderManager();
    BaseFolderManager(const BaseFolderManager&) = delete;
    BaseFolderManager& operator=(const BaseFolderManager&) = delete;

    // Only the last part of the path; ZqPluginsFold puts the program's folder before it.
    virtual QString GetPluginsFolderName() const;
    // Computes the base folders; the language is kept.
    virtual void Initialize();

    virtual QString ZqFoldBin() const = 0;
    virtual QString ZqFoldLib() const = 0;
    virtual QString ZqFoldCommConf() const = 0;
    virtual QString ZqFoldCommOmbrel() const = 0;
    virtual QString ZqFoldSnd() const = 0;
    virtual QString ZqFoldCommDesk() const = 0;
    virtual QString ZqFoldL10n() const = 0;
    virtual QString ZqFoldPic() const = 0;
    virtual QString ZqFoldFont() const = 0;
    virtual QString ZqFoldHelp() const = 0;
    virtual QString ZqFoldDoc() const = 0;
    virtual QString ZqFoldSystemFold() const = 0;
    virtual QString ZqPluginsFold() const = 0;
    virtual QString ZqImgPluginsFold() const = 0;
    virtual QString ZqStylePluginsFold() const = 0;
    virtual QString ZqImportsFold() const = 0;
    virtual QString ZqFoldUserConf() const = 0;
    // In PlatformFolderManager this and ZqFoldCommDesk both answer the folder held by
    // SetCommonDesk, so changing it moves both.
    virtual QString ZqFoldUserDesk() const = 0;
    virtual QString ZqFoldUserOmbrel() const = 0;
    virtual QString ZqFoldProv() const = 0;
    virtual QString ZqFoldDownload() const = 0;
    virtual QString ZqFoldLog() const = 0;
    virtual QString ZqFoldDb() const = 0;
    virtual QString ZqFoldSkin() const = 0;
    virtual QString ZqFoldDefault() const = 0;
    virtual QString ZqFoldPrefix() const = 0;
    // PlatformFolderManager answers the user data folder here, not the system home folder that
    // GetHome gives.
    virtual QString ZqFoldHome() const = 0;
    virtual QString ZqFoldSystemTester() const = 0;
    virtual QString ZqFoldTemplate() const = 0;
    virtual QString ZqFoldCommSystemTester() const = 0;
    virtual QString ZqFoldCommTemplate() const = 0;
    virtual QString ZqFoldGmData() const = 0;
    virtual QString ZqFoldTradingTerminalReports() const = 0;
    virtual QString ZqFoldSystemTesterReports() const = 0;
    virtual QString ZqFoldHelpAll() const = 0;
    virtual QString ZqFoldUsers() const = 0;
    virtual QString ZqFoldKeyWord() const = 0;
    virtual QString ZqFoldLocalMessages() const = 0;
    virtual QString ZqFoldLocalTemp() const = 0;

    // The path of a kind; a kind outside the table answers the default folder.
    QString GetFolder(ZQ_FOLDERS kind) const;

    void SetBranch(bool on);
    // With the branch on, the installation prefix takes the place of the system home folder.
    QString GetBranch() const { return m_branch ? m_preffix : m_home; }
    void SetPortable(bool on);
    bool IsPortable() const { return m_portable; }
    // Takes effect without a new Initialize: the help and document paths read the language at each
    // call.
    void SetLocalization(const QString& language) { m_language = language; }
    const QString& GetCurrentLocalize() const { return m_language; }

    // These getters hand out references to the fields: a held reference shows a later change and
    // must not outlive the manager. The setters store the text as given, without testing that the
    // folder exists.
    const QString& GetPreffix() const { return m_preffix; }
    void SetPreffix(const QString& path) { m_preffix = path; }
    const QString& GetHome() const { return m_home; }
    void SetHome(const QString& path) { m_home = path; }
    const QString& GetPreffixData() const { return m_preffixData; }
    void SetPreffixData(const QString& path) { m_preffixData = path; }
    const QString& GetHomeTavrin() const { return m_homeTavrin; }
    void SetHomeTavrin(const QString& path) { m_homeTavrin = path; }
    // The four common folders are replaced by GetDemoFolderPath in multi-user mode.
    const QString& GetCommonDesk() const { return m_commonDesk; }
    void SetCommonDesk(const QString& path) { m_commonDesk = path; }
    const QString& GetCommonInd() const { return m_commonInd; }
    void SetCommonInd(const QString& path) { m_commonInd = path; }
    const QString& GetCommonTemplates() const { return m_commonTemplates; }
    void SetCommonTemplates(const QString& path) { m_commonTemplates = path; }
    const QString& GetCommonStrategy() const { return m_commonStrategy; }
    void SetCommonStrategy(const QString& path) { m_commonStrategy = path; }
    const QString& GetFoldProv() const { return m_foldProv; }
    void SetFoldProv(const QString& path) { m_foldProv = path; }
    const QString& GetFoldTradingTerminalReports() const { return m_tradingReports; }
    void SetFoldTradingTerminalReports(const QString& path) { m_tradingReports = path; }
    const QString& GetFoldSystemTesterReports() const { return m_testerReports; }
    void SetFoldSystemTesterReports(const QString& path) { m_testerReports = path; }
    const QString& GetFoldUsers() const { return m_users; }
    void SetFoldUsers(const QString& path) { m_users = path; }
    const QString& GetFoldKeyWord() const { return m_keyWord; }
    void SetFoldKeyWord(const QString& path) { m_keyWord = path; }

    static QString GetApplicationName();
    static QString GetImgPluginsFolderName();
    static QString GetStylePluginsFolderName();
    static QString GetImportsFolderName();
    static QString GetQtWebKitFolderName();

protected:
    // The user data folder's standard subfolders, from the current user data folder.
    void SetUserDataFolders();

private:
    QString m_preffix;
    // The home folder of the system's user; the program's own data lies under m_homeTavrin.
    QString m_home;
    QString m_preffixData;
    // The user data folder, root of the user's etc, log, download and Temp.
    QString m_homeTavrin;
    QString m_commonDesk;
    QString m_commonInd;
    QString m_commonTemplates;
    QString m_commonStrategy;
    QString m_foldProv;
    QString m_tradingReports;
    QString m_testerReports;
    QString m_users;
    QString m_keyWord;
    // Used as a folder name: with the data prefix /opt/app/Resources the help path is
    // /opt/app/Resources/help/English.
    QString m_language = QStringLiteral("English");
    bool m_portable = false;
    bool m_branch = false;
};

// A new manager of the platform the program is built for, owned by the caller.
BaseFolderManager* GetFolderManager();

} // namespace CoreModule
