/*
 * Ties the message store to the host core: core requests go through a table of handlers, and core
 * events through one switch, to the tip windows, message windows, storage, downloader and state
 * store. The constructor wires these parts together with callbacks that ask the account manager
 * for the login at the time of the call, so a change of account needs no rewiring. Storage,
 * downloader and state store are built on first use. Storage belongs to one login and is dropped
 * through a hook given to the account manager. The event interface must exist before the start
 * step subscribes, and a stop sets a flag that keeps the state store from being opened again.
 */
#include "modules/messages/module/cmailboxmodule.h"

#include "api/coremessages.h"
#include "api/dealingmessages.h"
#include "api/transportmessages.h"
#include "api/xmlmessages.h"
#include "common/text/fixedcopy.h"
#include "common/utf16/fixedutf16.h"
#include "framework/highlight/messagestorerecords.h"
#include "framework/l10n/ctranslatemanager.h"
#include "framework/levels/levelsmanager.h"
#include "framework/proxies/cmainwindowmodulewrapper.h"
#include "framework/tips/messagestorageclient.h"
#include "framework/tips/msgstoretipwindow.h"
#include "framework/wrappers/ccoremodulewrapper.h"
#include "framework/xml/cxmlworkdata.h"
#include "gui/models/standardmodels.h"
#include "gui/qml/externallink.h"
#include "modules/messages/account/accountmanager.h"
#include "modules/messages/account/statestoragemanager.h"
#include "modules/messages/download/idurlmapper.h"
#include "modules/messages/download/messageprovider.h"
#include "modules/messages/module/messagestorepropertyproviderfactory.h"
#include "modules/messages/policy/hyperlinkmanager.h"
#include "modules/messages/policy/messageiconlist.h"
#include "modules/messages/policy/showmessagepolicymanger.h"
#include "modules/messages/storage/messagefile.h"
#include "modules/messages/storage/messagestorage.h"
#include "modules/messages/windows/cmsgwindowmanager.h"
#include "modules/messages/windows/ctipswindowmanager.h"

#include <QDesktopServices>
#include <QDir>
#include <QUrl>

#include <cstring>

const DefaultTranslation kMailboxTranslations[] = {
    { "ms0001", "Messages" },
    { "ms0002", "Remove" },
    { "ms0003", "Close" },
    { "ms0004", "Do not send this kind of messages" },
    { "ms0005", "Do not receive \"Do you know that\" messages" },
    { "ms0006", "Do not receive advertizing messages" },
    { "ms0007", "Mark as unread" },
    { "ms0008", "Open" },
    { "ms0009", "Details" },
    { "ms0010", "No messages" },
};
// Taken from the array itself, so a row added to the table is counted without a second edit; the
// ten rows above give 10.
const size_t kMailboxTranslationCount = sizeof kMailboxTranslations / sizeof kMailboxTranslations[0];

namespace {
// One name for two directions: the module subscribes to this event for the hide and move codes,
// and raises it itself when a tip closes.
constexpr const char* kTipsEvent = "Tips window event";

// Codes of the window events the store acts on.
constexpr int kHideTips = 3004;
constexpr int kMoveTips = 3005;
// Sent by RaiseTipClosed; the switch in DoCoreReciveEvent has no case for it, so it falls to the
// default there.
constexpr int kTipClosed = 3015;
constexpr int kHideMessage = 3007;
constexpr int kMoveMessage = 3008;
constexpr int kHideList = 3010;
constexpr int kMoveList = 3011;

// Tells whether a fixed text field holds its closing zero. strnlen stops at N, so a result of N
// means that no zero was found: in a field of 4, "abc" measures 3 and passes, while four letters
// with no zero measure 4 and fail.
template <size_t N> bool Terminated(const char (&field)[N])
{
    return strnlen(field, N) < N;
}
} // namespace

