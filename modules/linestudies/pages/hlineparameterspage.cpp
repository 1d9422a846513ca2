/*
 * Provides an empty parameters page for a horizontal line and the factory that creates it.
 */
#include "modules/linestudies/pages/hlineparameterspage.h"

#include "services/properties/visualpropertywidgetfactory.h"

#include <QVBoxLayout>

namespace hline_parameters {

CParametersPage::CParametersPage(
    QWidget* parent, const QString& title, WidgetPropertyProvider& provider, int group)
    : LsPropertyPage(parent, title, provider, group)
{
    CreateUI();
}

std::shared_ptr<BaseVisualPropertyWidgetFactory> CParametersPage::Factory(const QString& title)
{
    return VisualPropertyWidgetFactory<CParametersPage>::Make(title);
}

void CParametersPage::CreateUI()
{
    // The constructor has already set a layout when Init calls again, and a widget can hold only
    // one.
    if (layout())
        return;
    auto* page = new QVBoxLayout(this);
    page->addStretch(1);
}

} // namespace hline_parameters
