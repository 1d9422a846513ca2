#include "gui/combo/clickablelabel.h"

namespace Gui {

ClickableLabel::ClickableLabel(QWidget* parent)
    : QLabel(parent)
{
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent*)
{
    emit released();
}

} // namespace Gui