// The callbacks given to the parts capture this and read the members only when called. They may
// therefore name members that are filled in later, such as m_mainWindow, which gets its window in
// OnMainWindowLoading.
CMailboxModule::CMailboxModule()
    : m_core(nullptr)
    , m_storageClient(std::make_unique<Msg::MessageStorageClient>())
    , m_icons(std::make_shared<Msg::MessageIconList>())
    , m_accounts(std::make_unique<MessageStorageModule::AccountManager>())
    , m_tips(std::make_unique<CTipsWindowManager>(
          [this] { return m_mainWindow.data(); }, [this](int open) { RaiseTipClosed(open); }))
{
    // The policy asks for the login on each call instead of keeping a copy, and gets an empty
    // string when there is no account manager.
    m_policy = std::make_shared<MessageStorageModule::ShowMessagePolicyManger>(
        [this] { return m_accounts ? m_accounts->GetLogin() : QString(); });
    MessageStorageModule::HyperLinkManager::Actions actions;
    actions.showMessageList = [this] { return ShowMessageListWindow(); };
    // Level 0 stands in when the levels manager is not available.
    actions.currentLevel = [this] {
        auto levels = GetProvider<levels::LevelsManager>();
        return levels ? levels->CurrentLevel() : 0;
    };
    actions.switchToLevel = [](int level) { CMainWindowModuleWrapper().SwitchToLevel(level); };
    actions.openBrowser = [](const QUrl& url) { return QDesktopServices::openUrl(Gui::OutgoingLink(url)); };
    m_links = std::make_unique<MessageStorageModule::HyperLinkManager>(actions);
    CMsgWindowManager::Hooks hooks;
    hooks.mainWindow = [this] { return m_mainWindow.data(); };
    // Without a login the windows get a null storage, even if a storage object is still held,
    // because GetMessageStorage returns a held one without looking at the login.
    hooks.storage = [this] { return m_accounts->IsLogined() ? GetMessageStorage() : nullptr; };
    hooks.openUrl = [this](const QString& link) { return m_links->OpenUrl(link); };
    // OnStopModule destroys the provider and GetMessageProvider would build a new one, so after a
    // stop the answer is an empty list instead.
    hooks.pageServers
        = [this] { return m_stopped ? QStringList() : GetMessageProvider()->ServerAddresses(); };
    // A borrowed pointer, as is the policy below: the module owns both, so they have to outlive
    // the window manager.
    hooks.client = m_storageClient.get();
    hooks.policy = [this] { return m_policy.get(); };
    hooks.account = [this] { return m_accounts->GetLogin(); };
    m_messageWindows = std::make_unique<CMsgWindowManager>(hooks);
    using T = MessageTable;
    using Storage = MessageStorageModule::MessageStorage;
    // Rows made by FromStorage end with the answer given when there is no storage: 1 for the
    // reads, 0 for the status change and the deletion. Rows inside LoggedIn answer 1 without an
    // account. The hide and move rows have no such guard, so windows can still be hidden or moved
    // after a logout.
    m_messages = MessageTable({
        T::On(CORE_MWINDOW_SESSION_CLOSE, this, &CMailboxModule::SessionClose),
        FromStorage(MSG_STORE_GET_MESSAGE, &Storage::GetMessage, 1),
        FromStorage(MSG_STORE_GET_MESSAGE_LIST, &Storage::GetMessageList, 1),
        FromStorage(MSG_STORE_GET_MESSAGE_LIST_ALL, &Storage::GetMessageListAll, 1),
        FromStorage(MSG_STORE_GET_MESSAGE_COUNT, &Storage::GetMessageCount, 1),
        FromStorage(MSG_STORE_CHANGE_MESSAGE_STATUS, &Storage::ChangeMessageStatus, 0),
        FromStorage(MSG_STORE_DELETE_MESSAGE, &Storage::DeleteMessage, 0),
        LoggedIn(T::On(MSG_STORE_SHOW_HINT_WINDOW, this, &CMailboxModule::ShowTipWindow)),
        LoggedIn(T::On(MSG_STORE_SHOW_HINT_WINDOW_LIST, this, &CMailboxModule::ShowTipWindowList)),
        LoggedIn(
            T::On(MSG_STORE_GET_OPENED_HINT_WINDOWS_COUNT, this, &CMailboxModule::OpenedTipWindowsCount)),
        T::On(MSG_STORE_HIDE_HINT_WINDOWS, this, &CMailboxModule::HideTipWindows),
        T::On(MSG_STORE_UPDATE_HINT_WINDOW_POSITIONS, this, &CMailboxModule::MoveTipWindows),
        T::On(MSG_STORE_SHOW_MESSAGE_WINDOW, this, &CMailboxModule::ShowMessageWindow),
        T::On(MSG_STORE_HIDE_MESSAGE_WINDOWS, this, &CMailboxModule::HideMessageWindows),
        T::On(MSG_STORE_UPDATE_MESSAGE_WINDOW_POSITIONS, this, &CMailboxModule::MoveMessageWindows),
        LoggedIn(T::On(MSG_STORE_SHOW_MESSAGE_LIST_WINDOW, this, &CMailboxModule::ShowMessageList)),
        T::On(MSG_STORE_HIDE_MESSAGE_LIST_WINDOWS, this, &CMailboxModule::HideMessageLists),
        T::On(MSG_STORE_UPDATE_MESSAGE_LIST_WINDOW_POSITIONS, this, &CMailboxModule::MoveMessageLists),
        LoggedIn(T::On(MSG_PROVIDER_LOAD_MSG, this, &CMailboxModule::LoadMessage)),
        LoggedIn(T::On(MSG_PROVIDER_DEL_INFO_ABOUT_MSG, this, &CMailboxModule::DeleteMessageInfo)),
        T::On(STORE_ACCOUNT_CREATE_NODE, this, &CMailboxModule::CreateStateNode),
        T::On(STORE_ACCOUNT_READ_NODE, this, &CMailboxModule::ReadStateNode),
    });
    m_accounts->RegisterCallback(this);
    // The first hook calls GetMessageStorage only for its side effect of opening and waking the
    // storage, so the result is ignored. The second drops the storage, which must happen before
    // another login uses it.
    m_accounts->SetStorageHooks([this] { GetMessageStorage(); }, [this] { ResetMessageStorage(); });
    Common::CopyFixed(Info().description, "Message storage module");
    InitIcons();
}

