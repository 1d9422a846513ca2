#pragma once

namespace Gui {

// The two combo-box menus for every QML form of the process: "ComboBoxMenuBase" 1.0 (module
// "ComboBoxMenuBase") and "CheckIconTextComboBoxMenu" (module "ZqComponent" 1.0). The login
// form registers them before it loads; a second call changes nothing.
void RegisterComboBoxMenus();

} // namespace Gui
