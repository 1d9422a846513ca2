#pragma once

#include "framework/highlight/messagestorerecords.h"
#include "framework/tips/msgstoremessagewindow.h"

#include <QObject>
#include <QPointer>
#include <QUrl>

#include <deque>
#include <functional>

class QWidget;

namespace MessageStorageModule {
class MessageStorage;
}

namespace MsgGui {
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
        std::function<bool(const QUrl&)> openUrl;
        // 0 when the list window opened.
        std::function<int(void** handle)> showList;
    };

    explicit CMsgWindowManager(Hooks hooks);
    ~CMsgWindowManager() override;

    // p2 receives the pop-up on screen (null when none could be shown); 0.
    int ShowMsgWindow(const MsgStoreMessageWindow* record, void** handle);
    int HideMsgWindow();
    int MoveMsgWindow() { return 0; }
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
    void OnClickedMsgWindowLink(const QUrl& url);
    void OnMsgWindowClose(QWidget* widget);

private:
    void ShowMsgWindowImpl();

    Hooks m_hooks;
    QPointer<QWidget> m_current;
    std::deque<Pending> m_queue;
};
