/*
 * Chooses the painter for a shape's kind and sets up the pen before the painter's own drawing
 * runs. Draw calls DrawLineStudy, so a painter finds its pen already set. A painter keeps plain
 * pointers to the study and the shape and frees neither, so both must outlive it.
 */
#include "modules/chart/linestudy/shapes/clsshape.h"

#include "modules/chart/linestudy/crlinestudy.h"
#include "modules/chart/linestudy/shapes/clsarchershape.h"
#include "modules/chart/linestudy/shapes/clshlineshape.h"
#include "modules/chart/linestudy/shapes/clslineshape.h"
#include "modules/chart/linestudy/shapes/clstextshape.h"
#include "modules/chart/linestudy/shapes/clsvlineshape.h"
#include "modules/chart/linestudy/shapes/lsshapedata.h"

#include <QPainter>
#include <QPen>

CLSShape* CLSShape::Create(CRLineStudy* study, lsShape* shape)
{
    if (!study || !shape)
        return nullptr;
    switch (shape->kind) {
    case lsShapeKindLine:
        return new CLsLineShape(study, shape);
    case lsShapeKindText:
    case lsShapeKindSymbol:
        return new CLsTextShape(study, shape);
    case lsShapeKindPrice:
        return new CLsHLineShape(study, shape);
    case lsShapeKindVLine:
        return new CLsVLineShape(study, shape);
    case lsShapeKindArc:
        return new CLsArcherShape(study, shape);
    default:
        return nullptr;
    }
}

void CLSShape::Draw(QPainter& painter)
{
    // Dashing also replaces pen style 0, so such a line does show while it is selected, moving or
    // being placed.
    const bool dashed = m_study->IsMoving() || m_study->IsSelected() || !m_study->IsComplete();
    const Qt::PenStyle style = dashed ? Qt::DashLine : Qt::PenStyle(m_shape->penStyle);
    // Pen style 0 draws nothing, as the image export asks of every study.
    painter.setPen(QPen(QBrush(QColor(QRgb(uint32_t(m_shape->color)))), std::max(1, int(m_shape->width)),
        style, Qt::SquareCap, Qt::BevelJoin));
    DrawLineStudy(painter);
}

// A painter that does not override this answers 1 for any point.
int CLSShape::IsPointMove(int, int) const
{
    return 1;
}

const QPixmap& CLSShape::ControlPicture()
{
    // Loaded on the first call, because a QPixmap needs the GUI application to exist.
    static const QPixmap picture(QStringLiteral(":/LSControlPoint.png"));
    return picture;
}
