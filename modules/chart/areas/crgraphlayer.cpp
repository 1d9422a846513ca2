/*
 * Keeps the lines that share one value range in an area, converts between values and pixel rows,
 * and saves, loads and copies the layer. Painting and hit testing are handed to helpers that work
 * on the layer's state, so CalcY, CalcPrice and the painters depend on the same rectangle, range
 * and scale. Lines belong to their indicator groups and sit here as plain pointers, in the drawn
 * list or, during a tick chart, in the stored list. Loading rebuilds each line through the core:
 * item first, then group, then line, then data array.
 */
#include "modules/chart/areas/crgraphlayer.h"

#include "api/dataitemmessages.h"
#include "api/dataitemrecords.h"
#include "common/utf16/fixedutf16.h"
#include "framework/levels/levelsmanager.h"
#include "framework/xml/cxmlworkdata.h"
#include "modules/chart/areas/autoadjuststate.h"
#include "modules/chart/areas/crgrapharea.h"
#include "modules/chart/context/chartcontext.h"
#include "modules/chart/groups/crindicator.h"
#include "modules/chart/interaction/layerhittest.h"
#include "modules/chart/lines/crprimitive.h"
#include "modules/chart/linestudy/crlinestudy.h"
#include "modules/chart/painting/layerpainter.h"
#include "modules/chart/painting/layerpaintstate.h"
#include "modules/chart/scales/valuesscales.h"
#include "modules/chart/trade/ctrademodule.h"
#include "modules/chart/trade/ctradeorder.h"
#include "modules/chart/trade/ctradeposition.h"
#include "modules/chart/widget/crgraphwidget.h"
#include "modules/chart/widget/customevent.h"

#include <QPainter>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <memory>

namespace {
// FLT_MAX is held in a double, so a range that is still unset also survives the cast to float in
// Serialize. The constructor puts the minimum at +FLT_MAX and the maximum at -FLT_MAX, an inverted
// range that real values cannot produce.
constexpr double kUnset = FLT_MAX;
constexpr int kLayerObject = 3;
constexpr int kRangePrecision = 8;
} // namespace

// The area must not be null, as its context hands out the token. The constructor does not enter
// the layer into the area; FromXml does that afterwards with InsertGraphLayer. ValuesScales
// receives the layer while it is still being built: by declaration order the range and paint state
// exist by then, but m_toolTipText does not.
CRGraphLayer::CRGraphLayer(CRGraphArea* area, const QString& name)
    : m_area(area)
    , m_autoAdjust(std::make_shared<Graph::AutoAdjustState>())
    , m_name(name)
    , m_token(area->Context()->NextId())
    , m_valueMax(-kUnset)
    , m_valueMin(kUnset)
    , m_paintState(std::make_unique<LayerPaintState>())
    , m_valuesScales(std::make_unique<Graph::ValuesScales>(this))
{
    // The state is shared and may outlive the layer; Qt drops the connection when the layer, as
    // receiver, is destroyed.
    connect(m_autoAdjust.get(), &Graph::AutoAdjustState::autoAdjustStateChanged, this,
        &CRGraphLayer::OnAutoAdjustStateChanged);
}

// Hidden lines stay with their group; they lose the layer that goes.
CRGraphLayer::~CRGraphLayer()
{
    // The area must still be alive here, since it is asked to drop the panels. Both lists are
    // walked because a line parked by StoreIndicators has left m_primitives.
    for (CRPrimitive* primitive : m_primitives) {
        m_area->RemoveIndicatorPanel(primitive);
        primitive->SetLayer(nullptr);
    }
    for (CRPrimitive* primitive : m_storedPrimitives) {
        m_area->RemoveIndicatorPanel(primitive);
        primitive->SetLayer(nullptr);
    }
}

// Null and a line already in the drawn list are ignored. A new line goes to the end, so it is last
// in drawing order until UpdatePrimitivesData sorts again. The line's own layer pointer is not set
// here.
void CRGraphLayer::AddPrimitive(CRPrimitive* primitive)
{
    if (primitive && FindPrimitive(primitive) < 0)
        m_primitives.push_back(primitive);
}

