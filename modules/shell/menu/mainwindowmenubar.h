#pragma once

#include <QMenuBar>

class QAction;
class QMenu;

namespace Gui {
class MainWindow;
}

namespace MainGui {

// The main window's menu bar: one "File" menu with the account, deposit, settings, information,
// session and exit entries, and the client-support button in the tab widget's top-right corner.
// Most entries ask another part to act: a dealing desk form, a link in the system browser, a
// window of the shell.
class MainWindowMenuBar : public QMenuBar
{
    Q_OBJECT
public:
    explicit MainWindowMenuBar(Gui::MainWindow* window);

    void SetIsAuthorizationInProcess(bool inProcess);
    void UpdateActionsState();

    QMenu* FileMenu() const { return m_fileMenu; }
    QMenu* InformationMenu() const { return m_informationMenu; }

public slots:
    void OnAboutToShowMenu();
    void OnManageAccount();
    void OnChangeDepo();
    void OnChangeDepoSettings();
    void OnShowChangeQuoteMode();
    void OnShowChangeIsStudyMode();
    void OnChangePassword();
    void OnAccountInfo();
    void OnShowRules();
    void OnVisitSite();
    void OnDealingVersion();
    void OnShowHelp();
    void OnAboutPlatform();
    void OnContactMailSupport();
    void OnShowProperties();
    void OnCloseSession();
    void OnExit();
    void OnSupportButtonClicked(bool checked = false);

private:
    void CreateSupportButton();
    void FillFileMenu();
    QAction* AddEntry(QMenu* menu, const QString& text, void (MainWindowMenuBar::*slot)());

    Gui::MainWindow* m_window;
    QMenu* m_fileMenu = nullptr;
    QMenu* m_informationMenu = nullptr;
    QAction* m_manageAccount = nullptr;
    QAction* m_depositFunds = nullptr;
    QAction* m_changeDeposit = nullptr;
    QAction* m_quotationMode = nullptr;
    QAction* m_supportByLevels = nullptr;
    QAction* m_changePassword = nullptr;
    QAction* m_accountInfo = nullptr;
    QAction* m_tradingRules = nullptr;
    QAction* m_visitSite = nullptr;
    QAction* m_dealingVersion = nullptr;
    QAction* m_aboutHelp = nullptr;
    QAction* m_aboutPlatform = nullptr;
    QAction* m_information = nullptr;
    QAction* m_feedback = nullptr;
    QAction* m_settings = nullptr;
    QAction* m_closeSession = nullptr;
    QAction* m_exit = nullptr;
    bool m_notAuthorizing = true;
};

} // namespace MainGui
