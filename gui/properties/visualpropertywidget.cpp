#include "gui/properties/visualpropertywidget.h"

namespace Properties {

VisualPropertyWidget::VisualPropertyWidget(QWidget* parent)
    : BaseVisualPropertyWidget(parent)
{
}

} // namespace Properties
