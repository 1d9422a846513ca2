#pragma once

#include "api/folderrecords.h"
#include "api/zqtypes.h"
#include "core/folders/basefoldermanager.h"
#include "framework/module/messagetable.h"

#include <QString>
#include <memory>
#include <vector>

// The core's folder service: resolves folder kinds through the platform's folder
// manager, runs the start-up switches and answers the folder messages.
class CCoreFolders
{
public:
    CCoreFolders();
    CCoreFolders(const CCoreFolders&) = delete;
    CCoreFolders& operator=(const CCoreFolders&) = delete;

    // Start-up steps, in the order the program entry calls them.
    void setCurrentDir();
    void GetBranchData();
    void GetDemoFolderPath();

    QString GetNameFolderForType(ZQ_FOLDERS kind) const;
    int GetFolderForType(coreGetTypeFolder* record) const;
    int GetWorkFolder(coreGetWorkFolder* record) const;
    bool GetFromIniIsMultiUserMode() const;
    bool IsFirstRun() const;
    // Writes the seven folders of the record to "userDirs.cfg" in the user data folder.
    int SaveUserDirs(const coreUserDirs* record) const;
    // Writes the current folders into current and empties every slot of proposed that
    // names the same folder.
    int GetChangesAndCurrentDirs(coreUserDirs* proposed, coreUserDirs* current) const;
    QString CurrentUserDir(coreUserDirSlot slot) const;
    bool branch() const { return m_branch; }
    CoreModule::BaseFolderManager& manager() const { return *m_manager; }

    // The messages it answers.
    const MessageTable& Messages() const { return m_messages; }
    // Answers the folder messages; handled is false for any other message.
    int ReceiveMessage(unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2, bool* handled);

private:
    MessageTable BuildMessages();
    QString ReadSwitch(const char* file, const char* section, const char* key) const;

    std::unique_ptr<CoreModule::BaseFolderManager> m_manager;
    bool m_branch = false;
    // 0 still unknown, 1 not the first run, 2 the first run.
    mutable int m_firstRun = 0;
    MessageTable m_messages;
};

// 1 when the program must not start: in branch mode, the bundle folder is the home folder.
int ControlFoldersForMultiusers(bool branch, const QString& bundle, const QString& home);
