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
    // Moves a text position at `pos` off the line from (x1, y1) to (x2, y2), so that `text`, the
    // text's rectangle, does not cross a line rising to the right, nor a wide pen.
    void GetTitlePosition(int x1, int y1, int x2, int y2, const QRect& text, QPoint& pos) const;

protected:
    void DrawLineStudy(QPainter& painter) override;

private:
    bool Ends(QPoint& a, QPoint& b) const;
    QRect Handle(const QPoint& end, double angle) const;
    void DrawLabel(QPainter& painter, const QPoint& a, const QPoint& b) const;
};
