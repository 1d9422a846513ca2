/*
 * Runs the start-up steps that settle the program's folders and answers other modules' folder
 * messages. Paths come from the platform's folder manager, while "users.cfg" and "tavrin.cfg" in
 * the shipped configuration folder switch the multi-user and branch modes. setCurrentDir has to
 * come first, because it initializes the manager that the later steps and the messages read. The
 * message methods return 0 for success and 1 for refusal, and put their answers into the caller's
 * record.
 */
#include "core/folders/ccorefolders.h"

#include "api/coremessages.h"
#include "common/ini/inifiles.h"
#include "common/text/cstrings.h"
#include "common/utf16/fixedutf16.h"
#include "core/config/cconfigxmlfile.h"

#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>

#include <cstring>

// Off unless asked for (QT_LOGGING_RULES="zq.core.folders.debug=true"): every start would print it.
Q_LOGGING_CATEGORY(lcFolders, "zq.core.folders", QtInfoMsg)

CCoreFolders::CCoreFolders()
    : m_manager(CoreModule::GetFolderManager())
    , m_messages(BuildMessages())
{
}

namespace {
// Attribute names of the slots of coreUserDirs in "userDirs.cfg", in slot order.
const char* const UserDirKeys[coreUserDirCount]
    = { "Desktops", "Indicators", "Strategies", "Templates", "Data", "TradingReports", "TesterReports" };

// A cut path would name another folder: one that does not fit leaves the slot empty.
void setSlot(void* slot, const QString& path)
{
    Common::SetFixedUtf16Text(slot, kZqPathUnits, path, Common::FixedOverflow::Refuse);
}

// A start-up switch file of the shipped configuration folder; null without one.
std::unique_ptr<inifiles> OpenSwitches(const CCoreFolders& folders, const char* file)
{
    // The path comes from the manager, so no switch file can be found before its Initialize has
    // run.
    const QString path
        = folders.GetNameFolderForType(ZqFoldCommConf) + QLatin1Char('/') + QLatin1String(file);
    // Tested first so that a missing file gives null and the callers fall back to their own
    // defaults.
    if (!QFileInfo::exists(path))
        return nullptr;
    return std::make_unique<inifiles>(path.toLocal8Bit().constData(), false);
}
} // namespace

QString CCoreFolders::ReadSwitch(const char* file, const char* section, const char* key) const
{
    // Zeroed, so a missing file reads as empty text, the same answer as a missing key.
    char value[1024] = {};
    if (auto ini = OpenSwitches(*this, file))
        ini->ReadString(section, key, "", value, sizeof(value));
    return QString::fromLocal8Bit(value);
}

void CCoreFolders::setCurrentDir()
{
    // Must be first: the marker, the switch files and the folders saved below are all looked up
    // through the manager.
    m_manager->Initialize();
    // Called for its side effect: the answer is fixed now, so a "transport.cfg" written later in
    // this run does not turn a first run into a later one.
    IsFirstRun();
    // In multi-user mode "userDirs.cfg" is left as it is. Otherwise it is rewritten at each start
    // with the folders just computed.
    if (!GetFromIniIsMultiUserMode()) {
        coreUserDirs current;
        for (int i = 0; i < coreUserDirCount; ++i)
            setSlot(current.dirs[i], CurrentUserDir(coreUserDirSlot(i)));
        SaveUserDirs(&current);
    }
}

void CCoreFolders::GetBranchData()
{
    auto ini = OpenSwitches(*this, "tavrin.cfg");
    // Without the file, or without the key, the branch stays off.
    m_branch = ini && ini->ReadBool("BRANCH", "Enable", false);
    m_manager->SetBranch(m_branch);
}

bool CCoreFolders::GetFromIniIsMultiUserMode() const
{
    auto ini = OpenSwitches(*this, "users.cfg");
    // Only the value 1 turns the mode on; a missing file, a missing key or another number means
    // single user.
    return ini && ini->ReadInteger("USERS", "MultiUsers", 0) == 1;
}

