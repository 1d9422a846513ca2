#include "modules/messages/module/cmailboxmodule.h"

#include "api/coremessages.h"
#include "api/dealingmessages.h"
#include "api/transportmessages.h"
#include "api/xmlmessages.h"
#include "common/text/fixedcopy.h"
#include "common/utf16/fixedutf16.h"
#include "fonts/createmanager.h"
#include "framework/highlight/messagestorerecords.h"
#include "framework/l10n/ctranslatemanager.h"
#include "framework/levels/levelsmanager.h"
#include "framework/levels/propertymanager.h"
#include "framework/proxies/cmainwindowmodulewrapper.h"
#include "framework/tips/messagestorageclient.h"
#include "framework/tips/msgstoretipwindow.h"
#include "framework/wrappers/ccoremodulewrapper.h"
#include "framework/xml/cxmlworkdata.h"
#include "gui/models/fontmodel.h"
#include "gui/models/translatemodel.h"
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

namespace {
constexpr char kZone[] = "CTranslateMessageStore";
constexpr const char* kTipsEvent = "Tips window event";

struct Text
{
    const char* key;
    const char* text;
};

constexpr Text kTexts[] = {
    { "ms0001", "Messages" },
    { "ms0002", "Remove" },
    { "ms0003", "Close" },
    { "ms0004", "Do not send this kind of messages" },
    { "ms0005", "Do not receive \"Do you know that\" messages" },
    { "ms0006", "Do not receive advertizing messages" },
    { "ms0007", "Mark as unread" },
    { "ms0008", "Open" },
    { "ms0009", "Details" },
};

// Codes of the window events the store acts on.
constexpr int kHideTips = 3004;
constexpr int kMoveTips = 3005;
constexpr int kTipClosed = 3015;
constexpr int kHideMessage = 3007;
constexpr int kMoveMessage = 3008;
constexpr int kHideList = 3010;
constexpr int kMoveList = 3011;

template <size_t N> bool Terminated(const char (&field)[N])
{
    return strnlen(field, N) < N;
}
} // namespace

CMailboxModule::CMailboxModule()
    : m_core(nullptr)
    , m_storageClient(std::make_unique<Msg::MessageStorageClient>())
    , m_icons(std::make_shared<Msg::MessageIconList>())
    , m_accounts(std::make_unique<MessageStorageModule::AccountManager>())
    , m_tips(std::make_unique<CTipsWindowManager>(
          [this] { return m_mainWindow.data(); }, [this](int open) { RaiseTipClosed(open); }))
{
    m_policy = std::make_shared<MessageStorageModule::ShowMessagePolicyManger>(
        [this] { return m_accounts ? m_accounts->GetLogin() : QString(); });
    MessageStorageModule::HyperLinkManager::Actions actions;
    actions.showMessageList = [this] { return ShowMessageListWindow(); };
    actions.currentLevel = [this] {
        auto levels = GetProvider<levels::LevelsManager>();
        return levels ? levels->CurrentLevel() : 0;
    };
    actions.switchToLevel = [](int level) { CMainWindowModuleWrapper().SwitchToLevel(level); };
    actions.openBrowser = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    m_links = std::make_unique<MessageStorageModule::HyperLinkManager>(actions);
    CMsgWindowManager::Hooks hooks;
    hooks.mainWindow = [this] { return m_mainWindow.data(); };
    hooks.storage = [this] { return m_accounts->IsLogined() ? GetMessageStorage() : nullptr; };
    hooks.openUrl = [this](const QUrl& url) { return m_links->OpenUrl(url); };
    hooks.client = m_storageClient.get();
    hooks.policy = [this] { return m_policy.get(); };
    hooks.account = [this] { return m_accounts->GetLogin(); };
    m_messageWindows = std::make_unique<CMsgWindowManager>(hooks);
    m_accounts->RegisterCallback(this);
    m_accounts->SetStorageHooks([this] { GetMessageStorage(); }, [this] { ResetMessageStorage(); });
    Common::CopyFixed(Info().description, "Message storage module");
    InitIcons();
}