CMailboxModule::~CMailboxModule()
{
    // The windows go first, while the other members still exist: the tip manager's callback calls
    // back into this object, and the message windows' hooks reach the accounts, links, policy and
    // storage client. The body of a destructor runs before any member is destroyed, so the order
    // here does not depend on how the members are declared.
    m_tips.reset();
    m_messageWindows.reset();
    if (m_accounts)
        m_accounts->UnregisterCallback(this);
}

// "Tips window event" 3015 carries the number of tips still open.
void CMailboxModule::RaiseTipClosed(int openCount)
{
    CCoreModuleWrapper core;
    void* event = core.CoreEventGet(QString::fromLatin1(kTipsEvent));
    if (!event)
        return;
    // The event data is the address of this local, so a receiver may read it only while the event
    // is being emitted.
    int count = openCount;
    core.CoreEmitEvent(event, kTipClosed, kTipsEvent, &count, 0);
}

CMailboxModule* CMailboxModule::Instance()
{
    return static_cast<CMailboxModule*>(GetModule());
}

ModuleServices CMailboxModule::Services()
{
    return Model::StandardServices(
        std::make_shared<MessageStorageModule::MessageStorePropertyProviderFactory>());
}

int CMailboxModule::DoInitialize(bool)
{
    return 0;
}

void CMailboxModule::InitIcons()
{
    // Starting from an empty list means that a repeated call leaves the same two icons and no
    // duplicates.
    m_icons->RemoveIcons();
    m_icons->AddIcon(":/exclamIcon.png", ExclamationIcon);
    m_icons->AddIcon(":/questIcon.png", QuestionIcon);
}

