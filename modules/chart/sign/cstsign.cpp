/*
 * Chooses, paints and hit-tests the tester's pictures, and adds or removes the tester's series and
 * indicators in a chart window. For painting, a point's sign code is mapped to a picture number,
 * which picks the pixmap and whether it stands above or hangs below the point's y. CreateSymbol
 * and CreateIndicator check that the window belongs to its context, ask the core to describe the
 * handle, add the object and flag its lines; MayBeDeleted later reads that flag. Destroy finds the
 * object by the same handle and takes it off the chart.
 */
#include "modules/chart/sign/cstsign.h"

#include "api/dataitemmessages.h"
#include "api/dataitemrecords.h"
#include "common/numbers/numbers.h"
#include "modules/chart/areas/crgrapharea.h"
#include "modules/chart/areas/crgraphlayer.h"
#include "modules/chart/context/chartcontext.h"
#include "modules/chart/groups/cindicatorcreator.h"
#include "modules/chart/groups/crindicator.h"
#include "modules/chart/lines/crprimitive.h"
#include "modules/chart/linestudy/crlinestudy.h"
#include "modules/chart/widget/crgraphwidget.h"
#include "modules/chart/wrappers/core.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <memory>

namespace {

// The order is fixed: a place in this list is the picture number that kCodePicture yields and that
// indexes kDown and m_pictures.
const char* const kPictures[]
    = { "st_open_long.png", "st_open_short.png", "st_close_deal.png", "st_order_long.png",
          "st_order_long_2.png", "st_order_short.png", "st_order_short_2.png", "st_order_move_long.png",
          "st_order_move_long_2.png", "st_order_move_short.png", "st_order_move_short_2.png" };
// Indexed by sign code, 0 to 13. Code 9 gives picture 5, st_order_short.png, and kDown[5] is true,
// so that sign ends at the point's y; codes 1, 3 and 4 share picture 2, and 13 has none.
constexpr int kCodePicture[] = { 0, 2, 1, 2, 2, 3, 4, 7, 8, 5, 6, 9, 10, CStSign::kNoPicture };
constexpr bool kDown[] = { false, true, false, false, true, true, false, false, true, true, false };

bool Same(const char16_t* name, const char16_t* text)
{
    if (!name)
        return false;
    size_t i = 0;
    for (; text[i]; ++i) {
        if (name[i] != text[i])
            return false;
    }
    // This rejects a longer name: "St deal" against "St" leaves the loop at index 2, where the
    // name holds a space and not its end. A shorter name already fails inside the loop, at its own
    // terminator.
    return name[i] == 0;
}

bool Centred(int code)
{
    // These are the codes that kCodePicture sends to st_close_deal.png, so a change there has to
    // be matched here.
    return code == 1 || code == 3 || code == 4;
}

// Screen y grows downward, so the offset is taken from the edge just below the rectangle. With
// bottom() 99, min 10 and scale 4, a value of 15 gives 100 - 20 = 80, and min itself gives 100.
int PointY(const QRect& rect, double value, double scale, double min)
{
    return rect.bottom() + 1 - int(std::trunc((value - min) * scale));
}

bool BoundTo(const CRPrimitive* line, const void* handle)
{
    return line->GetHandle() == handle || (line->GetDpa() && line->GetDpa()->item == handle);
}

void FlagTesterLines(CRGraphWidget* widget, const void* handle)
{
    std::vector<CRPrimitive*> lines;
    widget->GetAllPrimitives(lines, true);
    for (CRPrimitive* line : lines) {
        if (BoundTo(line, handle))
            line->SetSysTester(true);
    }
}

std::unique_ptr<coreFullNameDpa> Describe(CRGraphWidget* widget, void* handle)
{
    auto description = std::make_unique<coreFullNameDpa>();
    // Zeroed first, so that without a send function the caller reads empty names and not random
    // bytes.
    std::memset(description.get(), 0, sizeof(coreFullNameDpa));
    ChartContext* module = widget->Context();
    if (ZQ_SEND_MESSAGE send = module->GetSendFunction())
        send(module->GetCoreHandle(), CORE_GET_DPA_DESC, reinterpret_cast<ZQ_WPARAM>(handle),
            reinterpret_cast<ZQ_LPARAM>(description.get()));
    return description;
}

// The record's name sits at an odd offset: it is read out of it, not in place.
coreNameInstrument NameOf(const coreFullNameDpa& description)
{
    coreNameInstrument name;
    std::memcpy(
        &name, reinterpret_cast<const char*>(&description) + offsetof(coreFullNameDpa, name), sizeof name);
    return name;
}

bool Owned(const CRGraphWidget* widget)
{
    if (!widget)
        return false;
    const auto& widgets = widget->Context()->GetWidgets();
    return std::find(widgets.begin(), widgets.end(), widget) != widgets.end();
}

bool HoldsLine(const CRGraphWidget* widget, const CRGraphArea* area)
{
    return widget->GetAreaPrimitivesCount(area, true) > 0;
}

bool HoldsLineStudy(const CRGraphArea* area)
{
    for (const CRGraphLayer* layer : area->GetLayers()) {
        for (const CRPrimitive* line : layer->GetPrimitives()) {
            if (!CRLineStudy::OfPrimitive(line).empty())
                return true;
        }
    }
    return false;
}

} // namespace