CMailboxModule::~CMailboxModule()
{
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
    int count = openCount;
    core.CoreEmitEvent(event, kTipClosed, kTipsEvent, &count, 0);
}

CMailboxModule* CMailboxModule::Instance()
{
    return static_cast<CMailboxModule*>(GetModule());
}

void CMailboxModule::InitializeModuleInfo()
{
    SetModuleName(QStringLiteral("CMailboxModule"));
    MODULE_INFO& info = Info();
    Common::CopyFixed(info.name, "Ovmar.Message storage module");
    Common::CopyFixed(info.description, "Message storage module (vantor)");
    info.minorVersion = 2;
    info.middleVersion = 4;
    info.majorVersion = 2;
    info.coreInterfaceVersion = ZQ_CORE_INTERFACE_VERSION;
    info.buildNumber = 90;
    std::memcpy(info.translationZone, kZone, sizeof info.translationZone);
}

int CMailboxModule::DoInitialize(bool full)
{
    SetProvider(PropertyManagerType,
        std::make_shared<levels::PropertyManager>(
            std::make_shared<MessageStorageModule::MessageStorePropertyProviderFactory>()));
    if (!full)
        return 0;
    SetProvider(LevelsManagerType,
        std::make_shared<levels::LevelsManager>(
            std::make_shared<MessageStorageModule::MessageStorePropertyProviderFactory>(), 1));
    SetProvider(TranslateManagerType, std::make_shared<CTranslateManager>(QString::fromLatin1(kZone)));
    std::memcpy(Info().translationZone, kZone, sizeof Info().translationZone);
    SetProvider(TranslateModelType, std::make_shared<Model::TranslateModel>());
    SetProvider(FontManagerType, font::CreateManager());
    SetProvider(FontModelType, std::make_shared<Model::FontModel>());
    return 0;
}

void CMailboxModule::InitIcons()
{
    m_icons->RemoveIcons();
    m_icons->AddIcon(":/exclamIcon.png", ExclamationIcon);
    m_icons->AddIcon(":/questIcon.png", QuestionIcon);
}

void CMailboxModule::CreateMessageStoreInterface()
{
    m_interface = CCoreModuleWrapper().CoreAddInterface(MSG_STORE_INTERFACE_TYPE,
        MSG_STORE_INTERFACE_PROVIDER, MSG_STORE_INTERFACE_NAME, GetModuleHandle(), this);
    SetEventInterface(m_interface);
}

void CMailboxModule::MakeTranslate()
{
    auto translation = GetProvider<CTranslateManager>();
    if (!translation)
        return;
    for (const Text& text : kTexts)
        translation->InsertTranslate(text.key, text.text);
}

int CMailboxModule::OnCreateInterface(ZQ_WPARAM, ZQ_LPARAM)
{
    CreateMessageStoreInterface();
    MakeTranslate();
    return 0;
}

void CMailboxModule::SubscribeEvents(const char* name)
{
    CCoreModuleWrapper().CoreEventSubscribe(QString::fromLatin1(name), GetEventInterface(), this);
}

int CMailboxModule::CoreStartModule(ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    CModule::CoreStartModule(p1, p2);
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
    m_mainWindow = CMainWindowModuleWrapper().GetWindow();
    return 0;
}

void* CMailboxModule::GetMainWindowInterface()
{
    if (!m_mainWindowInterface)
        m_mainWindowInterface = CCoreModuleWrapper().CoreGetInterface("MAINWINDOW", "QUORVEL", "");
    return m_mainWindowInterface;
}

int CMailboxModule::OnStopModule()
{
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
    if (m_storage)
        return m_storage.get();
    const QString login = m_accounts->GetLogin();
    if (login.isEmpty())
        return nullptr;
    m_storage = std::make_unique<MessageStorageModule::MessageStorage>(
        login, GetUsersFolder(), [this] { return m_accounts->GetLogin(); }, m_policy.get());
    m_storage->WakeUpStorage();
    return m_storage.get();
}

void CMailboxModule::ResetMessageStorage()
{
    m_storage.reset();
    ResetProvider(PropertyManagerType);
}

