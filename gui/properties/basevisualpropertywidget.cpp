#include "gui/properties/basevisualpropertywidget.h"

namespace Properties {

BaseVisualPropertyWidget::BaseVisualPropertyWidget(QWidget* parent)
    : QWidget(parent)
{
}

} // namespace Properties