void CMailboxModule::CreateMessageStoreInterface()
{
    m_interface = CCoreModuleWrapper().CoreAddInterface(MSG_STORE_INTERFACE_TYPE,
        MSG_STORE_INTERFACE_PROVIDER, MSG_STORE_INTERFACE_NAME, GetModuleHandle(), this);
    // SubscribeEvents passes GetEventInterface() to the core, so this has to be done before
    // OnStartModule subscribes.
    SetEventInterface(m_interface);
}

int CMailboxModule::OnCreateInterface(ZQ_WPARAM, ZQ_LPARAM)
{
    CreateMessageStoreInterface();
    return 0;
}

void CMailboxModule::SubscribeEvents(const char* name)
{
    // The last argument names this object as the receiver, which is what DoCoreReciveEvent
    // compares before it handles an event.
    CCoreModuleWrapper().CoreEventSubscribe(QString::fromLatin1(name), GetEventInterface(), this);
}

int CMailboxModule::OnStartModule()
{
    SubscribeEvents(ZQ_DEALING_EVENT_NAME);
    SubscribeEvents(kTipsEvent);
    SubscribeEvents(MSG_WINDOW_EVENT);
    SubscribeEvents(MSG_NEW_MESSAGE_EVENT);
    m_storageClient->SubscribeEvents();
    m_core = std::make_unique<CCoreModuleWrapper>();
    return 0;
}

int CMailboxModule::OnMainWindowLoading()
{
    GetMainWindowInterface();
    // Until this runs, the window callbacks made in the constructor answer null for the main
    // window.
    m_mainWindow = CMainWindowModuleWrapper().GetWindow();
    return 0;
}

void* CMailboxModule::GetMainWindowInterface()
{
    // Only a found interface is kept; after a null answer the next call asks the core again.
    if (!m_mainWindowInterface)
        m_mainWindowInterface = CCoreModuleWrapper().CoreGetInterface("MAINWINDOW", "QUORVEL", "");
    return m_mainWindowInterface;
}

int CMailboxModule::OnStopModule()
{
    // Set before the objects are destroyed, so that a request arriving from here on finds
    // StateStore answering null and does not open the document again.
    m_stopped = true;
    m_stateStore.reset();
    m_provider.reset();
    return 0;
}

QString CMailboxModule::GetUsersFolder()
{
    return CCoreModuleWrapper().GetTypeFolder(ZqFoldUsers);
}

MessageStorageModule::MessageProvider* CMailboxModule::GetMessageProvider()
{
    // Built on first use and kept across logins: the folders are read once here, while the login
    // is asked for through the callback. Since one provider serves successive accounts,
    // LogoutEvent and the session close have to clear its requests. The policy is passed as a
    // plain pointer and stays owned by the module.
    if (!m_provider) {
        MessageStorageModule::MessageProvider::Folders folders;
        folders.defaults = CCoreModuleWrapper().GetTypeFolder(ZqFoldDefault);
        folders.users = GetUsersFolder();
        folders.urlTable = CCoreModuleWrapper().GetTypeFolder(ZqFoldKeyWord);
        folders.localMessages = CCoreModuleWrapper().GetTypeFolder(ZqFoldLocalMessages);
        m_provider = std::make_unique<MessageStorageModule::MessageProvider>(
            folders, MessageStorageModule::IdUrlMapper::InitProgramLanguage(),
            [this] { return m_accounts->GetLogin(); }, m_policy.get());
    }
    return m_provider.get();
}

MessageStorageModule::MessageStorage* CMailboxModule::GetMessageStorage()
{
    // A held storage is returned without comparing its login with the current one, so an account
    // change must go through ResetMessageStorage first, or the next account would be given the
    // previous one's messages.
    if (m_storage)
        return m_storage.get();
    const QString login = m_accounts->GetLogin();
    // Nothing is kept in this case, so a call made after the login builds the storage normally.
    // Callers have to be ready for null.
    if (login.isEmpty())
        return nullptr;
    m_storage = std::make_unique<MessageStorageModule::MessageStorage>(
        login, GetUsersFolder(), [this] { return m_accounts->GetLogin(); }, m_policy.get());
    // The member is set before the wake-up, so a call to GetMessageStorage made in the meantime
    // finds this object and does not build a second one.
    m_storage->WakeUpStorage();
    return m_storage.get();
}

