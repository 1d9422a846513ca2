/*
 * Queues requests for message pop-ups, shows one at a time next to the object it points at, and
 * opens the message list window. ShowMsgWindow appends a request and ShowMsgWindowImpl takes from
 * the front while no pop-up is held; a pop-up's closed signal runs it again, so the queue drains
 * by itself. The storage, main window, policy and servers are asked for through the hooks at each
 * use instead of being kept.
 */
#include "modules/messages/windows/cmsgwindowmanager.h"

#include "gui/qml/baseqmlformdialog.h"
#include "modules/messages/storage/messagestorage.h"
#include "modules/messages/windows/messagelistwindow.h"
#include "modules/messages/windows/messagewidget.h"
#include "modules/messages/windows/storetext.h"
#include "modules/messages/windows/wrapper.h"

#include "framework/module/cmodule.h"

#include <QWidget>

#include <cstring>

namespace {
// The array size bounds the read, so a field filled to its last byte needs no terminator: a
// char[4] holding "abcd" gives 4 bytes, one holding "ab" and a zero gives 2.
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
    // The queue is emptied first, so a closed signal raised by the deletes finds no request to
    // show.
    m_queue.clear();
    delete m_current.data();
    delete m_listDialog.data();
}

MsgStoreMessage CMsgWindowManager::GetMsgStoreMessage(int id, MessageStorageModule::MessageStorage* storage)
{
    MsgStoreMessage message = MsgStoreFreshMessage();
    // The id tells the storage which message to fill in. Without a storage the caller gets a fresh
    // record with the id alone.
    message.id = id;
    if (storage)
        storage->GetMessage(reinterpret_cast<ZQ_WPARAM>(&message), 0);
    // Callers get no body pointer, whatever the storage put there.
    message.body = nullptr;
    return message;
}

int CMsgWindowManager::GetUnreadMessagesCount(MessageStorageModule::MessageStorage* storage)
{
    // The storage writes through this variable's address, hence the exact 32-bit type; it stays 0
    // without a storage.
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
    // The objects must be alive at this point, as the QPointers register with them. A null record
    // queues nothing but still gives waiting requests another try.
    if (record)
        m_queue.push_back({ *record, static_cast<QObject*>(const_cast<void*>(record->pointed)),
            static_cast<QObject*>(const_cast<void*>(record->view)) });
    if (!m_current)
        ShowMsgWindowImpl();
    // The pop-up handed out may belong to an earlier request: a second call while the first pop-up
    // is open gets the first one's widget.
    if (handle)
        *handle = m_current.data();
    return 0;
}

void CMsgWindowManager::ShowMsgWindowImpl()
{
    // Runs until one request becomes a pop-up, the queue is empty, or the storage or main window
    // is missing. That last check comes before the pop, which is what keeps the request queued.
    while (!m_queue.empty()) {
        MessageStorageModule::MessageStorage* storage = m_hooks.storage ? m_hooks.storage() : nullptr;
        QWidget* main = m_hooks.mainWindow ? m_hooks.mainWindow() : nullptr;
        // Without an account's messages the request waits.
        if (!storage || !main)
            return;
        // Copied, since pop_front destroys the element and a reference to it would dangle.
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
        // Held before the pop-up is filled, so a request arriving meanwhile joins the queue
        // instead of opening a second pop-up.
        m_current = popUp;
        const MsgStoreMessage message = GetMsgStoreMessage(request.messageId, storage);
        popUp->resize(request.width, request.height);
        // A negative count is clamped, as -1 converted to unsigned would read 4294967295.
        popUp->SetMessagesCount(unsigned(std::max(GetUnreadMessagesCount(storage), 0)));
        popUp->SetPageServers(PageServers());
        popUp->SetContent(FieldText(message.header), FieldText(message.preview),
            static_cast<MessageIconType>(message.iconType));
        popUp->SetPointedWidget(pointed);
        popUp->UpdatePosition();
        connect(
            popUp, &MsgGui::MessageWidget::LinkClicked, this, &CMsgWindowManager::OnClickedMsgWindowTitle);
        connect(
            popUp, &MsgGui::MessageWidget::BodyLinkClicked, this, &CMsgWindowManager::OnClickedMsgWindowLink);
        connect(popUp, qOverload<QWidget*>(&MsgGui::MessageWidget::closed), this,
            &CMsgWindowManager::OnMsgWindowClose);
        popUp->show();
        return;
    }
}

void CMsgWindowManager::OnMsgWindowClose(QWidget* widget)
{
    // Cleared by hand because the QPointer turns null only once the widget is destroyed, and
    // ShowMsgWindowImpl must not run with the old pop-up still held.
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
    // Drops the waiting requests only; a pop-up already on screen stays.
    m_queue.clear();
}

void CMsgWindowManager::OnClickedMsgWindowTitle(const QString&)
{
    HideMsgWindow();
    void* handle = nullptr;
    ShowMsgListWindow(&handle);
}

int CMsgWindowManager::ShowMsgListWindow(void** handle)
{
    Msg::ShowMessagePolicy* policy = m_hooks.policy ? m_hooks.policy() : nullptr;
    // The list window keeps the policy by reference, so it cannot be built without one.
    if (m_listDialog || !policy)
        return 1;
    auto* form = new MsgGui::MessageListWindow(
        nullptr, m_hooks.client, *policy, m_hooks.account ? m_hooks.account() : QString(), PageServers());
    auto* dialog = new Gui::BaseQmlFormDialog(m_hooks.mainWindow ? m_hooks.mainWindow() : nullptr, form);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    m_listDialog = dialog;
    connect(dialog, &QDialog::rejected, this, &CMsgWindowManager::OnMsgListWindowClose);
    connect(dialog, &QObject::destroyed, this, &CMsgWindowManager::MessageWindowDestroyed);
    connect(form, &MsgGui::MessageListWindow::clickedLink, this, &CMsgWindowManager::OnClickedMsgWindowLink);
    // The signal reports later changes only, so the first title is set here. m_listDialog must be
    // assigned by now, or setTitle returns early.
    setTitle(form->getMessagesCountLabel());
    connect(form, &MsgGui::MessageListWindow::CountMessagesChanged, this, &CMsgWindowManager::setTitle);
    dialog->show();
    if (handle)
        *handle = dialog;
    return 0;
}

QStringList CMsgWindowManager::PageServers() const
{
    return m_hooks.pageServers ? m_hooks.pageServers() : QStringList();
}

// The words of the status bar's message indicator: none unread is "No messages".
void CMsgWindowManager::setTitle(const QString& countMessages)
{
    if (!m_listDialog)
        return;
    // Text that is not a number is kept as it is. With the English words "0" gives "No messages",
    // "3" gives "Messages (3)" and "many" gives "Messages (many)".
    bool number = false;
    const int count = countMessages.toInt(&number);
    m_listDialog->setWindowTitle(number && count < 1
            ? MsgGui::StoreText("ms0010", "No messages")
            : QStringLiteral("%1 (%2)").arg(MsgGui::StoreText("ms0001", "Messages"), countMessages));
}

void CMsgWindowManager::OnMsgListWindowClose()
{
    m_listDialog = nullptr;
}

void CMsgWindowManager::MessageWindowDestroyed(QObject*)
{
    m_listDialog = nullptr;
}

void CMsgWindowManager::OnClickedMsgWindowLink(const QString& link)
{
    if (m_hooks.openUrl)
        m_hooks.openUrl(link);
}
