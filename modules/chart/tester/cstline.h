#pragma once

#include <QPointer>

#include <cstdint>
#include <optional>
#include <vector>

class CRGraphWidget;
class CRLineStudy;
class CRPrimitive;

// The system tester's mark on a chart: an event line (a vertical line at a time) or a deal line
// (a trend line from the entry to the exit), a drawing tool of the drawing-tools module hosted on
// the chart's first instrument line with bars in its first area. A chart shows one at most.
class CStLine
{
public:
    // A control point's time in seconds and its price; without one the point keeps the price
    // of the creation point.
    struct Point
    {
        int64_t time;
        std::optional<double> price;
    };

    // The first instrument line with bars in the first area, in layer and line order; null when
    // none.
    static CRPrimitive* FindHost(const CRGraphWidget* widget);
    // A drawing tool of the kind on the host in place of `current`, its first points set to
    // `points`, the view centred on the last one. With `press` the tool takes a click at its
    // creation point first (the second point of a two-point line). False, and nothing changed,
    // without a host, without the drawing-tools module or when the module makes no such tool.
    static bool Create(CRGraphWidget* widget, QPointer<CRLineStudy>& current, const char* kind,
        const std::vector<Point>& points, bool press);
    // Removes `current`, if still there, then retitles the chart and reports the change.
    static void Delete(CRGraphWidget* widget, QPointer<CRLineStudy>& current);
};