void CMailboxModule::ResetMessageStorage()
{
    // The next GetMessageStorage call builds a new storage for whichever login is current then.
    // The property provider is reset along with it.
    m_storage.reset();
    ResetProvider(PropertyManagerType);
}

void CMailboxModule::LoginEvent(const QString& login)
{
    LoadMailboxModuleData(login);
}

void CMailboxModule::LogoutEvent(const QString& login)
{
    // The login comes as an argument, so the file path does not depend on what the account manager
    // reports at this moment.
    SaveMailboxModuleData(login);
    // What was being fetched belongs to the account that left.
    if (m_provider)
        m_provider->Clear();
}

QString CMailboxModule::MailboxDataPath(const QString& login)
{
    // For a users folder "/data/users" and the login "1001" this gives
    // "/data/users/1001/MailboxModule.xml".
    return QDir(QDir(GetUsersFolder()).absoluteFilePath(login))
        .absoluteFilePath(QStringLiteral("MailboxModule.xml"));
}

void CMailboxModule::LoadMailboxModuleData(const QString& login)
{
    CCoreModuleWrapper core;
    void* serializer = core.CoreSzStart(MailboxDataPath(login));
    // With no serializer the policy keeps the values it already has; the same holds when the node
    // below is not found.
    if (!serializer)
        return;
    {
        // The inner block destroys the node and then the root before CoreSzStop closes the
        // serializer they were built on. SaveMailboxModuleData is laid out the same way for the
        // same reason.
        CXMLWorkData root(GetCoreHandle(), serializer, "GraphModuleDesktop", GetSendFunction());
        std::unique_ptr<CXMLWorkData> node(root.getFirstNode("CMailboxModule"));
        if (node) {
            // The parameters have to be read into the node before the policy can take its values
            // from it. Saving runs the other way round: the policy fills the node first, and then
            // writeParameters passes the values on.
            node->readParameters();
            m_policy->LoadFromXML(node.get());
        }
    }
    core.CoreSzStop(serializer);
}

void CMailboxModule::SaveMailboxModuleData(const QString& login)
{
    const QString path = MailboxDataPath(login);
    // The login's folder may not exist yet when its settings are first saved.
    QDir().mkpath(QFileInfo(path).absolutePath());
    CCoreModuleWrapper core;
    void* serializer = core.CoreSzStart(path);
    if (!serializer)
        return;
    {
        CXMLWorkData root(GetCoreHandle(), serializer, "GraphModuleDesktop", GetSendFunction());
        std::unique_ptr<CXMLWorkData> node(root.createNode("CMailboxModule", 0));
        if (node) {
            m_policy->SaveToXML(node.get());
            node->writeParameters();
        }
    }
    core.CoreSzStop(serializer);
}

void CMailboxModule::CoreMWindowSessionClose()
{
    // The account goes first, so the storage hook answers null to the windows once the login is
    // gone. The policy is cleared last, because LogoutEvent writes it to the account's file and
    // needs it still filled if the removal triggers that event.
    m_accounts->RemoveAuthorizeAccount();
    m_tips->HideTipWindows();
    m_messageWindows->HideMsgListWindow();
    m_messageWindows->HideMsgWindow();
    m_messageWindows->ClearMsgList();
    GetMessageProvider()->Clear();
    m_policy->Clear();
}

