#pragma once

#include "api/mainwindowrecords.h"
#include "modules/shell/toolbar/maintoolbar.h"

#include <QObject>

class QAction;
class QMenu;

// Listens to tool bar controls while an account is logged in, to report their use for the
// automatic level switch.
class ShellModuleEventHandler : public QObject
{
    Q_OBJECT
public:
    QObject* GetMainToolBarElement(MainGui::ToolBarElement type) const;
    // Only the add-component button has a menu to listen to.
    QMenu* GetMainToolBarElementMenu(MainGui::ToolBarElement type) const;
    void ConnectStudyActionOnClicked(MainGui::ToolBarElement type, const char* slot);
    void DisconnectStudyActionOnClicked(MainGui::ToolBarElement type, const char* slot);
    // The chart tool bar's elements beside the bottom frame's tabs.
    QObject* GetTabBarToolBarElement(ToolBarElementType type) const;
    bool IsTabBarToolBarButtonPressed(ToolBarElementType type) const;
    void ConnectStudyActionOnClicked(ToolBarElementType type, const char* slot);
    void DisconnectStudyActionOnClicked(ToolBarElementType type, const char* slot);

public slots:
    void SlotOnDrawCandleGraphics(bool);
    void SlotOnShowNewsOnGraphics(bool);
    void SlotOnAddComponent(QAction* action);
};
