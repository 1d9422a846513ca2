#include "modules/shell/gui/mainwindow.h"

#include "core/api/corerecords.h"
#include "core/api/folderrecords.h"
#include "core/api/mainwindowrecords.h"
#include "core/api/modulemessages.h"
#include "core/api/registrymessages.h"
#include "framework/api/frameworkmessages.h"
#include "framework/levels/levelsmanager.h"
#include "framework/xml/cxmlworkdata.h"
#include "gui/qml/qmlformdialog.h"
#include "modules/shell/desks/serialize.h"
#include "modules/shell/dialogs/exitrequestregistration.h"
#include "modules/shell/dialogs/formconfirmexit.h"
#include "modules/shell/dialogs/formmessage.h"
#include "modules/shell/mainwindow/widgets/tabwidget.h"
#include "modules/shell/module/shellmodule.h"
#include "modules/shell/pages/maintabpage.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QScreen>
#include <QStatusBar>

// The icon lives in the shell's static library, which the linker drops unless it is named.
static void InitShellResources()
{
    Q_INIT_RESOURCE(shell);
}

namespace Gui {

namespace {

ShellModule* Shell()
{
    return ShellModule::Instance();
}

QString Tr(const char* key)
{
    CModule* module = GetModule();
    return module ? module->tr(key) : QString::fromLatin1(key);
}

void Send(unsigned message, ZQ_WPARAM p1)
{
    CModule* module = GetModule();
    if (module && module->GetSendFunction())
        module->GetSendFunction()(module->GetCoreHandle(), message, p1, 0);
}

QString LocalTempFolder()
{
    ShellModule* module = Shell();
    return module ? module->GetCoreModuleWrapper().GetTypeFolder(ZqFoldLocalTemp) : QString();
}

} // namespace

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent)
{
    InitShellResources();
    UpdateWindowTitle();
    setWindowIcon(QIcon(QStringLiteral(":/Solvane32.png")));
    setContextMenuPolicy(Qt::NoContextMenu);
    setMinimumSize(1022, 671);
    m_statusBar = new QStatusBar(this);
    m_statusBar->hide();
    QPalette palette = this->palette();
    palette.setColor(QPalette::All, backgroundRole(), QColor(QStringLiteral("#DADADA")));
    setPalette(palette);
}

void MainWindow::InitStartPage()
{
    m_tabWidget = new TabWidget(this);
    m_tabWidget->SetStyle(QPixmap(QStringLiteral(":/backgroundHeaderTabBar.png")), 8);
    QPalette palette = this->palette();
    palette.setBrush(QPalette::All, QPalette::Window, QColor(QStringLiteral("#b2b2b2")));
    setPalette(palette);
    setCentralWidget(m_tabWidget);
    m_mainTabPage = new MainTabPage(this);
    m_tabWidget->insertTab(0, m_mainTabPage, Tr("ma0413"));
}

void MainWindow::CreateWindowComponents(bool force, int level)
{
    if (m_mainTabPage)
        m_mainTabPage->CreateComponents();
    if (level == -1) {
        CModule* module = GetModule();
        auto levels = module ? module->GetProvider<levels::LevelsManager>() : nullptr;
        level = levels ? levels->CurrentLevel() : 1;
    }
    LevelChanged(level, force);
    if (m_mainTabPage)
        m_mainTabPage->PrepareAuthorization();
    SetStatusBar();
}

void MainWindow::SetWindowComponents(bool wasLoggedIn, bool isLoggedIn, bool, int)
{
    if (m_status == Closed || !wasLoggedIn || isLoggedIn)
        return;
    setStatusBar(nullptr);
    m_statusBar = new QStatusBar(this);
    m_statusBar->hide();
    if (m_mainTabPage)
        m_mainTabPage->LogoutProcess();
}

void MainWindow::SetStatusBar()
{
    if (statusBar() != m_statusBar)
        setStatusBar(m_statusBar);
    // The plain status bar stays hidden until the status bar of its own comes.
    m_statusBar->hide();
}

void MainWindow::ShowAllComponents()
{
    if (m_mainTabPage)
        m_mainTabPage->ShowAllComponents();
}

void MainWindow::Load(CXMLWorkData& root)
{
    if (m_mainTabPage)
        m_mainTabPage->Load(root);
}

void MainWindow::Save(CXMLWorkData& root)
{
    if (m_mainTabPage)
        m_mainTabPage->Save(root);
}

