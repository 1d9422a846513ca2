#pragma once

#include <QColor>
#include <QRect>
#include <QRegion>
#include <QSize>

#include <cstdint>
#include <utility>
#include <vector>

class CRGraphLayer;
class CRGraphWidget;
class CRPrimitive;

// What the last paint of a whole chart window drew from, less what a quote changes: the window's
// geometry, each layer's value range and bar mapping, each line's look and every point it shows
// but its last. The window on the screen (its backing store) keeps that paint. A data update that
// keeps the window's geometry is told the window's live rectangles: the column of each line's
// last bar beside the bar before it (a line's path reaches the middles of the two slots, a bar's
// body a bar's width round them), and the rows of the right value strips where the last-value
// labels stood and stand now, with the scale labels a last value's row leaves out. The left
// strips show the value range alone. Their paint first checks that the rest is as it was (the
// value ranges, the other points) and that the labels' rows lie in the region, then draws what
// meets the region, clipped to it, so that its pixels are a whole paint's; when the rest has
// changed, the window is painted whole instead.
// A window with anything a quote may change elsewhere (a trade object with its money label, a
// tester sign, a selected or blinking object, the cross cursor, the price line across the chart)
// has no live rectangles: every update paints it whole.
class LiveFrame
{
public:
    // After a paint of the whole window.
    void Take(const CRGraphWidget& widget);
    void Forget() { m_taken = false; }
    // The live rectangles, when the window's geometry is the one taken; nothing of the window
    // changes.
    bool Predicts(const CRGraphWidget& widget, QRegion& region) const;
    // In a paint of the live rectangles, before drawing: the layers' value ranges and bar
    // mappings worked out as the paint works them out, then everything taken compared, and the
    // rows of the right value strips where the paint will draw the last values found in the
    // paint's region.
    bool Holds(CRGraphWidget& widget, const QRegion& region) const;

private:
    struct Line
    {
        const CRPrimitive* line = nullptr;
        int type = 0;
        int penType = 0;
        int width = 0;
        QRgb up = 0;
        QRgb down = 0;
        QRgb level = 0;
        bool visible = false;
        int count = 0;
        // The slot of the last point and of the point before it; -1 when not placed.
        int lastSlot = -1;
        int previousSlot = -1;
        uint64_t levels = 0;
        uint64_t points = 0;

        bool operator==(const Line& other) const;
    };
    struct Layer
    {
        const CRGraphLayer* layer = nullptr;
        QRect rect;
        double minimum = 0;
        double maximum = 0;
        double scale = 0;
        int firstVisible = 0;
        int barsOnScreen = 0;
        float barWidth = 0;
        std::vector<Line> lines;

        bool operator==(const Layer& other) const;
    };
    struct State
    {
        QSize size;
        QRect chart;
        int leftScale = 0;
        int rightScale = 0;
        int scrollValue = 0;
        int screenPoints = 0;
        int generation = 0;
        std::vector<QRect> areas;
        std::vector<Layer> layers;

        bool operator==(const State& other) const;
    };

    // The state as the window's last paint left it; false when the window has anything a
    // quote may change outside the live rectangles.
    static bool Read(const CRGraphWidget& widget, State& state);
    // What a paint reads of the window itself, before its layers.
    static void ReadWindow(const CRGraphWidget& widget, State& state);
    static bool Patchable(const CRGraphWidget& widget);
    static Line ReadLine(const CRPrimitive& line, int firstVisible, int barsOnScreen);
    // The right value strip beside an area's plot, from row to row.
    QRect RightStripRows(const QRect& plot, const std::pair<int, int>& rows) const;

    State m_state;
    bool m_taken = false;
};