void CMailboxModule::StoreNewMessage(const ZQEvent& event)
{
    // A length of 0 is taken to mean a whole record. Any other length must cover at least the
    // head, so a shorter or negative one is refused before a byte is copied.
    if (!event.data || (event.length != 0 && event.length < kMsgStoreMessageHeadSize))
        return;
    MsgStoreMessage message;
    // Copies either the whole record or just the head, nothing in between: a length that covers
    // the head but not the full structure brings in the head bytes alone. The copy is shallow, so
    // a body pointer still refers to the sender's memory and is good only while the event is being
    // handled.
    std::memcpy(static_cast<void*>(&message), event.data,
        event.length == 0 || event.length >= int(sizeof message) ? sizeof message
                                                                 : size_t(kMsgStoreMessageHeadSize));
    // Only the head was copied here, so there is no body pointer to rely on; the length is set to
    // match further down.
    if (event.length != 0 && event.length < int(sizeof message))
        message.body = nullptr;
    // A record another module raised is checked before any of it reaches a file.
    if (!Terminated(message.account) || !Terminated(message.header) || !Terminated(message.preview)
        || message.bodyLength < 0 || message.bodyLength > MessageStorageModule::MessageFile::kMaxBodyLength) {
        ShowLogInfo(
            LogTypeError, LogLevel5, QStringLiteral("Message store: a malformed new message was refused"));
        return;
    }
    // Keeps pointer and length in agreement, so that a null body never goes to the storage with a
    // positive length.
    if (!message.body)
        message.bodyLength = 0;
    // A message put without an account belongs to the one logged in.
    if (message.account[0] == 0)
        Common::CopyFixed(message.account, m_accounts->GetLogin().toLatin1().constData());
    // With no login there is no storage, and the message is dropped. AddMessage gets the address
    // of a local, which ends with this call.
    if (MessageStorageModule::MessageStorage* storage = GetMessageStorage())
        storage->AddMessage(&message);
}

int CMailboxModule::DoCoreReciveEvent(const ZQEvent& event)
{
    if (event.receiverObject != this)
        return 0;
    // The account manager sees the event before the login check, so a login or logout it makes
    // from this event already counts for the lines below. Without an account nothing further is
    // handled.
    m_accounts->ProcessEvent(&event);
    if (!m_accounts->IsLogined())
        return 0;
    switch (event.code) {
    case kHideTips:
        m_tips->HideTipWindows();
        break;
    case kMoveTips:
        m_tips->MoveTipWindows();
        break;
    case kHideMessage:
        m_messageWindows->HideMsgWindow();
        break;
    case kMoveMessage:
        m_messageWindows->MoveMsgWindow();
        break;
    case kHideList:
        m_messageWindows->HideMsgListWindow();
        break;
    case kMoveList:
        m_messageWindows->MoveMsgListWindow();
        break;
    case MSG_EVENT_NEW_MESSAGE:
        StoreNewMessage(event);
        break;
    case MSG_EVENT_STATE_CHANGED:
    case MSG_EVENT_MESSAGE_ADDED:
        m_storageClient->OnMessageReceived(&event);
        break;
    default:
        break;
    }
    return 0;
}

bool CMailboxModule::ShowMessageListWindow()
{
    // Link handling calls this directly and not through the message table, so the check that
    // LoggedIn makes for the table row is repeated here.
    if (!m_accounts->IsLogined())
        return false;
    // The pop-up gives way to the list.
    m_messageWindows->HideMsgWindow();
    void* handle = nullptr;
    // The window manager answers 0 for success, which becomes true here; the handle is required by
    // the call but not used.
    return m_messageWindows->ShowMsgListWindow(&handle) == 0;
}

int CMailboxModule::DoReceiveMessageWrap(void*, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    return m_messages.Answer(message, p1, p2);
}

int CMailboxModule::SessionClose()
{
    CoreMWindowSessionClose();
    return 0;
}

// A request to the logged-in account's storage; without one it is answered `absent`.
MessageTable::Row CMailboxModule::FromStorage(
    unsigned message, int (MessageStorageModule::MessageStorage::*handler)(ZQ_WPARAM, ZQ_LPARAM), int absent)
{
    // The storage is looked up on every request, not when the row is made: the table is built in
    // the constructor, before any storage exists, and the storage is replaced when the account
    // changes.
    return { message, [this, handler, absent](ZQ_WPARAM p1, ZQ_LPARAM p2) {
                MessageStorageModule::MessageStorage* storage
                    = m_accounts->IsLogined() ? GetMessageStorage() : nullptr;
                return storage ? (storage->*handler)(p1, p2) : absent;
            } };
}

