#pragma once

#include "api/mainwindowrecords.h"
#include "api/windowcomponentmessages.h"
#include "framework/wrappers/cabstractmodulewrapper.h"

#include <QString>

class QWidget;
struct coreSzNode;
struct SerializeType;

namespace levels {
class PropertyContainer;
}

// The shell's main window ("MAINWINDOW", "QUORVEL", "quorvelMainWindow").
class CMainWindowModuleWrapper : public CAbstractModuleWrapper
{
public:
    QWidget* GetWindow() const;
    QWidget* CreateToolbar(MainWidowToolbarType type) const;
    int GetToolbarElement(ToolBarElementType element) const;
    bool SwitchToLevel(int level) const;
    bool GetPropertyContainer(levels::PropertyContainer*& container) const;
    levels::PropertyContainer* GetPropertyContainer() const;
    bool GetMainPropertyContainer(levels::PropertyContainer*& container) const;
    levels::PropertyContainer* GetMainPropertyContainer() const;
    bool SaveProperties() const;
    bool PropertiesSerialize(const coreSzNode& node, const SerializeType& kind) const;
    bool CloseMainWindowDialogs() const;
    // 1 without sending for a null record, else 0 whatever the main window answers.
    int UpdateStatusBar(const mwiUpdateStatusBar* update) const;
    int IsInGameMode(mwiCheckGameModeStatus* status) const;
    int GetToolbarGraphModel() const;
    bool SetToolbarGraphModel(void* model) const;
    bool ZqWindowComponentChangeShow(const zqwcChangeShow& change) const;
    // The branding's product short name, with the game mode's name in parentheses while it runs.
    QString GetProductShortName() const;

protected:
    void* InitHandle() const override;
};