CStSign::CStSign()
{
    // Loaded in list order, so that index and picture number agree. QPixmap needs a
    // QGuiApplication, so a CStSign must not be built before it.
    for (const char* name : kPictures)
        m_pictures.emplace_back(QStringLiteral(":/") + QLatin1String(name));
}

bool CStSign::IsStName(const char16_t* name)
{
    return Same(name, u"St");
}

bool CStSign::IsStDealName(const char16_t* name)
{
    return Same(name, u"St deal");
}

bool CStSign::IsSignName(const char16_t* name)
{
    for (const char16_t* text :
        { u"Deal long", u"Deal short", u"Order long", u"Order short", u"Close long", u"Close short" }) {
        if (Same(name, text))
            return true;
    }
    return false;
}

bool CStSign::IsSignDealName(const char16_t* name)
{
    for (const char16_t* text : { u"Deal long", u"Deal short", u"Close long", u"Close short" }) {
        if (Same(name, text))
            return true;
    }
    return false;
}

bool CStSign::IsSt(const CRPrimitive* primitive)
{
    return primitive && (primitive->GetType() == 0 || primitive->GetType() == 2) && primitive->NameIs(u"St");
}

bool CStSign::IsStDeal(const CRPrimitive* primitive)
{
    return primitive && (primitive->GetType() == 0 || primitive->GetType() == 2)
        && primitive->NameIs(u"St deal");
}

int CStSign::PictureOf(int code)
{
    // The range test runs before the lookup, so codes such as -1 or 14 give kNoPicture, just as 13
    // does from the table.
    return code >= 0 && code < int(std::size(kCodePicture)) ? kCodePicture[code] : kNoPicture;
}

// The code is filled in even without a picture, but down only when there is one, so callers set
// down to false first. The pointer leads into m_pictures and lives no longer than this object.
const QPixmap* CStSign::Picture(const CRPrimitive* primitive, int index, bool* down, int* code) const
{
    *code = primitive->GetSign(index);
    const int picture = PictureOf(*code);
    if (picture == kNoPicture)
        return nullptr;
    *down = kDown[picture];
    return &m_pictures[size_t(picture)];
}

int CStSign::Draw(QPainter& painter, const CRPrimitive* primitive, const QRect& rect, int x, int index,
    double scale, double min) const
{
    const int y = PointY(rect, primitive->GetValue(index), scale, min);
    bool down = false;
    int code = 0;
    const QPixmap* picture = Picture(primitive, index, &down, &code);
    if (!picture)
        return y;
    const int w = picture->width();
    const int h = picture->height();
    // For a picture 16 high and y 100 the top is 92 when centred, 84 when down, where the lower
    // edge meets the point, and 100 otherwise.
    const int top = Centred(code) ? y - h / 2 : (down ? y - h : y);
    const QPoint at(x - w / 2, top);
    if (primitive->GetPenType() != 0 && Qt::PenStyle(primitive->GetPenType()) != Qt::NoPen) {
        painter.drawPixmap(at, *picture);
        if (primitive->IsSelected())
            painter.drawRect(QRect(at, picture->size()));
    }
    return y;
}

