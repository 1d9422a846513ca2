#include "gui/properties/basevisualpropertywidget.h"

namespace Properties {

BaseVisualPropertyWidget::BaseVisualPropertyWidget(QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
}

} // namespace Properties
