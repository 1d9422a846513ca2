#pragma once

#include "framework/tips/messagestorageclient.h"
#include "gui/qml/baseqmlform.h"

#include <QStringList>

#include <memory>

namespace Model {
class ComboBoxModel;
}

namespace Msg {
class MessageListViewModel;
class ShowMessagePolicy;
} // namespace Msg

namespace MsgGui {

// The account's mailbox: every stored message newest first, the selected one's body, read and
// unread marks, checked deletes and the choice not to receive a kind of message.
class MessageListWindow : public Gui::BaseQmlForm
{
    Q_OBJECT
    Q_PROPERTY(QString unreadMessagesLabel READ getMessagesCountLabel NOTIFY unreadMessagesCountLabelChanged)
    // Fixed words the form does not show: its button takes "ms0002".
    Q_PROPERTY(QString removeBtnLabel READ getRemoveBtnLabel NOTIFY dummyNotify)
    Q_PROPERTY(QString closeBtnLabel READ getCloseBtnLabel NOTIFY dummyNotify)
    Q_PROPERTY(QString ignoreMessagesLabel READ getIgnoreMessagesLabel NOTIFY ignoreMessagesLabelChanged)
    Q_PROPERTY(
        bool ignoreMessages READ getIgnoreMessages WRITE setIgnoreMessages NOTIFY ignoreMessagesChanged)
    Q_PROPERTY(bool ignoreMessagesEnabled READ getIgnoreMessagesEnabled NOTIFY ignoreMessagesEnabledChanged)
public:
    // `servers`: what the message pages may load images and styles from.
    MessageListWindow(QWidget* parent, Msg::MessageStorageClient* client, Msg::ShowMessagePolicy& policy,
        const QString& account, const QStringList& servers = QStringList());
    ~MessageListWindow() override;

    Msg::MessageListViewModel* Model() const { return m_list.get(); }
    Model::ComboBoxModel* MenuModel() const { return m_menu.get(); }

signals:
    void unreadMessagesCountLabelChanged();
    // The clicked link's own text.
    void clickedLink(const QString& link);
    // Never emitted: the two button labels do not change.
    void dummyNotify();
    void ignoreMessagesChanged();
    void ignoreMessagesEnabledChanged();
    void ignoreMessagesLabelChanged();
    void CountMessagesChanged(const QString& countMessages);

public slots:
    void CloseWindow();
    void DeleteCheckedMessages();
    void MarkSelectedMessageRead();
    void MarkSelectedMessageUnread();
    void SetCheckedMessage(int id, bool checked);
    void messageAdded(Msg::MessageStorageClient::ViewModels& messages);
    void messageStatusChanged(Msg::MessageStorageClient::ViewModels& messages);
    void unreadMessagesCountChanged();
    void checkAllMessages(bool check);
    void linkClicked(const QString& link);
    // A message body as the page view loads it.
    QString GuardPage(const QString& body) const;
    void OnSelectedIndexChanged();
    QString getMessagesCountLabel() const;
    QString getRemoveBtnLabel() const { return QStringLiteral("Удалить"); }
    QString getCloseBtnLabel() const { return QStringLiteral("Закрыть"); }
    QString getIgnoreMessagesLabel() const;
    bool getIgnoreMessages() const;
    void setIgnoreMessages(bool ignore);
    bool getIgnoreMessagesEnabled() const;
    void DeleteSelectedMessage();
    void UpdateMessageMenuModel();
    void OnMessageMenuItemClicked(int itemIndex);

private slots:
    void onCountMessagesChanged();

private:
    Msg::MessageViewModel* Selected() const;
    void MarkSelected(bool read);
    // False when the store kept the message; its row stays.
    bool Delete(Msg::MessageViewModel* message);
    void SyncSelectAll();

    std::shared_ptr<Msg::MessageListViewModel> m_list;
    Msg::MessageStorageClient* m_client;
    Msg::ShowMessagePolicy& m_policy;
    std::unique_ptr<Model::ComboBoxModel> m_menu;
    QStringList m_servers;
    bool m_skipNextCheckAll = false;
};

} // namespace MsgGui
