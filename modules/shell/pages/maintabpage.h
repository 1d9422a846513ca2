#pragma once

#include "modules/shell/desks/icentralwidgetpage.h"

#include <QPointer>
#include <QWidget>

class CXMLWorkData;
class QVBoxLayout;

struct mwiMainWindowToolbar;

namespace Common {
class CommonInstrument;
}

namespace Gui {
class IGraphWidget;
class SimpleModuleWidget;
class TabWidget;
class TablesController;
} // namespace Gui

namespace MainGui {
class FormAuthorization;
class LoginPage;
class MainToolBar;
class NativeFrameWidget;
} // namespace MainGui

namespace Marigane {
class MariganeNavigator;
class RootMariganeSplitter;
} // namespace Marigane

namespace Gui {

// The first page of the main window: the login form until an account is logged in, then the
// main desk with the quotes tables, the dealing panel and the bottom frame. At level 5 the desk
// becomes the first of six worksheets in tabs below the page (the constructor mode).
class MainTabPage : public QWidget, public Marigane::ICentralWidgetPage
{
    Q_OBJECT
public:
    static constexpr char BottomFrameName[] = "bottomFrameElement";
    static constexpr char TableControllerName[] = "QuoteVantorTable";
    static constexpr char ComponentsPageName[] = "ComponentsPage";
    static constexpr char TerminalElementName[] = "DealingVantor";
    static constexpr char Level5DesktopName[] = "Level5Desktop";
    static constexpr char NewsElementName[] = "NewsElement";

    explicit MainTabPage(QWidget* parent = nullptr);

    void CreateAuthorizationForm();
    void PrepareAuthorization();
    bool NeedCreateAuthorizationForm() const;
    MainGui::FormAuthorization* GetAuthorizationForm() const;
    SimpleModuleWidget* GetDealingHost() const { return m_dealingHost; }
    // Made hidden on first use; shown above the desk once an account's desk is shown.
    MainGui::MainToolBar* GetMainToolBar();

    void CreateComponents() { CreateDefaultSplitters(); }
    void CreateDefaultSplitters();
    void CreateDefaultDesktop();
    void ShowAllComponents();
    void LogoutProcess();
    int ReplaceElementWidget(
        const char* name, SimpleModuleWidget* host, int minWidth, int maxWidth, int minHeight, int maxHeight);
    Marigane::RootMariganeSplitter* GetMainDesk() const { return m_mainDesk; }

    void SetCentralWidget(Marigane::MariganeWidget* frame) override;
    void RestoreCentralWidget(Marigane::MariganeWidget* frame) override;

    void Save(CXMLWorkData& root);
    void Load(CXMLWorkData& root);
    void LoadDefautDesktop(CXMLWorkData& root);

    MainGui::NativeFrameWidget* BottomFrameWidget() const;
    TablesController* TableController() const;
    bool NeedToDoLogout() const;

    // Chart requests, through the chart page of the bottom frame; nothing without one.
    bool ShowNewsOnChart(bool show);
    void AppendInstrument(int index, const Common::CommonInstrument* instrument);
    void RemoveInstrument(const Common::CommonInstrument* instrument);
    bool SetActiveGraphPage(const QString& identifier);
    // Only the chart tool bar area (type 1) is served: 0 when made.
    int CreateModuleArea(mwiMainWindowToolbar* record);
    // The tab or corner element of the bottom frame with that name.
    QObject* GetToolBarElement(const QString& name, QRect* rect = nullptr) const;
    // The name under which the bottom frame finds a chart tool bar element; empty when none.
    static QString GetToolBarElementName(int type);

    // The level-5 worksheets.
    bool IsConstructorModeOn() const { return m_constructorMode; }
    // Made hidden on first use, with the add-component navigator.
    TabWidget* GetWorkSheetsTab();
    Marigane::MariganeNavigator* GetNavigator() const { return m_navigator; }
    // Worksheet desks 1 to 4 of the constructor mode; null otherwise.
    Marigane::RootMariganeSplitter* GetWorkSheetDesk(int number) const;
    void AddTabPage(Marigane::RootMariganeSplitter* desk, const QString& titleId, int index);
    void SwitchToConstructorMode();
    void SwitchFromConstructorMode();
    void ReparentMultiGraphPage();
    SimpleModuleWidget* CreateSingleGraphWidget(const QString& identifier);
    // Each answers whether the chart was placed; an unplaced chart stays the caller's.
    bool InsertInstrumentWidget5(SimpleModuleWidget* chart, const QString& name);
    bool InsertInstrumentWidget5_impl(
        Marigane::RootMariganeSplitter* desk, SimpleModuleWidget* chart, const QString& name);
    bool InsertInstrumentWidget5_Metals(SimpleModuleWidget* chart, const QString& name);

public slots:
    void GlobalLevelChanged(int oldLevel, int newLevel);
    void OnSetAddingComponentMode(bool isAddingComponent);

private:
    IGraphWidget* GraphWidget() const;
    // The main tool bar and below it the central area, made when missing.
    QLayout* CentralAreaLayout();
    void RestoreWorkSheets(CXMLWorkData& level5);

    QVBoxLayout* m_layout;
    SimpleModuleWidget* m_dealingHost = nullptr;
    Marigane::MariganeWidget* m_maximizedFrame = nullptr;
    QWidget* m_centralArea = nullptr;
    Marigane::RootMariganeSplitter* m_mainDesk = nullptr;
    TabWidget* m_workSheets = nullptr;
    QPointer<Marigane::RootMariganeSplitter> m_workSheetDesks[4];
    Marigane::MariganeNavigator* m_navigator = nullptr;
    bool m_constructorMode = false;
    MainGui::LoginPage* m_loginPage = nullptr;
    MainGui::MainToolBar* m_mainToolBar = nullptr;
};

} // namespace Gui
