/*
 * Converts between chart terms and pixels in both directions, taking the rectangle and the
 * vertical scale from the host's layer and the bar counts from the view. A time first becomes a
 * virtual bar index and then an x; the way back finds the bar under x and adds a share of its
 * step. The functions outside Detail build on this, and a missing host or layer gives a fallback
 * number instead of a failure.
 */
#include "modules/chart/geometry/screen.h"

#include "modules/chart/areas/crgraphlayer.h"
#include "modules/chart/lines/crprimitive.h"

#include <algorithm>

namespace Screen {

namespace Detail {

double BarX(const CRGraphLayer* layer, const BarView& view, int index)
{
    const QRect rect = layer ? layer->GetRect() : QRect();
    const double half = view.barWidth * 0.5 + rect.left();
    if (view.barsOnScreen == 0)
        return half;
    // The product is 64 bits wide, so a bar far outside the view does not overflow it. A width of
    // 100, 3 bars on screen and a distance of 1 give 100 / 3 = 33, plus half a bar.
    const long long span = (long long)(rect.right() + 1 - rect.left()) * (index - view.firstVisible);
    return half + double(span / view.barsOnScreen);
}

int VirtualTimePos(const CRPrimitive* host, long time)
{
    return host ? host->GetTimeVirtualIndex(time) : 0;
}

long PointTime(const CRPrimitive* host, const BarView& view, const QPoint& point)
{
    const CRGraphLayer* layer = host ? host->GetLayer() : nullptr;
    if (!layer || view.barsOnScreen <= 0 || host->GetDataPointCount() <= 0)
        return -1;
    const QRect rect = layer->GetRect();
    const long long width = rect.right() + 1 - rect.left();
    if (width <= 0 || point.x() < rect.left() || point.x() > rect.right())
        return -1;
    // With left 0, width 100, 10 bars and x 25, `along` is 250: the bar is firstVisible + 2 and
    // the remainder 50 adds half a step.
    const long long along = (long long)(point.x() - rect.left()) * view.barsOnScreen;
    const int index = view.firstVisible + int(along / width);
    const long start = host->GetIndexVirtualTime(index);
    if (start < 0)
        return -1;
    return start + long((along % width) * host->GetTimeStep() / width);
}

double GetScreenY(const CRPrimitive* host, double value)
{
    const CRGraphLayer* layer = host ? host->GetLayer() : nullptr;
    return layer ? layer->CalcY(value) : 0;
}

double GetScreenY(const CRPrimitive* host, const lsPointShape& point)
{
    return GetScreenY(host, point.value);
}

double GetScreenX(const CRPrimitive* host, const BarView& view, const lsPointShape& point)
{
    return GetScreenX(host, view, long(point.time), point.index, point.beyondLast != 0);
}

double GetScreenX(const CRPrimitive* host, const BarView& view, long time, long offset, bool byOffset)
{
    if (!host)
        return 0;
    // Offset 2 on a host with 100 points gives index 101.
    const int index = byOffset ? int(offset) + host->GetDataPointCount() - 1 : VirtualTimePos(host, time);
    return BarX(host->GetLayer(), view, index);
}

} // namespace Detail

long GetLsTime(const CRPrimitive* host, const BarView& view, const QPoint& point)
{
    const long t = Detail::PointTime(host, view, point);
    if (t < 0)
        return t;
    const long step = host->GetTimeStep();
    // A step of 60 turns 130 into 120; a step of 0 can't divide, so the time then stays as it is.
    return step > 0 ? t - t % step : t;
}

int GetLsPos(const CRPrimitive* host, const BarView& view, const QPoint& point)
{
    return Detail::VirtualTimePos(host, std::max(0L, GetLsTime(host, view, point)));
}

double GetLsVal(const CRPrimitive* host, const QPoint& point)
{
    const CRGraphLayer* layer = host ? host->GetLayer() : nullptr;
    return layer ? layer->CalcPrice(point.y()) : 0;
}

} // namespace Screen
