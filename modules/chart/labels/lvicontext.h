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
    virtual ~Context();

    virtual CRGraphWidget* GetWidget() const;
    virtual const CRGraphArea* GetArea() const;
    virtual QPainter* GetPainter() const;

private:
    QPainter* m_painter;
    const CRGraphArea* m_area;
};

} // namespace Lvi
