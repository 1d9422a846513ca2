#pragma once

#include "core/api/instrumentrecords.h"

class CRGraphWidget;

// The nine preset time frames of a chart: every instrument takes the code's period.
class TimeframeSwitch
{
public:
    static constexpr int kCodes = 9;

    explicit TimeframeSwitch(CRGraphWidget& widget)
        : m_widget(widget)
    {
    }

    // False when nothing was switched: no area, a code out of range, or a hidden chart
    // outside a level switch.
    bool Switch(int code);
    // Level 1 shows ticks; levels 2 and 3 move 5-minute bars to 1 minute, monthly and yearly ones to days.
    void SwitchToCorrectTimeframe(int level);

    static namePeriod PeriodOf(int code);
    // The type the first area takes for the code.
    static int AreaTypeOf(int code);

private:
    CRGraphWidget& m_widget;
};
