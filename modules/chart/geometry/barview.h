#pragma once

namespace Screen {

// Where the bars of a layer fall across its rectangle: the width of one bar in pixels, the
// index of the first bar shown and how many bars the width holds. The chart's time axis keeps
// these; the mapping takes them as they are when it is asked.
struct BarView
{
    float barWidth = 0;
    int firstVisible = 0;
    int barsOnScreen = 0;
};

} // namespace Screen
