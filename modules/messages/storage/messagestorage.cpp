/*
 * Keeps the account's messages as one file each and holds an index from id to path and account in
 * memory. WakeUpStorage builds the index by scanning the folders, and until then only messages
 * added through AddMessage can be found. Reads go back to the file each time. The folder encodes
 * the status, so a status change writes the file to a new place and removes the old one.
 * Additions, status changes and deletions raise an event after the disk and the index were
 * handled.
 */
#include "modules/messages/storage/messagestorage.h"

#include "common/files/savefile.h"
#include "framework/module/cmodule.h"
#include "framework/wrappers/ccoremodulewrapper.h"
#include "modules/messages/policy/showmessagepolicy.h"
#include "modules/messages/storage/messagefile.h"

#include <QDir>
#include <QFile>

#include <cstring>
#include <vector>

namespace MessageStorageModule {

namespace {
constexpr const char* kMessagesFolder = "Messages";
constexpr const char* kCommonFolder = "common";

// An unlisted status gives no folder name, and MakePathForMessage then leaves that level out.
QString StateFolder(int status)
{
    switch (status) {
    case 0:
        return QStringLiteral("new");
    case 1:
        return QStringLiteral("archive");
    case 2:
        return QStringLiteral("any");
    default:
        return QString();
    }
}

QString AccountText(const MsgStoreMessage& message)
{
    // The bounded length keeps the read inside the field even if it has no terminator.
    return QString::fromLatin1(message.account, qsizetype(strnlen(message.account, sizeof message.account)));
}
} // namespace

// Reads nothing from disk. The policy is not owned and must outlive the storage; with a null
// policy no type is ignored.
MessageStorage::MessageStorage(const QString& login, const QString& root,
    std::function<QString()> currentLogin, const Msg::ShowMessagePolicy* policy)
    : m_root(root)
    , m_login(login)
    , m_currentLogin(std::move(currentLogin))
    , m_policy(policy)
{
}

void MessageStorage::LogDamaged(const QString& path, const QString& why) const
{
    if (CModule* module = GetModule())
        module->ShowLogInfo(LogTypeError, LogLevel5,
            QStringLiteral("Message store: skipped the damaged message file %1: %2").arg(path, why));
}

void MessageStorage::WakeUpStorage()
{
    // m_lastId is not reset with the maps, so ids go on rising after a rescan.
    m_accounts.clear();
    m_paths.clear();
    const QDir folder(QDir(m_root).absoluteFilePath(m_login));
    // An account without a folder ends with an empty index and no reload event.
    if (!folder.exists())
        return;
    // The login's folder comes first because AddMsgImpl keeps the first file found for an id, so
    // the account's own message wins over a common one.
    ScanAccountFolder(m_login);
    // Old messages of no account: their ids count, so no new message takes one of them.
    if (m_login.compare(QLatin1String(kCommonFolder), Qt::CaseInsensitive) != 0)
        ScanAccountFolder(QString());
    MsgStoreStateChange change { MsgStoreReloaded, nullptr, 0, 1 };
    RaiseEvent(MSG_EVENT_STATE_CHANGED, change);
}

// Expects files two levels below the account, as in AB/Messages/new/17. Common messages are
// indexed with an empty account, which CheckAccount refuses: they are counted but not handed out.
void MessageStorage::ScanAccountFolder(const QString& account)
{
    const QString name = account.isEmpty() ? QString::fromLatin1(kCommonFolder) : account;
    const QDir folder(QDir(m_root).absoluteFilePath(name));
    for (const QFileInfo& sub : folder.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        for (const QFileInfo& state :
            QDir(sub.absoluteFilePath()).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
            for (const QFileInfo& file :
                QDir(state.absoluteFilePath()).entryInfoList(QDir::Files, QDir::Name))
                AddMsgImpl(file, account);
        }
    }
}

void MessageStorage::AddMsgImpl(const QFileInfo& file, const QString& account)
{
    bool number = false;
    const int id = file.fileName().toInt(&number, 10);
    // The whole name must be a number: "17" is taken, "17.tmp" is passed over.
    if (!number)
        return;
    // Comes before the duplicate and damage checks, so the number of an unreadable file is not
    // given out again.
    if (id > m_lastId)
        m_lastId = id;
    // State folders are visited by name, so a copy of an id under "any" is met before one under
    // "new" and stays.
    if (m_paths.count(id))
        return;
    QFile in(file.absoluteFilePath());
    MsgStoreMessage head = MsgStoreFreshMessage();
    int version = 0;
    QString why;
    if (!in.open(QIODevice::ReadOnly) || !MessageFile::ReadHead(in, head, version, &why)) {
        LogDamaged(file.absoluteFilePath(), why.isEmpty() ? in.errorString() : why);
        return;
    }
    m_paths[id] = file.absoluteFilePath();
    m_accounts[id] = account;
}

// Account AB, status 0 and id 17 give AB/Messages/new/17 below the root; an empty account goes to
// the common folder.
QString MessageStorage::MakePathForMessage(const MsgStoreMessage* message) const
{
    const QString account = AccountText(*message);
    QString path
        = QDir(m_root).absoluteFilePath(account.isEmpty() ? QString::fromLatin1(kCommonFolder) : account);
    path = QDir(path).absoluteFilePath(QString::fromLatin1(kMessagesFolder));
    const QString state = StateFolder(message->status);
    if (!state.isEmpty())
        path = QDir(path).absoluteFilePath(state);
    return QDir(path).absoluteFilePath(QString::number(message->id));
}

// An id of -1 asks for a new one; any other id writes to the path that belongs to it and its
// status.
QFileInfo MessageStorage::SaveMsgImpl(MsgStoreMessage* message)
{
    if (message->id == -1) {
        // A new id never lands on a file some other folder of the account already holds.
        int id = m_lastId + 1;
        for (;; ++id) {
            bool taken = false;
            // Status 3 stands for the path without a state folder. With m_lastId at 41 and a file
            // 42 already under "archive", the message gets 43. The disk is asked because the index
            // does not cover every account.
            for (int status = 0; status <= 3 && !taken; ++status) {
                MsgStoreMessage probe = *message;
                probe.id = id;
                probe.status = status;
                taken = QFileInfo::exists(MakePathForMessage(&probe));
            }
            if (!taken)
                break;
        }
        message->id = id;
        m_lastId = id;
    }
    const QString path = MakePathForMessage(message);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QString why;
    if (!Common::SaveFile(path, MessageFile::Encode(*message), &why, false)
        && Common::FirstSaveFailure(path, false)) {
        if (CModule* module = GetModule())
            module->ShowLogInfo(
                LogTypeError, LogLevel5, QStringLiteral("Message store: cannot write %1: %2").arg(path, why));
    }
    return QFileInfo(path);
}

void MessageStorage::AddMessage(MsgStoreMessage* message)
{
    if (!message)
        return;
    // An ignored message leaves no trace: no file, no event, and the record keeps its id.
    if (m_policy && m_policy->IsIgnoreMessageByType(message->type))
        return;
    // Replaces whatever id the caller passed, so an add cannot overwrite a stored message.
    message->id = -1;
    const QFileInfo written = SaveMsgImpl(message);
    if (!written.exists())
        return;
    AddMsgImpl(written, AccountText(*message));
    // Points into the caller's record, so a receiver must copy the id if it needs it after the
    // event.
    MsgStoreStateChange change { MsgStoreMessagesAdded, &message->id, 1, message->notify };
    RaiseEvent(MSG_EVENT_MESSAGE_ADDED, change);
}

bool MessageStorage::LoadMsg(int id, MsgStoreMessage* message) const
{
    const auto it = m_paths.find(id);
    if (it == m_paths.end())
        return false;
    QFile in(it->second);
    MsgStoreMessage head = MsgStoreFreshMessage();
    // ReadHead preserves the pointer of the record it fills; set here, the caller's buffer
    // survives the copy below. On failure the caller's record is unchanged.
    head.body = message->body;
    int version = 0;
    QString why;
    if (!in.open(QIODevice::ReadOnly) || !MessageFile::ReadHead(in, head, version, &why)) {
        LogDamaged(it->second, why.isEmpty() ? in.errorString() : why);
        return false;
    }
    // The file's name decides the id, not the number stored inside, so the record matches the
    // index.
    head.id = id;
    *message = head;
    return true;
}

// Takes bodyLength as the size of the buffer. An unknown id, a null buffer or a length of zero
// does nothing.
void MessageStorage::LoadMsgBody(MsgStoreMessage* message) const
{
    const auto it = m_paths.find(message->id);
    if (it == m_paths.end() || !message->body || message->bodyLength <= 0)
        return;
    QFile in(it->second);
    QString why;
    if (!in.open(QIODevice::ReadOnly)
        || MessageFile::ReadBody(in, message->body, message->bodyLength, &why) < 0)
        LogDamaged(it->second, why.isEmpty() ? in.errorString() : why);
}

// Mode 0 reads the head, 1 the body into a prepared record, 2 both; any other mode answers false.
bool MessageStorage::ReadByMode(int id, MsgStoreMessage* message, int mode) const
{
    if (mode == 0)
        return LoadMsg(id, message);
    if (mode == 1) {
        LoadMsgBody(message);
        return true;
    }
    if (mode != 2)
        return false;
    // The caller's buffer was sized for the body length it passed, not the file's.
    const int capacity = message->body ? message->bodyLength : 0;
    if (!LoadMsg(id, message))
        return false;
    // With a buffer of 100 and a stored body of 250, 100 bytes are read and bodyLength ends as
    // 250, which tells the caller how much there is.
    const int stored = message->bodyLength;
    message->bodyLength = std::min(capacity, stored);
    LoadMsgBody(message);
    message->bodyLength = stored;
    return true;
}

// Answers from the index alone. With nobody logged in, no message passes.
bool MessageStorage::CheckAccount(int id) const
{
    const auto it = m_accounts.find(id);
    const QString login = m_currentLogin ? m_currentLogin() : QString();
    return it != m_accounts.end() && !login.isEmpty() && it->second.compare(login, Qt::CaseInsensitive) == 0;
}

int MessageStorage::GetMessage(ZQ_WPARAM record, ZQ_LPARAM mode)
{
    auto* message = reinterpret_cast<MsgStoreMessage*>(record);
    if (!message || !CheckAccount(message->id))
        return 1;
    // The result is not passed on: 0 says that the message belongs to the account, not that its
    // file could be read.
    ReadByMode(message->id, message, int(mode));
    return 0;
}

// The caller sets the id in each record; records of other accounts are left as they came.
int MessageStorage::GetMessageList(ZQ_WPARAM array, ZQ_LPARAM mode)
{
    auto* list = reinterpret_cast<MsgStoreMessageArray*>(array);
    if (!list || !list->messages)
        return 0;
    for (int i = 0; i < list->count; ++i) {
        if (CheckAccount(list->messages[i].id))
            ReadByMode(list->messages[i].id, &list->messages[i], int(mode));
    }
    return 0;
}

int MessageStorage::GetMessageListAll(ZQ_WPARAM array, ZQ_LPARAM mode)
{
    auto* list = reinterpret_cast<MsgStoreMessageArray*>(array);
    if (!list || !list->messages)
        return 0;
    // A body can only be read into a record that already has its id and buffer, so this mode works
    // on the records as given.
    if (mode == 1)
        return GetMessageList(array, mode);
    if (mode != 0 && mode != 2)
        return 0;
    int filled = 0;
    for (const auto& entry : m_paths) {
        if (filled >= list->count)
            break;
        if (!CheckAccount(entry.first))
            continue;
        // After a failed read the same slot serves the next message, so the filled records have no
        // gaps. The array's count is not changed.
        if (ReadByMode(entry.first, &list->messages[filled], int(mode)))
            ++filled;
    }
    return 0;
}

// Counts every indexed message, the common ones included.
int MessageStorage::GetMessageCount(ZQ_WPARAM, ZQ_LPARAM out)
{
    auto* count = reinterpret_cast<int32_t*>(out);
    if (!count)
        return 1;
    *count = int32_t(m_paths.size());
    return 0;
}

int MessageStorage::GetUnreadMessageCount(ZQ_WPARAM, ZQ_LPARAM out)
{
    auto* count = reinterpret_cast<int32_t*>(out);
    if (!count)
        return 0;
    // Room for the whole index, though the list may fill fewer slots; the id test below is there
    // for those left over. Each call reads the head of every message of the account.
    std::vector<MsgStoreMessage> records(m_paths.size(), MsgStoreFreshMessage());
    MsgStoreMessageArray array { records.data(), int32_t(records.size()) };
    GetMessageListAll(reinterpret_cast<ZQ_WPARAM>(&array), 0);
    const QString login = m_currentLogin ? m_currentLogin() : QString();
    int unread = 0;
    for (const MsgStoreMessage& record : records) {
        if (record.id != 0 && record.status == 0
            && AccountText(record).compare(login, Qt::CaseInsensitive) == 0)
            ++unread;
    }
    *count = unread;
    return 0;
}

// Works on any indexed id, without CheckAccount. Unknown or unreadable messages are skipped.
int MessageStorage::ChangeMessageStatus(ZQ_WPARAM listParam, ZQ_LPARAM status)
{
    auto* list = reinterpret_cast<MsgStoreIdList*>(listParam);
    if (!list)
        return 0;
    for (int i = 0; list->ids && i < list->count; ++i) {
        const int id = list->ids[i];
        const auto known = m_paths.find(id);
        if (known == m_paths.end())
            continue;
        MsgStoreMessage message = MsgStoreFreshMessage();
        if (!LoadMsg(id, &message))
            continue;
        // Saving rewrites the whole file, so the body is loaded too. The vector owns it and has to
        // live until SaveMsgImpl returns.
        std::vector<char> body(size_t(std::max(message.bodyLength, 0)));
        message.body = body.empty() ? nullptr : body.data();
        if (message.body)
            LoadMsgBody(&message);
        message.status = int32_t(status);
        const QString old = known->second;
        const QFileInfo written = SaveMsgImpl(&message);
        if (!written.exists())
            continue;
        // From status 0 to 1, message 17 moves from "new" to "archive", and the old copy goes only
        // after the new one exists. With an unchanged status both paths are equal, and a removal
        // would delete the message.
        if (written.absoluteFilePath() != old)
            QFile::remove(old);
        m_paths[id] = written.absoluteFilePath();
    }
    // Carries the caller's full list, including ids that were skipped.
    MsgStoreStateChange change { MsgStoreStatusChanged, list->ids, list->count, 1 };
    RaiseEvent(MSG_EVENT_STATE_CHANGED, change);
    return 0;
}

int MessageStorage::DeleteMessage(ZQ_WPARAM listParam, ZQ_LPARAM)
{
    auto* list = reinterpret_cast<MsgStoreIdList*>(listParam);
    if (!list)
        return 0;
    bool failed = false;
    for (int i = 0; list->ids && i < list->count; ++i) {
        const int id = list->ids[i];
        const auto known = m_paths.find(id);
        if (known == m_paths.end())
            continue;
        // A file that cannot be removed stays in the index, so a later call can try again. The
        // rest of the list is still deleted, and the answer is then 1.
        if (!QFile::remove(known->second)) {
            failed = true;
            continue;
        }
        m_paths.erase(id);
        m_accounts.erase(id);
    }
    MsgStoreStateChange change { MsgStoreMessagesDeleted, list->ids, list->count, 1 };
    RaiseEvent(MSG_EVENT_STATE_CHANGED, change);
    return failed ? 1 : 0;
}

void MessageStorage::RaiseEvent(int code, MsgStoreStateChange& change)
{
    CCoreModuleWrapper core;
    // The handle is looked up once and kept. While it is null, the event is dropped and the next
    // call looks again.
    if (!m_event)
        m_event = core.CoreEventGet(QString::fromLatin1(MSG_STATE_CHANGED_EVENT));
    if (m_event)
        core.CoreEmitEvent(m_event, code, MSG_STATE_CHANGED_EVENT, &change, 0);
}

} // namespace MessageStorageModule
