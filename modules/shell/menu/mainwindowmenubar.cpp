/*
 * Builds the main window's menu bar, its File menu with an information submenu, and the support
 * button in the tab corner. Entries are created once and kept as members; UpdateActionsState then
 * derives their enabled and visible states from the shell, the window and the login flag, each
 * time the menu is about to open and whenever that flag is set. Most handlers are thin: they open
 * a link or show a form through the helpers below. Closing the session and exiting are the ones
 * that can be refused on the way.
 */
#include "modules/shell/menu/mainwindowmenubar.h"

#include "gui/dialogs/dialogpresenter.h"
#include "gui/factories/stylesfactory.h"
#include "gui/qml/resizableqmlformdialog.h"
#include "gui/widgets/menumnemonics.h"
#include "gui/widgets/styledwidget.h"
#include "modules/shell/about/formaboutplatform.h"
#include "modules/shell/context/shellcontext.h"
#include "modules/shell/gui/cornerwidget.h"
#include "modules/shell/gui/mainwindow.h"
#include "modules/shell/mainwindow/widgets/tabwidget.h"
#include "modules/shell/tips/ctipsmanager.h"
#include "services/files/desktop.h"
#include "services/files/linkopener.h"

#include <QMenu>
#include <QProxyStyle>
#include <QPushButton>
#include <QShortcut>
#include <QStyleOptionMenuItem>

namespace MainGui {

namespace {

// The instance can be null, so each user of this helper checks it before use.
ShellContext* Shell()
{
    return ShellContext::Instance();
}

QString Tr(const char* key)
{
    ShellContext* shell = Shell();
    // Without a shell the key itself becomes the visible text.
    return shell ? shell->tr(key) : QString::fromLatin1(key);
}

// Takes a member function and not a text, so the link is asked for at the moment of the click.
// Without a shell nothing happens.
void Open(QString (ShellContext::*link)() const)
{
    if (ShellContext* shell = Shell())
        Gui::OpenLinkOrTell((shell->*link)(), shell->GetMainWindow());
}

void ShowForm(FormType form)
{
    if (ShellContext* shell = Shell())
        shell->ShowTerminalWindow(form);
}

// The style draws a bar entry highlighted only while its menu is open; the entry Alt (or the
// pointer) makes current is drawn highlighted as well, so the keyboard's way into the menu shows.
class MenuBarStyle : public QProxyStyle
{
public:
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget) const override
    {
        // An entry already drawn as open needs no change, and a disabled one must not look
        // selectable.
        if (element == CE_MenuBarItem && option && (option->state & State_Selected)
            && (option->state & State_Enabled) && !(option->state & State_Sunken)) {
            if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option)) {
                // The option is const and belongs to the caller, so the extra state goes into a
                // copy. An option of another type falls through to the plain drawing below.
                QStyleOptionMenuItem current(*item);
                current.state |= State_Sunken;
                QProxyStyle::drawControl(element, &current, painter, widget);
                return;
            }
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

} // namespace

MainWindowMenuBar::MainWindowMenuBar(Gui::MainWindow* window)
    : QMenuBar(nullptr)
    , m_window(window)
{
    auto* style = new MenuBarStyle();
    // setStyle leaves ownership with the caller; as a child, the style is deleted with the bar.
    style->setParent(this);
    setStyle(style);
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    // Window context makes the key work wherever the focus is in the window, not just on the bar.
    help->setContext(Qt::WindowShortcut);
    connect(help, &QShortcut::activated, this, &MainWindowMenuBar::OnShowHelp);
    m_fileMenu = new QMenu(Tr("ma0209"), this);
    CreateSupportButton();
    FillFileMenu();
    addMenu(m_fileMenu);
    // Refreshing here lets the menu open with current states though no signal reports each change
    // of the account.
    connect(m_fileMenu, &QMenu::aboutToShow, this, &MainWindowMenuBar::OnAboutToShowMenu);
    // Alt and a letter open a menu and a letter chooses an entry; F10 opens the first menu.
    Gui::GiveMnemonics(this);
    auto* menuKey = new QShortcut(QKeySequence(Qt::Key_F10), this);
    menuKey->setContext(Qt::WindowShortcut);
    connect(menuKey, &QShortcut::activated, this, [this] {
        // setActiveAction opens the menu, so F10 does nothing while the bar or its entry is
        // hidden.
        if (isVisible() && m_fileMenu->menuAction()->isVisible())
            setActiveAction(m_fileMenu->menuAction());
    });
}

// The slot takes no argument; Qt drops the checked flag that triggered carries.
QAction* MainWindowMenuBar::AddEntry(QMenu* menu, const QString& text, void (MainWindowMenuBar::*slot)())
{
    QAction* action = menu->addAction(text);
    connect(action, &QAction::triggered, this, slot);
    return action;
}

// Each action must be created here, since UpdateActionsState uses most of them without a null
// check. This therefore has to run before the first update.
void MainWindowMenuBar::FillFileMenu()
{
    const QString program = QStringLiteral("Solvane");
    m_manageAccount = AddEntry(m_fileMenu, Tr("ma0141"), &MainWindowMenuBar::OnManageAccount);
    m_depositFunds = AddEntry(m_fileMenu, Tr("ma0143"), &MainWindowMenuBar::OnChangeDepo);
    m_changeDeposit = AddEntry(m_fileMenu, Tr("ma0203"), &MainWindowMenuBar::OnChangeDepoSettings);
    m_fileMenu->addSeparator();
    m_quotationMode = AddEntry(m_fileMenu, Tr("ma0207"), &MainWindowMenuBar::OnShowChangeQuoteMode);
    m_supportByLevels = AddEntry(m_fileMenu, Tr("ma0208"), &MainWindowMenuBar::OnShowChangeIsStudyMode);
    m_changePassword = AddEntry(m_fileMenu, Tr("ma0202"), &MainWindowMenuBar::OnChangePassword);
    m_fileMenu->addSeparator();
    m_informationMenu = new QMenu(Tr("ma0887"), m_fileMenu);
    m_accountInfo = AddEntry(m_informationMenu, Tr("ma0147"), &MainWindowMenuBar::OnAccountInfo);
    m_tradingRules = AddEntry(m_informationMenu, Tr("ma0142"), &MainWindowMenuBar::OnShowRules);
    m_visitSite = AddEntry(m_informationMenu, Tr("ma0144"), &MainWindowMenuBar::OnVisitSite);
    m_dealingVersion = AddEntry(m_informationMenu, Tr("ma0146"), &MainWindowMenuBar::OnDealingVersion);
    m_aboutHelp = AddEntry(m_informationMenu, Tr("ma0150").arg(program), &MainWindowMenuBar::OnShowHelp);
    m_aboutPlatform
        = AddEntry(m_informationMenu, Tr("ma0145").arg(program), &MainWindowMenuBar::OnAboutPlatform);
    m_information = m_fileMenu->addMenu(m_informationMenu);
    m_feedback = AddEntry(m_fileMenu, Tr("ma0149"), &MainWindowMenuBar::OnContactMailSupport);
    m_settings = AddEntry(m_fileMenu, Tr("ma0201"), &MainWindowMenuBar::OnShowProperties);
    // On macOS the menu roles move this entry and Exit into the application menu, where Qt::CTRL
    // in a shortcut means the Command key.
    m_settings->setMenuRole(QAction::PreferencesRole);
    m_settings->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Comma));
    m_fileMenu->addSeparator();
    m_closeSession = AddEntry(m_fileMenu, Tr("ma0204"), &MainWindowMenuBar::OnCloseSession);
    m_exit = AddEntry(m_fileMenu, Tr("ma0889"), &MainWindowMenuBar::OnExit);
    m_exit->setMenuRole(QAction::QuitRole);
    m_exit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
}