void CStSign::DrawZeroLine(QPainter& painter, const CRPrimitive* primitive, const QRect& rect, double scale,
    double min, double upper, double lower, const QColor& selectedColour) const
{
    // The line is drawn only when zero lies between lower and upper, edges included: 5 and -3 or 5
    // and 0 draw it, 5 and 2 do not.
    if (!primitive || !((upper > 0 && lower < 0) || upper == 0 || lower == 0))
        return;
    QPen pen(primitive->IsSelected() ? selectedColour : primitive->GetColorDown());
    pen.setWidth(primitive->GetWidth() + (primitive->IsSelected() ? 2 : 0));
    pen.setStyle(Qt::SolidLine);
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::BevelJoin);
    painter.save();
    painter.setPen(pen);
    const int y = PointY(rect, 0.0, scale, min);
    painter.drawLine(rect.left(), y, rect.right() + 1, y);
    painter.restore();
}

bool CStSign::PtInSign(const CRPrimitive* primitive, int index, int x, int y, const QPoint& point) const
{
    bool down = false;
    int code = 0;
    const QPixmap* picture = Picture(primitive, index, &down, &code);
    if (!picture)
        return false;
    const QRect box(
        x - picture->width() / 2, down ? y - picture->height() : y, picture->width(), picture->height());
    return box.contains(point);
}

bool CStSign::IsSignDown(const CRPrimitive* primitive, int index) const
{
    bool down = false;
    int code = 0;
    return Picture(primitive, index, &down, &code) && down;
}

int CStSign::GetSignHeight() const
{
    return m_pictures.front().height();
}

int CStSign::GetIndexOnIntervalByValue(const CRPrimitive* primitive, int from, int to, double value)
{
    // The range is half-open and only its start is clamped; `to` must already lie within the
    // points. Among equal values the lowest index wins.
    for (int i = std::max(from, 0); i < to; ++i) {
        if (Common::double_eq(primitive->GetValue(i), value, 2.220446049250313e-16))
            return i;
    }
    return -1;
}

bool CStSign::MayBeDeleted(const CRPrimitive* primitive)
{
    const CRGraphLayer* layer = primitive ? primitive->GetLayer() : nullptr;
    const CRGraphWidget* widget = layer ? layer->GetWidget() : nullptr;
    // Only a flagged line on a report chart is held back; a null primitive, or one without a layer
    // or window, answers true.
    return !(primitive && primitive->IsSysTester() && widget && widget->IsReportChart());
}

int CStSign::CreateSymbol(CRGraphWidget* widget, void* handle)
{
    if (!Owned(widget))
        return 1;
    if (widget->GetAreaCount() == 0)
        CRGraphWidget::CreateFirstArea(widget);
    widget->setFocus(Qt::OtherFocusReason);
    const auto description = Describe(widget, handle);
    widget->UpdatePrimitiveCount();
    // Taken before the line is added: the clean-up loop starts at this index, so areas that were
    // there earlier are left out of it.
    const int areas = widget->GetAreaCount();
    // One byte more than the field and zeroed, so the text is terminated even when the field is
    // full.
    char provider[sizeof description->triple.provider + 1] = {};
    std::memcpy(provider, description->triple.provider, sizeof description->triple.provider);
    const coreNameInstrument name = NameOf(*description);
    char type[sizeof name.type + 1] = {};
    std::memcpy(type, name.type, sizeof name.type);
    widget->AddPrimaryPrimitive(name.name, type, name.period, provider, 0, handle);
    FlagTesterLines(widget, handle);
    std::vector<CRPrimitive*> lines;
    widget->GetAllPrimitives(lines, true);
    const auto first = std::find_if(
        lines.begin(), lines.end(), [handle](const CRPrimitive* p) { return BoundTo(p, handle); });
    CRGraphArea* area = widget->GetArea(0);
    if (first != lines.end() && area) {
        CRPrimitive* line = *first;
        // The line leaves its old layer before it joins the new one, so the two never both list
        // it. DeleteUnusedLayers comes last, when the new layer is no longer empty.
        if (CRGraphLayer* old = line->GetLayer())
            old->RemovePrimitive(line);
        auto* layer = new CRGraphLayer(area, QString());
        area->AddGraphLayer(layer);
        layer->AddPrimitive(line);
        line->SetLayer(layer);
        area->DeleteUnusedLayers();
    }
    // The tester's own areas stay only while they hold a line and a drawing tool.
    int i = areas;
    // After a deletion the next area slides into place i, so i advances only past an area that is
    // kept. With `areas` 1 and three areas now, area 0 is not examined.
    while (i < widget->GetAreaCount()) {
        CRGraphArea* each = widget->GetArea(i);
        if (!HoldsLine(widget, each) || !HoldsLineStudy(each))
            widget->DeleteGraphArea(i);
        else
            ++i;
    }
    widget->UpdateTitle();
    widget->ChangeDesktop();
    return 0;
}

