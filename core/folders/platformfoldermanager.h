#pragma once

#include "core/folders/basefoldermanager.h"

namespace CoreModule {

// What sets one platform's folders apart from another's.
struct PlatformFolderRules
{
    QString binFolder;            // the program, under the prefix
    QString libFolder;            // the module libraries, under the prefix
    QString userDataRoot;         // under the home folder; the user data folder is its application folder
    const char* userDataVariable; // when set, an absolute path in it replaces home and userDataRoot
    bool defaultInUserData;       // the default folder is the user's etc, else the bundle's
};

// The folder rules shared by the platforms, each answering from its PlatformFolderRules.
class PlatformFolderManager : public BaseFolderManager
{
public:
    explicit PlatformFolderManager(PlatformFolderRules rules);

    QString GetPluginsFolderName() const override;
    void Initialize() override;

    QString ZqFoldBin() const override;
    QString ZqFoldLib() const override;
    QString ZqFoldCommConf() const override;
    QString ZqFoldCommOmbrel() const override;
    QString ZqFoldSnd() const override;
    QString ZqFoldCommDesk() const override;
    QString ZqFoldL10n() const override;
    QString ZqFoldPic() const override;
    QString ZqFoldFont() const override;
    QString ZqFoldHelp() const override;
    QString ZqFoldDoc() const override;
    QString ZqFoldSystemFold() const override;
    QString ZqPluginsFold() const override;
    QString ZqImgPluginsFold() const override;
    QString ZqStylePluginsFold() const override;
    QString ZqImportsFold() const override;
    QString ZqFoldUserConf() const override;
    QString ZqFoldUserDesk() const override;
    QString ZqFoldUserOmbrel() const override;
    QString ZqFoldProv() const override;
    QString ZqFoldDownload() const override;
    QString ZqFoldLog() const override;
    QString ZqFoldDb() const override;
    QString ZqFoldSkin() const override;
    QString ZqFoldDefault() const override;
    QString ZqFoldPrefix() const override;
    QString ZqFoldHome() const override;
    QString ZqFoldSystemTester() const override;
    QString ZqFoldTemplate() const override;
    QString ZqFoldCommSystemTester() const override;
    QString ZqFoldCommTemplate() const override;
    QString ZqFoldGmData() const override;
    QString ZqFoldTradingTerminalReports() const override;
    QString ZqFoldSystemTesterReports() const override;
    QString ZqFoldHelpAll() const override;
    QString ZqFoldUsers() const override;
    QString ZqFoldKeyWord() const override;
    QString ZqFoldLocalMessages() const override;
    QString ZqFoldLocalTemp() const override;

private:
    PlatformFolderRules m_rules;
};

} // namespace CoreModule