void MainWindowMenuBar::CreateSupportButton()
{
    // Without a window or its tabs only the button is left out; the menus are still built.
    if (!m_window || !m_window->GetTabWidget())
        return;
    const QPixmap normal(QStringLiteral(":/supportButton.png"));
    const QList<QPixmap> pictures { normal, normal, QPixmap(QStringLiteral(":/supportButtonPressed.png")) };
    std::shared_ptr<GuiStyles::StylesFactory> factory = GuiStyles::StylesFactory::GetInstance();
    QPushButton* button = GuiStyles::CreateStyledWidget<QPushButton>(
        factory ? factory->CreateButtonStyle(pictures) : nullptr);
    button->setObjectName(QStringLiteral("supportButton"));
    button->setFixedSize(normal.size());
    button->setToolTip(Tr("ma0888"));
    connect(button, &QPushButton::clicked, this, &MainWindowMenuBar::OnSupportButtonClicked);
    Gui::TabWidget* tabs = m_window->GetTabWidget();
    // The 6 added to the width equals the right margin: a picture 24 wide gives a corner 30 wide,
    // of which 24 are left for the button.
    auto* corner = new CornerWidget(QSize(normal.width() + 6, 30), button, QMargins(0, 0, 6, 0), tabs);
    // TabWidget::CreateCornerWidget installs into this same corner, and a tab corner holds one
    // widget, so the one set last is shown.
    tabs->setCornerWidget(corner, Qt::TopRightCorner);
}

void MainWindowMenuBar::SetIsAuthorizationInProcess(bool inProcess)
{
    // A login under way holds back what works on the account; the links and Exit stay usable,
    // so that a login that hangs never locks the user in.
    m_notAuthorizing = !inProcess;
    UpdateActionsState();
}

