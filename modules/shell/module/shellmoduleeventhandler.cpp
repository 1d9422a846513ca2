#include "modules/shell/module/shellmoduleeventhandler.h"

#include "modules/shell/gui/mainwindow.h"
#include "modules/shell/module/shellmodule.h"

#include <QMenu>
#include <QPushButton>
#include <QToolButton>

QObject* ShellModuleEventHandler::GetMainToolBarElement(MainGui::ToolBarElement type) const
{
    ShellModule* module = ShellModule::Instance();
    Gui::MainWindow* window = module ? module->GetMainWindow() : nullptr;
    MainGui::MainToolBar* bar = window ? window->GetToolBar() : nullptr;
    return bar ? bar->GetElementByType(type) : nullptr;
}

QMenu* ShellModuleEventHandler::GetMainToolBarElementMenu(MainGui::ToolBarElement type) const
{
    if (type != MainGui::ToolBarAddComponentElement)
        return nullptr;
    auto* button = qobject_cast<QToolButton*>(GetMainToolBarElement(type));
    return button ? button->menu() : nullptr;
}

void ShellModuleEventHandler::ConnectStudyActionOnClicked(MainGui::ToolBarElement type, const char* slot)
{
    QMenu* menu = GetMainToolBarElementMenu(type);
    if (menu && slot)
        connect(menu, SIGNAL(triggered(QAction*)), this, slot, Qt::UniqueConnection);
}

void ShellModuleEventHandler::DisconnectStudyActionOnClicked(MainGui::ToolBarElement type, const char* slot)
{
    if (QMenu* menu = GetMainToolBarElementMenu(type))
        disconnect(menu, SIGNAL(triggered(QAction*)), this, slot);
}

QObject* ShellModuleEventHandler::GetTabBarToolBarElement(ToolBarElementType type) const
{
    ShellModule* module = ShellModule::Instance();
    Gui::MainWindow* window = module ? module->GetMainWindow() : nullptr;
    return window ? window->GetToolBarElement(type) : nullptr;
}

bool ShellModuleEventHandler::IsTabBarToolBarButtonPressed(ToolBarElementType type) const
{
    auto* button = qobject_cast<QPushButton*>(GetTabBarToolBarElement(type));
    return button && button->isChecked();
}

void ShellModuleEventHandler::ConnectStudyActionOnClicked(ToolBarElementType type, const char* slot)
{
    QObject* element = GetTabBarToolBarElement(type);
    if (element && slot)
        connect(element, SIGNAL(clicked(bool)), this, slot, Qt::UniqueConnection);
}

void ShellModuleEventHandler::DisconnectStudyActionOnClicked(ToolBarElementType type, const char* slot)
{
    if (QObject* element = GetTabBarToolBarElement(type))
        disconnect(element, SIGNAL(clicked(bool)), this, slot);
}

// The slots read the buttons themselves: a click that unchecks reports nothing.
void ShellModuleEventHandler::SlotOnDrawCandleGraphics(bool)
{
    if (IsTabBarToolBarButtonPressed(5))
        ShellModule::Instance()->GetAutoLevelSwitchManager().OnDrawCandleGraphics();
}

void ShellModuleEventHandler::SlotOnShowNewsOnGraphics(bool)
{
    if (IsTabBarToolBarButtonPressed(2))
        ShellModule::Instance()->GetAutoLevelSwitchManager().OnShowNewsOnGraphics();
}

void ShellModuleEventHandler::SlotOnAddComponent(QAction*)
{
    if (ShellModule* module = ShellModule::Instance())
        module->GetAutoLevelSwitchManager().OnAddComponent();
}
