#pragma once

// Whether the mouse is on a line study's control point or on a straight line with its rays.

#include "modules/chart/geometry/barview.h"
#include "modules/linestudies/api/drawingrecords.h"

#include <QPoint>

class CRPrimitive;

// Within the 5 x 5 pixel box around the point placed by its time; false without bars on screen.
bool PointInCP(
    const lsPointShape* point, const CRPrimitive* host, const Screen::BarView& view, const QPoint& mouse);
// On the segment of a line shape or on its left or right ray, 5 pixels either side; false
// without bars on screen or when an end has no time.
bool PointInLine(
    const lsShape* shape, const CRPrimitive* host, const Screen::BarView& view, const QPoint& mouse);
