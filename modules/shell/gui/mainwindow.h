#pragma once

#include "api/mainwindowrecords.h"
#include "modules/shell/desks/iaddingcomponenthost.h"

#include <QMainWindow>
#include <QProcessEnvironment>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>

class CXMLWorkData;
struct coreLanguageItem;
struct mwiConnectionStatus;
struct mwiMainWindowToolbar;
struct mwiUpdateStatusBar;

namespace Common {
class CommonInstrument;
class CSettingsIO;
} // namespace Common

namespace Levels {
class ProcessChecker;
}

namespace MainGui {
class MainToolBar;
class MainWindowMenuBar;
class MessageManager;
} // namespace MainGui

namespace Gui {

class AcademyTabPage;
class AnalyticsTabPage;
class BaseQmlForm;
class MainTabPage;
class TerminalsTabPage;
class MainWindowStatusBar;
class TabWidget;

// The terminal's main window: the menu bar, a tab widget whose first page is the main tab page
// (the login form, then the tool bar over the desk), and the status bar. It runs the level
// negotiation and restarts the program in another interface language.
class MainWindow : public QMainWindow, public Marigane::IAddingComponentHost
{
    Q_OBJECT
    Q_PROPERTY(bool dealingBusy READ IsDealingBusy)
    Q_PROPERTY(QString requestedPage READ RequestedPage)
public:
    enum Status { Open = 1, Closing = 2, Closed = 3 };

    // Starts a detached program with its arguments and environment; true when it started.
    using Launcher = std::function<bool(
        const QString& program, const QStringList& arguments, const QProcessEnvironment&)>;

    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // What starts the program's new copy after a language change; QProcess unless a test sets one.
    static void SetLauncher(Launcher launcher);

    void InitStartPage();
    void CreateWindowComponents(bool force, int level);
    void SetWindowComponents(bool wasLoggedIn, bool isLoggedIn, bool, int);
    void SetStatusBar();
    void LoadDesktopData();
    void SaveDesktopData();
    void Load(CXMLWorkData& root);
    void Save(CXMLWorkData& root);
    void UpdateWindowTitle();
    // The academy page shows the active account's tariffs again.
    void Update();

    // The information pages beside the main tab page.
    void AppendAcademyPage();
    void RemoveAcademyPage();
    void AppendAnalyticsPage();
    void RemoveAnalyticsPage();
    void AppendTerminalsTabPage();
    void RemoveTerminalsTabPage();
    void ChangeExistOfAnalyticsPage();
    void RemoveExtraTabPages();
    AcademyTabPage* GetAcademyPage() const { return m_academyPage; }
    AnalyticsTabPage* GetAnalyticsPage() const { return m_analyticsPage; }
    TerminalsTabPage* GetTerminalsPage() const { return m_terminalsPage; }

    int GetStatus() const { return m_status; }
    TabWidget* GetTabWidget() const { return m_tabWidget; }
    MainTabPage* GetMainTabPage() const { return m_mainTabPage; }
    MainWindowStatusBar* StatusBar() const { return m_statusBar; }
    MainGui::MessageManager* GetMessageManager() const { return m_messageManager.get(); }
    MainGui::MainToolBar* GetToolBar() const;
    bool AllComponentsIsVisible() const;
    bool NeedShowExitRequestRegistration() const;
    bool ShowExitRequestRegistration();
    bool CheckCloseProgram();
    // Asks the modules and the user, then hands the language to the core, starts a new copy of
    // the program and closes this one; false when the close was refused.
    bool ChangeLanguage(const coreLanguageItem& item);
    bool StartCopyProgram();
    MainGui::MainWindowMenuBar* GetMenuBar() const { return m_menuBar; }