// A line that leaves takes its caption panel along.
void CRGraphLayer::RemovePrimitive(const CRPrimitive* primitive)
{
    m_area->RemoveIndicatorPanel(primitive);
    // The line is only taken off both lists, neither deleted nor told that its layer is gone. The
    // remaining lines keep their order, and a line found in neither list changes neither.
    m_primitives.erase(std::remove(m_primitives.begin(), m_primitives.end(), primitive), m_primitives.end());
    m_storedPrimitives.erase(std::remove(m_storedPrimitives.begin(), m_storedPrimitives.end(), primitive),
        m_storedPrimitives.end());
}

void CRGraphLayer::UpdatePrimitivesData()
{
    // A refill now could bring parked lines back into m_primitives, and RestoreIndicators would
    // then append them a second time. The return leaves m_needUpdate as it was, so a pending
    // update stays pending.
    if (!m_storedPrimitives.empty())
        return;
    GetWidget()->GetLayerPrimitives(this, m_primitives, true);
    // The sort is stable, so lines of equal order keep the sequence in which the window delivered
    // them: orders 2, 1, 2 become 1, then the first 2, then the second.
    std::stable_sort(
        m_primitives.begin(), m_primitives.end(), [](const CRPrimitive* a, const CRPrimitive* b) {
            return a->GetOrderInLayer() < b->GetOrderInLayer();
        });
    m_needUpdate = false;
}

// The indicator lines wait here; every line parks its studies with it.
void CRGraphLayer::StoreIndicators()
{
    // Lines of a root group and news stay; a line without a group is parked like an indicator.
    // With candles of a root group, an average, news and an oscillator, the drawn list becomes
    // candles, news and the stored list average, oscillator.
    for (CRPrimitive* primitive : m_primitives) {
        primitive->StoreLineStudies();
        const CRIndicator* group = primitive->GetIndicator();
        if ((!group || !group->IsRoot()) && primitive->GetType() != PRIMITIVE_NEWS)
            m_storedPrimitives.push_back(primitive);
    }
    // Erasing takes a second pass because removing from m_primitives inside the loop above would
    // invalidate that loop's iterators.
    for (const CRPrimitive* primitive : m_storedPrimitives)
        m_primitives.erase(
            std::remove(m_primitives.begin(), m_primitives.end(), primitive), m_primitives.end());
}

void CRGraphLayer::RestoreIndicators()
{
    // Parked lines come back at the end, not at their former places; UpdatePrimitivesData sorts
    // them in again. Clearing the stored list is also what lets that method work once more.
    m_primitives.insert(m_primitives.end(), m_storedPrimitives.begin(), m_storedPrimitives.end());
    m_storedPrimitives.clear();
    for (CRPrimitive* primitive : m_primitives)
        primitive->RestoreLineStudies();
}

// Only the drawn list is searched, so a parked line does not count.
bool CRGraphLayer::ContainInstrument(const char16_t* name) const
{
    return std::any_of(
        m_primitives.begin(), m_primitives.end(), [name](const CRPrimitive* p) { return p->NameIs(name); });
}

int CRGraphLayer::FindPrimitive(const CRPrimitive* primitive) const
{
    auto it = std::find(m_primitives.begin(), m_primitives.end(), primitive);
    return it == m_primitives.end() ? -1 : int(it - m_primitives.begin());
}

ChartContext* CRGraphLayer::Context() const
{
    return m_area->Context();
}

CRGraphWidget* CRGraphLayer::GetWidget() const
{
    return m_area->GetWidget();
}

// Looked up on each call, because the position shifts when layers before this one come or go; the
// token stays the same.
int CRGraphLayer::GetIndex() const
{
    return m_area->FindLayer(this);
}

// Stores the range as given, without ordering the two values, and leaves m_scale alone: the pixel
// mapping is right only once a matching scale is set too.
void CRGraphLayer::SetValueRange(double minimum, double maximum)
{
    m_valueMin = minimum;
    m_valueMax = maximum;
}

