#include "modules/shell/module/shellmoduleeventhandler.h"

#include "modules/shell/gui/mainwindow.h"
#include "modules/shell/module/shellmodule.h"

#include <QMenu>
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

// The automatic level switch comes with the chart front end: the use is not reported yet.
void ShellModuleEventHandler::SlotOnAddComponent(QAction*) { }
