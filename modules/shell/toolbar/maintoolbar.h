#pragma once

#include <QToolBar>

#include <memory>

class QActionGroup;
class QMenu;
class QPushButton;
class QStyle;

namespace Gui {
class MainWindowActionHandler;
class RibbonToolButton;
} // namespace Gui

namespace MainGui {

class MainLevelMenu;
class MainToolBarButtonsGroup;

// The element types by which other parts find a button of the main tool bar.
enum ToolBarElement {
    ToolBarTradeElement = 1,
    ToolBarChangePositionElement = 2,
    ToolBarChangeLimitsElement = 3,
    ToolBarAddComponentElement = 5,
};

// The strip of large buttons above the main desk: the level with its menu, Trade with the deal
// menu, Change Limits and Close Position, Report, Add Component and, while a component is being
// placed, the button that leaves that mode. It follows the user level.
class MainToolBar : public QToolBar
{
    Q_OBJECT
public:
    explicit MainToolBar(QWidget* parent);
    ~MainToolBar() override;

    std::shared_ptr<Gui::MainWindowActionHandler> GetActionHandler() const { return m_actionHandler; }
    QObject* GetElementByType(ToolBarElement element) const;
    void SetAddingComponentMode(bool on);
    void EnableSomeToolBarButtons(bool enabled);
    QString GetTradeButtonTitle() const;
    QString GetTradeButtonToolTip() const;

    MainLevelMenu* GetLevelMenu() const { return m_levelMenu; }
    QMenu* GetDealMenu() const { return m_dealMenu; }
    QMenu* GetAddComponentMenu() const { return m_addComponentMenu; }
    MainToolBarButtonsGroup* GetButtonsGroup() const { return m_buttonsGroup; }

public slots:
    void OnLevelActionTriggered(QAction* action);
    void OnDealActionTriggered(QAction* action);
    void OnAddComponentActionTriggered(QAction* action);
    void OnTradeButtonClicked();
    void OnLimitButtonClicked();
    void OnCloseButtonClicked();
    void OnReportButtonClicked();
    void OnAddComponentButtonClicked();
    void OnStopAddingComponentButtonClicked();
    void OnLevelChanged(int oldLevel, int newLevel);
    void OnTradeButtonCurrentActionChanged();
    void OnShowLevelMenu();

private:
    void CreateButton(Gui::RibbonToolButton*& button, const QString& icon, const QString& textKey,
        const QString& toolTipKey, bool withMenu, const QString& objectName);
    void TuneUpButton(Gui::RibbonToolButton* button, const QString& icon, const QString& textKey,
        const QString& toolTipKey, const QString& objectName);
    QAction* AddButton(Gui::RibbonToolButton*& button, const QString& icon, const QString& textKey,
        const QString& toolTipKey, bool withMenu, const QString& objectName = QString());
    QAction* AddSpacing(int width);
    QAction* AddSeparator();
    void CreateQuitButton();
    void PrepareLevelMenu();
    void CreateLevelMenuAction(int level, const QString& icon, const QString& number,
        const QString& levelWord, const QString& hintIcon, const QString& description, QActionGroup* group,
        QMenu* menu);
    void PrepareAddComponentMenu();
    void UpdateDealMenu(bool wizardOnly, bool changeOff);
    void AddDealItem(int item, const char* textKey);
    void SetTradeButtonCurrentAction();
    int GetButtonsGroupOrientation() const;
    void ChangeButtonsGroupOrientation();
    QIcon LevelIcon() const;

    QAction* m_buttonsGroupAction = nullptr;
    MainToolBarButtonsGroup* m_buttonsGroup = nullptr;
    Gui::RibbonToolButton* m_levelButton = nullptr;
    Gui::RibbonToolButton* m_dealButton = nullptr;
    Gui::RibbonToolButton* m_changeButton = nullptr;
    Gui::RibbonToolButton* m_closeButton = nullptr;
    Gui::RibbonToolButton* m_reportButton = nullptr;
    Gui::RibbonToolButton* m_addComponentButton = nullptr;
    QPushButton* m_quitButton = nullptr;
    QAction* m_quitAction = nullptr;
    QActionGroup* m_levelActions = nullptr;
    QActionGroup* m_dealActions = nullptr;
    QActionGroup* m_addComponentActions = nullptr;
    MainLevelMenu* m_levelMenu = nullptr;
    QMenu* m_dealMenu = nullptr;
    QMenu* m_addComponentMenu = nullptr;
    std::shared_ptr<Gui::MainWindowActionHandler> m_actionHandler;
    // The bar's background style; the bar lets go of it before it goes.
    std::unique_ptr<QStyle> m_style;
};

} // namespace MainGui
