#include "modules/chart/linestudy/clsshape.h"

#include "modules/chart/linestudy/clshlineshape.h"
#include "modules/chart/linestudy/clslineshape.h"
#include "modules/chart/linestudy/crlinestudy.h"

#include <QPainter>
#include <QPen>

CLSShape* CLSShape::Create(CRLineStudy* study, lsShape* shape)
{
    if (!study || !shape)
        return nullptr;
    switch (shape->kind) {
    case lsShapeKindLine:
        return new CLsLineShape(study, shape);
    case lsShapeKindPrice:
        return new CLsHLineShape(study, shape);
    default:
        return nullptr;
    }
}

void CLSShape::Draw(QPainter& painter)
{
    const bool dashed = m_study->IsMoving() || m_study->IsSelected() || !m_study->IsComplete();
    const Qt::PenStyle style = dashed ? Qt::DashLine : Qt::PenStyle(m_shape->penStyle);
    painter.setPen(QPen(QBrush(QColor(QRgb(uint32_t(m_shape->color)))), std::max(1, int(m_shape->width)),
        style == Qt::NoPen ? Qt::SolidLine : style, Qt::SquareCap, Qt::BevelJoin));
    DrawLineStudy(painter);
}

int CLSShape::IsPointMove(int, int) const
{
    return 1;
}

const QPixmap& CLSShape::ControlPicture()
{
    static const QPixmap picture(QStringLiteral(":/LSControlPoint.png"));
    return picture;
}
