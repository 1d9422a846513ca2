#pragma once

#include "modules/news/indicators/pages/newsparameterspage.h"
#include "services/properties/visualpropertywidgetfactory.h"

namespace NewsfeedModule::SampleNewsViewIndicatorParameters {

// The parameters page of the candle news indicator.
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

} // namespace NewsfeedModule::SampleNewsViewIndicatorParameters
