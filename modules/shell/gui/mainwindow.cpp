/*
 * Builds the main window's tabs and status bar, follows login, logout, level and language changes,
 * and saves the window's place on closing. InitStartPage makes the tab widget, without which no
 * information page is added; CreateWindowComponents then adds the pages, requests a level and
 * attaches the status bar. A level request passes CheckCriticalLevel, sometimes waits for a
 * ProcessChecker, and ends in FinalChangeLevel, which broadcasts it to the modules. An accepted
 * close and the end of the event loop both lead to FinishClosing, and m_status keeps the second
 * from repeating the first.
 */
#include "modules/shell/gui/mainwindow.h"

#include "api/corerecords.h"
#include "api/folderrecords.h"
#include "api/languagemessages.h"
#include "api/languagerecords.h"
#include "api/mainwindowrecords.h"
#include "api/modulemessages.h"
#include "api/registrymessages.h"
#include "common/settings/csettingsio.h"
#include "framework/api/frameworkmessages.h"
#include "framework/l10n/ctranslatemanager.h"
#include "framework/levels/levelsmanager.h"
#include "framework/levels/propertymanager.h"
#include "framework/tips/tipswindowclient.h"
#include "framework/wrappers/ccoremodulewrapper.h"
#include "framework/xml/cxmlworkdata.h"
#include "gui/dialogs/dialogpresenter.h"
#include "gui/qml/qmlformdialog.h"
#include "modules/shell/context/shellcontext.h"
#include "modules/shell/desks/serialize.h"
#include "modules/shell/dialogs/exitrequestregistration.h"
#include "modules/shell/dialogs/formconfirmexit.h"
#include "modules/shell/dialogs/formmessage.h"
#include "modules/shell/infopages/academytabpage.h"
#include "modules/shell/infopages/analyticstabpage.h"
#include "modules/shell/infopages/terminalstabpage.h"
#include "modules/shell/levels/checker.h"
#include "modules/shell/levels/formconfirmtoleveldown.h"
#include "modules/shell/levels/formlevelerrordialog.h"
#include "modules/shell/levels/formlevellazyerrordialog.h"
#include "modules/shell/levels/processchecker.h"
#include "modules/shell/mainwindow/widgets/tabwidget.h"
#include "modules/shell/menu/mainwindowmenubar.h"
#include "modules/shell/pages/maintabpage.h"
#include "modules/shell/statusbar/mainwindowstatusbar.h"
#include "modules/shell/statusbar/messagemanager.h"
#include "modules/shell/tips/ctipsmanager.h"
#include "modules/shell/toolbar/maintoolbar.h"
#include "modules/shell/toolbar/mainwindowactionhandler.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QProcess>
#include <QScreen>
#include <QTabBar>

#include <algorithm>

// The icon lives in the shell's static library, which the linker drops unless it is named.
static void InitShellResources()
{
    Q_INIT_RESOURCE(shell);
}

