#pragma once

#include "modules/news/indicators/pages/newsparameterspage.h"
#include "services/properties/visualpropertywidgetfactory.h"

namespace NewsfeedModule::IndicatorWithoutBaseParameters {

// The parameters page of the news indicator without base series.
class CParametersPage : public NewsParametersPage
{
    Q_OBJECT
public:
    using NewsParametersPage::NewsParametersPage;

    static std::shared_ptr<BaseVisualPropertyWidgetFactory> Factory(const QString& title)
    {
        return VisualPropertyWidgetFactory<CParametersPage>::Make(title);
    }
};

} // namespace NewsfeedModule::IndicatorWithoutBaseParameters
