/*
 * Builds the main tool bar once in the constructor and then reshapes it whenever the level
 * changes. Clicks and menu choices go out through the shared m_actionHandler, or to the main
 * window where components are concerned, and the handler's dealSelectedItemChanged comes back to
 * refresh the deal button. Menu actions carry their meaning in their QAction data: a level number,
 * a deal item id or a component handle, which the triggered slots read back. The constructor
 * leaves the deal and component menus empty; OnLevelChanged fills them, so that slot has to run
 * before they offer anything.
 */
#include "modules/shell/toolbar/maintoolbar.h"

#include "common/widgets/actions/actions.h"
#include "fonts/manager.h"
#include "framework/levels/levelsmanager.h"
#include "gui/factories/guicomponentsfactory.h"
#include "gui/painters/rowimagesbuttonpainter.h"
#include "gui/ribbon/ribbontoolbarproxystyle.h"
#include "gui/ribbon/ribbontoolbutton.h"
#include "gui/ribbon/ribbontoolbuttonproxystyle.h"
#include "gui/styles/buttonstyle.h"
#include "gui/widgets/styledwidget.h"
#include "modules/shell/context/shellcontext.h"
#include "modules/shell/gui/mainwindow.h"
#include "modules/shell/toolbar/mainlevelmenu.h"
#include "modules/shell/toolbar/mainlevelmenuitem.h"
#include "modules/shell/toolbar/maintoolbarbuttonsgroup.h"
#include "modules/shell/toolbar/maintoolbarseparator.h"
#include "modules/shell/toolbar/maintoolbarspacing.h"
#include "modules/shell/toolbar/mainwindowactionhandler.h"
#include "services/instruments/storage/componentmodulewrapper.h"

#include <QActionGroup>
#include <QPainter>
#include <QPushButton>
#include <QWidgetAction>

// Stays outside the namespaces because Q_INIT_RESOURCE declares an external function, which would
// be looked up in the wrong scope if the macro were used inside one.
static void InitToolBarResources()
{
    Q_INIT_RESOURCE(shell);
}

