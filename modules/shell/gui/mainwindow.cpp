#include "modules/shell/gui/mainwindow.h"

#include "framework/module/cmodule.h"

#include <QIcon>

// The icon lives in the shell's static library, which the linker drops unless it is named.
static void InitShellResources()
{
    Q_INIT_RESOURCE(shell);
}

namespace Gui {

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent)
{
    InitShellResources();
    setMinimumSize(1022, 671);
    setContextMenuPolicy(Qt::NoContextMenu);
    setWindowIcon(QIcon(QStringLiteral(":/Solvane32.png")));
    UpdateWindowTitle();
}

void MainWindow::InitStartPage() { }

void MainWindow::LoadDesktopData() { }

void MainWindow::UpdateWindowTitle()
{
    CModule* module = GetModule();
    setWindowTitle(module ? module->tr("ma0008") : QStringLiteral("ma0008"));
}

bool MainWindow::SetActiveGraphPage(const QString& name)
{
    m_requestedPage = name;
    return false;
}

bool MainWindow::IsWizardDeal() const
{
    return false;
}

int MainWindow::CreateModuleArea(mwiMainWindowToolbar*)
{
    return 1;
}

void MainWindow::LevelChanged(int, bool) { }

bool MainWindow::ShowNewsOnChart(bool)
{
    return false;
}

bool MainWindow::SetConnectionStatus(const mwiConnectionStatus*)
{
    return false;
}

void MainWindow::UpdateStatusBar(const mwiUpdateStatusBar&) { }

void MainWindow::SetIsDealingBusy(bool busy)
{
    m_dealingBusy = busy;
}

void MainWindow::EnableSomeToolBarButtons(bool) { }

void MainWindow::SetIsAuthorizationInProcess(bool) { }

void MainWindow::ShowAllComponents() { }

void MainWindow::RunAddingComponentMode(void* handle)
{
    m_addingInterface = handle;
    SetAddingComponentMode(handle != nullptr);
    emit AddingComponentMode(m_addingComponent);
}

} // namespace Gui
