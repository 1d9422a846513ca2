#pragma once

#include "modules/shell/desks/iaddingcomponenthost.h"

#include <QMainWindow>

struct mwiConnectionStatus;
struct mwiMainWindowToolbar;
struct mwiUpdateStatusBar;

namespace Gui {

// The terminal's main window. Its pages, tool bars and status bar come with the main window
// issue; until then it is an empty window whose operations apply nothing.
class MainWindow : public QMainWindow, public Marigane::IAddingComponentHost
{
    Q_OBJECT
    Q_PROPERTY(bool dealingBusy READ IsDealingBusy)
    Q_PROPERTY(QString requestedPage READ RequestedPage)
public:
    explicit MainWindow(QWidget* parent = nullptr);

    void InitStartPage();
    void LoadDesktopData();
    void UpdateWindowTitle();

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

public:
    bool IsDealingBusy() const { return m_dealingBusy; }
    // The chart page last asked for; the empty window has no page to show it on.
    QString RequestedPage() const { return m_requestedPage; }

private:
    bool m_dealingBusy = false;
    bool m_addingComponent = false;
    void* m_addingInterface = nullptr;
    QString m_requestedPage;
};

} // namespace Gui
