/*
 * Connects the message store's events to the status bar's indicator. An incoming event may open a
 * pop-up anchored at the indicator, and then the label is rebuilt from the storage's unread count
 * instead of being counted up here. A click on the indicator arrives as a signal of the bar and
 * opens the message list over the main window. The bar is held through a QPointer, so it may be
 * destroyed before this object.
 */
#include "modules/shell/statusbar/messagemanager.h"

#include "api/corerecords.h"
#include "api/mainwindowmessages.h"
#include "framework/highlight/messagestorerecords.h"
#include "framework/tips/messagestorageclient.h"
#include "framework/tips/messagewindowclient.h"
#include "modules/shell/context/shellcontext.h"
#include "modules/shell/statusbar/mainwindowstatusbar.h"

#include <QQuickItem>
#include <QQuickWidget>

#include <algorithm>
#include <cstring>

namespace MainGui {

MessageManager::MessageManager(ShellContext* context, Gui::MainWindowStatusBar* statusBar)
    : m_statusBar(statusBar)
    , m_context(context)
    , m_listClient(context ? context->FrameworkModule() : nullptr)
{
    if (ShellContext* shell = ShellContext::Instance()) {
        if (auto client = shell->GetMsgWndClient().lock())
            connect(client.get(), &Msg::MessageWindowClient::MessageReceivedSignal, this,
                &MessageManager::onMessageReceived);
    }
    if (statusBar)
        connect(statusBar, &Gui::MainWindowStatusBar::OnMessageLinkActivated, this,
            &MessageManager::OnMessageLinkActivated);
    // Gives the label its text at once, without waiting for the first event.
    UpdateStatusBarLabel();
}

MessageManager::~MessageManager()
{
    if (ShellContext* shell = ShellContext::Instance()) {
        // Disconnecting here stops events before the members are destroyed; QObject's own
        // disconnection comes only after that.
        if (auto client = shell->GetMsgWndClient().lock())
            disconnect(client.get(), nullptr, this, nullptr);
    }
}

void MessageManager::UpdateStatusBarLabel()
{
    ShellContext* shell = ShellContext::Instance();
    if (!m_statusBar || !shell)
        return;
    Msg::MessageStorageClient* storage = shell->GetMessageStorageClient();
    // A missing storage or a negative count is treated as zero unread messages.
    const int unread
        = storage ? std::max(storage->GetUnreadMessageCount(shell->GetActiveAccountName()), 0) : 0;
    m_statusBar->SetIsExistNewMessage(unread > 0);
    // With 3 unread messages the label is the ma0288 text followed by " (3)"; with none it is the
    // ma0289 text alone.
    m_statusBar->SetMessageTitle(
        unread < 1 ? shell->tr("ma0289") : shell->tr("ma0288") + QStringLiteral(" (%1)").arg(unread));
}

void MessageManager::onMessageReceived(const ZQEvent* event)
{
    MsgStoreStateChange change;
    // The copy below reads a whole MsgStoreStateChange, so a positive length smaller than that is
    // refused.
    if (!event || !event->data || (event->length > 0 && event->length < int(sizeof change)))
        return;
    // Copying the bytes avoids relying on the alignment of the event's data.
    std::memcpy(static_cast<void*>(&change), event->data, sizeof change);
    // Only added messages that ask for notice and carry ids open a pop-up. Any other change can
    // still refresh the label below.
    if (change.kind == MsgStoreMessagesAdded && change.notify != 0 && change.ids && m_statusBar) {
        const auto [item, view] = m_statusBar->GetElementByType(Gui::StatusBarElement(1));
        ShellContext* shell = ShellContext::Instance();
        auto client = shell ? shell->GetMsgWndClient().lock() : nullptr;
        int32_t id = 0;
        // Only the first id is read, so a batch of added messages opens one pop-up, not one for
        // each.
        std::memcpy(&id, change.ids, sizeof id);
        if (client && item)
            client->ShowWindow(200, 200, item, QDeclarativeItemClass, 0, 0, id, view);
    }
    // This runs whether or not a pop-up was shown, so a missing client or indicator item does not
    // leave the count stale.
    if (change.kind >= 0 && change.kind <= 3)
        UpdateStatusBarLabel();
}

void MessageManager::OnMessageLinkActivated()
{
    // The main window, as the shell's own interface gives it.
    QWidget* window = nullptr;
    // The reply comes back through the address of window passed as a parameter; if there is no
    // send function, window stays null.
    if (m_context && m_context->GetSendFunction())
        m_context->GetSendFunction()(
            m_context->GetEventInterface(), MWI_GET_WINDOW_HANDLE, reinterpret_cast<ZQ_WPARAM>(&window), 0);
    m_listClient.ShowWindow(window);
}

} // namespace MainGui
