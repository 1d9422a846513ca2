/*
 * Ties the QML view to the state of the server links. A connection record or a level change first
 * updates the link state and then pushes a fresh title, icon and description into the view, both
 * under a semaphore with one permit. Progress, message and hint updates go straight to the view
 * without that permit. Clicks travel the other way: the view's message signal is emitted again as
 * the bar's own.
 */
#include "modules/shell/statusbar/mainwindowstatusbar.h"

#include "framework/levels/levelsmanager.h"
#include "modules/shell/gui/mainwindow.h"
#include "modules/shell/statusbar/connectionstatusinfo.h"

#include <QResizeEvent>

namespace Gui {

namespace {

// Holds the one permit of the status bar's lock for a scope.
class Permit
{
public:
    // Acquires in the constructor and releases in the destructor, so early returns give the permit
    // back too. A QSemaphore is not recursive: taking a second Permit on the same lock in one
    // thread would block forever.
    explicit Permit(QSemaphore& lock)
        : m_lock(lock)
    {
        m_lock.acquire();
    }
    ~Permit() { m_lock.release(); }

private:
    QSemaphore& m_lock;
};

} // namespace

MainWindowStatusBar::MainWindowStatusBar(MainWindow* window)
    : StatusBar(window)
{
    setContextMenuPolicy(Qt::NoContextMenu);
    setFixedHeight(26);
    setSizeGripEnabled(false);
    // QStatusBar keeps a layout of its own that it rebuilds at will: the view follows the bar's
    // size by hand instead.
    m_view = new QmlStatusBar(this, window);
    // The height repeats the bar's fixed 26 pixels, and resizeEvent later changes only the width.
    m_view->setGeometry(0, 0, width(), 26);
    connect(
        m_view, &QmlStatusBar::messageLinkActivated, this, &MainWindowStatusBar::OnMessageLinkActivatedSlot);
    CModule* module = GetModule();
    if (auto levels = module ? module->GetProvider<levels::LevelsManager>() : nullptr)
        connect(
            levels.get(), &levels::LevelsManager::LevelChanged, this, &MainWindowStatusBar::OnLevelChanged);
    // Created after the level signal is connected, so OnLevelChanged tests the pointer before
    // using it. The view keeps its own initial texts until the first report or level change.
    m_connection = std::make_unique<ConnectionStatusInfo>();
}

// Defined here, where ConnectionStatusInfo is a complete type, because the unique_ptr needs that
// to delete it.
MainWindowStatusBar::~MainWindowStatusBar() = default;

bool MainWindowStatusBar::SetConnectionStatus(const mwiConnectionStatus& record)
{
    Permit permit(m_lock);
    m_connection->SetConnectionStatus(record);
    return UpdateConnectionStatus();
}

// Takes no permit itself, since both callers in this class already hold the only one and a second
// acquire would deadlock.
bool MainWindowStatusBar::UpdateConnectionStatus()
{
    if (!m_view)
        return false;
    m_view->setStatusTitle(m_connection->GetTitle());
    m_view->setStatusIconSource(m_connection->GetIconSource());
    m_view->setStatusDescription(m_connection->GetDescription());
    return true;
}

void MainWindowStatusBar::OnLevelChanged(int, int)
{
    Permit permit(m_lock);
    if (!m_connection)
        return;
    // The level numbers are ignored; the properties are read again from the levels manager, and
    // the view is refreshed because the set of counted links may have changed.
    m_connection->UpdateDisabledComponents();
    UpdateConnectionStatus();
}

void MainWindowStatusBar::UpdateStatusBar(const mwiUpdateStatusBar& record)
{
    if (m_view)
        m_view->UpdateStatusBar(record);
}

void MainWindowStatusBar::SetMessageTitle(const QString& title)
{
    if (m_view)
        m_view->setMessageTitle(title);
}

void MainWindowStatusBar::SetIsExistNewMessage(bool exist)
{
    if (m_view)
        m_view->setIsExistNewMessage(exist);
}

void MainWindowStatusBar::SetHintStatus(QmlStatusBar::HintStatus status)
{
    if (m_view)
        m_view->setHintStatus(status);
}

std::pair<QQuickItem*, QQuickWidget*> MainWindowStatusBar::GetElementByType(StatusBarElement element) const
{
    // The item can be null while the view is not, so callers have to check the two separately.
    return { m_view ? m_view->GetElementByType(element) : nullptr, m_view };
}

void MainWindowStatusBar::OnMessageLinkActivatedSlot()
{
    emit OnMessageLinkActivated();
}

void MainWindowStatusBar::resizeEvent(QResizeEvent* event)
{
    StatusBar::resizeEvent(event);
    // The view is not in the bar's layout, so without this it would keep its old width.
    if (m_view)
        m_view->resize(event->size().width(), 26);
}

} // namespace Gui
