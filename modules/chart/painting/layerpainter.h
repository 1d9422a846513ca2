#pragma once

#include <QColor>
#include <QLine>
#include <QPainterPath>
#include <QPen>
#include <QPolygon>
#include <QRect>

#include <limits>
#include <vector>

class CRGraphLayer;
class CRPrimitive;
class QPainter;
struct LayerPaintState;
struct coreCalcDpa;

// One paint of one layer: the geometry update, then the passes over its lines in their fixed
// order. Lives for the duration of a paint; what must outlast it is in the layer's paint state.
class LayerPainter
{
public:
    LayerPainter(CRGraphLayer& layer, QPainter& painter);

    // Bar width, value range and scale for the rectangle; false while the window loads.
    static bool UpdatePaintProperties(CRGraphLayer& layer, const QRect& rect);
    void Draw(const QRect& rect, bool flag);
    void DrawIndicators(const QRect& rect, int first, int count, CRPrimitive*, int& column, int& row);
    void DrawBloombergArea(const QPainterPath& outline, const QColor& color);
    static void DrawGameModePanel(CRGraphLayer& layer, QPainter& painter);

    // Column of slot i counted from the first visible bar.
    static int Column(const QRect& rect, float barWidth, int barsOnScreen, int i);

    // The columns of slots 0, 1, 2 ... as Column gives them, without a division a slot.
    class Columns
    {
    public:
        Columns(const QRect& rect, float barWidth, int barsOnScreen);
        int Get() const;
        void Next();

    private:
        QRect m_rect;
        float m_barWidth;
        int m_bars;
        bool m_stepping;
        int m_slot = 0;
        qint64 m_quotient = 0;
        qint64 m_remainder = 0;
        qint64 m_stepQuotient = 0;
        qint64 m_stepRemainder = 0;
    };

private:
    // The pens and the pending span of one line, rebuilt at every paint.
    struct LineState
    {
        QPen down;
        QPen up;
        bool merge = false;
        int spanTop = 2147483647;
        int spanBottom = -2147483647;
        int spanColumn = -1;
        std::vector<QLine> segments;

        // Narrow candles fold their prices first and map the column's extremes to rows once:
        // the rows are a monotonic function of the prices, so that the span is the same.
        double lowestPrice = std::numeric_limits<double>::infinity();
        double highestPrice = -std::numeric_limits<double>::infinity();
        bool notANumber = false;

        void ResetSpan();
        void Fold(int y);
        void FoldPrice(double price);
        bool HasSpan() const { return spanTop <= spanBottom || lowestPrice <= highestPrice || notANumber; }
    };
    // The prices a line folded into its span, mapped to rows and folded in.
    void SettleSpan(LineState& s) const;

    int X(int i) const;
    int Y(double value) const;
    bool TakesPart(const CRPrimitive* p, int i) const;
    // The bar of screen slot i when the line takes part there, else null.
    const void* VisiblePoint(const CRPrimitive* p, int i) const;
    // What VisiblePoint reads of a line, taken once a pass: the series pass asks it for every
    // bar on screen.
    struct VisiblePoints
    {
        const int* positions = nullptr;
        int positionCount = 0;
        int firstVisible = 0;
        const unsigned char* points = nullptr;
        int count = 0;
        size_t stride = 0;

        VisiblePoints() = default;
        VisiblePoints(const CRPrimitive* p, int first);
        const void* At(int i) const
        {
            const int index = firstVisible + i;
            if (index < 0 || index >= positionCount)
                return nullptr;
            const int pos = positions[index];
            return pos >= 0 && pos < count ? points + size_t(pos) * stride : nullptr;
        }
    };
    bool ReadBar(const CRPrimitive* p, int index, coreCalcDpa& bar) const;
    static void CopyBar(const CRPrimitive* p, const void* point, coreCalcDpa& bar);
    // The nearest lower screen index with a bar of the line, or -1.
    int PreviousIndex(const CRPrimitive* p, int index) const;
    QPen BlinkPen(const QPen& pen) const;
    QPen BlinkPen(const QColor& color, int width) const;
    LineState& State(const CRPrimitive* p);

    // One line point of the merging rule: span in the column, or a segment to the previous point.
    void MergePoint(CRPrimitive* p, int x, int y, int xp, int yp, const QPen& linePen);
    void CollectPoint(CRPrimitive* p, int x, int y, int xp, int yp);

    void AreaPass();
    void DrawAreaSegments();
    void RangeBoxPass();
    void LinkPass();
    void DrawLevels(bool zero);
    void SeriesPass();
    void DrawDots(CRPrimitive* p, const LineState& s, int x, const coreCalcDpa& bar);
    void DrawHistogram(CRPrimitive* p, const LineState& s, int x, const coreCalcDpa& bar);
    void DrawCandle(CRPrimitive* p, LineState& s, int x, const coreCalcDpa& bar);
    // A candle narrower than a pixel: its prices fold into its column's span.
    void DrawNarrowCandle(CRPrimitive* p, LineState& s, int x, double high, double low);
    void NarrowCandlesPass(CRPrimitive* p, LineState& s, const VisiblePoints& points);
    void DrawBar(CRPrimitive* p, LineState& s, int x, const coreCalcDpa& bar);
    void FlushNarrowSpan(LineState& s, const QPen& pen);
    void DrawNews();

    CRGraphLayer& m_layer;
    QPainter& m_painter;
    LayerPaintState& m_state;
    QRect m_rect;
    std::vector<CRPrimitive*> m_lines;
    std::vector<LineState> m_lineStates;
    QPolygon m_areaOutline;
    // The tester's histogram of the series pass and the range of its closes, for its zero line.
    const CRPrimitive* m_testerHistogram = nullptr;
    double m_testerLargest = 0;
    double m_testerSmallest = 0;
};
