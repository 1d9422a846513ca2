/*
 * Gives the shared drawing of ValuesScale its right-hand geometry: the base chooses the values and
 * the rows, and the overrides supply the columns.
 */
#pragma once

#include "modules/chart/scales/valuesscale.h"

namespace Graph {

// The value strip on the right of a layer.
class RightValuesScale : public ValuesScale
{
public:
    using ValuesScale::ValuesScale;

    int GetScaleWidth() const override;
    QRect GetScaleRect() const override;
    bool NeedShowScale() const override;

protected:
    void DrawValueLabel(QPainter& painter, const QRect& textBounds, const QString& text) override;
    void DrawHorizontalAxis(QPainter& painter) override;
    int GetVerticalAxisX() const override;
    QRect GetManualScalingIconRect() const override;
    std::pair<int, int> LabelColumns() const override;
    std::pair<int, int> TickColumns() const override;
    // With true, DrawHorizontalAxes leaves out a label that would meet a last-value label, but
    // still draws its tick.
    bool SharesRowsWithLastValues() const override { return true; }
};

} // namespace Graph