void MainWindow::LoadDesktopData()
{
    int x = 0, y = 0, width = 0, height = 0;
    int state = Qt::WindowNoState;
    serialize_user_data::Serialize document;
    // Without a saved document the window opens in the normal state.
    const QString folder = LocalTempFolder();
    if (QFileInfo::exists(QDir(folder).filePath(QStringLiteral("maindesktop.xml")))
        && document.OpenMainDesktop(folder, serialize_user_data::Serialize::ReadOnly) && document.getRoot()) {
        std::unique_ptr<CXMLWorkData> position(document.getRoot()->createNode("Position", 0));
        if (position) {
            position->readInteger("ScreenCount", 0);
            x = position->readInteger("ScreenPositionX", 0);
            y = position->readInteger("ScreenPositionY", 0);
            width = position->readInteger("Width", 0);
            height = position->readInteger("Height", 0);
            state = position->readInteger("State", Qt::WindowMaximized);
        }
    }
    document.Close();
    // A window is never restored minimized, nor where no screen shows it.
    if (state & Qt::WindowMinimized)
        state = (state & ~Qt::WindowMinimized) | Qt::WindowMaximized;
    if (!QGuiApplication::screenAt(QPoint(x, y))) {
        if (QScreen* primary = QGuiApplication::primaryScreen()) {
            x = primary->availableGeometry().left();
            y = primary->availableGeometry().top();
        }
    }
    move(x, y);
    resize(width, height);
    setWindowState(Qt::WindowStates(state & (Qt::WindowMaximized | Qt::WindowFullScreen)));
}

void MainWindow::SaveDesktopData()
{
    serialize_user_data::Serialize document;
    if (document.OpenMainDesktop(LocalTempFolder()) && document.getRoot()) {
        CXMLWorkData* root = document.getRoot();
        root->clearNode();
        std::unique_ptr<CXMLWorkData> position(root->createNode("Position", 0));
        if (position) {
            position->writeInteger("ScreenCount", int(QGuiApplication::screens().size()));
            position->writeInteger("ScreenPositionX", pos().x());
            position->writeInteger("ScreenPositionY", pos().y());
            position->writeInteger("Width", geometry().width());
            position->writeInteger("Height", geometry().height());
            position->writeInteger("State", int(windowState()));
            position->writeParameters();
        }
    }
    document.Close();
}

void MainWindow::UpdateWindowTitle()
{
    CModule* module = GetModule();
    setWindowTitle(module ? module->tr("ma0008") : QStringLiteral("ma0008"));
}

bool MainWindow::NeedShowExitRequestRegistration() const
{
    ShellModule* module = Shell();
    return module && module->GetAccounts().IsDealingLoggined() && module->GetAccounts().IsTemporaryAccount();
}

bool MainWindow::RunDialog(BaseQmlForm* form)
{
    QmlFormDialog dialog(this, form);
    return dialog.exec() == QDialog::Accepted;
}

bool MainWindow::ShowExitRequestRegistration()
{
    return RunDialog(new ExitRequestRegistration());
}

bool MainWindow::CheckCloseProgram()
{
    int allowed = 1;
    coreBroadcastMessage ask { this, CORE_CAN_CLOSE_PROGRAM, 0, reinterpret_cast<ZQ_LPARAM>(&allowed) };
    Send(CORE_BROADCAST_TO_INTERFACES, reinterpret_cast<ZQ_WPARAM>(&ask));
    if (allowed == 0)
        return false;
    if (NeedShowExitRequestRegistration())
        return ShowExitRequestRegistration();
    ShellModule* module = Shell();
    QString description, supplement;
    if (module && !module->IsGameMode() && module->GetAccounts().IsDealingLoggined()) {
        description = Tr("ma0132");
        supplement = Tr("ma0135");
    }
    const QString question = Tr("ma0136").arg(QStringLiteral("Solvane"));
    if (!RunDialog(new FormConfirmExit(description, supplement, question)))
        return false;
    if (module)
        module->SaveAccountDesktops();
    return true;
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    ShellModule* module = Shell();
    if (module && module->GetAccounts().IsDealingLoggined()
        && !module->GetAccounts().IsAuthorizationCompleted()) {
        event->ignore();
        RunDialog(new FormMessage(
            QStringLiteral("The login is not complete yet. Close the program once it has completed."),
            Tr("ma0131")));
        return;
    }
    if (!CheckCloseProgram()) {
        event->ignore();
        return;
    }
    m_status = Closing;
    SaveDesktopData();
    Send(CORE_MAIN_WINDOW_IS_CLOSING, 0);
    m_status = Closed;
    setVisible(false);
    event->accept();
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

// Until the level dialogs come, a level is announced at once to every module.
void MainWindow::LevelChanged(int level, bool)
{
    CModule* module = GetModule();
    auto levels = module ? module->GetProvider<levels::LevelsManager>() : nullptr;
    mwiLevelChanged change { level, levels ? levels->CurrentLevel() : level };
    if (module && module->GetSendFunction()) {
        coreBroadcastMessage broadcast { module->GetEventInterface(), MWI_LEVEL_CHANGED,
            reinterpret_cast<ZQ_WPARAM>(&change), 0 };
        Send(CORE_BROADCAST_MESSAGE, reinterpret_cast<ZQ_WPARAM>(&broadcast));
    }
}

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

void MainWindow::SetIsAuthorizationInProcess(bool inProcess)
{
    m_authorizationInProcess = inProcess;
}

void MainWindow::RunAddingComponentMode(void* handle)
{
    m_addingInterface = handle;
    SetAddingComponentMode(handle != nullptr);
    emit AddingComponentMode(m_addingComponent);
}

} // namespace Gui
