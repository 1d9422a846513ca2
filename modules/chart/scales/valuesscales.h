/*
 * Declares the one object through which a layer's two value strips are painted, hit-tested and
 * given mouse events. It keeps anchor coordinates between calls, and copying is deleted, so a copy
 * can never end up sharing its strips.
 */
#pragma once

#include <QPoint>

#include <memory>

class CRGraphLayer;
class CRGraphWidget;
class QMouseEvent;
class QPainter;
class QRect;

namespace Graph {

class AutoAdjustState;
class LeftValuesScale;
class RightValuesScale;

// The pair of value strips of one layer: drawing, and dragging them to move or stretch the range.
class ValuesScales
{
public:
    explicit ValuesScales(CRGraphLayer* layer);
    ~ValuesScales();
    ValuesScales(const ValuesScales&) = delete;
    ValuesScales& operator=(const ValuesScales&) = delete;

    void Draw(QPainter& painter, bool skip);
    bool Contains(const QPoint& point) const;
    bool OnMousePressEvent(QMouseEvent* event);
    bool OnMouseMoveEvent(QMouseEvent* event);
    void OnMouseReleaseEvent();
    void OnMouseDoubleClick(QMouseEvent* event);

    CRGraphWidget* GetWidget() const;
    QRect GetChartRect() const;
    std::shared_ptr<AutoAdjustState> GetAutoAdjustState() const;
    LeftValuesScale* GetLeftScale() const { return m_leftScale.get(); }
    RightValuesScale* GetRightScale() const { return m_rightScale.get(); }

private:
    CRGraphLayer* m_layer;
    int m_anchorY = 0;
    int m_anchorX = 0;
    // A shared_ptr needs only the declared type here; the getters lend out plain pointers without
    // passing on ownership.
    std::shared_ptr<LeftValuesScale> m_leftScale;
    std::shared_ptr<RightValuesScale> m_rightScale;
};

} // namespace Graph
