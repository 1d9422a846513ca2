#pragma once

#include "modules/chart/linestudy/shapes/clsshape.h"

// An upright line at a bar, across its layer or across every area of the window.
class CLsVLineShape : public CLSShape
{
public:
    CLsVLineShape(CRLineStudy* study, lsShape* shape)
        : CLSShape(study, shape)
    {
    }

protected:
    void DrawLineStudy(QPainter& painter) override;
};
