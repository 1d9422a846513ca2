#pragma once

#include "common/fonts/czqfont.h"
#include "modules/chart/context/chartcontext.h"

// A chart font bound to the chart context, with the size asked for and the size drawn.
class CZqGraphFont : public CZqFont<ChartContext>
{
public:
    CZqGraphFont(const QString& family, ChartContext* context, int pointSize, int weight = -1,
        bool italic = false, bool flag = true);
    // A font that is already corrected: its size is the drawn one, the asked size is found back.
    CZqGraphFont(const QFont& corrected, ChartContext* context, bool flag = true);
    ~CZqGraphFont() override;
};
