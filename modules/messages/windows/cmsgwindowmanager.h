#pragma once

#include "framework/highlight/messagestorerecords.h"
#include "framework/tips/msgstoremessagewindow.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <deque>
#include <functional>

class QWidget;

namespace MessageStorageModule {
class MessageStorage;
}

namespace Msg {
class MessageStorageClient;
class ShowMessagePolicy;
} // namespace Msg

namespace MsgGui {
class MessageListWindow;
class MessageWidget;
class Wrapper;
} // namespace MsgGui

// The message pop-ups: one on screen at a time, the other requests waiting in arrival order.
class CMsgWindowManager : public QObject
{
    Q_OBJECT
public:
    struct Hooks
    {
        std::function<QWidget*()> mainWindow;
        // Null while no account's messages are open.
        std::function<MessageStorageModule::MessageStorage*()> storage;
        // A clicked link's own text.
        std::function<bool(const QString&)> openUrl;
        // The servers message pages may load images and styles from.
        std::function<QStringList()> pageServers;
        Msg::MessageStorageClient* client = nullptr;
        std::function<Msg::ShowMessagePolicy*()> policy;
        std::function<QString()> account;
    };

    explicit CMsgWindowManager(Hooks hooks);
    ~CMsgWindowManager() override;

    // p2 receives the pop-up on screen (null when none could be shown); 0.
    int ShowMsgWindow(const MsgStoreMessageWindow* record, void** handle);
    int HideMsgWindow();
    int MoveMsgWindow() { return 0; }
    // 1 while the list window is open (p2 untouched); else it opens and p2 receives its dialog.
    int ShowMsgListWindow(void** handle);
    int HideMsgListWindow() { return 0; }
    int MoveMsgListWindow() { return 0; }
    QWidget* ListDialog() const { return m_listDialog; }
    void ClearMsgList();
    MsgGui::MessageWidget* Current() const;
    int Queued() const { return int(m_queue.size()); }

    static MsgStoreMessage GetMsgStoreMessage(int id, MessageStorageModule::MessageStorage* storage);
    static int GetUnreadMessagesCount(MessageStorageModule::MessageStorage* storage);
    static MsgGui::Wrapper* GetPointedWidget(const MsgStoreMessageWindow& record);

    // A waiting request; its objects are watched, so one destroyed while waiting is not read.
    struct Pending
    {
        MsgStoreMessageWindow record;
        QPointer<QObject> pointed;
        QPointer<QObject> view;
    };

private slots:
    void OnClickedMsgWindowTitle(const QString& text);
    void OnClickedMsgWindowLink(const QString& link);
    void OnMsgWindowClose(QWidget* widget);
    void OnMsgListWindowClose();
    void setTitle(const QString& countMessages);
    void MessageWindowDestroyed(QObject* object);

private:
    void ShowMsgWindowImpl();
    QStringList PageServers() const;

    Hooks m_hooks;
    QPointer<QWidget> m_current;
    QPointer<QWidget> m_listDialog;
    std::deque<Pending> m_queue;
};
