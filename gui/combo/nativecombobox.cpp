/*
 * Only passes the parent on; drawing and behaviour come from QComboBox.
 */
#include "gui/combo/nativecombobox.h"

namespace Gui {

NativeComboBox::NativeComboBox(QWidget* parent)
    : QComboBox(parent)
{
}

} // namespace Gui
