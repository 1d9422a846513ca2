/*
 * Turns a picked action into two signals, first Activated with the action's integer data, then
 * EditingFinished; null is ignored.
 */
#include "modules/chart/toolbar/selectindicatorcombobox.h"

#include <QAction>

namespace GraphGui {

SelectIndicatorCombobox::SelectIndicatorCombobox(QWidget* parent)
    : Gui::ComboBox(parent)
{
}

void SelectIndicatorCombobox::OnItemSelected(QAction* action)
{
    if (!action)
        return;
    emit Activated(action->data().toInt());
    emit EditingFinished();
}

} // namespace GraphGui
