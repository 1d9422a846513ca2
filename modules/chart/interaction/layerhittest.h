#pragma once

#include <QPoint>
#include <QRect>
#include <QString>

class CRGraphLayer;
class CRPrimitive;
struct coreCalcDpa;

// Which line, bar or marker of a layer lies under the pointer, mirroring the painter's geometry
// type by type, and the description of the bar hit.
class LayerHitTest
{
public:
    explicit LayerHitTest(CRGraphLayer& layer);

    // Near the segment from (left, top) to (right + 1, bottom + 1).
    static bool PtInLine(const QRect& rect, const QPoint& point, int tolerance);
    static bool PtInLine(
        const QPoint& topLeft, const QPoint& bottomRight, const QPoint& point, int tolerance);
    // The normalised rectangle, edges included; the tolerance widens nothing.
    static bool PtInRect(const QRect& rect, const QPoint& point, int tolerance);

    // On a hit the bar's description goes to the layer's tool-tip text. A selecting test keeps
    // the news point it found on a news line (-1 when none).
    bool IsPrimitiveUnderMouse(CRPrimitive* primitive, const QPoint& point, bool select);
    QString GetToolTipInfo(const QPoint& point);

private:
    int X(int slot) const;
    int Y(double value) const;
    bool ReadBar(const CRPrimitive* p, int slot, coreCalcDpa& bar) const;
    bool HasBar(const CRPrimitive* p, int slot) const;
    bool LineHit(CRPrimitive* p, const QPoint& point, int nearest, int following);
    // The slot of the bar before or after a slot; outside the positions when there is none.
    int PreviousBar(const CRPrimitive* p, int slot) const;
    int NextBar(const CRPrimitive* p, int slot) const;
    bool SegmentHit(CRPrimitive* p, const QPoint& point, int left, int right, bool describeRight);
    bool NewsHit(CRPrimitive* p, const QPoint& point, int slot, bool select);
    bool RangeBoxHit(CRPrimitive* p, const QPoint& point, int nearest);
    QRect NewsRect(int slot) const;
    void Describe(CRPrimitive* p, const coreCalcDpa& bar, bool unrounded);

    CRGraphLayer& m_layer;
    QRect m_rect;
    float m_barWidth;
    int m_barsOnScreen;
    int m_firstVisible;
};