void CCoreFolders::GetDemoFolderPath()
{
    // In single-user mode the folders set by Initialize stay as they are.
    if (!GetFromIniIsMultiUserMode())
        return;
    CoreModule::BaseFolderManager& m = *m_manager;
    const QString desk = ReadSwitch("tavrin.cfg", "FOLDERS", "DemoDesk");
    const QString indicators = ReadSwitch("tavrin.cfg", "FOLDERS", "DemoIndicators");
    const QString templates = ReadSwitch("tavrin.cfg", "FOLDERS", "DemoTemplates");
    const QString strategy = ReadSwitch("tavrin.cfg", "FOLDERS", "DemoStrategy");
    // An empty switch falls back to the folder of a kind. For the desks and indicators
    // PlatformFolderManager answers that kind from the same stored value, so nothing changes;
    // templates and strategies instead move to the default folder.
    m.SetCommonDesk(desk.isEmpty() ? GetNameFolderForType(ZqFoldUserDesk) : desk);
    m.SetCommonInd(indicators.isEmpty() ? GetNameFolderForType(ZqFoldUserOmbrel) : indicators);
    m.SetCommonTemplates(templates.isEmpty() ? GetNameFolderForType(ZqFoldTemplate) : templates);
    m.SetCommonStrategy(strategy.isEmpty() ? GetNameFolderForType(ZqFoldSystemTester) : strategy);
}

QString CCoreFolders::GetNameFolderForType(ZQ_FOLDERS kind) const
{
    return m_manager->GetFolder(kind);
}

int CCoreFolders::GetFolderForType(coreGetTypeFolder* record) const
{
    if (!record)
        return 1;
    int32_t kind = 0;
    // Copied as 32 bits, which works whatever the alignment of the caller's record. A number
    // outside the table still gets a path, the default folder.
    std::memcpy(&kind, &record->kind, sizeof(kind));
    const QString path = GetNameFolderForType(ZQ_FOLDERS(kind));
    // A cut path would name another folder: a path that does not fit is refused.
    return Common::SetFixedUtf16Text(record->path, kZqPathUnits, path, Common::FixedOverflow::Refuse) ? 0 : 1;
}

int CCoreFolders::GetWorkFolder(coreGetWorkFolder* record) const
{
    if (!record)
        return 1;
    const QByteArray local = GetNameFolderForType(ZqFoldHome).toLocal8Bit();
    // Cleared before the length test, so a refused call leaves an empty path and not the caller's
    // old bytes.
    std::memset(record->path, 0, sizeof(record->path));
    // The terminating zero needs a byte too: in a field of 100 bytes a path of 99 fits and one of
    // 100 is refused.
    if (local.size() >= int(sizeof(record->path)))
        return 1;
    Common::eStrCpy(record->path, int(sizeof(record->path)), local.constData());
    return 0;
}

bool CCoreFolders::IsFirstRun() const
{
    // The disk is asked once; later calls repeat the stored answer. A call before the manager's
    // Initialize would store the answer for the wrong folder.
    if (m_firstRun == 0) {
        const QString marker
            = QFileInfo(GetNameFolderForType(ZqFoldUserConf) + QStringLiteral("/transport.cfg"))
                  .absoluteFilePath();
        qCDebug(lcFolders) << marker;
        m_firstRun = QFileInfo::exists(marker) ? 1 : 2;
    }
    return m_firstRun == 2;
}

QString CCoreFolders::CurrentUserDir(coreUserDirSlot slot) const
{
    const CoreModule::BaseFolderManager& m = *m_manager;
    // No default branch, so a compiler that checks enum switches can point out a new slot. A value
    // outside the slots gets an empty path.
    switch (slot) {
    case coreUserDirDesktops:
        return m.GetCommonDesk();
    case coreUserDirIndicators:
        return m.GetCommonInd();
    case coreUserDirStrategies:
        return m.GetCommonStrategy();
    case coreUserDirTemplates:
        return m.GetCommonTemplates();
    case coreUserDirData:
        return m.GetFoldProv();
    case coreUserDirTradingReports:
        return m.GetFoldTradingTerminalReports();
    case coreUserDirTesterReports:
        return m.GetFoldSystemTesterReports();
    case coreUserDirCount:
        break;
    }
    return QString();
}

