#pragma once

#include "modules/chart/painting/cprimitivelink.h"

#include <QPixmap>

#include <cfloat>
#include <vector>

// What a layer keeps between paints: the bar-to-pixel mapping, the last good value range, the
// blink phase of selected lines, the marker pictures and the links to fill.
struct LayerPaintState
{
    LayerPaintState();

    int barsOnScreen = 1000;
    int firstVisible = 0;
    float barWidth = 0;
    double storedMax = -double(FLT_MAX);
    double storedMin = double(FLT_MAX);
    float pointSize = 0.0001f;
    int blinkPhase = 0;
    QPixmap news;
    QPixmap newsSelected;
    QPixmap gameMode;
    std::vector<CPrimitiveLink> links;
};
