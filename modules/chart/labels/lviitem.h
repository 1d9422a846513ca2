#pragma once

#include <QColor>

namespace Lvi {

// One series' last value as a label beside the right value scale.
class Item
{
public:
    enum FigureTypes { Chart = 0, Other = 1 };
    // Where the label stands: in place, or pinned to the area's top or bottom edge.
    enum Positions { Normal = 0, PinnedTop = 1, PinnedBottom = 2 };

    Item() = default;
    Item(double value, double pointSize, int y, const QColor& fillColor, const QColor& textColor,
        FigureTypes figure);

    bool IsChart() const { return figure == Chart; }
    bool IsOutOfVisibleRect() const { return position == PinnedTop || position == PinnedBottom; }

    double value = 0;
    double pointSize = 0;
    int y = 0;
    QColor fillColor;
    QColor textColor;
    int position = Normal;
    FigureTypes figure = Other;
};

} // namespace Lvi
