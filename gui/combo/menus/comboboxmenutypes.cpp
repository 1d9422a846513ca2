/*
 * Ties the QML names to their C++ classes; QtComboBoxMenu is known to QML under another name,
 * ComboBoxMenuBase, and the two menus live in separate modules.
 */
#include "gui/combo/menus/comboboxmenutypes.h"

#include "gui/combo/menus/checkicontextcomboboxmenu.h"
#include "gui/combo/menus/qtcomboboxmenu.h"
#include "gui/quick/qmltypes.h"

namespace Gui {

void RegisterComboBoxMenus()
{
    QmlTypes::Register<QtComboBoxMenu>("ComboBoxMenuBase", 1, 0, "ComboBoxMenuBase");
    QmlTypes::Register<CheckIconTextComboBoxMenu>("ZqComponent", 1, 0, "CheckIconTextComboBoxMenu");
}

} // namespace Gui