namespace MainGui {

namespace {

constexpr int kFixedHeight = 61;
constexpr int kButtonHeight = 54;
// Id of the separator in the deal menu, kept in its action data like the item ids 0, 1 and 2, so
// that UpdateDealMenu can find and remove it in the same way.
constexpr int kSeparatorItem = 102;

ShellContext* Shell()
{
    return ShellContext::Instance();
}

// Falls back to the key itself, so without a module a button shows a text such as ma0103 instead
// of none.
QString Tr(const QString& key)
{
    CModule* module = GetModule();
    return module ? module->tr(key) : key;
}

// The result is null without a module, so callers test it and choose their own fallback, such as
// level 1 for the icon.
std::shared_ptr<levels::LevelsManager> Levels()
{
    CModule* module = GetModule();
    return module ? module->GetProvider<levels::LevelsManager>() : nullptr;
}

// A font element of the module's font table, weight 75 as bold and 50 as normal.
QFont ElementFont(font::elementCode code)
{
    CModule* module = GetModule();
    const auto fonts = module ? module->GetProvider<font::Manager>() : nullptr;
    // A default QFont, which is the application's font, stands in when the module or its font
    // manager is absent.
    if (!fonts)
        return QFont();
    QFont font(fonts->GetFamily(code));
    font.setPixelSize(int(fonts->GetSize(code)));
    font.setWeight(fonts->IsBold(code) ? QFont::Bold : QFont::Normal);
    return font;
}

// Answers true when the shell or the levels manager is absent. The two ids asked for in
// OnLevelChanged are restrictions, so the fallback is the narrow menu: wizard only, no change of
// position.
bool DealingProperty(int id)
{
    ShellContext* module = Shell();
    const auto levels = Levels();
    return levels && module ? levels->GetModuleProperty<bool>(
               module->ComponentHandle(ShellContext::Component::DealingWindow), 0, id, true)
                            : true;
}

bool ShellProperty(int id)
{
    const auto levels = Levels();
    if (!levels)
        return false;
    const std::any value = levels->GetProperty(0, id).GetValue();
    // The pointer form of any_cast gives null instead of throwing when the value is empty or not a
    // bool, and the answer is then false.
    const bool* flag = std::any_cast<bool>(&value);
    return flag ? *flag : false;
}

Gui::MainWindow* Window()
{
    ShellContext* module = Shell();
    return module ? module->GetMainWindow() : nullptr;
}

// The pixmaps of one part of the quit button in the order normal, hover, pressed. "Left" gives
// :/StopAddingComponentButtonLeftNormal as the first name.
QList<QPixmap> Row(const char* part)
{
    QList<QPixmap> row;
    for (const char* state : { "Normal", "Hover", "Pressed" })
        row << QPixmap(
            QStringLiteral(":/StopAddingComponentButton%1%2").arg(QLatin1String(part), QLatin1String(state)));
    return row;
}

} // namespace

MainToolBar::MainToolBar(QWidget* parent)
    : QToolBar(parent)
{
    InitToolBarResources();
    // The handler loads the saved deal item in its own constructor. Window() may still be null
    // here.
    m_actionHandler = std::make_shared<Gui::MainWindowActionHandler>(Window());
    setIconSize(QSize(32, 32));
    m_style = std::make_unique<GuiStyles::RibbonToolBarProxyStyle>();
    // setStyle takes no ownership, so m_style has to keep the style alive for as long as the bar
    // uses it.
    setStyle(m_style.get());

    // The order of the Add calls from here on is the order of the elements on the bar.
    AddSpacing(6);
    AddButton(m_levelButton, QStringLiteral(":/CloseDealIcon.png"), QStringLiteral("ma0101"),
        QStringLiteral("ma0884"), true);
    AddSeparator();
    AddButton(m_dealButton, QStringLiteral(":/MakeDealIcon.png"), QStringLiteral("ma0103"),
        QStringLiteral("ma0881"), true, QStringLiteral("dealButton"));
    AddSpacing(6);
    // These two buttons are made with CreateButton, not AddButton, because they sit in the buttons
    // group, and only the group becomes an item of the bar.
    CreateButton(m_changeButton, QStringLiteral(":/LimitIcon.png"), QStringLiteral("ma0121"),
        QStringLiteral("ma0882"), false, QStringLiteral("changeButton"));
    CreateButton(m_closeButton, QStringLiteral(":/CloseDealIcon.png"), QStringLiteral("ma0107"),
        QStringLiteral("ma0883"), false, QString());
    m_buttonsGroup = MainToolBarButtonsGroup::Create(
        MainToolBarButtonsGroup::Orientations(GetButtonsGroupOrientation()), this);
    m_buttonsGroup->AddButton(m_changeButton);
    m_buttonsGroup->AddButton(m_closeButton);
    m_buttonsGroupAction = addWidget(m_buttonsGroup);
    AddSeparator();
    AddButton(m_reportButton, QStringLiteral(":/ReportIcon.png"), QStringLiteral("ma0109"),
        QStringLiteral("ma0885"), false);
    AddSeparator();
    QAction* addComponent = AddButton(m_addComponentButton, QStringLiteral(":/AddComponentIcon.png"),
        QStringLiteral("ma0127"), QStringLiteral("ma0128"), true, QStringLiteral("addComponentButton"));
    QAction* addComponentSeparator = AddSeparator();
    AddSpacing(0);
    CreateQuitButton();
    // Groups the button and the separator after it only so that OnLevelChanged can show or hide
    // both with one call; nothing here is an exclusive choice.
    m_addComponentActions = new QActionGroup(this);
    m_addComponentActions->setExclusive(false);
    m_addComponentActions->addAction(addComponent);
    m_addComponentActions->addAction(addComponentSeparator);

    m_levelButton->SetIsUnited(true);
    m_addComponentButton->SetIsUnited(true);

    const std::shared_ptr<Gui::GuiComponentsFactory> factory
        = Gui::GuiComponentsFactory::CreateComponentsFactory();
    PrepareLevelMenu();
    // The menus are created without a parent, so the destructor deletes them. This one is attached
    // to its button in OnLevelChanged, and only if it has something to offer.
    m_dealMenu = factory->CreateContextMenu(nullptr);
    m_dealActions = new QActionGroup(m_dealButton);
    m_dealActions->setExclusive(true);
    m_addComponentMenu = factory->CreateContextMenu(nullptr);
    m_addComponentButton->setMenu(m_addComponentMenu);

    // triggered brings an action chosen in the button's menu, while clicked is a press on the
    // button itself; the deal button needs both.
    connect(m_dealButton, &QToolButton::triggered, this, &MainToolBar::OnDealActionTriggered);
    connect(m_addComponentButton, &QToolButton::triggered, this, &MainToolBar::OnAddComponentActionTriggered);
    connect(m_dealButton, &QToolButton::clicked, this, &MainToolBar::OnTradeButtonClicked);
    connect(m_changeButton, &QToolButton::clicked, this, &MainToolBar::OnLimitButtonClicked);
    connect(m_closeButton, &QToolButton::clicked, this, &MainToolBar::OnCloseButtonClicked);
    connect(m_reportButton, &QToolButton::clicked, this, &MainToolBar::OnReportButtonClicked);
    connect(m_addComponentButton, &QToolButton::clicked, this, &MainToolBar::OnAddComponentButtonClicked);
    connect(m_quitButton, &QPushButton::clicked, this, &MainToolBar::OnStopAddingComponentButtonClicked);
    if (const auto levels = Levels())
        connect(levels.get(), &levels::LevelsManager::LevelChanged, this, &MainToolBar::OnLevelChanged);
    connect(m_actionHandler.get(), &Gui::MainWindowActionHandler::dealSelectedItemChanged, this,
        &MainToolBar::OnTradeButtonCurrentActionChanged);

    // The handler loaded its item before the signal was connected, so the first title and tool tip
    // are set by a direct call. The deal group is still empty at this point and nothing gets
    // checked.
    OnTradeButtonCurrentActionChanged();
    setFixedHeight(kFixedHeight);
}

MainToolBar::~MainToolBar()
{
    // The menus and the buttons that show them go apart: the buttons forget them first.
    if (m_dealButton)
        m_dealButton->setMenu(nullptr);
    if (m_addComponentButton)
        m_addComponentButton->setMenu(nullptr);
    if (m_levelButton)
        m_levelButton->setMenu(nullptr);
    // These menus have no parent that would delete them.
    delete m_addComponentMenu;
    delete m_dealMenu;
    delete m_levelMenu;
    delete m_addComponentActions;
    // Drops only the bar's share; whoever took a copy through GetActionHandler keeps the handler
    // alive.
    m_actionHandler.reset();
    // m_style is destroyed after this body and before the QToolBar base, so the bar returns to the
    // application's style while the old one still exists.
    setStyle(nullptr);
}

// Fills the member passed by reference and leaves the button a child of the bar without a place on
// it; AddButton or the buttons group gives it one. With a menu the button is split, so that its
// arrow opens the menu and the rest of it still sends clicked.
void MainToolBar::CreateButton(Gui::RibbonToolButton*& button, const QString& icon, const QString& textKey,
    const QString& toolTipKey, bool withMenu, const QString& objectName)
{
    button = GuiStyles::CreateStyledWidget<Gui::RibbonToolButton>(
        new GuiStyles::RibbonToolButtonProxyStyle, this);
    TuneUpButton(button, icon, textKey, toolTipKey, objectName);
    button->setToolButtonStyle(Qt::ToolButtonFollowStyle);
    if (withMenu)
        button->setPopupMode(QToolButton::MenuButtonPopup);
}

void MainToolBar::TuneUpButton(Gui::RibbonToolButton* button, const QString& icon, const QString& textKey,
    const QString& toolTipKey, const QString& objectName)
{
    const QPixmap pixmap(icon);
    button->setIcon(QIcon(pixmap));
    // The icon is shown at the picture's own size instead of the bar's 32 by 32. For the two
    // grouped buttons the group's AddButton sets another size later.
    button->setIconSize(pixmap.size());
    button->setFont(ElementFont(font::FontMainToolBarButtonLabel));
    button->setText(Tr(textKey));
    button->setToolTip(Tr(toolTipKey));
    // GetElementByType finds buttons by this name, so the names given in the constructor and those
    // looked up there must agree.
    button->setObjectName(objectName);
}

// Returns the action that stands for the button on the bar, because a QToolBar shows or hides a
// widget through its action.
QAction* MainToolBar::AddButton(Gui::RibbonToolButton*& button, const QString& icon, const QString& textKey,
    const QString& toolTipKey, bool withMenu, const QString& objectName)
{
    CreateButton(button, icon, textKey, toolTipKey, withMenu, objectName);
    button->setMaximumHeight(kButtonHeight);
    return addWidget(button);
}

// The action is marked as a separator after addWidget has already placed the gap, whose fixed
// width decides the room it takes.
QAction* MainToolBar::AddSpacing(int width)
{
    QAction* action = addWidget(new MainToolBarSpacing(this, width));
    action->setSeparator(true);
    return action;
}

QAction* MainToolBar::AddSeparator()
{
    QAction* action = addWidget(new MainToolBarSeparator(this));
    action->setSeparator(true);
    return action;
}

void MainToolBar::CreateQuitButton()
{
    auto painter
        = std::make_shared<GuiStyles::RowImagesButtonPainter>(Row("Left"), Row("Middle"), Row("Right"));
    m_quitButton = GuiStyles::CreateStyledWidget<QPushButton>(new GuiStyles::ButtonStyle(painter), this);
    m_quitButton->setFont(ElementFont(font::FontMainToolBarButtonLabel));
    m_quitButton->setText(Tr(QStringLiteral("ma0129")));
    m_quitButton->setToolTip(Tr(QStringLiteral("ma0130")));
    // Font and text must be set before this, as both go into the measured width. A text 80 pixels
    // wide gives a button of 104 by 30.
    m_quitButton->setFixedSize(
        QFontMetrics(m_quitButton->font()).horizontalAdvance(m_quitButton->text()) + 24, 30);
    m_quitAction = addWidget(m_quitButton);
    // Hidden and disabled until SetAddingComponentMode(true) brings it out.
    m_quitAction->setVisible(false);
    m_quitAction->setEnabled(false);
}

// Needs m_levelButton to exist. The constructor calls it once; each call connects the button's
// triggered signal, so a second one would deliver every choice twice.
void MainToolBar::PrepareLevelMenu()
{
    delete m_levelMenu;
    m_levelMenu = new MainLevelMenu();
    m_levelButton->setMenu(m_levelMenu);
    m_levelActions = new QActionGroup(m_levelButton);
    m_levelActions->setExclusive(true);
    const QString word = Tr(QStringLiteral("ma0101"));
    const QString hint = QStringLiteral(":/ChangeLevelHint.png");
    CreateLevelMenuAction(1, QStringLiteral(":/LevelOneIconSmall.png"), QStringLiteral("1"), word, hint,
        Tr(QStringLiteral("ma0123")), m_levelActions, m_levelMenu);
    CreateLevelMenuAction(2, QStringLiteral(":/LevelTwoIconSmall.png"), QStringLiteral("2"), word, hint,
        Tr(QStringLiteral("ma0124")), m_levelActions, m_levelMenu);
    CreateLevelMenuAction(3, QStringLiteral(":/LevelThreeIconSmall.png"), QStringLiteral("3"), word, hint,
        Tr(QStringLiteral("ma0125")), m_levelActions, m_levelMenu);
    CreateLevelMenuAction(4, QStringLiteral(":/LevelFourIconSmall.png"), QStringLiteral("4"), word, hint,
        Tr(QStringLiteral("ma0126")), m_levelActions, m_levelMenu);
    connect(m_levelButton, &QToolButton::triggered, this, &MainToolBar::OnLevelActionTriggered);
    connect(m_levelMenu, &QMenu::aboutToShow, this, &MainToolBar::OnShowLevelMenu);
}

// The entry is a QWidgetAction, which lets a whole MainLevelMenuItem stand in the menu instead of
// a plain text. The action takes ownership of that widget.
void MainToolBar::CreateLevelMenuAction(int level, const QString& icon, const QString& number,
    const QString& levelWord, const QString& hintIcon, const QString& description, QActionGroup* group,
    QMenu* menu)
{
    auto* action = new QWidgetAction(menu);
    action->setDefaultWidget(
        new MainLevelMenuItem(icon, number, levelWord, hintIcon, description, action, menu));
    // The level is the action's id: OnLevelActionTriggered and OnShowLevelMenu get it back through
    // Common::GetActionId.
    action->setData(level);
    group->addAction(action);
    if (menu)
        menu->addAction(action);
}

// Trade and change position share the deal button. findChild searches the whole tree below the
// bar, so changeButton is found although it is a child of the buttons group. Types not listed give
// null.
QObject* MainToolBar::GetElementByType(ToolBarElement element) const
{
    switch (element) {
    case ToolBarTradeElement:
    case ToolBarChangePositionElement:
        return findChild<QObject*>(QStringLiteral("dealButton"));
    case ToolBarChangeLimitsElement:
        return findChild<QObject*>(QStringLiteral("changeButton"));
    case ToolBarAddComponentElement:
        return findChild<QObject*>(QStringLiteral("addComponentButton"));
    default:
        return nullptr;
    }
}

// Leaves the Add Component button alone and locks the other commands. Disabling the group locks
// both its buttons, and Qt remembers a button disabled on its own, so one switched off by
// EnableSomeToolBarButtons stays off when the group is enabled again.
void MainToolBar::SetAddingComponentMode(bool on)
{
    m_quitAction->setVisible(on);
    m_quitAction->setEnabled(on);
    m_levelButton->setEnabled(!on);
    m_dealButton->setEnabled(!on);
    m_reportButton->setEnabled(!on);
    m_buttonsGroup->setEnabled(!on);
}

void MainToolBar::EnableSomeToolBarButtons(bool enabled)
{
    m_changeButton->setEnabled(enabled);
    m_closeButton->setEnabled(enabled);
    if (QAction* change = Common::FindAction(m_dealButton->actions(), 2))
        change->setEnabled(enabled);
}

// Items 0 and 1 share one title, and item 2 has its own. OnDealItemSelected does not store 2, but
// the handler also takes its item from the settings. An unknown item gives an empty text.
QString MainToolBar::GetTradeButtonTitle() const
{
    switch (m_actionHandler->GetDealSelectedItem()) {
    case 0:
    case 1:
        return Tr(QStringLiteral("ma0103"));
    case 2:
        return Tr(QStringLiteral("ma0951"));
    default:
        return QString();
    }
}

// Follows the same cases as GetTradeButtonTitle, so a new deal item needs an entry in both.
QString MainToolBar::GetTradeButtonToolTip() const
{
    switch (m_actionHandler->GetDealSelectedItem()) {
    case 0:
    case 1:
        return Tr(QStringLiteral("ma0881"));
    case 2:
        return Tr(QStringLiteral("ma0951"));
    default:
        return QString();
    }
}

void MainToolBar::OnLevelActionTriggered(QAction* action)
{
    int level = 0;
    if (Common::GetActionId(action, level))
        m_actionHandler->OnLevelSelected(level);
}

// The id goes to OnDealItemSelected, which both remembers the choice and opens the window; a press
// on the button itself only opens.
void MainToolBar::OnDealActionTriggered(QAction* action)
{
    int item = 0;
    if (Common::GetActionId(action, item))
        m_actionHandler->OnDealItemSelected(item);
}

void MainToolBar::OnAddComponentActionTriggered(QAction* action)
{
    if (!action)
        return;
    // The handle was put into the data by PrepareAddComponentMenu and has to be read as the same
    // type, void*.
    void* handle = action->data().value<void*>();
    if (Gui::MainWindow* window = Window())
        window->RunAddingComponentMode(handle);
}

void MainToolBar::OnTradeButtonClicked()
{
    m_actionHandler->OnDealButtonClicked();
}

void MainToolBar::OnLimitButtonClicked()
{
    m_actionHandler->OnLimitClicked();
}

void MainToolBar::OnCloseButtonClicked()
{
    m_actionHandler->OnCloseDealClicked();
}

void MainToolBar::OnReportButtonClicked()
{
    m_actionHandler->OnReportClicked();
}

void MainToolBar::OnAddComponentButtonClicked() { }

// Asks the window to end the mode and leaves the bar's own buttons as they are; they change in
// SetAddingComponentMode.
void MainToolBar::OnStopAddingComponentButtonClicked()
{
    if (Gui::MainWindow* window = Window())
        window->ResetAddingComponentMode();
}

// Ignores its arguments and asks the levels manager for everything. The menu must be brought up to
// date before the popup mode is chosen and the current item checked, as both look at
// m_dealActions. With both restrictions on, items 0, 1, 102 and 2 are all gone, the menu is
// detached and the button becomes a plain one.
void MainToolBar::OnLevelChanged(int, int)
{
    const bool wizardOnly = DealingProperty(0);
    const bool changeOff = DealingProperty(2);
    const bool addComponent = ShellProperty(6);
    m_dealButton->setMenu(wizardOnly && changeOff ? nullptr : m_dealMenu);
    UpdateDealMenu(wizardOnly, changeOff);
    // AddDealItem makes every item checkable, but item 2 is a command and not a lasting choice, so
    // its check mark is taken away. SetTradeButtonCurrentAction gives it back if 2 is the
    // handler's item.
    Common::SetActionCheckable(m_dealActions->actions(), 2, false);
    m_dealButton->setPopupMode(
        m_dealActions->actions().isEmpty() ? QToolButton::DelayedPopup : QToolButton::MenuButtonPopup);
    m_levelButton->setIcon(LevelIcon());
    m_levelButton->setText(Tr(QStringLiteral("ma0101")));
    m_dealButton->setText(GetTradeButtonTitle());
    m_dealButton->setToolTip(GetTradeButtonToolTip());
    SetTradeButtonCurrentAction();
    ChangeButtonsGroupOrientation();
    m_addComponentActions->setVisible(addComponent);
    m_addComponentActions->setEnabled(addComponent);
    PrepareAddComponentMenu();
    if (ShellContext* module = Shell())
        module->GetAccounts().UpdatePositionsInfo();
    setFixedHeight(kFixedHeight);
}

// Compares what should be in the menu with what is there and adds or removes only the difference,
// so repeated calls create no duplicates. With wizardOnly false and changeOff true an empty menu
// gets items 0 and 1 and no separator.
void MainToolBar::UpdateDealMenu(bool wizardOnly, bool changeOff)
{
    const std::pair<int, const char*> wizardItems[] = { { 0, "ma0119" }, { 1, "ma0120" } };
    // The separator comes and goes with item 2; its null key tells AddDealItem to make a
    // separator.
    const std::pair<int, const char*> changeItems[] = { { kSeparatorItem, nullptr }, { 2, "ma0122" } };
    for (const auto& [item, key] : wizardItems) {
        const bool exists = Common::IsExistAction(m_dealActions, item);
        if (wizardOnly && exists)
            Common::RemoveAction(m_dealActions, item);
        else if (!wizardOnly && !exists)
            AddDealItem(item, key);
    }
    for (const auto& [item, key] : changeItems) {
        const bool exists = Common::IsExistAction(m_dealActions, item);
        if (changeOff && exists)
            Common::RemoveAction(m_dealActions, item);
        else if (!changeOff && !exists)
            AddDealItem(item, key);
    }
}

void MainToolBar::AddDealItem(int item, const char* textKey)
{
    auto* action = new QAction(textKey ? Tr(QLatin1String(textKey)) : QString(), m_dealActions);
    action->setCheckable(true);
    // A separator gets its id as well, otherwise IsExistAction could not find it and another would
    // be added at the next level change.
    action->setData(item);
    if (!textKey)
        action->setSeparator(true);
    m_dealActions->addAction(action);
    m_dealMenu->addAction(action);
}

void MainToolBar::SetTradeButtonCurrentAction()
{
    const int chosen = m_actionHandler->GetDealSelectedItem();
    for (QAction* action : m_dealActions->actions()) {
        int item = 0;
        if (Common::GetActionId(action, item) && item == chosen) {
            // Only a checkable action can show a check mark, and item 2 may have lost that in
            // OnLevelChanged. The group is exclusive, so checking one item unchecks the previous
            // one.
            action->setCheckable(true);
            action->setChecked(true);
        }
    }
}

void MainToolBar::OnTradeButtonCurrentActionChanged()
{
    SetTradeButtonCurrentAction();
    m_dealButton->setText(GetTradeButtonTitle());
    m_dealButton->setToolTip(GetTradeButtonToolTip());
}

void MainToolBar::OnShowLevelMenu()
{
    const auto levels = Levels();
    // Level 0 matches no entry of the menu, so without a manager all entries stay enabled.
    const int current = levels ? levels->CurrentLevel() : 0;
    // Choosing the current level changes nothing, so its entry is disabled and says why; in game
    // mode every entry stays open to the week-end notice.
    ShellContext* module = Shell();
    const bool game = module && module->IsGameMode();
    QAction* active = nullptr;
    for (QAction* action : m_levelMenu->actions()) {
        int level = 0;
        if (!Common::GetActionId(action, level))
            continue;
        const bool isCurrent = level == current;
        // With level 3 current outside game mode, entry 3 is disabled and 1, 2 and 4 are enabled.
        // Each opening sets every entry anew, which also clears the tool tip of a level that is no
        // longer current.
        action->setEnabled(game || !isCurrent);
        if (auto* widgetAction = qobject_cast<QWidgetAction*>(action))
            if (QWidget* item = widgetAction->defaultWidget())
                item->setToolTip(isCurrent && !game
                        ? QStringLiteral("Level %1 is the current level.").arg(level)
                        : QString());
        if (isCurrent)
            active = action;
    }
    if (active)
        m_levelMenu->setActiveAction(active);
}

// Levels up to 4 give the horizontal group and 5 or more the vertical one. It returns an int
// because the header only forward declares the group class, so its nested enum cannot be named
// there.
int MainToolBar::GetButtonsGroupOrientation() const
{
    const auto levels = Levels();
    const int level = levels ? levels->CurrentLevel() : 1;
    return level > 4 ? MainToolBarButtonsGroup::Vertical : MainToolBarButtonsGroup::Horizontal;
}

void MainToolBar::ChangeButtonsGroupOrientation()
{
    const auto wanted = MainToolBarButtonsGroup::Orientations(GetButtonsGroupOrientation());
    if (!m_buttonsGroup || m_buttonsGroup->GetOrientation() == wanted)
        return;
    // This moves the buttons into the new group before the old one is deleted, which keeps
    // m_changeButton and m_closeButton valid. In the other order they would be deleted with their
    // parent.
    MainToolBarButtonsGroup* changed
        = MainToolBarButtonsGroup::ChangeOrientation(m_buttonsGroup, wanted, this);
    // Inserting before the old action, while it still exists, keeps the group's place on the bar.
    QAction* action = insertWidget(m_buttonsGroupAction, changed);
    // The old group is the old action's widget: it goes with it.
    delete m_buttonsGroupAction;
    m_buttonsGroup = changed;
    m_buttonsGroupAction = action;
}

QIcon MainToolBar::LevelIcon() const
{
    QPixmap pixmap(24, 24);
    // A new QPixmap has undefined content, so it is made transparent before the number is drawn.
    pixmap.fill(QColor(0, 0, 0, 0));
    QPainter painter(&pixmap);
    painter.setFont(ElementFont(font::FontMainNumberLevelLabel));
    painter.setPen(Qt::black);
    const auto levels = Levels();
    painter.drawText(
        QRect(0, 0, 24, 24), Qt::AlignCenter, QString::number(levels ? levels->CurrentLevel() : 1));
    return QIcon(pixmap);
}

// Rebuilds the list from nothing, so components that have gone do not linger. Without a shell the
// menu stays empty.
void MainToolBar::PrepareAddComponentMenu()
{
    m_addComponentMenu->clear();
    ShellContext* module = Shell();
    if (!module)
        return;
    for (void* handle : module->GetCoreModuleWrapper().GetInterfaces()) {
        const Common::ComponentModuleWrapper component(handle);
        const QString name = component.GetComponentName();
        // A component that does not exist or has no name gets no entry.
        if (!component.IsComponentExist() || name.isEmpty())
            continue;
        QAction* action = m_addComponentMenu->addAction(name);
        action->setData(QVariant::fromValue(handle));
    }
}

} // namespace MainGui
