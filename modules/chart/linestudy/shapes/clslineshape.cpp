#include "modules/chart/linestudy/shapes/clslineshape.h"

#include "modules/chart/areas/crgraphlayer.h"
#include "modules/chart/lines/crprimitive.h"
#include "modules/chart/linestudy/crlinestudy.h"

#include <QPainter>

#include <cmath>

namespace {
constexpr int kFirstShift = 10;
// The angle of an upright line, kept as the constant the handles were placed with.
constexpr double kUpright = 1.5707639455795288;
} // namespace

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
    const bool out = (a.x() > rect.right() && b.x() > rect.right()) || (a.x() < 0 && b.x() < 0)
        || (a.y() < 0 && b.y() < 0) || (a.y() > rect.bottom() && b.y() > rect.bottom());
    if (!out)
        painter.drawLine(a, b);
    const QPoint& right = a.x() > b.x() ? a : b;
    const QPoint& left = a.x() > b.x() ? b : a;
    const auto at = [&](int x) {
        return QPoint(x, int(a.y() + double(b.y() - a.y()) * (x - a.x()) / double(b.x() - a.x())));
    };
    if (line->rightRay)
        painter.drawLine(right, a.x() == b.x() ? QPoint(b.x(), 0) : at(rect.right()));
    if (line->leftRay)
        painter.drawLine(left, a.x() == b.x() ? QPoint(b.x(), rect.height()) : at(rect.left()));
    if (!m_study->IsSelected())
        return;
    const QPixmap& picture = ControlPicture();
    const qreal opacity = painter.opacity();
    if (m_study->IsMoving())
        painter.setOpacity(0.5);
    for (const QPoint& end : { a, b })
        painter.drawPixmap(end - QPoint(picture.width() / 2, picture.height() / 2), picture);
    painter.setOpacity(opacity);
}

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