int CCoreFolders::SaveUserDirs(const coreUserDirs* record) const
{
    if (!record)
        return 1;
    // On a fresh home the folder is still missing: it is made here, before the save.
    const QString folder = GetNameFolderForType(ZqFoldHome);
    QDir().mkpath(folder);
    CConfigXmlFile file(folder + QStringLiteral("/userDirs.cfg"));
    std::unique_ptr<CXMLWorkData> root = file.root("UserDirs");
    if (!root)
        return 1;
    // The slot number picks both the key and the folder, so UserDirKeys must keep the order of
    // coreUserDirSlot.
    for (int i = 0; i < coreUserDirCount; ++i)
        root->writeString(UserDirKeys[i], Common::FixedUtf16Text(record->dirs[i], kZqPathUnits));
    root->writeParameters();
    // Released before the close; otherwise the element would live on until the function returns.
    root.reset();
    return file.close() ? 0 : 1;
}

int CCoreFolders::GetChangesAndCurrentDirs(coreUserDirs* proposed, coreUserDirs* current) const
{
    if (!proposed || !current)
        return 1;
    for (int i = 0; i < coreUserDirCount; ++i) {
        // The comparison below uses the stored slot, not the manager's text: a current path too
        // long for the slot counts as empty.
        setSlot(current->dirs[i], CurrentUserDir(coreUserDirSlot(i)));
        // The match is exact, so /data/a and /data/A remain a change. The two records must be
        // separate: given the same one twice, every slot would end up empty.
        if (Common::FixedUtf16Text(proposed->dirs[i], kZqPathUnits)
            == Common::FixedUtf16Text(current->dirs[i], kZqPathUnits))
            proposed->dirs[i][0] = 0;
    }
    return 0;
}

MessageTable CCoreFolders::BuildMessages()
{
    using P1 = ZQ_WPARAM;
    using P2 = ZQ_LPARAM;
    // The handlers hold this object's address, which is why the class cannot be copied and the
    // table must not be used after it is gone.
    return {
        MessageTable::On(CORE_GET_WORK_FOLDER, this, &CCoreFolders::GetWorkFolder),
        MessageTable::On(CORE_GET_TYPE_FOLDER, this, &CCoreFolders::GetFolderForType),
        { CORE_SAVE_USER_DIRS,
            [this](P1 p1, P2) { return SaveUserDirs(reinterpret_cast<const coreUserDirs*>(p1)); } },
        { CORE_GET_CHANGES_AND_CURRENT_DIRS,
            [this](P1 p1, P2 p2) {
                return GetChangesAndCurrentDirs(
                    reinterpret_cast<coreUserDirs*>(p1), reinterpret_cast<coreUserDirs*>(p2));
            } },
        { CORE_IS_PROGRAM_FIRST_RUN,
            [this](P1 p1, P2) {
                if (!p1)
                    return 1;
                // The answer goes through p1 as a 32-bit 1 or 0; the return value only tells
                // whether it was written.
                const int32_t first = IsFirstRun() ? 1 : 0;
                std::memcpy(reinterpret_cast<void*>(p1), &first, sizeof(first));
                return 0;
            } },
    };
}

int CCoreFolders::ReceiveMessage(unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2, bool* handled)
{
    return m_messages.Answer(message, p1, p2, handled);
}

int ControlFoldersForMultiusers(bool branch, const QString& bundle, const QString& home)
{
    if (!branch)
        return 0;
    // Case is ignored: /Opt/App and /opt/app count as the same folder and give 1.
    return bundle.toUpper() == home.toUpper() ? 1 : 0;
}
