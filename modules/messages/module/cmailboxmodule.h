/*
 * Declares the module object that ties the message store together: it owns the storage, provider,
 * link, policy, state, account and window objects and lends several of them out through getters.
 * Requests arrive as a message number with two raw parameters, and FromStorage turns a
 * MessageStorage member function into a table row for one of them. Login and logout come in
 * through IAccountCallback, its second base. The owned classes are only named here, so a source
 * that calls into one must include that class's own header.
 */
#pragma once

#include "framework/module/cmodule.h"
#include "framework/module/messagetable.h"
#include "modules/messages/account/iaccountcallback.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class CCoreModuleWrapper;
class CMsgWindowManager;
class CTipsWindowManager;
class QUrl;
struct MsgInfoToDelete;
struct MsgMessageToLoad;

// The module's built-in texts.
extern const DefaultTranslation kMailboxTranslations[];
// The array above is declared without a size, so sizeof cannot give its length here. Metadata can
// still be constexpr because it stores the address of this count, not its value.
extern const size_t kMailboxTranslationCount;

namespace Msg {
class MessageIconList;
class MessageStorageClient;
} // namespace Msg
namespace MessageStorageModule {
class AccountManager;
class HyperLinkManager;
class MessageProvider;
class MessageStorage;
class ShowMessagePolicyManger;
class StateStorageManager;
} // namespace MessageStorageModule

// The message store module ("MessageStoreComponent", "QUORVEL", "MessageStore"): the logged-in
// account's messages on disk, their downloads, the per-login state documents and the user's
// choices of what not to receive.
class CMailboxModule : public CModule, public MessageStorageModule::IAccountCallback
{
public:
    CMailboxModule();
    // Needs a definition in a source that sees the full types: the unique_ptr members point to
    // classes that are incomplete here, and deleting through them requires complete ones.
    ~CMailboxModule() override;

    static CMailboxModule* Instance();

    // The zone name is longer than the descriptor's field: it fills it with no terminator.
    static constexpr ModuleMetadata Metadata { "CMailboxModule", "Ovmar.Message storage module",
        "Message storage module (vantor)", 2, 4, 2, 90, "CTranslateMessageStore", ModuleMetadata::ZoneAtLoad,
        kMailboxTranslations, &kMailboxTranslationCount };

    ModuleServices Services() override;
    int OnStartModule() override;
    int DoReceiveMessageWrap(void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2) override;
    int DoInitialize(bool full) override;
    int DoCoreReciveEvent(const ZQEvent& event) override;
    int OnCreateInterface(ZQ_WPARAM p1, ZQ_LPARAM p2) override;
    int OnMainWindowLoading() override;
    int OnStopModule() override;

    void LoginEvent(const QString& login) override;
    void LogoutEvent(const QString& login) override;

    // Null once Qt has destroyed the widget, because m_mainWindow is a QPointer; test the result
    // at each use.
    QWidget* GetMainWindow() const { return m_mainWindow; }
    CCoreModuleWrapper* GetCoreModuleWrapper() const { return m_core.get(); }
    Msg::MessageStorageClient* GetMessageStorageClient() const { return m_storageClient.get(); }
    void* GetMainWindowInterface();
    MessageStorageModule::MessageProvider* GetMessageProvider();
    MessageStorageModule::MessageStorage* GetMessageStorage();
    void ResetMessageStorage();
    // The getters that return a reference dereference their smart pointer without a check, so call
    // them only while the object exists. Those that return get() can answer null, and ownership
    // stays here.
    MessageStorageModule::AccountManager& GetAccountManager() const { return *m_accounts; }
    MessageStorageModule::ShowMessagePolicyManger& GetShowMessagePolicy() const { return *m_policy; }
    const MessageStorageModule::HyperLinkManager& GetHyperLinkManager() const { return *m_links; }
    const Msg::MessageIconList& GetIconList() const { return *m_icons; }
    QString GetUsersFolder();
    CTipsWindowManager& GetTipsWindowManager() const { return *m_tips; }
    CMsgWindowManager& GetMsgWindowManager() const { return *m_messageWindows; }

private:
    void CreateMessageStoreInterface();
    void InitIcons();
    void SubscribeEvents(const char* name);
    void CoreMWindowSessionClose();
    void LoadMailboxModuleData(const QString& login);
    void SaveMailboxModuleData(const QString& login);
    QString MailboxDataPath(const QString& login);
    void StoreNewMessage(const ZQEvent& event);
    void RaiseTipClosed(int openCount);
    bool ShowMessageListWindow();

    // Storage handlers such as GetMessage and DeleteMessage share this signature, so one function
    // can take them as member pointers.
    MessageTable::Row FromStorage(unsigned message,
        int (MessageStorageModule::MessageStorage::*handler)(ZQ_WPARAM, ZQ_LPARAM), int absent);
    MessageTable::Row LoggedIn(MessageTable::Row row);
    int SessionClose();
    int ShowTipWindow(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int ShowTipWindowList(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int OpenedTipWindowsCount(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int HideTipWindows();
    int MoveTipWindows();
    int ShowMessageWindow(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int HideMessageWindows();
    int MoveMessageWindows();
    int ShowMessageList(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int HideMessageLists();
    int MoveMessageLists();
    int LoadMessage(const MsgMessageToLoad* request);
    int DeleteMessageInfo(const MsgInfoToDelete* request);
    int CreateStateNode(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int ReadStateNode(ZQ_WPARAM p1, ZQ_LPARAM p2);
    MessageStorageModule::StateStorageManager* StateStore();

    MessageTable m_messages;

    // A raw untyped pointer, like m_interface below: the field's own destruction releases nothing.
    void* m_mainWindowInterface = nullptr;
    // Members are destroyed in reverse order of declaration, so unless reset earlier this one
    // outlives the other smart pointers here. Moving a field changes which objects still exist
    // while another's destructor runs.
    std::unique_ptr<MessageStorageModule::MessageStorage> m_storage;
    std::unique_ptr<MessageStorageModule::MessageProvider> m_provider;
    std::unique_ptr<MessageStorageModule::HyperLinkManager> m_links;
    std::unique_ptr<MessageStorageModule::StateStorageManager> m_stateStore;
    std::unique_ptr<CCoreModuleWrapper> m_core;
    std::unique_ptr<Msg::MessageStorageClient> m_storageClient;
    // Shared ownership: a copy of this pointer held elsewhere keeps the list alive after the
    // module lets go.
    std::shared_ptr<Msg::MessageIconList> m_icons;
    std::shared_ptr<MessageStorageModule::ShowMessagePolicyManger> m_policy;
    std::unique_ptr<MessageStorageModule::AccountManager> m_accounts;
    std::unique_ptr<CTipsWindowManager> m_tips;
    std::unique_ptr<CMsgWindowManager> m_messageWindows;
    QPointer<QWidget> m_mainWindow;
    void* m_interface = nullptr;
    bool m_stopped = false;
};
