/*
 * Paints a two-point line with its rays, label and handles, and tells which handle lies under a
 * point. Both jobs start from Ends, which turns the two stored points into pixels or reports that
 * there is nothing to place. Painting goes from segment to rays to label, and stops there for a
 * study that is not selected. Handle numbers follow the screen, 1 for the right end and 2 for the
 * left, not the order of the stored points.
 */
#include "modules/chart/linestudy/shapes/clslineshape.h"

#include "modules/chart/areas/crgraphlayer.h"
#include "modules/chart/lines/crprimitive.h"
#include "modules/chart/linestudy/crlinestudy.h"
#include "modules/chart/widget/crgraphwidget.h"

#include <QPainter>

#include <cmath>
#include <cstring>

namespace {
constexpr int kFirstShift = 10;
// The angle of an upright line, kept as the constant the handles were placed with.
constexpr double kUpright = 1.5707639455795288;
} // namespace

// Leaves a and b untouched when it returns false: no data, or a point with a negative index.
bool CLsLineShape::Ends(QPoint& a, QPoint& b) const
{
    if (!m_shape->data || m_shape->dataCount <= 0)
        return false;
    const auto* line = static_cast<const lsShapeLine*>(m_shape->data);
    const int32_t i1 = line->p1.index;
    const int32_t i2 = line->p2.index;
    if (i1 < 0 || i2 < 0)
        return false;
    a = m_study->ScreenPoint(line->p1);
    b = m_study->ScreenPoint(line->p2);
    return true;
}

void CLsLineShape::DrawLineStudy(QPainter& painter)
{
    QPoint a;
    QPoint b;
    const CRGraphLayer* layer = m_study->GetPrimitive()->GetLayer();
    if (!layer || !Ends(a, b))
        return;
    const QRect rect = layer->GetRect();
    const auto* line = static_cast<const lsShapeLine*>(m_shape->data);
    // With both ends beyond the same side the segment cannot be seen. The rays are drawn
    // regardless, since they may still cross the layer.
    const bool out = (a.x() > rect.right() && b.x() > rect.right()) || (a.x() < 0 && b.x() < 0)
        || (a.y() < 0 && b.y() < 0) || (a.y() > rect.bottom() && b.y() > rect.bottom());
    if (!out)
        painter.drawLine(a, b);
    const QPoint& right = a.x() > b.x() ? a : b;
    const QPoint& left = a.x() > b.x() ? b : a;
    // The line's point at column x: for (10, 50) and (30, 60), column 110 gives 50 + 10 * 100 / 20
    // = 100. It divides by the horizontal distance, so the rays test for an upright line before
    // calling it.
    const auto at = [&](int x) {
        return QPoint(x, int(a.y() + double(b.y() - a.y()) * (x - a.x()) / double(b.x() - a.x())));
    };
    // On an upright line right is b and left is a: the right ray runs to row 0, the left ray to
    // the row of the layer's height.
    if (line->rightRay)
        painter.drawLine(right, a.x() == b.x() ? QPoint(b.x(), 0) : at(rect.right()));
    if (line->leftRay)
        painter.drawLine(left, a.x() == b.x() ? QPoint(b.x(), rect.height()) : at(rect.left()));
    DrawLabel(painter, a, b);
    if (!m_study->IsSelected())
        return;
    const QPixmap& picture = ControlPicture();
    const qreal opacity = painter.opacity();
    if (m_study->IsMoving())
        painter.setOpacity(0.5);
    for (const QPoint& end : { a, b })
        painter.drawPixmap(end - QPoint(picture.width() / 2, picture.height() / 2), picture);
    painter.setOpacity(opacity);
    // The panel beside the right end; the area shows it once painted, while it lies inside the layer.
    m_study->MovePanel(picture.width() / 2 + right.x() + 4, right.y() - m_study->GetPanelSize().height() / 2);
}