// A layer without a scale, or of a flat range, puts values off its rows: they stay off, within
// a range every painter can still add to.
int CRGraphLayer::CalcY(double value) const
{
    constexpr double kFar = 1 << 24;
    // QRect::bottom() is top + height - 1, so the minimum maps to the row just below the
    // rectangle. With top 0, height 100, minimum 10 and scale 5, the value 20 gives 100 -
    // trunc(50.5) = 50.
    const double y = double(m_rect.bottom() + 1) - std::trunc((value - m_valueMin) * m_scale + 0.5);
    // A flat range can give infinity times zero, which is NaN. It must be caught before the clamp,
    // which would let it through to the cast.
    if (std::isnan(y))
        return m_rect.bottom() + 1;
    // Clamping comes before the cast, as converting a double beyond the range of int is undefined
    // behaviour.
    return int(std::clamp(y, -kFar, kFar));
}

// Kept in double precision: a single-precision answer misreads prices of five and more digits.
double CRGraphLayer::CalcPrice(int y) const
{
    // The inverse of CalcY up to its rounding: with bottom 99, scale 5 and minimum 10, row 50
    // gives 50 / 5 + 10 = 20.
    return double(m_rect.bottom() + 1 - y) / m_scale + m_valueMin;
}

// A result of 0 stands for a point outside the rectangle as well as for a value of 0.
double CRGraphLayer::GetValueByPoint(const QPoint& point) const
{
    return m_rect.contains(point) ? CalcPrice(point.y()) : 0;
}

// Moves both ends down by a share of the span, which stays the same: 100 to 200 with 0.1 becomes
// 90 to 190. A negative fraction moves the range up.
void CRGraphLayer::Translate(double fraction)
{
    const double d = (m_valueMax - m_valueMin) * fraction;
    m_valueMax -= d;
    m_valueMin -= d;
}

// Takes the share off both ends, so the middle stays put: 100 to 200 with 0.1 becomes 110 to 190,
// and with -0.1 it becomes 90 to 210. At 0.5 the range is flat, and beyond that the ends change
// sides. m_scale is not touched.
void CRGraphLayer::Scale(double fraction)
{
    const double d = (m_valueMax - m_valueMin) * fraction;
    m_valueMax -= d;
    m_valueMin += d;
}

void CRGraphLayer::Draw(QPainter& painter, const QRect& rect, bool flag)
{
    // The studies are drawn after all the lines, so that no line of this layer covers them.
    LayerPainter(*this, painter).Draw(rect, flag);
    for (CRPrimitive* primitive : m_primitives)
        for (CRLineStudy* study : CRLineStudy::OfPrimitive(primitive))
            study->Draw(painter);
}

void CRGraphLayer::UpdatePaintProperties(const QRect& rect)
{
    LayerPainter::UpdatePaintProperties(*this, rect);
}

void CRGraphLayer::DrawGameModePanel(QPainter& painter)
{
    LayerPainter::DrawGameModePanel(*this, painter);
}

void CRGraphLayer::UpdateTradeData()
{
    // The lists are emptied before the module is looked up, so without a trade module no pointers
    // from an earlier call remain.
    m_tradePositions.clear();
    m_tradeOrders.clear();
    CTradeModule* trade = Context() ? Context()->GetTradeModule() : nullptr;
    if (!trade)
        return;
    for (const CRPrimitive* line : m_primitives) {
        if (!line->GetDpa())
            continue;
        // The local byte array must outlive both calls below, which receive a bare pointer into
        // it.
        const QByteArray symbol = Common::FixedUtf16Text(line->GetDpa()->name.name).toLatin1();
        trade->GetPositionList(symbol.constData(), &m_tradePositions);
        trade->GetOrderList(symbol.constData(), &m_tradeOrders);
    }
}

void CRGraphLayer::DrawTradeBackground(QPainter& painter)
{
    for (CTradePosition* position : m_tradePositions) {
        // Saving and restoring around each object keeps its pen, brush or clipping from reaching
        // the next one.
        painter.save();
        position->Draw_Bg(painter, this);
        painter.restore();
    }
}

