#include "modules/messages/windows/cmsgwindowmanager.h"

#include "modules/messages/storage/messagestorage.h"
#include "modules/messages/windows/messagewidget.h"
#include "modules/messages/windows/wrapper.h"

#include <QWidget>

#include <cstring>

namespace {
template <size_t N> QString FieldText(const char (&field)[N])
{
    return QString::fromUtf8(field, qsizetype(strnlen(field, N)));
}
} // namespace

CMsgWindowManager::CMsgWindowManager(Hooks hooks)
    : m_hooks(std::move(hooks))
{
}

CMsgWindowManager::~CMsgWindowManager()
{
    m_queue.clear();
    delete m_current.data();
}

MsgStoreMessage CMsgWindowManager::GetMsgStoreMessage(int id, MessageStorageModule::MessageStorage* storage)
{
    MsgStoreMessage message = MsgStoreFreshMessage();
    message.id = id;
    if (storage)
        storage->GetMessage(reinterpret_cast<ZQ_WPARAM>(&message), 0);
    message.body = nullptr;
    return message;
}

int CMsgWindowManager::GetUnreadMessagesCount(MessageStorageModule::MessageStorage* storage)
{
    int32_t count = 0;
    if (storage)
        storage->GetUnreadMessageCount(0, reinterpret_cast<ZQ_LPARAM>(&count));
    return count;
}

MsgGui::Wrapper* CMsgWindowManager::GetPointedWidget(const MsgStoreMessageWindow& record)
{
    return MsgGui::Wrapper::Create(const_cast<QObject*>(static_cast<const QObject*>(record.pointed)),
        record.classType, const_cast<QObject*>(static_cast<const QObject*>(record.view)));
}

int CMsgWindowManager::ShowMsgWindow(const MsgStoreMessageWindow* record, void** handle)
{
    if (record)
        m_queue.push_back({ *record, static_cast<QObject*>(const_cast<void*>(record->pointed)),
            static_cast<QObject*>(const_cast<void*>(record->view)) });
    if (!m_current)
        ShowMsgWindowImpl();
    if (handle)
        *handle = m_current.data();
    return 0;
}

void CMsgWindowManager::ShowMsgWindowImpl()
{
    while (!m_queue.empty()) {
        MessageStorageModule::MessageStorage* storage = m_hooks.storage ? m_hooks.storage() : nullptr;
        QWidget* main = m_hooks.mainWindow ? m_hooks.mainWindow() : nullptr;
        // Without an account's messages the request waits.
        if (!storage || !main)
            return;
        const Pending pending = m_queue.front();
        m_queue.pop_front();
        const MsgStoreMessageWindow& request = pending.record;
        MsgGui::Wrapper* pointed = pending.pointed
            ? MsgGui::Wrapper::Create(pending.pointed.data(), request.classType, pending.view.data())
            : nullptr;
        // A request whose object is gone or of the wrong kind is dropped.
        if (!pointed || !pointed->IsAlive()) {
            delete pointed;
            continue;
        }
        auto* popUp = new MsgGui::MessageWidget(pointed, main);
        m_current = popUp;
        const MsgStoreMessage message = GetMsgStoreMessage(request.messageId, storage);
        popUp->resize(request.width, request.height);
        popUp->SetMessagesCount(unsigned(std::max(GetUnreadMessagesCount(storage), 0)));
        popUp->SetContent(FieldText(message.header), FieldText(message.preview),
            static_cast<MessageIconType>(message.iconType));
        popUp->SetPointedWidget(pointed);
        popUp->UpdatePosition();
        connect(popUp, qOverload<const QString&>(&MsgGui::MessageWidget::LinkClicked), this,
            &CMsgWindowManager::OnClickedMsgWindowTitle);
        connect(popUp, qOverload<const QUrl&>(&MsgGui::MessageWidget::LinkClicked), this,
            &CMsgWindowManager::OnClickedMsgWindowLink);
        connect(popUp, qOverload<QWidget*>(&MsgGui::MessageWidget::closed), this,
            &CMsgWindowManager::OnMsgWindowClose);
        popUp->show();
        return;
    }
}

void CMsgWindowManager::OnMsgWindowClose(QWidget* widget)
{
    if (widget == m_current.data())
        m_current = nullptr;
    ShowMsgWindowImpl();
}

MsgGui::MessageWidget* CMsgWindowManager::Current() const
{
    return qobject_cast<MsgGui::MessageWidget*>(m_current.data());
}

int CMsgWindowManager::HideMsgWindow()
{
    if (m_current)
        m_current->close();
    return 0;
}

void CMsgWindowManager::ClearMsgList()
{
    m_queue.clear();
}

void CMsgWindowManager::OnClickedMsgWindowTitle(const QString&)
{
    HideMsgWindow();
    void* handle = nullptr;
    if (m_hooks.showList)
        m_hooks.showList(&handle);
}

void CMsgWindowManager::OnClickedMsgWindowLink(const QUrl& url)
{
    if (m_hooks.openUrl)
        m_hooks.openUrl(url);
}
