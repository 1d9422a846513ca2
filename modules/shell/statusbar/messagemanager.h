#pragma once

#include "framework/tips/messagelistwindowclient.h"

#include <QObject>
#include <QPointer>

class ShellContext;
struct ZQEvent;

namespace Gui {
class MainWindowStatusBar;
}

namespace MainGui {

// Keeps the status bar's message indicator at the active account's unread count, pops up new
// messages at the indicator and opens the message list when the indicator is clicked.
class MessageManager : public QObject
{
    Q_OBJECT
public:
    MessageManager(ShellContext* context, Gui::MainWindowStatusBar* statusBar);
    ~MessageManager() override;

    void UpdateStatusBarLabel();

public slots:
    void onMessageReceived(const ZQEvent* event);
    void OnMessageLinkActivated();

private:
    QPointer<Gui::MainWindowStatusBar> m_statusBar;
    ShellContext* m_context;
    Msg::MessageListWindowClient m_listClient;
};

} // namespace MainGui
