#pragma once

#include "modules/chart/lines/crprimitive.h"
#include "modules/chart/painting/linestamp.h"
#include "modules/chart/timescale/timeaxisgeometry.h"

#include <QFont>
#include <QRect>
#include <QRgb>

#include <vector>

class ChartContext;
class CRGraphWidget;
class CXMLWorkData;
class QPainter;
class QPoint;

// The horizontal time axis of one chart window: the bar times every pane shares, the time
// strip under the panes and the chart's autoscroll switch.
class CRTimeScale
{
public:
    explicit CRTimeScale(CRGraphWidget* widget);
    ~CRTimeScale();
    CRTimeScale(const CRTimeScale&) = delete;
    CRTimeScale& operator=(const CRTimeScale&) = delete;

    ChartContext* Context() const;
    int height() const { return m_height; }
    void SetHeight(int height) { m_height = height; }
    QRgb GetBackgroundColor() const { return m_backgroundColor; }
    QRgb GetGridColor() const { return m_gridColor; }
    QRgb GetTextColor() const { return m_textColor; }
    void SetColors(QRgb background, QRgb grid, QRgb text);
    QFont GetFont() const { return m_font; }
    QRect GetRect() const { return m_rect; }
    // The strip Draw fills: the window's width, above the scroll bar row.
    QRect StripRect() const;

    bool IsAutoScroll() const { return m_autoScroll; }
    // The switch alone, without the move that ChangeAutoScrollStatus makes.
    void SetAutoScrollFlag(bool on) { m_autoScroll = on; }
    int GetAutoScrollPositions() const { return m_autoScrollPositions; }
    void SetAutoScrollPositions(int positions) { m_autoScrollPositions = positions; }

    // The axis: real bars, then the future slots; index i is bar i of every line.
    const std::vector<long>& GetTimes() const { return m_times; }
    int GetTimeCount() const { return int(m_times.size()); }
    void ClearTimes() { m_times.clear(); }
    void AddTime(long time) { m_times.push_back(time); }
    void DelTime(int index);
    // -1 outside the axis.
    long GetPosTime(int index) const;
    // The index of the last time not after `time`; 0 for an empty axis.
    int GetTimePos(long time, eDateType type) const;
    int GetVirtualTimePos(long time, eDateType type, int amount) const;
    // 0 without a layer, -1 outside the axis.
    long GetPointTime(const QPoint& point) const;
    // The slot before the axis or after it steps by the unit's length.
    long GetVirtualPosTime(int index, eDateType type) const;

    // The geometry of the bars on screen, from the window's layer and scroll bar.
    bool GetGeometry(TimeAxisGeometry& geometry) const;

    // Paints the strip between the lowest pane and the scroll bar row.
    void Draw(QPainter& painter);

    // The "TimeScale" child of the node: "AutoScroll" read or written.
    void Serialize(CXMLWorkData* node, bool reading);
    void ApplyPropertyPage();
    void ChangeAutoScrollStatus(bool on);
    void UpdatePropertyPage() { }

private:
    struct LabelRow;
    void DrawRow(QPainter& painter, const LabelRow& row, const TimeAxisGeometry& geometry, int axisLeft);
    void DrawCentred(QPainter& painter, const QRect& axis, const QString& text);
    void DrawLabel(QPainter& painter, const LabelRow& row, const QString& text, int left) const;
    int TextWidth(QPainter& painter, const QString& text) const;

    CRGraphWidget* m_widget;
    int m_height = 23;
    QRgb m_backgroundColor = 0xFFFFFF;
    QRgb m_gridColor = 0xECE9D8;
    QRgb m_textColor = 0x7C7B68;
    QFont m_font;
    QRect m_rect;
    bool m_autoScroll = true;
    int m_autoScrollPositions = 0;
    std::vector<long> m_times;
    LineStamp m_lines;
};