// At angle 0 with a 16 by 16 picture, the end (200, 100) gives a box at (190, 92).
QRect CLsLineShape::Handle(const QPoint& end, double angle) const
{
    const QPixmap& picture = ControlPicture();
    const double c = std::abs(std::cos(angle));
    const double s = std::abs(std::sin(angle));
    return QRect(int(end.x() - kFirstShift * c - s * picture.width() / 2.0),
        int(end.y() - kFirstShift * s - std::cos(angle) * picture.height() / 2.0), picture.width(),
        picture.height());
}

int CLsLineShape::IsPointMove(int x, int y) const
{
    QPoint a;
    QPoint b;
    if (!m_study->IsSelected() || !Ends(a, b))
        return 0;
    const QPoint right = a.x() > b.x() ? a : b;
    const QPoint left = a.x() > b.x() ? b : a;
    const double angle
        = right.x() == left.x() ? kUpright : std::atan(double(right.y() - left.y()) / (right.x() - left.x()));
    if (Handle(right, angle).contains(x, y))
        return 1;
    return Handle(left, angle).contains(x, y) ? 2 : 0;
}

void CLsLineShape::DrawLabel(QPainter& painter, const QPoint& a, const QPoint& b) const
{
    // The second title decides whether and where the label goes; the third holds its words.
    const lsTitle& title = m_shape->titles[1];
    const lsTitle& label = m_shape->titles[2];
    const CRGraphLayer* layer = m_study->GetPrimitive()->GetLayer();
    int x = 0;
    int y = 0;
    if (m_shape->penStyle == 0 || title.text[0] == 0
        || !CRLineStudy::ComputeTitlePosition(
            layer, static_cast<const lsShapeLine*>(m_shape->data), &title, a.x(), a.y(), b.x(), b.y(), x, y))
        return;
    // strnlen stops at the end of the array, so a text that fills it needs no terminator.
    const QString text
        = QString::fromLocal8Bit(label.text, qsizetype(strnlen(label.text, sizeof label.text)));
    const QRect rect = layer->GetRect();
    // A place a layer's size away or more cannot show the label.
    if (!rect.adjusted(-rect.width(), -rect.height(), rect.width(), rect.height()).contains(x, y))
        return;
    const QFont font = painter.font();
    if (const CRGraphWidget* widget = m_study->GetWidget())
        painter.setFont(widget->GetAreaFont());
    const QRect bounds
        = painter.boundingRect(QRect(x, y, rect.width(), rect.height()), Qt::AlignLeft | Qt::AlignTop, text);
    QPoint pos(x, y);
    GetTitlePosition(a.x(), a.y(), b.x(), b.y(), bounds, pos);
    // Qt takes a point position as the text's baseline, so the label stands above pos.
    painter.drawText(pos, text);
    painter.setFont(font);
}

void CLsLineShape::GetTitlePosition(int x1, int y1, int x2, int y2, const QRect& text, QPoint& pos) const
{
    if (x1 != x2 && double(y1 - y2) / (x2 - x1) > 0) {
        // A rise of 100 over a run of 100 with a text 40 wide: o = 40, r = 28.3, h = l = 0.5, so
        // the text moves 14 left and 14 up. With the ends swapped h and l are both negative and s
        // is 1, which gives the same shift.
        const double m = std::abs(y1 - y2) + std::abs(x2 - x1);
        const double h = (y1 - y2) / m;
        const double l = (x2 - x1) / m;
        const double w = text.width();
        const double o = w * (y1 - y2) / (x2 - x1);
        const double r = w * o / std::sqrt(w * w + o * o);
        const int s = h > 0 && l > 0 ? -1 : 1;
        pos.rx() += s * int(std::lround(h * r));
        pos.ry() += s * int(std::lround(l * r));
    }
    const int width = m_shape->width;
    if (width > 1) {
        // A width of 3 gives g = 2. The text goes up by it, except on an upright line, and
        // sideways by it: left on a line rising to the right, otherwise right.
        const int g = int(width / 1.4142135623730951 + 0.5);
        if (x1 != x2)
            pos.ry() -= g;
        const int dx = x2 - x1;
        const int dy = y1 - y2;
        const int f = dx == 0 || dy == 0 ? 1 : (dx <= 0 ? 1 : -1) * (dy <= 0 ? -1 : 1);
        pos.rx() += g * f;
    }
}