namespace Gui {

namespace {

ShellContext* Shell()
{
    return ShellContext::Instance();
}

// Without a module the key itself is the text.
QString Tr(const char* key)
{
    CModule* module = GetModule();
    return module ? module->tr(key) : QString::fromLatin1(key);
}

// Does nothing without a module or its send function. Callers pass addresses of local records in
// p1, so a receiver must be done with them when the call returns.
void Send(unsigned message, ZQ_WPARAM p1)
{
    CModule* module = GetModule();
    if (module && module->GetSendFunction())
        module->GetSendFunction()(module->GetCoreHandle(), message, p1, 0);
}

std::shared_ptr<levels::LevelsManager> Levels()
{
    CModule* module = GetModule();
    return module ? module->GetProvider<levels::LevelsManager>() : nullptr;
}

// Level 1 stands in while there is no levels manager.
int CurrentLevel()
{
    const auto levels = Levels();
    return levels ? levels->CurrentLevel() : 1;
}

// The shell's setting that shows pop-up windows (tips).
bool TipsSetting()
{
    CModule* module = GetModule();
    const auto manager = module ? module->GetProvider<levels::PropertyManager>() : nullptr;
    // Without a manager or its provider the tips count as turned on.
    return manager && manager->GetProvider()
        ? manager->GetProvider()->GetProperties().GetProperty<bool>(2, 2, true)
        : true;
}

void HideTipWindows()
{
    ShellContext* module = ShellContext::Instance();
    // The client is held weakly; once it is gone, lock gives null and there is nothing to hide.
    if (const auto client = module ? module->GetTipsWndClient().lock() : nullptr)
        client->HideWindowsEvent();
}

// Empty until SetLauncher fills it; StartCopyProgram then falls back to QProcess.
MainWindow::Launcher& CurrentLauncher()
{
    static MainWindow::Launcher launcher;
    return launcher;
}

// The time zone the process was started with: the framework runs the process itself in "GST0".
QByteArray StartTimeZone(bool* set)
{
    // This file keeps the environment as it was when the process started, so a TZ set later from
    // inside the process does not show here, as it would in the current environment.
    QFile environment(QStringLiteral("/proc/self/environ"));
    *set = false;
    if (!environment.open(QIODevice::ReadOnly))
        return QByteArray();
    // Entries are separated by null bytes. "TZ=GST0" gives "GST0"; an entry "TZ=" gives an empty
    // value with the flag set, which is how a caller tells it from a missing variable.
    for (const QByteArray& entry : environment.readAll().split('\0'))
        if (entry.startsWith("TZ=")) {
            *set = true;
            return entry.mid(3);
        }
    return QByteArray();
}

QString LocalTempFolder()
{
    ShellContext* module = Shell();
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
    // The bar is only a hidden child for now; SetStatusBar puts it into the window's status bar
    // place.
    m_statusBar = new MainWindowStatusBar(this);
    m_statusBar->hide();
    if (auto levels = Levels())
        connect(levels.get(), &levels::LevelsManager::LevelChanged, this, &MainWindow::GlobalLevelChanged);
    if (CModule* module = GetModule())
        if (auto translation = module->GetProvider<CTranslateManager>())
            connect(translation.get(), &CTranslateManager::LocalizationLanguageUpdated, this,
                &MainWindow::OnLanguageChanged);
    QPalette palette = this->palette();
    palette.setColor(QPalette::All, backgroundRole(), QColor(QStringLiteral("#DADADA")));
    setPalette(palette);
    // The signal also comes after an ordinary close; ApplicationQuits then returns at once because
    // m_status is no longer Open.
    connect(
        QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, &MainWindow::ApplicationQuits);
    m_showHints = TipsSetting();
}

MainWindow::~MainWindow() = default;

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
    // A menu bar without a parent shows nothing on Linux: the window carries it.
    m_menuBar = new MainGui::MainWindowMenuBar(this);
    setMenuBar(m_menuBar);
    // The state may have been set before the menu bar existed, when SetIsAuthorizationInProcess
    // could only store it.
    m_menuBar->SetIsAuthorizationInProcess(m_authorizationInProcess);
}

void MainWindow::SetLauncher(Launcher launcher)
{
    CurrentLauncher() = std::move(launcher);
}

void MainWindow::PrepareTabPages()
{
    if (m_mainTabPage)
        m_mainTabPage->CreateComponents();
    ChangeExistOfAnalyticsPage();
    OnLanguageChanged();
    // Added after the analytics and academy pages, which have set positions, because this one goes
    // to the end.
    AppendTerminalsTabPage();
    Update();
}

void MainWindow::Update()
{
    ShellContext* module = Shell();
    if (m_academyPage && module)
        m_academyPage->Update(module->GetAccounts().GetAccount());
}

// The index is looked up at each call because the other pages come and go. Taking a tab out does
// not delete its page, so the page is deleted here, at once. Callers must set their own pointer to
// null afterwards, or the next append would take the page for a living one.
void MainWindow::RemovePage(QWidget* page)
{
    if (!page)
        return;
    if (m_tabWidget) {
        const int index = m_tabWidget->indexOf(page);
        if (index >= 0)
            m_tabWidget->removeTab(index);
    }
    delete page;
}

void MainWindow::AppendAcademyPage()
{
    // A repeated call keeps the existing page, so OnLanguageChanged may run any number of times.
    if (m_academyPage || !m_tabWidget)
        return;
    m_academyPage = new AcademyTabPage(this);
    m_tabWidget->insertTab(1, m_academyPage, Tr("ma0414"));
}

void MainWindow::RemoveAcademyPage()
{
    RemovePage(m_academyPage);
    m_academyPage = nullptr;
}

void MainWindow::AppendAnalyticsPage()
{
    if (m_analyticsPage || !m_tabWidget)
        return;
    m_analyticsPage = new AnalyticsTabPage(this);
    m_tabWidget->insertTab(2, m_analyticsPage, Tr("ma1001"));
    // A new page does not know the busy state, which SetIsDealingBusy could only store while there
    // was no page.
    m_analyticsPage->SetIsDealingBusy(m_dealingBusy);
}

void MainWindow::RemoveAnalyticsPage()
{
    RemovePage(m_analyticsPage);
    m_analyticsPage = nullptr;
}

void MainWindow::AppendTerminalsTabPage()
{
    ShellContext* module = Shell();
    // Only a real account gets this page, and only one of it.
    if (m_terminalsPage || !m_tabWidget || !module || !module->GetAccounts().IsRealAccount())
        return;
    m_terminalsPage = new TerminalsTabPage(this);
    m_tabWidget->insertTab(m_tabWidget->count() + 1, m_terminalsPage, Tr("ma1301"));
}

void MainWindow::RemoveTerminalsTabPage()
{
    RemovePage(m_terminalsPage);
    m_terminalsPage = nullptr;
}

void MainWindow::ChangeExistOfAnalyticsPage()
{
    CModule* module = GetModule();
    const auto levels = module ? module->GetProvider<levels::LevelsManager>() : nullptr;
    // Unlike the tips setting, a missing manager or provider here means no: the page is then
    // removed.
    const bool allowed = levels && levels->GetProvider()
        && levels->GetProvider()->GetProperties().GetProperty<bool>(0, 5, false);
    if (!allowed) {
        RemoveAnalyticsPage();
        return;
    }
    AppendAnalyticsPage();
    // Puts the terminals tab behind the analytics tab again. With just the main and terminals
    // tabs, index 2 places analytics last, and this second insertion restores the order main,
    // analytics, terminals.
    if (m_terminalsPage && m_tabWidget)
        m_tabWidget->insertTab(m_tabWidget->count() + 1, m_terminalsPage, Tr("ma1301"));
}

void MainWindow::OnLanguageChanged()
{
    // The academy page exists only while the interface language is Russian; a newly added page is
    // filled by Update.
    if (CCoreModuleWrapper().GetCurrentLanguage() == QLatin1String("Russian")) {
        AppendAcademyPage();
        Update();
        return;
    }
    RemoveAcademyPage();
}

void MainWindow::RemoveExtraTabPages()
{
    if (m_mainTabPage)
        m_mainTabPage->LogoutProcess();
    RemoveAnalyticsPage();
    RemoveAcademyPage();
    RemoveTerminalsTabPage();
}

void MainWindow::CreateWindowComponents(bool force, int level)
{
    PrepareTabPages();
    // -1 stands for the level in force. It goes through the same check as any other request, with
    // the current and the new level equal.
    if (level == -1)
        level = CurrentLevel();
    LevelChanged(level, force);
    if (m_mainTabPage)
        m_mainTabPage->PrepareAuthorization();
    SetStatusBar();
}

// Acts only on a logout, that is with wasLoggedIn true and isLoggedIn false; other combinations,
// and any call after the window has closed, change nothing. The main tab page stays and the extra
// pages go.
void MainWindow::SetWindowComponents(bool wasLoggedIn, bool isLoggedIn, bool, int)
{
    if (m_status == Closed || !wasLoggedIn || isLoggedIn)
        return;
    HideTipWindows();
    // The message manager was built on the old status bar, so it goes before that bar does.
    m_messageManager.reset();
    // The detached bar goes; a fresh one waits hidden for the next login, showing the server
    // links as they are (they stay up across a session).
    MainWindowStatusBar* old = m_statusBar;
    setStatusBar(nullptr);
    // Qt disposes of a bar it held when another takes its place, but a bar that was never attached
    // would stay behind as a child. A second deleteLater on the same object does no harm.
    if (old)
        old->deleteLater();
    m_statusBar = new MainWindowStatusBar(this);
    m_statusBar->hide();
    for (const auto& link : m_links)
        m_statusBar->SetConnectionStatus(link.second);
    RemoveExtraTabPages();
    // The record belongs to the account that has left; the next tips update opens the file of the
    // new one.
    m_shownHints.reset();
}

void MainWindow::SetStatusBar()
{
    // QMainWindow::statusBar creates an empty bar when the window has none, so the two also differ
    // at the first login, and the prepared bar then replaces the empty one.
    if (statusBar() != m_statusBar)
        setStatusBar(m_statusBar);
    m_messageManager = std::make_unique<MainGui::MessageManager>(Shell(), m_statusBar);
}

void MainWindow::ShowAllComponents()
{
    if (m_statusBar)
        m_statusBar->show();
    if (m_mainTabPage)
        m_mainTabPage->ShowAllComponents();
    // UpdateTipsVisible returns early unless the tool bar is visible, so pending events are
    // handled first.
    QCoreApplication::processEvents();
    UpdateTipsVisible(true);
}

void MainWindow::UpdateTipsVisible(bool allShown)
{
    ShellContext* module = Shell();
    // This early return leaves m_showHints as it was, so a change of the setting is still noticed
    // by the first update that gets past it.
    if (!module || module->GetActiveAccountName().isEmpty() || !AllComponentsIsVisible())
        return;
    const std::shared_ptr<Msg::TipsWindowClient> client = module->GetTipsWndClient().lock();
    if (TipsSetting() && !module->IsGameMode()) {
        const QString level = QString::number(CurrentLevel());
        // Opened once and kept until logout, so later level changes of the same account use the
        // same record.
        if (!m_shownHints) {
            m_shownHints = std::make_unique<Common::CSettingsIO>(
                Common::CSettings::ReturnDummy, QStringLiteral("File"));
            // An account name that names no folder opens nothing: the tips then come every time.
            const QString folder = module->AccountFolder(module->GetActiveAccountName());
            if (!folder.isEmpty())
                m_shownHints->Open(folder + QStringLiteral("/shownHints.xml"), Common::CSettings::UseDefault);
        }
        Common::CSettings hints
            = m_shownHints->GetChildByAttribute(QStringLiteral("showHints"), QStringLiteral("level"), level,
                Common::Private::CSettingsRecursiveFlag(false), Common::CSettings::UseDefault);
        // A level without a record shows its tips, and so does one marked "1". A level marked "0"
        // is skipped after a level change (allShown false). At the end of a login (allShown true)
        // it is skipped only if the setting was already on at the last update: with m_showHints
        // false the setting has been turned on since, and the tips come again.
        const bool skip = hints && (!allShown || m_showHints)
            && hints.GetAttribute(QStringLiteral("show")) != QLatin1String("1");
        if (!skip) {
            if (client)
                client->ShowWindowsEvent();
            // The record is written as "0" at the first showing, so the next update for this level
            // finds it and skips. An existing record is left unchanged.
            if (!hints) {
                Common::CSettings added = m_shownHints->AddChild(QStringLiteral("showHints"));
                added.SetAttribute(QStringLiteral("level"), level);
                added.SetAttribute(QStringLiteral("show"), QStringLiteral("0"));
                m_shownHints->Save();
            }
        }
    } else if (client) {
        client->HideWindowsEvent();
    }
    // Stored only after the decision above, which needs the previous value to notice that the
    // setting went from off to on.
    m_showHints = TipsSetting();
    const auto manager = module->GetTipsManager().lock();
    if (m_statusBar)
        m_statusBar->SetHintStatus(
            manager && manager->GetOpenTipsCount() > 0 ? QmlStatusBar::Hide : QmlStatusBar::Show);
}

MainGui::MainToolBar* MainWindow::GetToolBar() const
{
    return m_mainTabPage ? m_mainTabPage->GetMainToolBar() : nullptr;
}

bool MainWindow::AllComponentsIsVisible() const
{
    MainGui::MainToolBar* bar = GetToolBar();
    // isVisible is false as long as a parent is hidden, so this also fails while the window itself
    // is not shown.
    return bar && bar->isVisible();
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

// Takes the saved place if there is one, else a default one, then fits it to the screens present
// now. The saved values are not relied on: the screens may have changed since they were written.
void MainWindow::LoadDesktopData()
{
    int x = 0, y = 0, width = 0, height = 0;
    // A first start (no saved document) opens maximized, as a saved position without a state.
    int state = Qt::WindowMaximized;
    serialize_user_data::Serialize document;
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
    // Without a saved size the normal geometry is most of the primary screen, centred.
    QScreen* primary = QGuiApplication::primaryScreen();
    // With 1920 x 1040 available at 0, 0 the size is 1536 x 832, and the place is 959 - 768 = 191
    // across and 519 - 416 = 103 down. On a screen smaller than the minimum size the difference
    // can fall outside, and max keeps the top left corner on the screen.
    if ((width <= 0 || height <= 0) && primary) {
        const QRect room = primary->availableGeometry();
        const QSize size = (room.size() * 4 / 5).expandedTo(minimumSize());
        width = size.width();
        height = size.height();
        x = std::max(room.left(), room.center().x() - width / 2);
        y = std::max(room.top(), room.center().y() - height / 2);
    }
    // A window is never restored minimized, nor where no screen shows it.
    if (state & Qt::WindowMinimized)
        state = (state & ~Qt::WindowMinimized) | Qt::WindowMaximized;
    // The top left corner alone decides the screen. If it lies on none, the window moves to the
    // corner of the primary screen's available area, even if another part of it would have been
    // visible.
    QScreen* screen = QGuiApplication::screenAt(QPoint(x, y));
    if (!screen && primary) {
        screen = primary;
        x = primary->availableGeometry().left();
        y = primary->availableGeometry().top();
    }
    // The window fits the screen it opens on: a size the screen cannot hold opens maximized, any
    // other lies wholly on it.
    const QSize size = QSize(width, height).expandedTo(minimumSize());
    if (screen) {
        const QRect room = screen->availableGeometry();
        if (size.width() > room.width() || size.height() > room.height()) {
            state |= Qt::WindowMaximized;
        } else {
            // QRect::right is left + width - 1, hence the 1. A window 1536 wide on a screen of
            // 1920 from 0 may start between 0 and 384. The size test above keeps the upper bound
            // from falling below the lower one, which std::clamp requires.
            x = std::clamp(x, room.left(), room.right() + 1 - size.width());
            y = std::clamp(y, room.top(), room.bottom() + 1 - size.height());
        }
    }
    // The normal geometry is set before the state, so a window that opens maximized has a place to
    // return to.
    move(x, y);
    resize(width, height);
    // Only the maximized and full-screen bits are taken over; others, such as the active one, are
    // dropped.
    setWindowState(Qt::WindowStates(state & (Qt::WindowMaximized | Qt::WindowFullScreen)));
}

void MainWindow::SaveDesktopData()
{
    // A fresh user folder has no temporary folder yet, and the window's place would be lost.
    const QString folder = LocalTempFolder();
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return;
    serialize_user_data::Serialize document;
    if (document.OpenMainDesktop(folder) && document.getRoot()) {
        CXMLWorkData* root = document.getRoot();
        // Emptied first, so that a single Position node remains, however often the place is saved.
        root->clearNode();
        std::unique_ptr<CXMLWorkData> position(root->createNode("Position", 0));
        if (position) {
            position->writeInteger("ScreenCount", int(QGuiApplication::screens().size()));
            // pos() includes the window frame and geometry() does not. LoadDesktopData gives them
            // back through move and resize, which make the same distinction, so the window does
            // not creep by the width of its frame.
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
    ShellContext* module = Shell();
    return module && module->GetAccounts().IsDealingLoggined() && module->GetAccounts().IsTemporaryAccount();
}

// Returns only when the form has ended. Events are still handled meanwhile, so a caller must not
// assume that members are unchanged afterwards.
bool MainWindow::RunDialog(BaseQmlForm* form)
{
    return DialogPresenter::ExecOwned(new QmlFormDialog(this, form)) == QDialog::Accepted;
}

bool MainWindow::ShowExitRequestRegistration()
{
    return RunDialog(new ExitRequestRegistration());
}

// The modules are asked first, so the user sees no question when one of them refuses. Then comes
// one form: the registration offer for a logged-in temporary account, the exit question for
// everyone else.
bool MainWindow::CheckCloseProgram()
{
    // Starts as allowed, so a module that does not answer agrees; one that objects writes 0
    // through the pointer.
    int allowed = 1;
    coreBroadcastMessage ask { this, CORE_CAN_CLOSE_PROGRAM, 0, reinterpret_cast<ZQ_LPARAM>(&allowed) };
    Send(CORE_BROADCAST_TO_INTERFACES, reinterpret_cast<ZQ_WPARAM>(&ask));
    if (allowed == 0)
        return false;
    if (NeedShowExitRequestRegistration())
        return ShowExitRequestRegistration();
    ShellContext* module = Shell();
    QString description, supplement;
    // The two extra texts are given only for a logged-in session outside game mode; otherwise the
    // form gets empty strings and just the question.
    if (module && !module->IsGameMode() && module->GetAccounts().IsDealingLoggined()) {
        description = Tr("ma0132");
        supplement = Tr("ma0135");
    }
    const QString question = Tr("ma0136").arg(QStringLiteral("Solvane"));
    // Accepted means exit, although the form's slot that emits Accept is called ContinueWork.
    if (!RunDialog(new FormConfirmExit(description, supplement, question)))
        return false;
    // Saved after the user agreed and before FinishClosing tells the modules that the window is
    // closing.
    if (module)
        module->SaveAccountDesktops();
    return true;
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    ShellContext* module = Shell();
    // Between the login and the end of its authorization the window refuses to close, even for a
    // language restart, and explains why.
    if (module && module->GetAccounts().IsDealingLoggined()
        && !module->GetAccounts().IsAuthorizationCompleted()) {
        event->ignore();
        RunDialog(new FormMessage(
            QStringLiteral("The login is not complete yet. Close the program once it has completed."),
            Tr("ma0131")));
        return;
    }
    // ChangeLanguage has already run the same check before it sets the flag and calls close, so
    // the user is not asked twice.
    if (!m_languageRestart && !CheckCloseProgram()) {
        event->ignore();
        return;
    }
    // Runs before the window is hidden, so its place and state are stored as the user last saw
    // them.
    FinishClosing();
    setVisible(false);
    event->accept();
}

// Once the status is Closing, ApplicationQuits does nothing; once it is Closed, a logout no longer
// makes SetWindowComponents build a new status bar.
void MainWindow::FinishClosing()
{
    m_status = Closing;
    SaveDesktopData();
    Send(CORE_MAIN_WINDOW_IS_CLOSING, 0);
    m_status = Closed;
}

void MainWindow::ApplicationQuits()
{
    if (m_status != Open)
        return;
    // An ordinary close saves these in CheckCloseProgram, which does not run on this path.
    if (ShellContext* module = Shell())
        module->SaveAccountDesktops();
    FinishClosing();
}

bool MainWindow::SetActiveGraphPage(const QString& name)
{
    m_requestedPage = name;
    return m_mainTabPage && m_mainTabPage->SetActiveGraphPage(name);
}

void MainWindow::AppendInstrument(int index, const Common::CommonInstrument* instrument)
{
    if (m_mainTabPage)
        m_mainTabPage->AppendInstrument(index, instrument);
}

void MainWindow::RemoveInstrument(const Common::CommonInstrument* instrument)
{
    if (m_mainTabPage)
        m_mainTabPage->RemoveInstrument(instrument);
}

bool MainWindow::IsWizardDeal() const
{
    MainGui::MainToolBar* bar = GetToolBar();
    const auto handler = bar ? bar->GetActionHandler() : nullptr;
    // Without a tool bar or handler the answer is yes, as if the first item were selected.
    return !handler || handler->GetDealSelectedItem() == 0;
}

int MainWindow::CreateModuleArea(mwiMainWindowToolbar* record)
{
    return m_mainTabPage ? m_mainTabPage->CreateModuleArea(record) : 1;
}

void MainWindow::LevelChanged(int level, bool force)
{
    ShellContext* module = Shell();
    // The dealing module offers a temporary account its registration and asks again later.
    if (module && module->GetAccounts().IsTemporaryAccount()
        && !module->GetAccounts().NeedInLoginRegistration(level))
        return;
    const int current = CurrentLevel();
    const int result = CheckCriticalLevel(current, level);
    // CheckCriticalLevel has shown its error form already if there was one, so the request ends
    // here without a word.
    if (result == 1)
        return;
    if (result == 0) {
        FinalChangeLevel(level);
        return;
    }
    // A forced switch skips the waiting, not the check.
    if (force) {
        FinalChangeLevel(level);
        return;
    }
    // Only 2 and 3 get this far: 2 asks the user before waiting, 3 waits without asking.
    StartChangeLevelForWaiting(current, level, result == 2);
}

int MainWindow::CheckCriticalLevel(int currentLevel, int newLevel)
{
    const auto checker = std::make_shared<Levels::Checker>();
    checker->Run(currentLevel, newLevel);
    // Errors come before everything else and end the request, whatever the waiters say. The form
    // shares the checker, so the checker lives at least as long as the form needs it.
    if (checker->HaveErrors()) {
        auto* form = new FormLevelErrorDialog(checker);
        RunDialog(form);
        return 1;
    }
    ShellContext* module = Shell();
    if (module && module->GetAccounts().IsTemporaryAccount() && checker->IsRegistrationNeed())
        return 1;
    // Tested before HaveWaiters, so this case gives 3 and never leads to the user's consent form.
    if (checker->OnlySilentWaiters())
        return 3;
    return checker->HaveWaiters() ? 2 : 0;
}

void MainWindow::StartChangeLevelForWaiting(int currentLevel, int newLevel, bool askUser)
{
    if (askUser && !RunDialog(new FormConfirmToLevelDown(newLevel)))
        return;
    // An earlier check that is still waiting is dropped only now; if the user refused above, it
    // goes on.
    DestroyLevelChecker();
    // Released by deleteLater: the last reference may go while the checker signals.
    m_levelChecker
        = std::shared_ptr<Levels::ProcessChecker>(new Levels::ProcessChecker(currentLevel, newLevel),
            [](Levels::ProcessChecker* checker) { checker->deleteLater(); });
    // As a child the checker is also deleted with the window, should the deferred deletion not
    // have run by then.
    m_levelChecker->setParent(this);
    connect(m_levelChecker.get(), &Levels::ProcessChecker::StartChangeLevel, this,
        &MainWindow::ChangeLevelCheckEventFinished);
    // Started after the connection is made, so a signal sent from within Run is not lost.
    m_levelChecker->Run();
}

void MainWindow::ChangeLevelCheckEventFinished()
{
    // The local copy keeps the checker alive to the end of this method: during the dialog or the
    // level change, DestroyLevelChecker may release the member.
    const std::shared_ptr<Levels::ProcessChecker> checker = m_levelChecker;
    if (!checker)
        return;
    if (checker->IsNeedRegistration()) {
        DestroyLevelChecker();
        return;
    }
    if (checker->HaveErrors()) {
        auto* form = new FormLevelLazyErrorDialog(checker);
        RunDialog(form);
        return;
    }
    FinalChangeLevel(checker->NewLevel());
}

void MainWindow::FinalChangeLevel(int level)
{
    HideTipWindows();
    // Draws the window at once instead of waiting for the event loop, which does not run again
    // until the broadcast is done.
    repaint();
    LevelChangedCommand(level);
    // Must follow the broadcast, because the tips are chosen by the current level. False means
    // that a level already recorded as "0" stays without its tips.
    UpdateTipsVisible(false);
}

void MainWindow::LevelChangedCommand(int level)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The current level is read before the broadcast, so the receivers get both the new level and
    // the one being left.
    mwiLevelChanged change { int32_t(level), int32_t(CurrentLevel()) };
    CModule* module = GetModule();
    if (module && module->GetSendFunction()) {
        coreBroadcastMessage broadcast { module->GetEventInterface(), MWI_LEVEL_CHANGED,
            reinterpret_cast<ZQ_WPARAM>(&change), 0 };
        Send(CORE_BROADCAST_MESSAGE, reinterpret_cast<ZQ_WPARAM>(&broadcast));
    }
    // Override cursors are stacked, so the one set above needs exactly this one restore.
    QApplication::restoreOverrideCursor();
}

void MainWindow::DestroyLevelChecker()
{
    if (!m_levelChecker)
        return;
    // Deletion is deferred, so the checker can outlive the reset for a while; without the
    // disconnect its late signal would still reach this window.
    disconnect(m_levelChecker.get(), &Levels::ProcessChecker::StartChangeLevel, this,
        &MainWindow::ChangeLevelCheckEventFinished);
    m_levelChecker.reset();
}

// The arguments are not needed: the right to the analytics page is read again from the properties.
// A check still waiting was made for a level that is no longer the current one, so it is dropped.
void MainWindow::GlobalLevelChanged(int, int)
{
    ChangeExistOfAnalyticsPage();
    DestroyLevelChecker();
}

int MainWindow::AnalyticsTabIndex() const
{
    return m_tabWidget && m_analyticsPage ? m_tabWidget->indexOf(m_analyticsPage) : -1;
}

QObject* MainWindow::GetToolBarElement(ToolBarElementType type, QRect* rect) const
{
    if (type == 11) {
        // The analytics tab; without the page the rectangle is empty.
        const int index = AnalyticsTabIndex();
        // The index is also -1 without a tab widget, so the pointer is not followed in that case.
        if (rect)
            *rect = index >= 0 ? m_tabWidget->GetTabBar()->tabRect(index) : QRect();
        // The tab bar is returned even without an analytics tab; a caller recognizes the missing
        // tab by the empty rectangle.
        return m_tabWidget ? m_tabWidget->GetTabBar() : nullptr;
    }
    return m_mainTabPage ? m_mainTabPage->GetToolBarElement(MainTabPage::GetToolBarElementName(type), rect)
                         : nullptr;
}

bool MainWindow::ShowNewsOnChart(bool show)
{
    return m_mainTabPage && m_mainTabPage->ShowNewsOnChart(show);
}

bool MainWindow::SetConnectionStatus(const mwiConnectionStatus* status)
{
    // Stored even if there is no bar to show it. Each component keeps only its last record, which
    // SetWindowComponents hands to the next status bar.
    if (status)
        m_links[status->component] = *status;
    return status && m_statusBar && m_statusBar->SetConnectionStatus(*status);
}

void MainWindow::UpdateStatusBar(const mwiUpdateStatusBar& update)
{
    if (m_statusBar)
        m_statusBar->UpdateStatusBar(update);
}

void MainWindow::SetIsDealingBusy(bool busy)
{
    m_dealingBusy = busy;
    if (m_analyticsPage)
        m_analyticsPage->SetIsDealingBusy(busy);
}

void MainWindow::EnableSomeToolBarButtons(bool enable)
{
    if (MainGui::MainToolBar* bar = GetToolBar())
        bar->EnableSomeToolBarButtons(enable);
}

void MainWindow::SetIsAuthorizationInProcess(bool inProcess)
{
    m_authorizationInProcess = inProcess;
    if (m_menuBar)
        m_menuBar->SetIsAuthorizationInProcess(inProcess);
}

bool MainWindow::ChangeLanguage(const coreLanguageItem& item)
{
    if (!CheckCloseProgram())
        return false;
    // The core gets the language before the new copy starts, and the copy is started before this
    // window closes.
    Send(CORE_CHANGE_LANG, reinterpret_cast<ZQ_WPARAM>(&item));
    StartCopyProgram();
    m_languageRestart = true;
    close();
    return true;
}

bool MainWindow::StartCopyProgram()
{
    const QString program = QCoreApplication::applicationFilePath();
    // The first argument is the program itself, which is passed separately.
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    bool had = false;
    const QByteArray zone = StartTimeZone(&had);
    // The current environment carries the time zone set by the framework. The copy gets the
    // starting value back, or no TZ at all if there was none, so that it finds the user's own zone
    // as this process did.
    if (had)
        environment.insert(QStringLiteral("TZ"), QString::fromLocal8Bit(zone));
    else
        environment.remove(QStringLiteral("TZ"));
    if (const Launcher& launcher = CurrentLauncher())
        return launcher(program, arguments, environment);
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setProcessEnvironment(environment);
    // A detached process goes on running after this one has ended.
    return process.startDetached();
}

void MainWindow::RunAddingComponentMode(void* handle)
{
    // Stored before the tool bar and the signal, so a listener that asks for the interface already
    // gets the new one. A null handle ends the mode.
    m_addingInterface = handle;
    SetAddingComponentMode(handle != nullptr);
    emit AddingComponentMode(m_addingComponent);
}

// Changes just the flag and the tool bar. IsAddingComponentMode goes by the stored interface, so a
// switch of the mode has to come through RunAddingComponentMode to keep the two in step.
void MainWindow::SetAddingComponentMode(bool adding)
{
    m_addingComponent = adding;
    if (MainGui::MainToolBar* bar = GetToolBar())
        bar->SetAddingComponentMode(adding);
}

} // namespace Gui