void MainWindowMenuBar::UpdateActionsState()
{
    // Without a shell the flags read from it are all false: entries needing a login are disabled
    // and the two optional ones are hidden, while Settings can stay enabled.
    ShellContext* shell = Shell();
    const bool E = m_notAuthorizing;
    const bool L = shell && shell->GetAccounts().IsDealingLoggined();
    const bool B = shell && shell->GetAccounts().IsDealingBusy();
    const bool G = shell && shell->IsGameMode();
    const bool D = shell && shell->GetAccounts().CanChangeDeposit();
    const bool P = shell && shell->GetAccounts().CanChangePassword();
    const bool A = m_window && m_window->IsAddingComponentMode();
    // The shared condition for entries that change the account: no login under way, dealing logged
    // in and not busy, and no component being added. If dealing is logged in but busy, these turn
    // off together with Settings and closing the session, while account information and dealing
    // version stay usable.
    const bool account = E && L && !B && !A;
    m_depositFunds->setEnabled(account);
    m_changeDeposit->setEnabled(account);
    // Visibility is separate from enabling: an account that cannot change its deposit does not
    // show the entry at all.
    m_changeDeposit->setVisible(D);
    // Game mode blocks this entry and the next two, but not the deposit entries above.
    m_quotationMode->setEnabled(account && !G);
    m_supportByLevels->setEnabled(account && !G);
    m_changePassword->setEnabled(account && !G);
    m_changePassword->setVisible(P);
    m_accountInfo->setEnabled(E && L && !A);
    m_dealingVersion->setEnabled(E && L && !A);
    m_settings->setEnabled(E && !B && !A);
    m_aboutPlatform->setEnabled(!A);
    // Adding a component does not block this one, unlike the other account entries.
    m_closeSession->setEnabled(E && L && !B);
}

void MainWindowMenuBar::OnAboutToShowMenu()
{
    UpdateActionsState();
}

void MainWindowMenuBar::OnManageAccount()
{
    Open(&ShellContext::SiteLomerinLink);
}

void MainWindowMenuBar::OnChangeDepo()
{
    ShowForm(FormDepositFunds);
}

void MainWindowMenuBar::OnChangeDepoSettings()
{
    ShowForm(FormChangeDeposit);
}

void MainWindowMenuBar::OnShowChangeQuoteMode()
{
    ShowForm(FormChangeQuoteMode);
}

void MainWindowMenuBar::OnShowChangeIsStudyMode()
{
    ShowForm(FormChangeStudyMode);
}

void MainWindowMenuBar::OnChangePassword()
{
    ShowForm(FormChangePassword);
}

void MainWindowMenuBar::OnAccountInfo()
{
    ShowForm(FormAccountInformation);
}

void MainWindowMenuBar::OnShowRules()
{
    Open(&ShellContext::SiteTradeRulesLink);
}

void MainWindowMenuBar::OnVisitSite()
{
    Open(&ShellContext::SiteAddressLink);
}

void MainWindowMenuBar::OnDealingVersion()
{
    ShowForm(FormDealingVersion);
}

void MainWindowMenuBar::OnShowHelp()
{
    Open(&ShellContext::GetHelpSiteLink);
}

void MainWindowMenuBar::OnAboutPlatform()
{
    Gui::DialogPresenter::ExecOwned(new Gui::ResizableQmlFormDialog(m_window, new Gui::FormAboutPlatform()));
}

void MainWindowMenuBar::OnContactMailSupport()
{
    Open(&ShellContext::SiteSupportMailLink);
}

void MainWindowMenuBar::OnShowProperties()
{
    if (ShellContext* shell = Shell())
        shell->ShowProperties();
}

void MainWindowMenuBar::OnCloseSession()
{
    // The request is shown only if the window says it is needed, and a false result from it keeps
    // the session open with nothing saved or hidden yet.
    if (m_window && m_window->NeedShowExitRequestRegistration() && !m_window->ShowExitRequestRegistration())
        return;
    ShellContext* shell = Shell();
    if (!shell)
        return;
    // Saved before the logout dialog appears, so the desktops are stored whatever the user answers
    // there.
    shell->SaveAccountDesktops();
    // The shell gives a weak pointer; if the manager is already gone, there are no tips to hide.
    if (const auto tips = shell->GetTipsManager().lock())
        tips->HideTips();
    shell->GetAccounts().ShowDealingLogoutDialog();
}

void MainWindowMenuBar::OnExit()
{
    // close() sends the window a close event, which it may refuse, so this is a request and not a
    // forced end.
    if (m_window)
        m_window->close();
}

// The argument is the button's checked state, which has no meaning here.
void MainWindowMenuBar::OnSupportButtonClicked(bool)
{
    Open(&ShellContext::ChatSupportLink);
}

} // namespace MainGui
