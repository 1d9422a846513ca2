#pragma once

#include "modules/chart/linestudy/shapes/clsshape.h"

// A text or a symbol standing just above its anchor, or the study's picture standing on it.
class CLsTextShape : public CLSShape
{
public:
    CLsTextShape(CRLineStudy* study, lsShape* shape)
        : CLSShape(study, shape)
    {
    }

protected:
    void DrawLineStudy(QPainter& painter) override;

private:
    static const QPixmap& Picture();
};