void CRGraphLayer::DrawTrade(QPainter& painter)
{
    // Orders follow the positions and so lie on top where they overlap.
    for (CTradePosition* position : m_tradePositions) {
        painter.save();
        position->Draw(painter, this);
        painter.restore();
    }
    for (CTradeOrder* order : m_tradeOrders) {
        painter.save();
        order->Draw(painter, this, true);
        painter.restore();
    }
}

void CRGraphLayer::ResetAutoScaleAdjust()
{
    m_autoAdjust->Set(Graph::AutoAdjustState::InstrumentLines);
}

void CRGraphLayer::UpdateAutoAdjustState(bool autoScale)
{
    m_autoAdjust->SetIsAutoScaleEnabled(autoScale);
}

// The tool bar mirrors the mode of a layer that shows an instrument; an indicator's own layer
// leaves it alone.
void CRGraphLayer::OnAutoAdjustStateChanged(int mode)
{
    CRGraphWidget* widget = GetWidget();
    // Looking at the drawn list is enough, since StoreIndicators never parks the line of a root
    // group.
    if (widget && std::any_of(m_primitives.begin(), m_primitives.end(), [](const CRPrimitive* p) {
            return p->GetIndicator() && p->GetIndicator()->IsRoot();
        }))
        widget->OnAutoAdjustStateChanged(mode);
}

void CRGraphLayer::Serialize(CXMLWorkData* node, bool reading)
{
    if (!node)
        return;
    if (!reading) {
        const int index = GetIndex();
        // The saved name is built from the translated text and the current index, not from m_name;
        // on reading it becomes m_name.
        node->writeString("Name", Context()->tr("G0034") + QLatin1Char(' ') + QString::number(index));
        node->writeFloat("LocalMin", float(m_valueMin), kRangePrecision);
        node->writeFloat("LocalMax", float(m_valueMax), kRangePrecision);
        node->writeInteger("Index", index);
        node->writeInteger("AutoAdjustState", m_autoAdjust->Get());
        SavePrimitives(node);
        node->writeParameters();
        return;
    }
    node->readParameters();
    // Each read passes the current value as its default, so an absent entry leaves that field
    // unchanged. The saved index is not used here; the layer's place is decided by whoever inserts
    // it.
    m_name = node->readString("Name", m_name);
    m_valueMin = node->readDouble("LocalMin", m_valueMin);
    m_valueMax = node->readDouble("LocalMax", m_valueMax);
    const int mode = node->readInteger("AutoAdjustState", m_autoAdjust->Get());
    // Only 1, 2 and 4 are ever written; anything else is read as the mode of a new layer.
    const bool known = mode == Graph::AutoAdjustState::AllLines
        || mode == Graph::AutoAdjustState::InstrumentLines || mode == Graph::AutoAdjustState::Fixed;
    m_autoAdjust->Set(known ? mode : int(Graph::AutoAdjustState::InstrumentLines));
    LoadPrimitives(node);
}

// Pointers travel as integer message parameters, and the core may fill the structures behind them
// despite the const here. Without a send function the result is -1 and nothing is filled, which is
// why LoadPrimitives checks the filled fields.
int CRGraphLayer::SendToCore(unsigned message, const void* p1, const void* p2) const
{
    ZQ_SEND_MESSAGE send = Context()->GetSendFunction();
    if (!send)
        return -1;
    return send(Context()->GetCoreHandle(), message, reinterpret_cast<ZQ_WPARAM>(p1),
        reinterpret_cast<ZQ_LPARAM>(p2));
}