int CStSign::CreateIndicator(CRGraphWidget* widget, void* handle)
{
    if (!Owned(widget))
        return 1;
    widget->setFocus(Qt::OtherFocusReason);
    const auto description = Describe(widget, handle);
    widget->UpdatePrimitiveCount();
    const coreNameInstrument name = NameOf(*description);
    CIndicatorCreator(widget).AddSecondaryPrimitive(
        name.name, description->ownerInterface, widget->GetAnyPrimitive(), handle, false);
    FlagTesterLines(widget, handle);
    widget->DeleteStLine();
    widget->UpdateTitle();
    widget->ChangeDesktop();
    return 0;
}

int CStSign::Destroy(CRGraphWidget* widget, void* handle)
{
    if (!Owned(widget))
        return 1;
    if (CRIndicator* group = widget->FindIndicator(handle)) {
        // Backwards, because a deletion shifts the lines behind it; the layer is fetched first,
        // since the line may be gone after DeletePrimitive.
        for (int i = group->GetCount() - 1; i >= 0; --i) {
            CRGraphLayer* layer = (*group)[i]->GetLayer();
            group->DeletePrimitive(i);
            if (layer)
                layer->UpdatePrimitivesData();
        }
        // Indicators computed on the tester's series go with it.
        const int before = widget->GetIndicatorCount();
        const Interface::Core core(widget->Context());
        // Collected first and removed afterwards, since removal changes the list being walked by
        // index.
        std::vector<CRIndicator*> computed;
        for (int g = 0; g < widget->GetIndicatorCount(); ++g) {
            CRIndicator* other = widget->GetIndicator(g);
            if (other == group)
                continue;
            const std::vector<void*> path = core.GetFullPathHandleDpa(other->GetHandle());
            if (std::find(path.begin(), path.end(), handle) != path.end())
                computed.push_back(other);
        }
        for (CRIndicator* other : computed)
            widget->RemoveIndicator(other);
        ZQ_SEND_MESSAGE send = widget->Context()->GetSendFunction();
        // Sent only if dependent indicators really went; the group itself is still counted in both
        // numbers, as it is removed afterwards.
        if (widget->GetIndicatorCount() != before && send)
            send(widget->Context()->GetCoreHandle(), CORE_CHECK_EMPTY_DATA_ITEM, 0, 0);
        widget->RemoveIndicator(group);
    } else {
        std::vector<CRPrimitive*> lines;
        widget->GetAllPrimitives(lines, true);
        CRPrimitive* found = nullptr;
        for (CRPrimitive* line : lines) {
            if (line->GetHandle() == handle)
                found = line;
        }
        if (found)
            widget->RemovePrimitive(found);
    }
    widget->UpdatePrimitiveCount();
    if (widget->IsPositionsDirty())
        widget->UpdatePrimitivePositions();
    for (int a = 0; a < widget->GetAreaCount(); ++a) {
        for (CRGraphLayer* layer : widget->GetArea(a)->GetLayers()) {
            if (layer->IsNeedUpdate())
                layer->UpdatePrimitivesData();
        }
    }
    // With no indicators left the whole chart is cleared, not just its unused layers.
    if (widget->GetIndicatorCount() == 0)
        widget->ClearAll();
    else
        widget->DeleteUnusedLayers();
    widget->UpdateTitle();
    widget->ChangeDesktop();
    return 0;
}
