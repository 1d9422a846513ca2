#pragma once

#include "modules/chart/painting/linestamp.h"

#include <QFontMetrics>
#include <QPixmap>
#include <QRect>
#include <QString>

#include <memory>
#include <utility>
#include <vector>

class CRGraphArea;
class CRGraphLayer;
class CRPrimitive;
class QPainter;

namespace Graph {

class AutoAdjustState;

// One value strip of a layer: its labels, ticks, grid lines, axis line and manual-scale mark.
class ValuesScale
{
public:
    // The labelled values: first + i × step for i = 1 .. count.
    struct Ticks
    {
        double step = 0;
        double first = 0;
        int count = 0;
    };

    explicit ValuesScale(CRGraphLayer* layer);
    virtual ~ValuesScale();
    ValuesScale(const ValuesScale&) = delete;
    ValuesScale& operator=(const ValuesScale&) = delete;

    virtual int GetScaleWidth() const = 0;
    virtual QRect GetScaleRect() const = 0;
    virtual bool NeedShowScale() const = 0;

    void Draw(QPainter& painter, bool skip);
    bool Contains(const QPoint& point) const { return GetScaleRect().contains(point); }

    // The tick choice for a range, a point size, a row height and an area height.
    static Ticks ComputeScaleParameters(
        double minimum, double maximum, float pointSize, int rowHeight, int height);
    static bool IsBoldScaleValue(double value, double pointSize);
    // The decimals of a label for a point size: those of the instrument's prices.
    static int LabelDigits(float pointSize);
    // The point of a line's prices: that of the digits of the series it draws now.
    static float PointOf(const CRPrimitive& line);
    // The largest point size of the layer's lines but news.
    float GetDelta() const;
    // The rows (top, bottom) the area's last-value labels take, for rows of `height` pixels,
    // pinned at the edges of `chart` as the labels are.
    static std::vector<std::pair<int, int>> LastValueRows(
        const CRGraphArea& area, const QRect& chart, int height);

protected:
    virtual void DrawValueLabel(QPainter& painter, const QRect& textBounds, const QString& text) = 0;
    virtual void DrawHorizontalAxis(QPainter& painter) = 0;
    virtual int GetVerticalAxisX() const = 0;
    virtual QRect GetManualScalingIconRect() const = 0;
    // The columns (first, last) a tick's label may draw in, and those its marks and its grid
    // line cross, each with the pixels a glyph or a pen may reach past them.
    virtual std::pair<int, int> LabelColumns() const = 0;
    virtual std::pair<int, int> TickColumns() const = 0;
    // Whether the area's last-value labels stand beside this strip.
    virtual bool SharesRowsWithLastValues() const { return false; }

    CRGraphLayer* GetLayer() const { return m_layer; }
    CRGraphArea* GetArea() const;
    const QRect& GetChartRect() const { return m_chartRect; }
    int GetTickY() const { return m_tickY; }
    const QPixmap& GetManualIcon() const { return m_manualIcon; }
    // A tick or grid line with the painter's pen.
    void DrawLine(QPainter& painter, const QPoint& from, const QPoint& to)
    {
        m_lines.DrawLine(painter, from, to);
    }

private:
    void DrawHorizontalAxes(QPainter& painter);
    void DrawLabel(QPainter& painter, double value, double pointSize);
    void DrawAxisTick(QPainter& painter, bool major);
    QPen TickPen(bool major) const;
    void DrawVerticalAxis(QPainter& painter);
    void DrawManualScalingIcon(QPainter& painter);

    CRGraphLayer* m_layer;
    QRect m_chartRect;
    int m_tickY = 0;
    QPixmap m_manualIcon;
    LineStamp m_lines;
};

} // namespace Graph
