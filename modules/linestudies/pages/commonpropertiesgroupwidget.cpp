/*
 * Forwards Apply from a page to the property widgets registered with AddChild, in the order they
 * were added.
 */
#include "modules/linestudies/pages/commonpropertiesgroupwidget.h"

#include "services/properties/visualpropertywidgetfactory.h"
#include "services/widgets/properties/commonpropertywidget.h"

namespace CommonData {

CommonPropertiesGroupWidget::CommonPropertiesGroupWidget(
    QWidget* parent, const QString& title, WidgetPropertyProvider& provider, int group)
    : LsPropertyPage(parent, title, provider, group)
{
}

std::shared_ptr<BaseVisualPropertyWidgetFactory> CommonPropertiesGroupWidget::Factory(const QString& title)
{
    return VisualPropertyWidgetFactory<CommonPropertiesGroupWidget>::Make(title);
}

// The list holds plain pointers, so a registered widget must still exist when this runs; with no
// children nothing happens.
void CommonPropertiesGroupWidget::Apply()
{
    for (CommonPropertyWidget* child : m_children)
        child->Apply();
}

} // namespace CommonData
