#pragma once

#include "modules/chart/linestudy/shapes/clsshape.h"

// Half a circle around the study's second point, its radius a share of the distance between
// the first two points.
class CLsArcherShape : public CLSShape
{
public:
    CLsArcherShape(CRLineStudy* study, lsShape* shape)
        : CLSShape(study, shape)
    {
    }

protected:
    void DrawLineStudy(QPainter& painter) override;
};
