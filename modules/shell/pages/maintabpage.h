#pragma once

#include "modules/shell/desks/icentralwidgetpage.h"

#include <QWidget>

class CXMLWorkData;
class QVBoxLayout;

namespace Gui {
class SimpleModuleWidget;
}

namespace MainGui {
class FormAuthorization;
class MainToolBar;
} // namespace MainGui

namespace Marigane {
class RootMariganeSplitter;
}

namespace Gui {

// The first page of the main window: the login form until an account is logged in, then the
// main desk with the quotes tables, the dealing panel and the bottom frame.
class MainTabPage : public QWidget, public Marigane::ICentralWidgetPage
{
    Q_OBJECT
public:
    static constexpr char BottomFrameName[] = "bottomFrameElement";
    static constexpr char TableControllerName[] = "QuoteVantorTable";
    static constexpr char ComponentsPageName[] = "ComponentsPage";
    static constexpr char TerminalElementName[] = "DealingVantor";

    explicit MainTabPage(QWidget* parent = nullptr);

    void CreateAuthorizationForm();
    void PrepareAuthorization();
    bool NeedCreateAuthorizationForm() const;
    MainGui::FormAuthorization* GetAuthorizationForm() const { return m_loginForm; }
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

    QWidget* BottomFrameWidget() const;
    bool NeedToDoLogout() const;

private:
    QVBoxLayout* m_layout;
    SimpleModuleWidget* m_dealingHost = nullptr;
    Marigane::MariganeWidget* m_maximizedFrame = nullptr;
    QWidget* m_centralArea = nullptr;
    Marigane::RootMariganeSplitter* m_mainDesk = nullptr;
    MainGui::FormAuthorization* m_loginForm = nullptr;
    MainGui::MainToolBar* m_mainToolBar = nullptr;
};

} // namespace Gui
