/*
 * Collects the last values of an area's lines and line studies, arranges them as rows of labels
 * and draws them. CreateList gathers and sorts the items, cuts them into groups of touching
 * labels, spreads each group, then places the groups outward from a main one. Draw paints the
 * groups that CreateList stored, so CreateList has to run first. Draw needs a context with a
 * painter, while the layout also works from a fixed item height.
 */
#include "modules/chart/labels/lvipainter.h"

#include "modules/chart/areas/crgrapharea.h"
#include "modules/chart/areas/crgraphlayer.h"
#include "modules/chart/geometry/screen.h"
#include "modules/chart/labels/lvicontext.h"
#include "modules/chart/labels/lvigeom.h"
#include "modules/chart/labels/lvigroup.h"
#include "modules/chart/labels/lviitem.h"
#include "modules/chart/labels/lviprivate.h"
#include "modules/chart/lines/crprimitive.h"
#include "modules/chart/linestudy/crlinestudy.h"
#include "modules/chart/scales/valuesscale.h"
#include "modules/chart/widget/crgraphwidget.h"
#include "modules/linestudies/api/drawingrecords.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace Lvi {

bool HasLabel(PRIMITIVE_TYPES type)
{
    switch (type) {
    case PRIMITIVE_INDICATOR:
    case PRIMITIVE_DOTS:
    case PRIMITIVE_CLOSE_LINE:
    case PRIMITIVE_TICK_LINE:
    case PRIMITIVE_CANDLES:
    case PRIMITIVE_OHLC:
    case PRIMITIVE_RANGE_BOXES:
    case PRIMITIVE_AREA:
        return true;
    default:
        return false;
    }
}

namespace {

bool IsPriceSeries(PRIMITIVE_TYPES type)
{
    // A series accepted here becomes a Chart item, which FindMainGroup looks for first and which
    // can get the price line.
    return type == PRIMITIVE_CLOSE_LINE || type == PRIMITIVE_CANDLES || type == PRIMITIVE_AREA;
}

} // namespace

Painter::Painter(const std::shared_ptr<Context>& context)
    : m_context(context)
{
}

std::vector<std::shared_ptr<Item>> Painter::GetPrimitiveItems() const
{
    std::vector<std::shared_ptr<Item>> items;
    const CRGraphArea* area = m_context->GetArea();
    const QColor text(QRgb(area->GetProperties().backgroundColor));
    for (const CRGraphLayer* layer : area->GetLayers()) {
        for (const CRPrimitive* line : layer->GetPrimitives()) {
            const int count = line->GetDataPointCount();
            // A line the layer does not draw (pen 0, as in a report picture) shows no value either.
            if (count < 2 || line->IsPosEmpty() || !HasLabel(line->GetType()) || line->GetPenType() == 0)
                continue;
            const double value = line->GetValue(count - 1);
            items.push_back(
                std::make_shared<Item>(value, double(Graph::ValuesScale::PointOf(*line)), layer->CalcY(value),
                    line->GetColorUp(), text, IsPriceSeries(line->GetType()) ? Item::Chart : Item::Other));
        }
    }
    return items;
}

std::vector<std::shared_ptr<Item>> Painter::GetLineStudyItems() const
{
    std::vector<std::shared_ptr<Item>> items;
    const CRGraphArea* area = m_context->GetArea();
    const QColor text(QRgb(area->GetProperties().backgroundColor));
    for (const CRGraphLayer* layer : area->GetLayers()) {
        for (const CRPrimitive* line : layer->GetPrimitives()) {
            for (const CRLineStudy* study : CRLineStudy::OfPrimitive(line)) {
                if (study->IsParked())
                    continue;
                for (int i = 0; i < study->GetShapeCount(); ++i) {
                    const lsShape& shape = study->GetShape(i);
                    if (!shape.data || shape.dataCount <= 0
                        || (shape.kind != lsShapeKindLine && shape.kind != lsShapeKindPrice))
                        continue;
                    const lsTitle& title = shape.titles[1];
                    // The length is bounded by the array, so a title that fills it without a
                    // terminator is not read past its end.
                    if (strnlen(title.text, sizeof title.text) == 0)
                        continue;
                    double value = 0;
                    if (shape.kind == lsShapeKindPrice) {
                        std::memcpy(&value, shape.data, sizeof value);
                    } else {
                        lsShapeLine ends;
                        std::memcpy(&ends, shape.data, sizeof ends);
                        // The end with the larger index supplies the value: of indices 10 and 40
                        // the one at 40 is taken, and p2 when they are equal.
                        value = ends.p1.index > ends.p2.index ? ends.p1.value : ends.p2.value;
                    }
                    // trunc cuts towards zero: 99.8 gives row 99, -0.4 gives row 0.
                    const int y = int(std::trunc(Screen::Detail::GetScreenY(line, value)));
                    items.push_back(std::make_shared<Item>(value, double(Graph::ValuesScale::PointOf(*line)),
                        y, QColor(QRgb(uint32_t(shape.color))), text, Item::Other));
                }
            }
        }
    }
    return items;
}

