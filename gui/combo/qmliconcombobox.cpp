/*
 * Backs the shared QML combo box behaviour with a newly made IconComboBox.
 */
#include "gui/combo/qmliconcombobox.h"

#include "gui/combo/iconcombobox.h"

namespace Gui {

QmlIconComboBox::QmlIconComboBox(QQuickItem* parent)
    : QmlBaseComboBox(new IconComboBox, parent)
{
}

} // namespace Gui