// One "Primitive" child per line but news markers; the item's owner writes its own state into it.
void CRGraphLayer::SavePrimitives(CXMLWorkData* node) const
{
    for (const CRPrimitive* line : m_primitives) {
        if (line->GetType() == PRIMITIVE_NEWS)
            continue;
        std::unique_ptr<CXMLWorkData> child(node->createNode("Primitive", 1));
        if (!child)
            return;
        child->clearNode();
        const CRIndicator* group = line->GetIndicator();
        child->writeInteger("id", line->GetObjectId());
        child->writeBool("primary", group && group->IsRoot());
        child->writeString("Name", line->GetDisplayName());
        child->writeInteger("Type", int(line->GetType()));
        // A token of this run regroups the lines of one item on load; never an address.
        child->writeInt64("IndicatorHandle", group ? group->GetToken() : 0);
        if (line->GetDpa()) {
            child->writeDpaInfo(line->GetDpa());
            coreSzNode reference {};
            child->fillNodeData(reference);
            SendToCore(CORE_SAVE_REQUEST, line->GetDpa()->item, &reference);
        }
        child->writeParameters();
    }
}

void CRGraphLayer::LoadPrimitives(CXMLWorkData* node)
{
    CRGraphWidget* widget = GetWidget();
    auto levels = Context()->GetProvider<levels::LevelsManager>();
    // Without a levels manager the level counts as 0, so indicators are loaded hidden.
    const int level = levels ? levels->CurrentLevel() : 0;
    std::vector<CRIndicator*> groups;
    for (std::unique_ptr<CXMLWorkData> child(node->getFirstNode("Primitive")); child;
         child.reset(node->getNextNode())) {
        child->readParameters();
        const int id = child->readInteger("id", -1);
        // Users at level 3 or lower see no indicators; theirs are kept hidden and saved again.
        const bool parked = !child->readBool("primary", false) && level <= 3;
        if (!widget->NeedToRestore(id))
            continue;
        const auto type = PRIMITIVE_TYPES(child->readInteger("Type", 0));
        const qint64 saved = child->readInt64("IndicatorHandle", 0);
        auto request = std::make_unique<coreDemandsIndicator>();
        int number = 0;
        child->readDpaInfo(request.get(), &number);
        void* savedKey = reinterpret_cast<void*>(quintptr(saved));
        // The saved token serves only as a key to the group made for it in this load. If two lines
        // carry token 57, the first creates the item and registers its group under 57; the second
        // finds that group and reuses the item. Token 0 is never looked up, so such a line asks
        // for an item of its own.
        CRIndicator* known = saved ? widget->SerialIndListFind(savedKey) : nullptr;
        void* item = known ? known->GetHandle() : nullptr;
        if (!item && request->owner) {
            SendToCore(CORE_CREATE_DPA_ITEM, request.get(), nullptr);
            item = request->item;
        }
        if (!item)
            continue;
        coreSzNode reference {};
        child->fillNodeData(reference);
        SendToCore(CORE_LOAD_REQUEST, item, &reference);
        CRIndicator* group = widget->FindIndicator(item);
        if (!group) {
            group = widget->AddIndicator(item);
            // The window holds the item like one it made: unsubscribed, the core's sweep of empty
            // items would free its arrays under the chart; its removal lets the item go.
            if (group)
                widget->SubscribeIndicator(item);
        }
        if (!group)
            continue;
        // Registered before the line is made, so that later lines of the same item find it even if
        // this line fails.
        if (saved)
            widget->SerialIndListInsert(savedKey, group);
        // The group takes one less than the saved number, while the core's request below takes it
        // as saved: number 1 is passed here as 0.
        CRPrimitive* line = group->AddPrimitive(this, group->NextGlobalIndex(), number - 1, type);
        if (!line)
            continue;
        line->SetHandle(item);
        zqDataPointArray* array = nullptr;
        coreListCreateData output { number, &array };
        SendToCore(CORE_GET_OUT_DATARRAY_BY_NUMBER, item, &output);
        // The pointer stays null when the core has no array to give; the line just added is then
        // taken out of its group again, so no line without data remains.
        if (!array) {
            group->DeletePrimitive(line);
            continue;
        }
        line->Create(array);
        line->TakePointCount();
        // The whole fixed-size name buffer is copied, so the extended data already holds the name
        // when it is passed to the core.
        std::memcpy(line->GetExData().name, array->name.name, sizeof array->name.name);
        SendToCore(CORE_GET_EXNAME_DPA, array->item, &line->GetExData());
        line->SyncInternalData();
        // The area's instrument picture follows the candle line read last.
        if (type == PRIMITIVE_CANDLES)
            m_area->SetPictureName(line->GetDisplayName().left(3));
        if (parked)
            line->SetVisible(false);
        else
            m_area->AddIndicatorPanel((*group)[0]);
        // Each group is listed once, however many lines it has, so its drawing tools are requested
        // once, after all the lines have been read.
        if (std::find(groups.begin(), groups.end(), group) == groups.end())
            groups.push_back(group);
    }
    // The core has restored the items' drawing tools with them.
    for (CRIndicator* group : groups)
        group->RequestLS();
}

