/*
 * Paints a level across the layer and, for a selected study, a handle and the place of its panel.
 * Handle computes the rectangle for both the painting and the hit test, so the spot that can be
 * grabbed is the spot where the picture is painted.
 */
#include "modules/chart/linestudy/shapes/clshlineshape.h"

#include "modules/chart/areas/crgraphlayer.h"
#include "modules/chart/lines/crprimitive.h"
#include "modules/chart/linestudy/crlinestudy.h"

#include <QPainter>

namespace {
constexpr int kFirstShift = 64;
} // namespace

QRect CLsHLineShape::Handle() const
{
    const CRGraphLayer* layer = m_study->GetPrimitive()->GetLayer();
    const QPixmap& picture = ControlPicture();
    const int y = layer->CalcY(*static_cast<const double*>(m_shape->data));
    // The shift goes to the left edge, not the middle: right 800 and y 200 with a 16 by 16 picture
    // give (736, 192).
    return QRect(
        layer->GetRect().right() - kFirstShift, y - picture.height() / 2, picture.width(), picture.height());
}

void CLsHLineShape::DrawLineStudy(QPainter& painter)
{
    const CRGraphLayer* layer = m_study->GetPrimitive()->GetLayer();
    if (!layer || !m_shape->data || m_shape->dataCount <= 0)
        return;
    const QRect rect = layer->GetRect();
    const int y = layer->CalcY(*static_cast<const double*>(m_shape->data));
    painter.drawLine(rect.left(), y, rect.right(), y);
    if (!m_study->IsSelected())
        return;
    const qreal opacity = painter.opacity();
    // Half opacity is for the handle alone; the line above is already drawn.
    if (m_study->IsMoving())
        painter.setOpacity(0.5);
    painter.drawPixmap(Handle().topLeft(), ControlPicture());
    painter.setOpacity(opacity);
    // The area shows or hides the panel once painted.
    m_study->MovePanel(
        rect.right() - kFirstShift + ControlPicture().width() + 4, y - m_study->GetPanelSize().height() / 2);
}

int CLsHLineShape::IsPointMove(int x, int y) const
{
    return m_shape->data && Handle().contains(x, y) ? 1 : 0;
}
