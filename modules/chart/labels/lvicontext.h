#pragma once

class CRGraphArea;
class CRGraphWidget;
class QPainter;

namespace Lvi {

// What one paint of an area's last-value labels works on.
class Context
{
public:
    Context(QPainter& painter, const CRGraphArea* area);
    // A layout without a paint: the items' height is given, as a paint measured it.
    Context(const CRGraphArea* area, int itemHeight);
    virtual ~Context();

    virtual CRGraphWidget* GetWidget() const;
    virtual const CRGraphArea* GetArea() const;
    // Null in a layout without a paint.
    virtual QPainter* GetPainter() const;
    int GetFixedItemHeight() const { return m_itemHeight; }

private:
    QPainter* m_painter;
    const CRGraphArea* m_area;
    int m_itemHeight = 0;
};

} // namespace Lvi
