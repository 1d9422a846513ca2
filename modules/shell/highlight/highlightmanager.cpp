/*
 * Turns a level number into a set of marked window elements. A level change, from the levels
 * provider or from a direct ChangeLevel call, is kept in m_pendingLevel and applied from a timer
 * event, where ChangeLevelImpl adds the elements to the properties object and then tells it the
 * level. The elements are looked up through the main window at that moment, so they can be found
 * only once the window has built them. ItemPressed goes out after a press and also after a level
 * has been applied, so listeners need just one signal to refresh.
 */
#include "modules/shell/highlight/highlightmanager.h"

#include "framework/highlight/highlightgroup.h"
#include "framework/highlight/highlightitem.h"
#include "framework/highlight/highlightproperties.h"
#include "framework/highlight/messagestorerecords.h"
#include "framework/levels/levelsmanager.h"
#include "framework/module/cmodule.h"
#include "modules/shell/context/shellcontext.h"
#include "modules/shell/gui/mainwindow.h"
#include "modules/shell/pages/maintabpage.h"
#include "modules/shell/tables/tablescontroller.h"

#include <QRect>
#include <QTabBar>
#include <QTimerEvent>

namespace MainGui {

namespace {

// The type for entries with a message id of 0 or more; the others get MessageTypeNone.
constexpr MessageType kShowMessage = 1;

// Asks the shell context anew on each call and gives null while there is no context, so callers
// test the result first.
Gui::MainWindow* Window()
{
    ShellContext* shell = ShellContext::Instance();
    return shell ? shell->GetMainWindow() : nullptr;
}

} // namespace

HighlightManager::HighlightManager(CModule* module)
    : zq_common::BaseHighlightManager(module)
{
    connect(GetProperties(), &zq_common::HighlightProperties::ItemPressed, this,
        &HighlightManager::OnItemPressed);
    // Without a module or a levels provider no level signal is connected, and levels then come
    // only through direct ChangeLevel calls.
    if (module)
        if (auto levels = module->GetProvider<levels::LevelsManager>())
            connect(
                levels.get(), &levels::LevelsManager::LevelChanged, this, &HighlightManager::OnLevelChanged);
}

void HighlightManager::ChangeLevel(int level)
{
    // Each call starts its own timer, but all timers read this one field: calls with 2 and then 3
    // before the event loop runs give two passes that both apply level 3.
    m_pendingLevel = level;
    startTimer(0);
}

void HighlightManager::OnLevelChanged(int, int newLevel)
{
    ChangeLevel(newLevel);
}

void HighlightManager::OnItemPressed()
{
    emit ItemPressed();
}

void HighlightManager::timerEvent(QTimerEvent* event)
{
    // QObject timers repeat; without this the zero timer would fire again on each pass of the
    // event loop.
    killTimer(event->timerId());
    ChangeLevelImpl(m_pendingLevel);
    // Nothing was pressed here: the signal makes listeners read the group states again after the
    // new entries are in.
    emit ItemPressed();
}

// A negative id means an entry without a message: -1 gives MessageTypeNone, 151 gives
// kShowMessage. The object is passed on as found, so it can be null.
void HighlightManager::Add(const char* group, const char* name, int level, QObject* object, int messageId)
{
    GetProperties()->AddObject(QString::fromLatin1(group), QString::fromLatin1(name), level, object,
        messageId, messageId < 0 ? MessageTypeNone : kShowMessage);
}

// For elements that are one tab of a tab bar, told by object and index; these entries carry no
// message.
void HighlightManager::Add(
    const char* group, const char* name, int level, const zq_common::ObjectWithIndex& element)
{
    GetProperties()->AddObject(
        QString::fromLatin1(group), QString::fromLatin1(name), level, element, -1, MessageTypeNone);
}

// Levels below 5 add up: level 3 runs the blocks for 1, 2 and 3, while level 5 adds the support
// button alone. The number given to Add is the level an element belongs to, not the current one,
// so at level 4 the support button is still added with 1.
void HighlightManager::ChangeLevelImpl(int level)
{
    if (level == 5) {
        Add("SupportGroup", "supportButton", 1, GetMainWindowTabBarElement(4), -1);
    } else {
        if (level >= 1) {
            Add("SupportGroup", "supportButton", 1, GetMainWindowTabBarElement(4), -1);
            Add("TableGroup", "tableController", 1, GetTableControllerElement(QStringLiteral("tableWidget")),
                -1);
        }
        if (level >= 2) {
            Add("LSGroup", "buttonDirectLine", 2, GetTabBarElement(6), 151);
            Add("NewsTabGroup", "newsTabButton", 2, GetTabBarElementWithIndex(10));
            Add("NewsGroup", "showNewsElement", 2, GetTabBarElement(2), -1);
            Add("NewsGroup", "showNewsLabelsElement", 2, GetTabBarElement(1), -1);
            // The same table widget as in the block for level 1, now added under level 2 as well.
            Add("TableGroup", "tableController", 2, GetTableControllerElement(QStringLiteral("tableWidget")),
                -1);
        }
        if (level >= 3) {
            Add("LS1Group", "buttonTopLine", 3, GetTabBarElement(7), 152);
            Add("GraphGroup", "showBloombergGraphElement", 3, GetTabBarElement(3), -1);
            Add("GraphGroup", "showVantorGraphElement", 3, GetTabBarElement(4), -1);
            Add("GraphGroup", "showCandleGraphElement", 3, GetTabBarElement(5), 153);
            Add("AnalyticsGroup", "analyticsTabButton", 3, GetTabBarElementWithIndex(11));
            Add("GroupTableButtons", "buttonTrade", 3,
                GetTableControllerElement(QStringLiteral("buttonTrade")), -1);
            Add("GroupTableButtons", "buttonSimpleTrade", 3,
                GetTableControllerElement(QStringLiteral("buttonSimpleTrade")), -1);
        }
        if (level >= 4)
            Add("SelectIndicatorButton", "addIndicatorElement", 4, GetTabBarElement(0), -1);
    }
    // Runs for each level, also for 0 or less, where no entry was added.
    GetProperties()->OnChangeLevel(level);
}

QObject* HighlightManager::GetTabBarElement(int type) const
{
    Gui::MainWindow* window = Window();
    return window ? window->GetToolBarElement(ToolBarElementType(type)) : nullptr;
}

// Finds the tab by geometry: the window reports the element and its rectangle, and the tab with an
// equal rectangle gives the index. If the second tab's rectangle is reported, the index becomes 1.
// An element that is not a tab bar is returned without a search.
zq_common::ObjectWithIndex HighlightManager::GetTabBarElementWithIndex(int type) const
{
    zq_common::ObjectWithIndex element;
    Gui::MainWindow* window = Window();
    if (!window)
        return element;
    // Starts out empty, so if the window does not fill it in, the tab search is skipped.
    QRect rect;
    element.object = window->GetToolBarElement(ToolBarElementType(type), &rect);
    // A tab is told by its rectangle on the tab bar.
    if (auto* bar = qobject_cast<QTabBar*>(element.object); bar && !rect.isEmpty())
        for (int i = 0; i < bar->count(); ++i)
            if (bar->tabRect(i) == rect)
                element.index = i;
    // A tab bar without the tab asked for is no element.
    if (qobject_cast<QTabBar*>(element.object) && element.index < 0)
        element.object = nullptr;
    return element;
}

// Each step passes null on, so a missing window, page or controller gives null just as an unknown
// name does. The search goes by object name through all nested children.
QObject* HighlightManager::GetTableControllerElement(const QString& name) const
{
    Gui::MainWindow* window = Window();
    Gui::MainTabPage* page = window ? window->GetMainTabPage() : nullptr;
    Gui::TablesController* tables = page ? page->TableController() : nullptr;
    return tables ? tables->findChild<QObject*>(name) : nullptr;
}

// Knows only type 4, the support button; another type gives null even when the window exists.
QObject* HighlightManager::GetMainWindowTabBarElement(int type) const
{
    Gui::MainWindow* window = Window();
    return type == 4 && window ? window->findChild<QObject*>(QStringLiteral("supportButton")) : nullptr;
}

} // namespace MainGui
