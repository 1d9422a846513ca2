/*
 * Holds a layer's left and right value strips and lets the mouse change the value range on them. A
 * press inside a strip stores an anchor, each move turns the distance from it into a shift or,
 * with Ctrl, a scaling, and the release clears it. The first drag saves the adjustment state
 * before fixing it, which is what a double click on a strip goes back to.
 */
#include "modules/chart/scales/valuesscales.h"

#include "modules/chart/areas/autoadjuststate.h"
#include "modules/chart/areas/crgraphlayer.h"
#include "modules/chart/scales/leftvaluesscale.h"
#include "modules/chart/scales/rightvaluesscale.h"
#include "modules/chart/widget/crgraphwidget.h"

#include <QMouseEvent>
#include <QRect>

namespace Graph {

ValuesScales::ValuesScales(CRGraphLayer* layer)
    : m_layer(layer)
    , m_leftScale(std::make_shared<LeftValuesScale>(layer))
    , m_rightScale(std::make_shared<RightValuesScale>(layer))
{
}

ValuesScales::~ValuesScales() = default;

CRGraphWidget* ValuesScales::GetWidget() const
{
    return m_layer->GetWidget();
}

QRect ValuesScales::GetChartRect() const
{
    return m_layer->GetRect();
}

std::shared_ptr<AutoAdjustState> ValuesScales::GetAutoAdjustState() const
{
    return m_layer->GetAutoAdjustState();
}

void ValuesScales::Draw(QPainter& painter, bool skip)
{
    // Both strips are asked on each paint; NeedShowScale in each decides whether it draws.
    m_leftScale->Draw(painter, skip);
    m_rightScale->Draw(painter, skip);
}

bool ValuesScales::Contains(const QPoint& point) const
{
    return m_leftScale->Contains(point) || m_rightScale->Contains(point);
}

bool ValuesScales::OnMousePressEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    if (!Contains(point))
        return false;
    m_anchorX = point.x();
    m_anchorY = point.y();
    return true;
}

// Outside both strips the anchor stays, so coming back applies the whole distance at once.
bool ValuesScales::OnMouseMoveEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    CRGraphWidget* widget = GetWidget();
    if (!Contains(point)) {
        if (widget)
            widget->unsetCursor();
        return false;
    }
    if (widget)
        widget->setCursor(Qt::SizeVerCursor);
    // An anchor of (0, 0) means that no drag is under way, so mere hovering changes just the
    // cursor.
    if (m_anchorX == 0 && m_anchorY == 0)
        return true;
    std::shared_ptr<AutoAdjustState> state = GetAutoAdjustState();
    if (!state->Check(AutoAdjustState::Fixed)) {
        // Store has to come before Set, or the saved state would already be the fixed one. Later
        // moves find Fixed set and so do not overwrite what was saved.
        state->Store();
        state->Set(AutoAdjustState::Fixed);
    }
    const int height = m_layer->GetRect().height();
    // Rows count downward, so moving up gives a positive fraction: from 200 to 180 on a layer 400
    // high is 0.05. A layer without height gives 0 instead of a division by zero.
    const double fraction = height > 0 ? double(m_anchorY - point.y()) / height : 0.0;
    if (event->modifiers() & Qt::ControlModifier)
        m_layer->Scale(fraction);
    else
        m_layer->Translate(fraction);
    // The anchor follows the pointer, so the next move applies only its own distance.
    m_anchorX = point.x();
    m_anchorY = point.y();
    if (widget)
        widget->update();
    return true;
}

void ValuesScales::OnMouseReleaseEvent()
{
    // Both must be cleared, as the move handler takes either one being nonzero as a drag.
    m_anchorX = 0;
    m_anchorY = 0;
}

void ValuesScales::OnMouseDoubleClick(QMouseEvent* event)
{
    if (!Contains(event->position().toPoint()))
        return;
    GetAutoAdjustState()->Restore();
    if (CRGraphWidget* widget = GetWidget())
        widget->update();
}

} // namespace Graph
