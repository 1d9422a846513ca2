#pragma once

// Line-study points in chart terms (a time or a bar offset, and a value) and screen pixels,
// both ways, over the host line's layer.

#include "modules/chart/geometry/barview.h"
#include "modules/linestudies/api/drawingrecords.h"

#include <QPoint>

class CRGraphLayer;
class CRPrimitive;

namespace Screen {

namespace Detail {

// x of the bar's centre; the product is divided in integers, as every hit test does it.
// Without bars on screen there is nothing to divide by: the left edge plus half a bar.
double BarX(const CRGraphLayer* layer, const BarView& view, int index);
// The bar of a time, future bars included.
int VirtualTimePos(const CRPrimitive* host, long time);
// The time under a point: the time of its bar plus the share of the bar's step the point lies
// into it; -1 outside the layer or without bars.
long PointTime(const CRPrimitive* host, const BarView& view, const QPoint& point);

double GetScreenY(const CRPrimitive* host, double value);
double GetScreenY(const CRPrimitive* host, const lsPointShape& point);
// By time the bar of the time; by offset, bars past the newest one.
double GetScreenX(const CRPrimitive* host, const BarView& view, const lsPointShape& point);
double GetScreenX(const CRPrimitive* host, const BarView& view, long time, long offset, bool byOffset);

} // namespace Detail

// The point's time, down to the start of its bar.
long GetLsTime(const CRPrimitive* host, const BarView& view, const QPoint& point);
// The bar of the point's time; no time (-1) counts as bar 0.
int GetLsPos(const CRPrimitive* host, const BarView& view, const QPoint& point);
double GetLsVal(const CRPrimitive* host, const QPoint& point);

} // namespace Screen