void CMailboxModule::LoginEvent(const QString& login)
{
    LoadMailboxModuleData(login);
}

void CMailboxModule::LogoutEvent(const QString& login)
{
    SaveMailboxModuleData(login);
    // What was being fetched belongs to the account that left.
    if (m_provider)
        m_provider->Clear();
}

QString CMailboxModule::MailboxDataPath(const QString& login)
{
    return QDir(QDir(GetUsersFolder()).absoluteFilePath(login))
        .absoluteFilePath(QStringLiteral("MailboxModule.xml"));
}

void CMailboxModule::LoadMailboxModuleData(const QString& login)
{
    CCoreModuleWrapper core;
    void* serializer = core.CoreSzStart(MailboxDataPath(login));
    if (!serializer)
        return;
    {
        CXMLWorkData root(GetCoreHandle(), serializer, "GraphModuleDesktop", GetSendFunction());
        std::unique_ptr<CXMLWorkData> node(root.getFirstNode("CMailboxModule"));
        if (node) {
            node->readParameters();
            m_policy->LoadFromXML(node.get());
        }
    }
    core.CoreSzStop(serializer);
}

void CMailboxModule::SaveMailboxModuleData(const QString& login)
{
    const QString path = MailboxDataPath(login);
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
    if (!event.data || (event.length != 0 && event.length < kMsgStoreMessageHeadSize))
        return;
    MsgStoreMessage message;
    std::memcpy(static_cast<void*>(&message), event.data,
        event.length == 0 || event.length >= int(sizeof message) ? sizeof message
                                                                 : size_t(kMsgStoreMessageHeadSize));
    if (event.length != 0 && event.length < int(sizeof message))
        message.body = nullptr;
    // A record another module raised is checked before any of it reaches a file.
    if (!Terminated(message.account) || !Terminated(message.header) || !Terminated(message.preview)
        || message.bodyLength < 0 || message.bodyLength > MessageStorageModule::MessageFile::kMaxBodyLength) {
        ShowLogInfo(
            LogTypeError, LogLevel5, QStringLiteral("Message store: a malformed new message was refused"));
        return;
    }
    if (!message.body)
        message.bodyLength = 0;
    // A message put without an account belongs to the one logged in.
    if (message.account[0] == 0)
        Common::CopyFixed(message.account, m_accounts->GetLogin().toLatin1().constData());
    if (MessageStorageModule::MessageStorage* storage = GetMessageStorage())
        storage->AddMessage(&message);
}

