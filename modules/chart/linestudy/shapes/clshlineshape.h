#pragma once

#include "modules/chart/linestudy/shapes/clsshape.h"

#include <QRect>

// A horizontal line across the layer at a value, with one handle near its right end when selected.
class CLsHLineShape : public CLSShape
{
public:
    CLsHLineShape(CRLineStudy* study, lsShape* shape)
        : CLSShape(study, shape)
    {
    }
    int IsPointMove(int x, int y) const override;

protected:
    void DrawLineStudy(QPainter& painter) override;

private:
    QRect Handle() const;
};
