#pragma once

#include "modules/shell/charts/igraphwidget.h"

namespace Gui {

// A chart page that can show the news of the chart in front beside it.
class IGraphWithNewsWidget : public IGraphWidget
{
public:
    // Whether the news may be shown at the user's level.
    virtual bool ShowNews(bool show) = 0;
};

} // namespace Gui
