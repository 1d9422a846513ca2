#include "gui/properties/visualpropertywidget.h"

namespace Properties {

VisualPropertyWidget::VisualPropertyWidget(QWidget* parent)
    : BaseVisualPropertyWidget(parent)
{
}

VisualPropertyWidget::VisualPropertyWidget(
    QWidget* parent, const QString& title, WidgetPropertyProvider& provider, int columnWidth)
    : BaseVisualPropertyWidget(parent)
    , m_columnWidth(columnWidth)
    , m_provider(&provider)
{
    setWindowTitle(title);
}

} // namespace Properties
