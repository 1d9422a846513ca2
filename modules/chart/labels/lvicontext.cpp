/*
 * Hands the label code its painter and area, which it points to but does not own; the second
 * constructor leaves the painter null and stores an item height instead.
 */
#include "modules/chart/labels/lvicontext.h"

#include "modules/chart/areas/crgrapharea.h"

namespace Lvi {

Context::Context(QPainter& painter, const CRGraphArea* area)
    : m_painter(&painter)
    , m_area(area)
{
}

Context::Context(const CRGraphArea* area, int itemHeight)
    : m_painter(nullptr)
    , m_area(area)
    , m_itemHeight(itemHeight)
{
}

Context::~Context() = default;

CRGraphWidget* Context::GetWidget() const
{
    return m_area->GetWidget();
}

const CRGraphArea* Context::GetArea() const
{
    return m_area;
}

QPainter* Context::GetPainter() const
{
    return m_painter;
}

} // namespace Lvi