int CMailboxModule::DoCoreReciveEvent(const ZQEvent& event)
{
    if (event.receiverObject != this)
        return 0;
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

int CMailboxModule::TipsMessage(unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    switch (message) {
    case MSG_STORE_SHOW_HINT_WINDOW:
        return m_tips->ShowTipWindow(
            reinterpret_cast<const MsgStoreTipWindow*>(p1), reinterpret_cast<void**>(p2));
    case MSG_STORE_SHOW_HINT_WINDOW_LIST:
        return m_tips->ShowTipWindowList(
            reinterpret_cast<const MsgStoreTipWindowList*>(p1), reinterpret_cast<MsgStoreHandleList*>(p2));
    case MSG_STORE_GET_OPENED_HINT_WINDOWS_COUNT:
        return m_tips->GetOpenedHintWindowsCount(reinterpret_cast<int32_t*>(p2));
    case MSG_STORE_HIDE_HINT_WINDOWS:
        return m_tips->HideTipWindows();
    default:
        return m_tips->MoveTipWindows();
    }
}

bool CMailboxModule::ShowMessageListWindow()
{
    if (!m_accounts->IsLogined())
        return false;
    // The pop-up gives way to the list.
    m_messageWindows->HideMsgWindow();
    void* handle = nullptr;
    return m_messageWindows->ShowMsgListWindow(&handle) == 0;
}

int CMailboxModule::DoReceiveMessageWrap(void*, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    MessageStorageModule::MessageStorage* storage = nullptr;
    switch (message) {
    case CORE_MWINDOW_SESSION_CLOSE:
        CoreMWindowSessionClose();
        return 0;
    case MSG_STORE_GET_MESSAGE:
    case MSG_STORE_GET_MESSAGE_LIST:
    case MSG_STORE_GET_MESSAGE_LIST_ALL:
    case MSG_STORE_GET_MESSAGE_COUNT:
    case MSG_STORE_CHANGE_MESSAGE_STATUS:
    case MSG_STORE_DELETE_MESSAGE:
        storage = m_accounts->IsLogined() ? GetMessageStorage() : nullptr;
        if (!storage)
            return (message == MSG_STORE_CHANGE_MESSAGE_STATUS || message == MSG_STORE_DELETE_MESSAGE) ? 0
                                                                                                       : 1;
        break;
    default:
        break;
    }
    switch (message) {
    case MSG_STORE_GET_MESSAGE:
        return storage->GetMessage(p1, p2);
    case MSG_STORE_GET_MESSAGE_LIST:
        return storage->GetMessageList(p1, p2);
    case MSG_STORE_GET_MESSAGE_LIST_ALL:
        return storage->GetMessageListAll(p1, p2);
    case MSG_STORE_GET_MESSAGE_COUNT:
        return storage->GetMessageCount(p1, p2);
    case MSG_STORE_CHANGE_MESSAGE_STATUS:
        return storage->ChangeMessageStatus(p1, p2);
    case MSG_STORE_DELETE_MESSAGE:
        return storage->DeleteMessage(p1, p2);
    case MSG_STORE_SHOW_HINT_WINDOW:
    case MSG_STORE_SHOW_HINT_WINDOW_LIST:
    case MSG_STORE_GET_OPENED_HINT_WINDOWS_COUNT:
        // Tips belong to an account.
        if (m_accounts->GetLogin().isEmpty())
            return 1;
        return TipsMessage(message, p1, p2);
    case MSG_STORE_HIDE_HINT_WINDOWS:
    case MSG_STORE_UPDATE_HINT_WINDOW_POSITIONS:
        return TipsMessage(message, p1, p2);
    case MSG_STORE_SHOW_MESSAGE_WINDOW:
        return m_messageWindows->ShowMsgWindow(
            reinterpret_cast<const MsgStoreMessageWindow*>(p1), reinterpret_cast<void**>(p2));
    case MSG_STORE_HIDE_MESSAGE_WINDOWS:
        return m_messageWindows->HideMsgWindow();
    case MSG_STORE_UPDATE_MESSAGE_WINDOW_POSITIONS:
        return m_messageWindows->MoveMsgWindow();
    case MSG_STORE_SHOW_MESSAGE_LIST_WINDOW:
        // Without an account there is no mailbox to show.
        if (!m_accounts->IsLogined())
            return 1;
        return m_messageWindows->ShowMsgListWindow(reinterpret_cast<void**>(p2));
    case MSG_STORE_HIDE_MESSAGE_LIST_WINDOWS:
        return m_messageWindows->HideMsgListWindow();
    case MSG_STORE_UPDATE_MESSAGE_LIST_WINDOW_POSITIONS:
        return m_messageWindows->MoveMsgListWindow();
    case MSG_PROVIDER_LOAD_MSG:
        if (!m_accounts->IsLogined())
            return 1;
        return GetMessageProvider()->LoadMessage(reinterpret_cast<const MsgMessageToLoad*>(p1));
    case MSG_PROVIDER_DEL_INFO_ABOUT_MSG:
        if (!m_accounts->IsLogined())
            return 1;
        return GetMessageProvider()->DelInfoAboutMessages(reinterpret_cast<const MsgInfoToDelete*>(p1));
    case STORE_ACCOUNT_CREATE_NODE:
    case STORE_ACCOUNT_READ_NODE:
        // After a stop nothing would write a document opened now.
        if (m_stopped)
            return 1;
        if (!m_stateStore)
            m_stateStore = std::make_unique<MessageStorageModule::StateStorageManager>(GetUsersFolder());
        return message == STORE_ACCOUNT_CREATE_NODE ? m_stateStore->CreateNode(p1, p2)
                                                    : m_stateStore->ReadNode(p1, p2);
    default:
        return 0;
    }
}