// Refused without an account: tips, the list and the downloads belong to one.
MessageTable::Row CMailboxModule::LoggedIn(MessageTable::Row row)
{
    // The original handler is moved into the new one, which runs it only with an account and
    // otherwise answers 1. The message number of the row stays as it was.
    row.handler = [this, served = std::move(row.handler)](
                      ZQ_WPARAM p1, ZQ_LPARAM p2) { return m_accounts->IsLogined() ? served(p1, p2) : 1; };
    return row;
}

int CMailboxModule::ShowTipWindow(ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    // The two message parameters carry addresses, here and in the handlers below, so the sender
    // must pass pointers to exactly these types; the casts check nothing.
    return m_tips->ShowTipWindow(
        reinterpret_cast<const MsgStoreTipWindow*>(p1), reinterpret_cast<void**>(p2));
}

int CMailboxModule::ShowTipWindowList(ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    return m_tips->ShowTipWindowList(
        reinterpret_cast<const MsgStoreTipWindowList*>(p1), reinterpret_cast<MsgStoreHandleList*>(p2));
}

int CMailboxModule::OpenedTipWindowsCount(ZQ_WPARAM, ZQ_LPARAM p2)
{
    return m_tips->GetOpenedHintWindowsCount(reinterpret_cast<int32_t*>(p2));
}

int CMailboxModule::HideTipWindows()
{
    return m_tips->HideTipWindows();
}

int CMailboxModule::MoveTipWindows()
{
    return m_tips->MoveTipWindows();
}

int CMailboxModule::ShowMessageWindow(ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    // The table row for this request has no LoggedIn guard, unlike those for tips and the list, so
    // it gets here without an account too.
    return m_messageWindows->ShowMsgWindow(
        reinterpret_cast<const MsgStoreMessageWindow*>(p1), reinterpret_cast<void**>(p2));
}

int CMailboxModule::HideMessageWindows()
{
    return m_messageWindows->HideMsgWindow();
}

int CMailboxModule::MoveMessageWindows()
{
    return m_messageWindows->MoveMsgWindow();
}

int CMailboxModule::ShowMessageList(ZQ_WPARAM, ZQ_LPARAM p2)
{
    return m_messageWindows->ShowMsgListWindow(reinterpret_cast<void**>(p2));
}

int CMailboxModule::HideMessageLists()
{
    return m_messageWindows->HideMsgListWindow();
}

int CMailboxModule::MoveMessageLists()
{
    return m_messageWindows->MoveMsgListWindow();
}

int CMailboxModule::LoadMessage(const MsgMessageToLoad* request)
{
    return GetMessageProvider()->LoadMessage(request);
}

int CMailboxModule::DeleteMessageInfo(const MsgInfoToDelete* request)
{
    return GetMessageProvider()->DelInfoAboutMessages(request);
}

int CMailboxModule::CreateStateNode(ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    MessageStorageModule::StateStorageManager* store = StateStore();
    // Answers 1 when the module has stopped, as ReadStateNode does. Neither request asks for a
    // login.
    return store ? store->CreateNode(p1, p2) : 1;
}

int CMailboxModule::ReadStateNode(ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    MessageStorageModule::StateStorageManager* store = StateStore();
    return store ? store->ReadNode(p1, p2) : 1;
}

// After a stop nothing would write a document opened now.
MessageStorageModule::StateStorageManager* CMailboxModule::StateStore()
{
    if (m_stopped)
        return nullptr;
    // Made on the first request and then shared by CreateStateNode and ReadStateNode until
    // OnStopModule destroys it.
    if (!m_stateStore)
        m_stateStore = std::make_unique<MessageStorageModule::StateStorageManager>(GetUsersFolder());
    return m_stateStore.get();
}
