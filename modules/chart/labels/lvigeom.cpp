/*
 * Measures label rows and tests labels and groups for overlap and order, working from the y values
 * that Painter and Group move about. The label height is measured again at each use, so results
 * can be compared only while the painter's font stays the same.
 */
#include "modules/chart/labels/lvigeom.h"

#include "gui/painters/textlayoutcache.h"
#include "modules/chart/labels/lvicontext.h"
#include "modules/chart/labels/lvigroup.h"
#include "modules/chart/labels/lviitem.h"
#include "modules/chart/widget/crgraphwidget.h"

#include <QPainter>

#include <cstdint>

namespace Lvi {
namespace Geom {

int GetItemHeight(const Context& context)
{
    if (!context.GetPainter())
        return context.GetFixedItemHeight();
    QPainter& painter = *context.GetPainter();
    const CRGraphWidget* widget = context.GetWidget();
    const QRect bounds = widget
        ? widget->TextLayouts().Bounds(painter, QRect(), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("0"))
        : painter.boundingRect(QRect(), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("0"));
    return bounds.height() + 2;
}

bool IsItemsIntersect(const Item& a, const Item& b, const Context& context)
{
    const int h = GetItemHeight(context);
    // With h = 16, rows 100 and 115 meet, 100 and 116 do not.
    return a.y <= b.y + h - 1 && b.y <= a.y + h - 1;
}

bool IsGroupsIntersect(const Group& a, const Group& b, const Context& context)
{
    if (a.GetItemCount() == 0 || b.GetItemCount() == 0)
        return false;
    const int h = GetItemHeight(context);
    // Subtracting h / 2 above and adding h - h / 2 - 1 below gives exactly h rows per label for
    // odd and even h: 16 spans y - 8 to y + 7, 15 spans y - 7 to y + 7.
    const int aTop = a.GetItem(0)->y - h / 2;
    const int aBottom = a.GetItem(a.GetItemCount() - 1)->y + h - h / 2 - 1;
    const int bTop = b.GetItem(0)->y - h / 2;
    const int bBottom = b.GetItem(b.GetItemCount() - 1)->y + h - h / 2 - 1;
    return aTop <= bBottom && bTop <= aBottom;
}

bool IsGroupLower(const Group& a, const Group& b, const Context&)
{
    return static_cast<uint32_t>(a.GetTop()) < static_cast<uint32_t>(b.GetTop());
}

bool IsGroupUpper(const Group& a, const Group& b, const Context&)
{
    return static_cast<uint32_t>(b.GetBottom()) < static_cast<uint32_t>(a.GetTop());
}

} // namespace Geom
} // namespace Lvi
