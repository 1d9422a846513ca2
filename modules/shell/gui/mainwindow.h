#pragma once

#include "modules/shell/desks/iaddingcomponenthost.h"

#include <QMainWindow>

class CXMLWorkData;
class QStatusBar;
struct mwiConnectionStatus;
struct mwiMainWindowToolbar;
struct mwiUpdateStatusBar;

namespace Gui {

class BaseQmlForm;
class MainTabPage;
class TabWidget;

// The terminal's main window: a tab widget whose first page is the main tab page (the login
// form, then the desk). Its menu bar, main tool bar and status bar come later: the status bar is a
// hidden plain one and the chart and tool bar operations apply nothing.
class MainWindow : public QMainWindow, public Marigane::IAddingComponentHost
{
    Q_OBJECT
    Q_PROPERTY(bool dealingBusy READ IsDealingBusy)
    Q_PROPERTY(QString requestedPage READ RequestedPage)
public:
    enum Status { Open = 1, Closing = 2, Closed = 3 };

    explicit MainWindow(QWidget* parent = nullptr);

    void InitStartPage();
    void CreateWindowComponents(bool force, int level);
    void SetWindowComponents(bool wasLoggedIn, bool isLoggedIn, bool, int);
    void SetStatusBar();
    void LoadDesktopData();
    void SaveDesktopData();
    void Load(CXMLWorkData& root);
    void Save(CXMLWorkData& root);
    void UpdateWindowTitle();
    void Update() { }

    int GetStatus() const { return m_status; }
    TabWidget* GetTabWidget() const { return m_tabWidget; }
    MainTabPage* GetMainTabPage() const { return m_mainTabPage; }
    QStatusBar* StatusBar() const { return m_statusBar; }
    bool NeedShowExitRequestRegistration() const;
    bool ShowExitRequestRegistration();
    bool CheckCloseProgram();

    // Each answers whether it applied; the empty window applies none.
    bool SetActiveGraphPage(const QString& name);
    bool IsWizardDeal() const;
    int CreateModuleArea(mwiMainWindowToolbar* record);
    void LevelChanged(int level, bool byUser);
    bool ShowNewsOnChart(bool show);
    bool SetConnectionStatus(const mwiConnectionStatus* status);
    void UpdateStatusBar(const mwiUpdateStatusBar& update);
    void SetIsDealingBusy(bool busy);
    void EnableSomeToolBarButtons(bool enable);
    void SetIsAuthorizationInProcess(bool inProcess);
    void ShowAllComponents();

    // The add-component mode: while a component's interface is set, the next desk cell the
    // user picks receives that component.
    void RunAddingComponentMode(void* handle);
    void SwitchAddingComponentMode(void* handle) { RunAddingComponentMode(handle); }
    void ResetAddingComponentMode() override { RunAddingComponentMode(nullptr); }
    void SetAddingComponentMode(bool adding) { m_addingComponent = adding; }
    bool IsAddingComponentMode() const { return m_addingInterface != nullptr; }
    void* GetInterfaceAddingComponent() const override { return m_addingInterface; }

signals:
    void AddingComponentMode(bool isAddingComponent);

protected:
    void closeEvent(QCloseEvent* event) override;

public:
    bool IsDealingBusy() const { return m_dealingBusy; }
    bool IsAuthorizationInProcess() const { return m_authorizationInProcess; }
    // The chart page last asked for; the empty window has no page to show it on.
    QString RequestedPage() const { return m_requestedPage; }

private:
    // Runs a form in a modal dialog over the window; true when it ended accepted.
    bool RunDialog(BaseQmlForm* form);

    TabWidget* m_tabWidget = nullptr;
    MainTabPage* m_mainTabPage = nullptr;
    QStatusBar* m_statusBar = nullptr;
    int m_status = Open;
    bool m_dealingBusy = false;
    bool m_authorizationInProcess = false;
    bool m_addingComponent = false;
    void* m_addingInterface = nullptr;
    QString m_requestedPage;
};

} // namespace Gui
