/*
 * Backs the shared QML combo box behaviour with a newly made ComboBox.
 */
#include "gui/combo/qmlcombobox.h"

#include "gui/combo/combobox.h"

namespace Gui {

QmlComboBox::QmlComboBox(QQuickItem* parent)
    : QmlBaseComboBox(new ComboBox, parent)
{
}

} // namespace Gui
