#pragma once

#include "framework/module/imessagereceiver.h"

#include <QObject>
#include <QString>

#include <list>
#include <memory>

namespace Msg {

class MessageListViewModel;
class MessageViewModel;

// The hosting module's client of the message store: lists, status changes and deletions, new
// messages put through "New message event", and the store's "Message state changed" turned into
// view models.
class MessageStorageClient : public QObject, public IMessageReceiver
{
    Q_OBJECT
public:
    using ViewModels = std::list<std::shared_ptr<MessageViewModel>>;

    MessageStorageClient();

    bool SubscribeEvents();
    // Every message of the logged-in account; an empty list without a store.
    std::shared_ptr<MessageListViewModel> GetMessageList(const QString& account);
    int GetUnreadMessageCount(const QString& account);
    void PutMessage(const MessageViewModel& model);
    bool ChangeStatus(MessageViewModel& model, bool read);
    bool DeleteMessage(MessageViewModel& model);

    void OnMessageReceived(const ZQEvent* event) override;

signals:
    void messageAdded(Msg::MessageStorageClient::ViewModels& messages);
    void messageStatusChanged(Msg::MessageStorageClient::ViewModels& messages);
    void unreadMessagesCountChanged();

private:
    void* Store();
    int Send(unsigned message, const void* p1, const void* p2);

    void* m_store = nullptr;
};

} // namespace Msg