    // Each answers whether it applied; without a chart page none applies.
    bool SetActiveGraphPage(const QString& name);
    void AppendInstrument(int index, const Common::CommonInstrument* instrument);
    void RemoveInstrument(const Common::CommonInstrument* instrument);
    bool IsWizardDeal() const;
    int CreateModuleArea(mwiMainWindowToolbar* record);
    bool ShowNewsOnChart(bool show);
    // A chart tool bar element or tab by its number; type 11 is the analytics tab.
    QObject* GetToolBarElement(ToolBarElementType type, QRect* rect = nullptr) const;
    // The analytics page's tab, or -1 without the page.
    int AnalyticsTabIndex() const;
    bool SetConnectionStatus(const mwiConnectionStatus* status);
    void UpdateStatusBar(const mwiUpdateStatusBar& update);
    void SetIsDealingBusy(bool busy);
    void EnableSomeToolBarButtons(bool enable);
    void SetIsAuthorizationInProcess(bool inProcess);
    void ShowAllComponents();
    // Shows the tips of the level by themselves once per account and level (remembered in the
    // account's "shownHints.xml"), again when a login completes after the tips setting was
    // turned on; hides them while the setting is off or in game mode.
    void UpdateTipsVisible(bool allShown);

    // The level negotiation: the immediate check, the optional delayed one, then the announcement.
    Q_INVOKABLE void LevelChanged(int level, bool force);
    // 0 go on, 1 stop, 2 delayed check with the user's consent, 3 delayed check without asking.
    int CheckCriticalLevel(int currentLevel, int newLevel);
    void StartChangeLevelForWaiting(int currentLevel, int newLevel, bool askUser);
    void FinalChangeLevel(int level);
    void LevelChangedCommand(int level);
    void DestroyLevelChecker();
    const std::shared_ptr<Levels::ProcessChecker>& GetLevelChecker() const { return m_levelChecker; }

    // The add-component mode: while a component's interface is set, the next desk cell the
    // user picks receives that component.
    void RunAddingComponentMode(void* handle);
    void SwitchAddingComponentMode(void* handle) { RunAddingComponentMode(handle); }
    void ResetAddingComponentMode() override { RunAddingComponentMode(nullptr); }
    void SetAddingComponentMode(bool adding);
    bool IsAddingComponentMode() const { return m_addingInterface != nullptr; }
    void* GetInterfaceAddingComponent() const override { return m_addingInterface; }

signals:
    void AddingComponentMode(bool isAddingComponent);

public slots:
    void GlobalLevelChanged(int, int);
    void OnLanguageChanged();
    void ChangeLevelCheckEventFinished();

protected:
    void closeEvent(QCloseEvent* event) override;

public:
    bool IsDealingBusy() const { return m_dealingBusy; }
    bool IsAuthorizationInProcess() const { return m_authorizationInProcess; }
    // The chart page last asked for, whether or not a chart page showed it.
    QString RequestedPage() const { return m_requestedPage; }

private:
    // Runs a form in a modal dialog over the window; true when it ended accepted.
    bool RunDialog(BaseQmlForm* form);
    void PrepareTabPages();
    void RemovePage(QWidget* page);
    // The steps of a close once the user agreed: the window's desk, then every module is told.
    void FinishClosing();
    // The event loop ended without the window closing (a termination signal): what a close keeps
    // is written all the same, without asking.
    void ApplicationQuits();
    TabWidget* m_tabWidget = nullptr;
    MainGui::MainWindowMenuBar* m_menuBar = nullptr;
    bool m_languageRestart = false;
    MainTabPage* m_mainTabPage = nullptr;
    AnalyticsTabPage* m_analyticsPage = nullptr;
    AcademyTabPage* m_academyPage = nullptr;
    TerminalsTabPage* m_terminalsPage = nullptr;
    MainWindowStatusBar* m_statusBar = nullptr;
    // The last record of each server link: a status bar made anew shows the links as they are.
    std::map<int32_t, mwiConnectionStatus> m_links;
    // Only while logged in.
    std::unique_ptr<MainGui::MessageManager> m_messageManager;
    std::shared_ptr<Levels::ProcessChecker> m_levelChecker;
    int m_status = Open;
    bool m_dealingBusy = false;
    bool m_authorizationInProcess = false;
    bool m_addingComponent = false;
    void* m_addingInterface = nullptr;
    QString m_requestedPage;
    // The active account's record of the tips shown by themselves; dropped at logout.
    std::unique_ptr<Common::CSettingsIO> m_shownHints;
    // The tips setting as the last tips update read it.
    bool m_showHints = true;
};

} // namespace Gui
