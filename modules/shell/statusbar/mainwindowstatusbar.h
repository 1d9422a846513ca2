#pragma once

#include "modules/shell/statusbar/qmlstatusbar.h"
#include "modules/shell/statusbar/statusbar.h"

#include <QSemaphore>

#include <memory>
#include <utility>

class QQuickItem;
struct mwiConnectionStatus;
struct mwiUpdateStatusBar;

namespace Gui {

class ConnectionStatusInfo;
class MainWindow;

// The 26-pixel strip at the bottom of the main window: its QML view and the state of the server
// links behind the view's connection section.
class MainWindowStatusBar : public StatusBar
{
    Q_OBJECT
public:
    explicit MainWindowStatusBar(MainWindow* window);
    ~MainWindowStatusBar() override;

    // False only without a view.
    bool SetConnectionStatus(const mwiConnectionStatus& record);
    void UpdateStatusBar(const mwiUpdateStatusBar& record);
    void SetMessageTitle(const QString& title);
    void SetIsExistNewMessage(bool exist);
    void SetHintStatus(QmlStatusBar::HintStatus status);
    std::pair<QQuickItem*, QQuickWidget*> GetElementByType(StatusBarElement element) const;
    bool UpdateConnectionStatus();
    QmlStatusBar* GetView() const { return m_view; }

signals:
    void OnMessageLinkActivated();

public slots:
    void OnMessageLinkActivatedSlot();
    void OnLevelChanged(int oldLevel, int newLevel);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QSemaphore m_lock { 1 };
    QmlStatusBar* m_view = nullptr;
    std::unique_ptr<ConnectionStatusInfo> m_connection;
};

} // namespace Gui
