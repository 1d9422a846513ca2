#include "modules/shell/tips/ctipsmanager.h"

#include "api/corerecords.h"
#include "framework/tips/tipswindowclient.h"
#include "modules/shell/context/shellcontext.h"
#include "modules/shell/gui/mainwindow.h"
#include "modules/shell/pages/maintabpage.h"
#include "modules/shell/statusbar/mainwindowstatusbar.h"
#include "modules/shell/tables/tablescontroller.h"
#include "modules/shell/toolbar/maintoolbar.h"

#include <QQuickItem>
#include <QQuickWidget>
#include <QWidget>

#include <cstring>

namespace MainGui {

namespace {

Gui::MainWindow* Window()
{
    ShellContext* shell = ShellContext::Instance();
    return shell ? shell->GetMainWindow() : nullptr;
}

Gui::TablesController* Tables()
{
    Gui::MainWindow* window = Window();
    Gui::MainTabPage* page = window ? window->GetMainTabPage() : nullptr;
    return page ? page->TableController() : nullptr;
}

// Where each level's tips point, in the order they are shown.
enum class Place { MainToolBar, StatusBar, MainTabBar, TablesArea, Tables, ToolBar };
struct LevelTip
{
    int level;
    Place place;
    int element;
    MsgGui::Tips tip;
};
constexpr LevelTip kLevelTips[] = {
    { 1, Place::MainToolBar, 1, MsgGui::TipButtonDeal },
    { 1, Place::StatusBar, 0, MsgGui::TipActivateTips },
    { 1, Place::MainTabBar, 4, MsgGui::TipButtonClientSupport },
    { 2, Place::TablesArea, 0, MsgGui::Tips(3) },
    { 2, Place::ToolBar, 10, MsgGui::TipNewsTab },
    { 2, Place::ToolBar, 2, MsgGui::TipNewsOnChart },
    { 2, Place::ToolBar, 6, MsgGui::TipHorizontalLine },
    { 3, Place::Tables, 0, MsgGui::TipTradeTable },
    { 3, Place::ToolBar, 4, MsgGui::TipOtherWaysShowingChart },
    { 3, Place::ToolBar, 7, MsgGui::TipRandomLine },
    { 4, Place::MainToolBar, 2, MsgGui::TipButtonChangePositionSize },
    { 4, Place::ToolBar, 0, MsgGui::TipComboBoxAddIndicator },
};

} // namespace

CTipsManager::CTipsManager(CModule* module, std::shared_ptr<Msg::TipsWindowClient> client)
    : MsgGui::BaseTipsManager(module, client)
{
    if (client)
        connect(client.get(), &Msg::TipsWindowClient::OnHideTipsWindowSignal, this,
            &CTipsManager::OnHideTipsWindow);
}

CTipsManager::DescList CTipsManager::GetWindowDescList(int level) const
{
    if (Gui::MainWindow* window = Window()) {
        if (Gui::MainWindowStatusBar* bar = window->StatusBar())
            bar->SetHintStatus(Gui::QmlStatusBar::Hide);
    }
    const Factory factory = MsgGui::TipFactory::CreateFactory();
    DescList list;
    for (const LevelTip& entry : kLevelTips) {
        if (entry.level != level)
            continue;
        switch (entry.place) {
        case Place::MainToolBar:
            AppendToolBarTips(entry.element, entry.tip, factory, list);
            break;
        case Place::StatusBar:
            AppendStatusBarTips(entry.element, entry.tip, factory, list);
            break;
        case Place::MainTabBar:
            AppendMainTabBarTips(entry.element, entry.tip, factory, list);
            break;
        case Place::TablesArea:
            AppendTableControllerTips(entry.tip, factory, list);
            break;
        case Place::Tables:
            AppendTableControllerTips(entry.element, entry.tip, factory, list);
            break;
        case Place::ToolBar:
            AppendTabBarTips(entry.element, entry.tip, factory, list);
            break;
        }
    }
    return list;
}

void CTipsManager::AppendToolBarTips(int element, int tip, const Factory& factory, DescList& list) const
{
    Gui::MainWindow* window = Window();
    MainToolBar* bar = window ? window->GetToolBar() : nullptr;
    QObject* button = bar ? bar->GetElementByType(ToolBarElement(element)) : nullptr;
    if (button)
        list.push_back(factory->CreateTip(MsgGui::Tips(tip), button, nullptr, QWidgetClass));
}

void CTipsManager::AppendStatusBarTips(int element, int tip, const Factory& factory, DescList& list) const
{
    Gui::MainWindow* window = Window();
    Gui::MainWindowStatusBar* bar = window ? window->StatusBar() : nullptr;
    if (!bar)
        return;
    const auto [item, view] = bar->GetElementByType(Gui::StatusBarElement(element));
    if (item && view)
        list.push_back(factory->CreateTip(MsgGui::Tips(tip), item, view, QDeclarativeItemClass));
}

void CTipsManager::AppendMainTabBarTips(int element, int tip, const Factory& factory, DescList& list) const
{
    Gui::MainWindow* window = Window();
    if (element != 4 || !window)
        return;
    if (QObject* button = window->findChild<QObject*>(QStringLiteral("supportButton")))
        list.push_back(factory->CreateTip(MsgGui::Tips(tip), button, nullptr, QWidgetClass));
}

void CTipsManager::AppendTabBarTips(int element, int tip, const Factory& factory, DescList& list) const
{
    Gui::MainWindow* window = Window();
    QRect region;
    QObject* object = window ? window->GetToolBarElement(ToolBarElementType(element), &region) : nullptr;
    if (!object)
        return;
    MsgGui::MessageDesc desc = factory->CreateTip(MsgGui::Tips(tip), object, nullptr, QWidgetClass);
    CorrectMessageForRegion(desc, region);
    list.push_back(desc);
}

void CTipsManager::AppendTableControllerTips(
    int element, int tip, const Factory& factory, DescList& list) const
{
    Gui::TablesController* tables = Tables();
    // The tables area is a widget here: its header buttons are widgets too.
    if (QWidget* button = tables ? tables->GetElementByType(Gui::MainTableElement(element)) : nullptr)
        list.push_back(factory->CreateTip(MsgGui::Tips(tip), button, nullptr, QWidgetClass));
}

void CTipsManager::AppendTableControllerTips(int tip, const Factory& factory, DescList& list) const
{
    if (Gui::TablesController* tables = Tables())
        list.push_back(factory->CreateTip(MsgGui::Tips(tip), tables, nullptr, QWidgetClass));
}

void CTipsManager::CorrectMessageForRegion(MsgGui::MessageDesc& desc, const QRect& region) const
{
    // A whole element reports no region.
    auto* widget = qobject_cast<QWidget*>(desc.pointed);
    if (!region.isValid() || !widget)
        return;
    desc.shift.rx() += region.left() + region.width() / 2 - widget->width() / 2;
}

void CTipsManager::OnHideTipsWindow(const ZQEvent* event)
{
    // The store sends the count with a length of 0.
    if (!event || !event->data || (event->length != 0 && event->length < int(sizeof(int32_t))))
        return;
    int32_t open = 0;
    std::memcpy(&open, event->data, sizeof open);
    Gui::MainWindow* window = Window();
    Gui::MainWindowStatusBar* bar = window ? window->StatusBar() : nullptr;
    if (open == 0 && bar)
        bar->SetHintStatus(Gui::QmlStatusBar::Show);
}

} // namespace MainGui