void Painter::CreateList()
{
    m_groups.clear();
    std::vector<std::shared_ptr<Item>> items = GetPrimitiveItems();
    const std::vector<std::shared_ptr<Item>> studies = GetLineStudyItems();
    items.insert(items.end(), studies.begin(), studies.end());
    if (items.empty())
        return;
    // The sort decides which labels are neighbours, and SplitToGroups compares neighbours only.
    // Being stable, it keeps series ahead of studies when two compare equal.
    std::stable_sort(items.begin(), items.end(), Private::ItemGreater);
    SplitToGroups(items);
    // Groups take their full height first, because the placement below reads their edges.
    for (const std::shared_ptr<Group>& group : m_groups)
        group->Expand();
    ExpandAndMoveGroups(FindMainGroup());
}

void Painter::SplitToGroups(const std::vector<std::shared_ptr<Item>>& items)
{
    for (size_t i = 0; i < items.size(); ++i) {
        // Only the previous item counts, so labels chain: with h = 16, rows 100, 112 and 124 form
        // one group although the outer two do not meet.
        if (i == 0 || !Geom::IsItemsIntersect(*items[i - 1], *items[i], *m_context))
            m_groups.push_back(std::make_shared<Group>(m_context));
        m_groups.back()->AddItem(items[i]);
    }
}

int Painter::FindMainGroup() const
{
    unsigned long total = 0;
    for (size_t g = 0; g < m_groups.size(); ++g) {
        for (unsigned long i = 0; i < m_groups[g]->GetItemCount(); ++i) {
            if (m_groups[g]->GetItem(i)->IsChart())
                return int(g);
        }
        total += m_groups[g]->GetItemCount();
    }
    unsigned long running = 0;
    for (size_t g = 0; g < m_groups.size(); ++g) {
        running += m_groups[g]->GetItemCount();
        // Without a Chart item the group holding the middle label is taken: sizes 1, 1 and 3 give
        // total / 2 = 2 and running counts 1, 2, 5, hence the third group.
        if (running > total / 2)
            return int(g);
    }
    return -1;
}

void Painter::ExpandAndMoveGroups(int g)
{
    if (g < 0 || g >= int(m_groups.size()))
        return;
    const Context& context = *m_context;
    const int h = Geom::GetItemHeight(context);
    const QRect a = context.GetArea()->GetRect();
    Group& main = *m_groups[size_t(g)];
    const unsigned long m = main.GetMainItemIndex();
    Item& item = *main.GetItem(m);

    int pin = 0;
    const int rowTop = item.y - h / 2;
    const int rowBottom = rowTop + h - 1;
    // Pinning needs the whole row outside the area; a partly hidden label stays Normal. With h =
    // 16, a top of 0 and y = -30, rowTop is -38, the group moves by 40 and y becomes 10.
    if (rowBottom < a.top()) {
        main.Move(a.top() + 2 - rowTop);
        item.position = Item::PinnedTop;
        main.Move(4, m + 1);
        pin = 4;
    } else if (rowTop > a.bottom()) {
        main.Move(a.bottom() - h - 2 - rowTop);
        item.position = Item::PinnedBottom;
        // m - 1 is unsigned and would wrap at 0, making Move shift the whole group.
        if (m > 0)
            main.Move(-4, 0, m - 1);
        pin = 4;
    }

    // Works outward, so each group is measured against a neighbour already in place. With the
    // lower group's top at 100 and the upper one's bottom at 106, the upper moves by -8 to 98, or
    // by -12 to 94 when the main item is pinned.
    for (int k = g - 1; k >= 0; --k) {
        Group& upper = *m_groups[size_t(k)];
        const Group& lower = *m_groups[size_t(k) + 1];
        if (Geom::IsGroupsIntersect(lower, upper, context) || Geom::IsGroupLower(lower, upper, context))
            upper.Move(-(std::abs(upper.GetBottom() - lower.GetTop()) + 2 + pin));
    }
    for (size_t k = size_t(g) + 1; k < m_groups.size(); ++k) {
        const Group& upper = *m_groups[k - 1];
        Group& lower = *m_groups[k];
        if (Geom::IsGroupsIntersect(upper, lower, context) || Geom::IsGroupUpper(upper, lower, context))
            lower.Move(std::abs(upper.GetTop() - lower.GetTop()) + pin + 2);
    }
}

void Painter::Draw() const
{
    QPainter& painter = *m_context->GetPainter();
    const CRGraphWidget* widget = m_context->GetWidget();
    const QRect a = m_context->GetArea()->GetRect();
    // Replaces any clip the painter had and stays set after Draw returns. Both value scales are
    // included because price lines and boxes reach into them.
    painter.setClipRect(QRect(QPoint(a.left() - widget->GetLeftScaleWidth(), a.top()),
                            QPoint(a.right() + widget->GetRightScaleWidth(), a.bottom())),
        Qt::ReplaceClip);
    for (const std::shared_ptr<Group>& group : m_groups)
        group->Draw();
}

} // namespace Lvi
