#pragma once

#include "modules/chart/linestudy/shapes/clsshape.h"

#include <QPoint>
#include <QRect>

// A straight line between two points, with its rays and, when selected, a handle on each end.
class CLsLineShape : public CLSShape
{
public:
    CLsLineShape(CRLineStudy* study, lsShape* shape)
        : CLSShape(study, shape)
    {
    }
    int IsPointMove(int x, int y) const override;

protected:
    void DrawLineStudy(QPainter& painter) override;

private:
    bool Ends(QPoint& a, QPoint& b) const;
    QRect Handle(const QPoint& end, double angle) const;
};