// Records only the token and the position, not the lines or the value range. The result is true
// only if the node was created and its parameters were written.
bool CRGraphLayer::ToXml(CXMLWorkData* parent) const
{
    if (!parent)
        return false;
    std::unique_ptr<CXMLWorkData> node(parent->createNode("Node", 1));
    if (!node)
        return false;
    node->writeInteger("ObjectType", kLayerObject);
    node->writeInteger("ObjHandle", m_token);
    node->writeInteger("nIndex", GetIndex());
    node->writeInteger("nArea", m_area->GetIndex());
    return node->writeParameters() == 0;
}

CRGraphLayer* CRGraphLayer::FromXml(CRGraphWidget* widget, CXMLWorkData* node)
{
    if (!widget || !node)
        return nullptr;
    node->readParameters();
    CRGraphArea* area = widget->GetArea(node->readInteger("nArea", -1));
    if (!area)
        return nullptr;
    const int index = node->readInteger("nIndex", -1);
    // Both -1, also the default when the entry is absent, and the layer count mean the end. In an
    // area with 3 layers, 1 inserts before the second layer, 3 appends and 4 is refused. Checking
    // before the layer is created leaves nothing to undo on refusal.
    if (index < -1 || index > area->GetLayerCount())
        return nullptr;
    // The layer starts empty, without a name and with a new token; the saved handle is not taken
    // over.
    auto* layer = new CRGraphLayer(area, QString());
    area->InsertGraphLayer(index < 0 ? area->GetLayerCount() : index, layer);
    return layer;
}

bool CRGraphLayer::IsPrimitiveUnderMouse(CRPrimitive* primitive, const QPoint& point, bool select)
{
    return LayerHitTest(*this).IsPrimitiveUnderMouse(primitive, point, select);
}

bool CRGraphLayer::PtInLine(const QRect& rect, const QPoint& point, int tolerance)
{
    return LayerHitTest::PtInLine(rect, point, tolerance);
}

bool CRGraphLayer::PtInLine(
    const QPoint& topLeft, const QPoint& bottomRight, const QPoint& point, int tolerance)
{
    return LayerHitTest::PtInLine(topLeft, bottomRight, point, tolerance);
}

bool CRGraphLayer::PtInRect(const QRect& rect, const QPoint& point, int tolerance)
{
    return LayerHitTest::PtInRect(rect, point, tolerance);
}

QString CRGraphLayer::GetToolTipInfo(const QPoint& point)
{
    return LayerHitTest(*this).GetToolTipInfo(point);
}

void CRGraphLayer::customEvent(QEvent* event)
{
    if (int(event->type()) != DeleteLineStudyEvent)
        return;
    // The cast relies on the type check above. Until the study is found among the lines' studies,
    // its pointer is only compared, never dereferenced.
    auto* study = static_cast<CRLineStudy*>(static_cast<CustomEvent*>(event)->GetData());
    // The study may have gone since its button posted the event.
    const bool hosted
        = std::any_of(m_primitives.begin(), m_primitives.end(), [study](const CRPrimitive* line) {
              const std::vector<CRLineStudy*> studies = CRLineStudy::OfPrimitive(line);
              return std::find(studies.begin(), studies.end(), study) != studies.end();
          });
    CRGraphWidget* widget = GetWidget();
    if (!hosted || !widget)
        return;
    // Recording must come first, while the study still exists to be described; after Delete the
    // pointer must not be used.
    widget->RecordDeletion({}, { study });
    study->Delete();
    widget->update();
}
