/*
 * Keeps a run of labels as one block and paints it over the right value scale. Painter fills a
 * group through AddItem, calls Expand to space the items around the main one, shifts them with
 * Move and finally calls Draw. The items' y is changed in place, and the block's edges are read
 * from the first and last item, so items have to be added from top to bottom.
 */
#include "modules/chart/labels/lvigroup.h"

#include "framework/levels/propertymanager.h"
#include "gui/models/fontmodel.h"
#include "gui/painters/textlayoutcache.h"
#include "modules/chart/areas/crgrapharea.h"
#include "modules/chart/context/chartcontext.h"
#include "modules/chart/labels/lvicontext.h"
#include "modules/chart/labels/lvigeom.h"
#include "modules/chart/labels/lviitem.h"
#include "modules/chart/labels/lviprivate.h"
#include "modules/chart/scales/valuesscale.h"
#include "modules/chart/tester/renderhint.h"
#include "modules/chart/widget/crgraphwidget.h"

#include <QPainter>
#include <QPolygon>

#include <any>
#include <cmath>

namespace Lvi {

namespace {
constexpr int kPriceLineGroup = 6;
constexpr int kPriceLineId = 2;
} // namespace

bool ShowsPriceLine(const ChartContext* context)
{
    const auto manager = context->GetProvider<levels::PropertyManager>();
    if (!manager)
        return false;
    const std::any value = manager->GetProperty(kPriceLineGroup, kPriceLineId).GetValue();
    // The pointer form of any_cast yields null for an empty value or another type instead of
    // throwing, so such a setting reads as off.
    const bool* on = std::any_cast<bool>(&value);
    return on && *on;
}

namespace {

// The decimals of the value scale beside the label, so the two read alike.
int Decimals(double pointSize)
{
    return Graph::ValuesScale::LabelDigits(float(pointSize));
}

} // namespace

Group::Group(std::shared_ptr<Context> context)
    : m_context(std::move(context))
{
}

Group::~Group() = default;

std::shared_ptr<Item> Group::GetItem(unsigned long index) const
{
    return index < m_items.size() ? m_items[index] : std::shared_ptr<Item>();
}

unsigned long Group::GetMainItemIndex() const
{
    for (size_t i = 0; i < m_items.size(); ++i) {
        if (m_items[i]->IsChart())
            return static_cast<unsigned long>(i);
    }
    // For an empty group this is 0, which names no item, so callers have to check for emptiness
    // first.
    return GetItemCount() / 2;
}

int Group::GetTop() const
{
    return m_items.empty() ? 0 : m_items.front()->y - Geom::GetItemHeight(*m_context) / 2;
}

int Group::GetBottom() const
{
    return m_items.empty() ? 0 : m_items.back()->y + Geom::GetItemHeight(*m_context) / 2;
}

void Group::Move(int dy, unsigned long first, unsigned long last)
{
    // Both ends are included; a `last` beyond the items is harmless and a `first` beyond them
    // moves nothing.
    for (size_t i = first; i < m_items.size() && i <= last; ++i)
        m_items[i]->y += dy;
}

void Group::Expand()
{
    if (m_items.empty())
        return;
    const int step = Geom::GetItemHeight(*m_context) + 2;
    const size_t main = GetMainItemIndex();
    const int y0 = m_items[main]->y;
    // With h = 16 and the main item second of three at row 100, the rows become 82, 100 and 118.
    for (size_t i = 0; i < m_items.size(); ++i)
        m_items[i]->y = y0 + (int(i) - int(main)) * step;
}

void Group::Draw() const
{
    // Needs a context made with a painter; the one for a bare layout gives null here.
    QPainter& painter = *m_context->GetPainter();
    const CRGraphArea* area = m_context->GetArea();
    const CRGraphWidget* widget = m_context->GetWidget();
    ChartContext* module = widget->Context();
    const QRect a = area->GetRect();
    const int scaleWidth = widget->GetRightScaleWidth();
    const QRect widened(
        QPoint(a.left() - widget->GetLeftScaleWidth(), a.top()), QPoint(a.right() + scaleWidth, a.bottom()));
    const QRect reach(a.topLeft(), QPoint(a.right() + scaleWidth, a.bottom()));

    module->GetRenderHint().SetHint(painter, true);
    if (auto fonts = module->GetProvider<Model::FontModel>())
        painter.setFont(fonts->GetFont(Model::FontModel::FontGraphPointScale, true));
    const bool priceLine = ShowsPriceLine(module);
    for (const std::shared_ptr<Item>& item : m_items) {
        painter.setPen(QPen(item->fillColor, 1, Qt::SolidLine));
        painter.setBrush(QBrush(item->fillColor, Qt::SolidPattern));
        const QString text = QString::number(item->value, 'f', Decimals(item->pointSize));
        const QRect bounds
            = widget->TextLayouts().Bounds(painter, widened, Qt::AlignLeft | Qt::AlignTop, text);
        const int th = bounds.height();
        const int tw = bounds.width();
        // Drawn before the box is tested, so the line appears even when the label itself is
        // skipped below. A pinned item gets none, since its row no longer stands for its value.
        if (priceLine && item->IsChart() && item->position == Item::Normal)
            painter.drawLine(widened.left(), item->y, a.right() + scaleWidth - tw, item->y);

        QRect box(QPoint(a.right(), item->y - th / 2 - 1), QPoint(a.right() + scaleWidth - 1, 0));
        box.setHeight(th + 2);
        if (box.top() <= 2)
            box.moveTop(2);
        // The bottom limit is applied last, so it wins when the area is too short for both.
        if (box.bottom() > a.bottom() - 1)
            box.moveBottom(a.bottom() - 1);
        // A right scale of width 0 makes the box empty.
        if (box.isEmpty() || !reach.contains(box))
            continue;
        Private::DrawRoundedRect(painter, box, 3);
        const int centre = box.left() + box.width() / 2;
        // The triangle uses the gap that ExpandAndMoveGroups widened by 4 rows on this side of the
        // label.
        if (item->position == Item::PinnedTop) {
            painter.drawPolygon(QPolygon({ QPoint(box.left() + 3, box.bottom() + 1),
                QPoint(centre, box.bottom() + 5), QPoint(box.right() - 3, box.bottom() + 1) }));
        } else if (item->position == Item::PinnedBottom) {
            painter.drawPolygon(QPolygon({ QPoint(box.left() + 3, box.top()), QPoint(centre, box.top() - 4),
                QPoint(box.right() - 3, box.top()) }));
        }
        // Text is drawn with the pen, which until now held the fill colour for the outline.
        painter.setPen(item->textColor);
        widget->TextLayouts().Draw(painter, box, Qt::AlignCenter, text);
    }
    module->GetRenderHint().SetHint(painter, false);
}

} // namespace Lvi
