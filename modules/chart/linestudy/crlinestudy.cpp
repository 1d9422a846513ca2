/*
 * Keeps one study drawn on a chart line: its control points in time and value, the output points
 * and shapes the drawing module computes from them, and the mouse handling that places, drags and
 * reshapes it. An edit changes the input points, Fetch passes all buffers to the module in one
 * exchange record, and drawing and hit testing work from what came back. The record holds raw
 * pointers, so UpdateCPCount and UpdateShapeCount must size the buffers before a fetch. A study
 * placed by mouse is registered with the core once it is complete. During a drag, a ghost copy
 * shows the old place and a snapshot tells on release whether anything changed.
 */
#include "modules/chart/linestudy/crlinestudy.h"

#include "api/dataitemmessages.h"
#include "api/modulemessages.h"
#include "api/undorecords.h"
#include "framework/proxies/cmainwindowmodulewrapper.h"
#include "framework/xml/cxmlworkdata.h"
#include "modules/chart/areas/crgrapharea.h"
#include "modules/chart/areas/crgraphlayer.h"
#include "modules/chart/context/chartcontext.h"
#include "modules/chart/geometry/screen.h"
#include "modules/chart/groups/crindicator.h"
#include "modules/chart/lines/crprimitive.h"
#include "modules/chart/linestudy/shapes/clsshape.h"
#include "modules/chart/linestudy/shapes/lsshapedata.h"
#include "modules/chart/painting/layerpaintstate.h"
#include "modules/chart/panels/linestudypanelview.h"
#include "modules/chart/undo/crlinestudydata.h"
#include "modules/chart/widget/crgraphwidget.h"
#include "modules/chart/widget/customevent.h"
#include "modules/chart/wrappers/core.h"
#include "modules/chart/wrappers/ls.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstring>
#include <memory>

namespace {
// Point states: 0 is a slot not yet placed, kPlaced a point with a position, kLast the end of the
// chain. Loops that follow the chain stop after a kLast point, whatever slots come behind it.
constexpr int kPlaced = 1;
constexpr int kLast = 2;
// A double click adds a vertex while at most 8 are shown, so insertion stops at 9.
constexpr int kMaxVertices = 9;

// Bytes of one element in a shape's data buffer; a kind not listed is measured as a line. Fetch
// multiplies this by the element count, so 3 price levels need 3 * 8 = 24 bytes.
size_t ElementSize(int32_t kind)
{
    switch (kind) {
    case lsShapeKindPrice:
        return sizeof(double);
    case lsShapeKindText:
    case lsShapeKindSymbol:
        return sizeof(lsShapeText);
    case lsShapeKindVLine:
        return sizeof(lsShapeVLine);
    case lsShapeKindArc:
        return sizeof(lsShapeArc);
    default:
        return sizeof(lsShapeLine);
    }
}
} // namespace

// Starts a placement by mouse: the click fixes the first point and the later ones wait at the same
// spot with state 0 until the mouse moves them. Context() goes through m_primitive, so the id has
// to be initialised after it.
CRLineStudy::CRLineStudy(CRPrimitive* primitive, void* drawingInterface, const char* kind, const QPoint& at)
    : QObject(primitive)
    , m_primitive(primitive)
    , m_alive(primitive)
    , m_interface(drawingInterface)
    , m_kind(kind)
    , m_uniqueId(Context() ? Context()->NextId() : 0)
{
    const int shapes = CreateObject();
    if (shapes < 0)
        return;
    const CRGraphLayer* layer = primitive->GetLayer();
    const long t = Screen::GetLsTime(primitive, View(), at);
    const double value = layer ? layer->CalcPrice(at.y()) : 0;
    for (lsPointShape& point : m_points) {
        // A position without a time gives a negative value, which is raised to 0 here.
        SetPoint(point, std::max(0L, t), value);
        point.state = 0;
    }
    if (!m_points.empty())
        m_points.front().state = kPlaced;
    m_placed = 1;
    // A study of one point is finished by this click. It has to happen before the shapes are
    // fetched below, because the exchange record tells the module whether the study is complete.
    if (int(m_points.size()) <= 1)
        Complete();
    UpdateShapeCount(shapes);
}

// Wraps an object the module already holds, so the study counts as complete from the start, and
// its kind, title and counts are asked from the module instead of being given.
CRLineStudy::CRLineStudy(CRPrimitive* primitive, void* drawingInterface, void* object)
    : QObject(primitive)
    , m_primitive(primitive)
    , m_alive(primitive)
    , m_interface(drawingInterface)
    , m_object(object)
    , m_complete(true)
    , m_uniqueId(Context() ? Context()->NextId() : 0)
{
    const Interface::Ls ls(Context());
    ls.GetName(m_interface, m_object, &m_kind, m_title);
    const int points = std::max(0, ls.GetCountControlPoint(m_interface, m_object));
    // A count of 0 without a buffer asks for the number of shapes alone; the byte sizes are asked
    // later, in UpdateShapeCount.
    lsSizeOutShape sizes { 0, nullptr };
    ls.GetCountOutShape(m_interface, m_object, sizes);
    UpdateCPCount(points);
    for (lsPointShape& point : m_points)
        point.state = kPlaced;
    m_placed = points;
    UpdateShapeCount(std::max(0, int(sizes.count)));
    // The target is the present host, so the values and the parent stay as they are; the call is
    // made to enter the study in the core and to give the module the line's data array.
    ReBind(primitive);
    // The fetch inside UpdateShapeCount ran before the module knew the data array, so the output
    // is taken again.
    Fetch();
}

// Makes a complete study without mouse input. Its points are marked placed but have time 0 until
// RestorePoint fills them, as FromXml does. It is registered at once, since no later click will
// complete it.
CRLineStudy::CRLineStudy(CRPrimitive* primitive, void* drawingInterface, const char* kind)
    : QObject(primitive)
    , m_primitive(primitive)
    , m_alive(primitive)
    , m_interface(drawingInterface)
    , m_kind(kind)
    , m_uniqueId(Context() ? Context()->NextId() : 0)
{
    const int shapes = CreateObject();
    if (shapes < 0)
        return;
    for (lsPointShape& point : m_points)
        point = lsPointShape { kPlaced, 0, 0, 0, 0 };
    m_placed = int(m_points.size());
    m_complete = true;
    Register();
    Focus();
    UpdateShapeCount(shapes);
}

// Returns the number of shapes, or -1 when the module made no object. The point buffers are sized
// here but the shape buffers are left to the caller, because sizing those also fetches, and the
// points must hold their start values by then.
int CRLineStudy::CreateObject()
{
    const Interface::Ls ls(Context());
    const lsCreateRecord* record = ls.CreateObject(m_kind.constData(), m_primitive, m_interface);
    if (!record || !record->object)
        return -1;
    m_object = record->object;
    UpdateCPCount(std::max(0, int(record->pointCount)));
    ls.GetName(m_interface, m_object, nullptr, m_title);
    return std::max(0, int(record->shapeCount));
}

// The buffers are the ghost's own: the source goes on changing its shapes while it is dragged.
CRLineStudy::CRLineStudy(const CRLineStudy* source)
    : m_selected(true)
    , m_primitive(source->m_primitive)
    , m_interface(nullptr)
    , m_object(source->m_object)
    , m_kind(source->m_kind)
    , m_title(source->m_title)
    , m_shapeSizes(source->m_shapeSizes)
    , m_points(source->m_points)
    , m_outPoints(source->m_outPoints)
    , m_shapes(source->m_shapes)
    , m_shapeData(source->m_shapeData)
    , m_complete(source->m_complete)
    , m_released(true)
    , m_uniqueId(source->m_uniqueId)
    , m_placed(source->m_placed)
    , m_ghostCopy(true)
{
    // The copied shapes still point into the source's buffers; each is turned to the copied bytes
    // of the same index.
    for (size_t i = 0; i < m_shapes.size(); ++i)
        m_shapes[i].data = m_shapeData[i].empty() ? nullptr : m_shapeData[i].data();
}

// The core forgets the study when it goes; a study never completed was never registered.
CRLineStudy::~CRLineStudy()
{
    // A ghost shares its source's object and is marked released, so its end leaves the core's
    // entry alone. Delete sets the same mark after removing the entry itself. The check of m_alive
    // comes before Context(), which goes through m_primitive.
    if (m_object && m_complete && m_alive && !m_released)
        Interface::Core(Context()).DelLs(Item(), m_object);
    // The panel is made with the chart widget as its parent, so it would not go together with the
    // study.
    delete m_panel.data();
}

// Ends the study for good: the module's object goes first, then the core's entry if the study was
// complete. The study must be on the heap and must not be touched after the call. A ghost is left
// as it is, since its object belongs to the source.
void CRLineStudy::Delete()
{
    if (m_ghostCopy)
        return;
    if (m_object && m_alive) {
        Interface::Ls(Context()).DeleteObject(m_interface, m_object);
        if (m_complete)
            Interface::Core(Context()).DelLs(Item(), m_object);
    }
    // Without this mark the destructor would ask the core to remove the entry a second time.
    m_released = true;
    delete this;
}

void CRLineStudy::ShowProperties()
{
    ZQ_SEND_MESSAGE send = Context() ? Context()->GetSendFunction() : nullptr;
    if (!m_object || !send || m_ghostCopy)
        return;
    // Passing the present sizes keeps the input points but clears the output and fetches it anew,
    // so the dialog opens on current shapes.
    UpdateCPCount(int(m_points.size()));
    UpdateShapeCount(int(m_shapes.size()));
    lsPropertyDialog request { m_interface, m_object, CMainWindowModuleWrapper().GetWindow() };
    send(m_interface, CORE_SHOW_PROPERTY_DIALOG, reinterpret_cast<ZQ_WPARAM>(&request), 0);
}

// The panel is made on first need and starts hidden, because GetPanelSize and MovePanel may call
// this before it is to be shown. Nothing is made for a ghost or without a widget, so callers test
// m_panel afterwards.
void CRLineStudy::CreatePanel()
{
    CRGraphWidget* widget = GetWidget();
    if (m_panel || m_ghostCopy || !widget)
        return;
    m_panel = new LineStudyPanelView(widget);
    m_panel->hide();
    connect(m_panel, &LineStudyPanelView::propertyClicked, this, &CRLineStudy::OnShowProperties);
    connect(m_panel, &LineStudyPanelView::deleteClicked, this, &CRLineStudy::OnDeleteLineStudy);
}

void CRLineStudy::ShowPanel(bool show)
{
    // Hiding does not create a panel that was never needed.
    if (show)
        CreatePanel();
    if (m_panel)
        m_panel->setVisible(show);
}

bool CRLineStudy::IsPanelVisible() const
{
    // isHidden tells whether the panel itself was hidden; isVisible would also be false while a
    // parent window is not shown.
    return m_panel && !m_panel->isHidden();
}

QPoint CRLineStudy::GetPanelPos() const
{
    return m_panel ? m_panel->pos() : QPoint();
}

QSize CRLineStudy::GetPanelSize()
{
    CreatePanel();
    return m_panel ? m_panel->size() : QSize();
}

void CRLineStudy::MovePanel(int x, int y)
{
    CreatePanel();
    if (m_panel)
        m_panel->move(x, y);
}

void CRLineStudy::OnShowProperties()
{
    ShowProperties();
    if (!m_selected && m_primitive->IsVisible()) {
        m_selected = true;
        m_moving = false;
        Focus();
    }
}

void CRLineStudy::OnDeleteLineStudy()
{
    SetSelected(true);
    // The deletion is posted instead of done here: this slot runs inside a signal of the panel,
    // and deleting the study deletes that panel too. The event queue takes ownership of the event.
    if (CRGraphLayer* layer = m_primitive->GetLayer())
        QCoreApplication::postEvent(layer, new CustomEvent(CRGraphLayer::DeleteLineStudyEvent, -1, this));
}

// The handle of the line's indicator group, under which the core's entries are removed; null when
// the line or its group is missing. It follows m_primitive, so it changes as soon as the host
// does.
void* CRLineStudy::Item() const
{
    const CRIndicator* group = m_primitive ? m_primitive->GetIndicator() : nullptr;
    return group ? group->GetHandle() : nullptr;
}

void CRLineStudy::WriteDesk(CXMLWorkData& list) const
{
    std::unique_ptr<CXMLWorkData> node(list.createNode("LineStudy", 1));
    if (!node)
        return;
    node->writeInteger("id", m_uniqueId);
    node->writeInteger("parent", m_primitive ? m_primitive->GetObjectId() : -1);
    node->writeString("name", m_kind.constData());
    std::unique_ptr<CXMLWorkData> points(node->createNode("cpList", 0));
    if (points) {
        points->clearNode();
        points->writeInteger("type", m_complete ? 1 : 0);
        points->writeInteger("count", int(m_points.size()));
        // The index is written in its stored form, which counts from the last candle for a point
        // beyond it, so pointPosition has to be saved with it.
        for (const lsPointShape& p : m_points) {
            std::unique_ptr<CXMLWorkData> cp(points->createNode("cp", 1));
            if (!cp)
                continue;
            cp->writeInteger("typePoint", p.state);
            cp->writeInt64("xTime", p.time);
            cp->writeInteger("xIndex", p.index);
            cp->writeDouble("y", p.value, 8);
            cp->writeInteger("pointPosition", p.beyondLast);
            cp->writeParameters();
        }
        points->writeParameters();
    }
    node->writeParameters();
}

// The studies in the order of the line's child list; GetIndex depends on that order. Children of
// other classes are skipped, and a ghost is not found because it has no parent.
std::vector<CRLineStudy*> CRLineStudy::OfPrimitive(const CRPrimitive* primitive)
{
    std::vector<CRLineStudy*> studies;
    if (!primitive)
        return studies;
    for (QObject* child : primitive->children())
        if (auto* study = qobject_cast<CRLineStudy*>(child))
            studies.push_back(study);
    return studies;
}

void CRLineStudy::Update(int shapeCount, int pointCount)
{
    UpdateCPCount(pointCount);
    UpdateShapeCount(shapeCount);
}

void CRLineStudy::SetParked(bool parked)
{
    if (parked) {
        // This has to come before m_parked is set, because SetSelected ignores a parked study.
        SetSelected(false);
        m_moving = false;
        m_movingPoint = -1;
        ShowPanel(false);
    }
    m_parked = parked;
}

CRGraphWidget* CRLineStudy::GetWidget() const
{
    return m_primitive ? m_primitive->GetWidget() : nullptr;
}

ChartContext* CRLineStudy::Context() const
{
    return m_primitive ? m_primitive->Context() : nullptr;
}

// The place among the studies of the same line, or -1 for one that is not a child of it, such as a
// ghost.
int CRLineStudy::GetIndex() const
{
    const std::vector<CRLineStudy*> studies = OfPrimitive(m_primitive);
    const auto it = std::find(studies.begin(), studies.end(), this);
    return it == studies.end() ? -1 : int(it - studies.begin());
}

// Gives -1 without a line or data array and also for an empty array, so index 0 then already
// counts as beyond the last candle.
int CRLineStudy::GetLastCandleIndex() const
{
    return m_primitive && m_primitive->GetDpa() ? m_primitive->GetDataPointCount() - 1 : -1;
}

// Turns a running index into the stored one. With the last candle at 99, index 50 stays 50, while
// 103 becomes 4, the distance past the last candle.
int CRLineStudy::CorrectCPIndex(int i) const
{
    const int last = GetLastCandleIndex();
    return i <= last ? i : i - last;
}

int CRLineStudy::CorrectCPIndex(int i, int position) const
{
    return position == 0 ? i : i - GetLastCandleIndex();
}

// The way back: with the last candle at 99, a stored 4 with position 1 gives 103, and with
// position 0 it stays 4. A stored index means nothing without its position flag.
int CRLineStudy::UncorrectCPIndex(int i, int position) const
{
    return position == 0 ? i : i + GetLastCandleIndex();
}

int CRLineStudy::GetCPIndexType(int i) const
{
    return i > GetLastCandleIndex() ? 1 : 0;
}

// The full 64-bit time is kept.
void CRLineStudy::SetPoint(lsPointShape& point, long time, double value) const
{
    // The running index may lie past the last candle. The flag is taken from it before it is
    // corrected, since the corrected value no longer shows on which side it was. The point's state
    // is not touched; callers set it themselves.
    const int index = m_primitive->GetTimeVirtualIndex(time);
    point.time = int64_t(time);
    point.beyondLast = GetCPIndexType(index);
    point.index = CorrectCPIndex(index);
    point.value = value;
}

Screen::BarView CRLineStudy::View() const
{
    Screen::BarView view;
    if (const CRGraphLayer* layer = m_primitive ? m_primitive->GetLayer() : nullptr) {
        const LayerPaintState& state = layer->PaintState();
        view.barWidth = state.barWidth;
        view.firstVisible = state.firstVisible;
        view.barsOnScreen = state.barsOnScreen;
    }
    return view;
}

// Finds where the title goes: 1 is the right end and 2 the left end, both kept within the layer, 7
// and 8 are the same ends as they are, and 9 is the middle. Any other position returns false and
// leaves x and y unchanged.
bool CRLineStudy::ComputeTitlePosition(const CRGraphLayer* layer, const lsShapeLine* line,
    const lsTitle* title, double x1, double y1, double x2, double y2, int& x, int& y)
{
    if (!layer || !line || !title)
        return false;
    const QRect rect = layer->GetRect();
    // A vertical line gets slope 0, which avoids the division; inRows then keeps the x it is
    // given.
    const double k = x2 != x1 ? (y2 - y1) / (x2 - x1) : 0.0;
    const double b = y1 - k * x1;
    const double bottom = rect.bottom();
    // A nearly level line meets a row far away: kept within an int before the cut.
    const auto whole = [](double v) {
        return v >= double(INT_MAX) ? INT_MAX : v <= double(INT_MIN) ? INT_MIN : std::isnan(v) ? 0 : int(v);
    };
    // A point of the line kept within the rows 0 to bottom; a level line keeps its x there.
    const auto inRows = [&](double cx, double cy) {
        if (cy < 0) {
            x = k != 0.0 ? whole(-b / k) : int(cx);
            y = 0;
        } else if (cy > bottom) {
            x = k != 0.0 ? whole((bottom - b) / k) : int(cx);
            y = int(bottom);
        } else {
            x = int(cx);
            y = int(cy);
        }
    };
    // The two points may come in either order, so right and left are decided by their x.
    const bool firstRight = x1 > x2;
    switch (title->position) {
    case 1: {
        const double ex = firstRight ? x1 : x2;
        const double ey = firstRight ? y1 : y2;
        // A ray, or an end outside the layer, is moved along the line to the edge. For (0,0) to
        // (100,50) and a right edge at 300 that is (300,150); if the bottom is 99, inRows goes
        // back along the line to x = 99 / 0.5 = 198, y = 99.
        if (line->rightRay || ex > rect.right())
            inRows(rect.right(), k * rect.right() + b);
        else
            inRows(ex, ey);
        return true;
    }
    case 2: {
        const double ex = firstRight ? x2 : x1;
        const double ey = firstRight ? y2 : y1;
        if (line->leftRay || ex < rect.left())
            inRows(rect.left(), k * rect.left() + b);
        else
            inRows(ex, ey);
        return true;
    }
    // These ends are not cut to the layer, so the title may lie outside it.
    case 7:
        x = int(firstRight ? x1 : x2);
        y = int(firstRight ? y1 : y2);
        return true;
    case 8:
        x = int(firstRight ? x2 : x1);
        y = int(firstRight ? y2 : y1);
        return true;
    case 9:
        x = int((x1 + x2) / 2);
        y = int((y1 + y2) / 2);
        return true;
    default:
        return false;
    }
}

// Cuts toward zero, so 12.9 becomes 12. Handles and hit tests both go through here, which keeps
// them on the same pixel.
QPoint CRLineStudy::ScreenPoint(const lsPointShape& point) const
{
    const double x = Screen::Detail::GetScreenX(m_primitive, View(), point);
    return QPoint(int(std::trunc(x)), int(std::trunc(Screen::Detail::GetScreenY(m_primitive, point.value))));
}

// The input points are kept as far as they go; the module computes the output afresh.
void CRLineStudy::UpdateCPCount(int n)
{
    // Added slots are all zero, so their state is "not placed". Both lists are kept at the same
    // length, and an exchange record built before this call must not be used after it.
    m_points.resize(size_t(n), lsPointShape {});
    m_outPoints.assign(size_t(n), lsPointShape {});
}

void CRLineStudy::FinishPaste()
{
    if (!m_object)
        return;
    const Interface::Ls ls(Context());
    UpdateCPCount(std::max(0, ls.GetCountControlPoint(m_interface, m_object)));
    // Placed points without a time are the ones the module fills from the object it read.
    for (lsPointShape& point : m_points)
        point.state = kPlaced;
    m_placed = int(m_points.size());
    // Completing also registers the study. One that is complete was registered already and would
    // be entered twice.
    if (!m_complete)
        Complete();
    UpdateShapeCount(std::max(0, ls.GetCountShape(m_interface, m_object)));
}

// Sizes the shape buffers in two steps: the module first gives the bytes each shape needs, then
// the buffers are made and filled by a fetch. Everything fetched before is dropped. The count is
// cast to size_t, so it must not be negative.
int CRLineStudy::UpdateShapeCount(int n)
{
    m_shapeSizes.assign(size_t(n), 0);
    lsSizeOutShape sizes { n, m_shapeSizes.data() };
    Interface::Ls(Context()).GetCountOutShape(m_interface, m_object, sizes);
    m_shapes.assign(size_t(n), lsShape {});
    m_shapeData.assign(size_t(n), {});
    for (int i = 0; i < n; ++i) {
        m_shapeData[size_t(i)].assign(size_t(std::max(m_shapeSizes[size_t(i)], 0)), 0);
        // The pointer is set once the buffer has its final size; resizing it later would leave the
        // shape with a stale address. A size of 0 gives null, which drawing and hit tests skip.
        m_shapes[size_t(i)].data = m_shapeData[size_t(i)].empty() ? nullptr : m_shapeData[size_t(i)].data();
    }
    return Fetch();
}

// Lends the module pointers into the study's own lists. The record is valid until one of them is
// resized, so it is built anew for each call. The last field starts at 0 and brings the module's
// error back.
lsControlPointsShapes CRLineStudy::Exchange()
{
    return lsControlPointsShapes { int32_t(m_points.size()), m_points.data(), int32_t(m_outPoints.size()),
        m_outPoints.data(), int32_t(m_shapes.size()), m_shapes.data(), m_complete ? 1 : 0, 0 };
}

// Has the module compute output points and shapes from the input points and returns its error
// value. A ghost fetches nothing: it shares the source's object and would get the new position
// instead of the old one.
int CRLineStudy::Fetch()
{
    if (!m_object || m_ghostCopy)
        return 0;
    lsControlPointsShapes exchange = Exchange();
    Interface::Ls(Context()).GetListControlPointer(m_interface, m_object, exchange);
    // A shape whose buffer is smaller than its elements is not read.
    for (size_t i = 0; i < m_shapes.size(); ++i) {
        lsShape& shape = m_shapes[i];
        const int32_t count = shape.dataCount;
        const size_t need = size_t(std::max(count, 0)) * ElementSize(shape.kind);
        // With 16 bytes of room and 3 price levels reported, 24 bytes are needed, so the count
        // becomes 0 and the shape is skipped later. A data pointer that no longer leads to the
        // study's own buffer is treated the same way.
        if (shape.data != m_shapeData[i].data() || need > m_shapeData[i].size())
            shape.dataCount = 0;
    }
    return exchange.error;
}

void CRLineStudy::Focus()
{
    const CRGraphArea* area = m_primitive->GetArea();
    Interface::Ls(Context()).Focus(
        m_interface, m_object, m_selected, area ? int(area->GetProperties().backgroundColor) : 0);
}

void CRLineStudy::Complete()
{
    m_complete = true;
    m_selected = true;
    // A polyline can have more slots than were placed. With 4 points placed, the one at index 3
    // becomes the end of the chain, and the slots behind it are ignored.
    if (m_kind == "PolyLine" && m_placed > 0)
        m_points[size_t(m_placed - 1)].state = kLast;
    Register();
    Focus();
}

void CRLineStudy::Register()
{
    Interface::Core(Context()).AddLs(this);
}

// A layer without a range (largest not above smallest) leaves the values as they are.
void CRLineStudy::SetHost(CRPrimitive* primitive)
{
    if (!primitive)
        return;
    // Just the owner and the pointers change: values stay, and neither the core nor the module is
    // told, unlike in ReBind. A new parent lists the study after its other children.
    setParent(primitive);
    m_primitive = primitive;
    m_alive = primitive;
}

void CRLineStudy::ReBind(CRPrimitive* target)
{
    if (!target || !m_object)
        return;
    const CRGraphLayer* from = m_primitive->GetLayer();
    const CRGraphLayer* to = target->GetLayer();
    if (from && to && from->GetValueMax() > from->GetValueMin()) {
        const double oldMin = from->GetValueMin();
        const double oldSpan = from->GetValueMax() - oldMin;
        for (lsPointShape& point : m_points) {
            const double value = point.value;
            // Keeps the relative height in the layer: 25 in a range of 0 to 100 becomes 200 * 25 /
            // 100 + 200 = 250 in a range of 200 to 400.
            point.value
                = (to->GetValueMax() - to->GetValueMin()) * (value - oldMin) / oldSpan + to->GetValueMin();
        }
    }
    // The old entry is removed while m_primitive is still the old host, because Item() takes the
    // group handle from there. Registering again has to wait until the host has changed.
    if (m_complete)
        Interface::Core(Context()).DelSafeLs(Item(), m_object);
    if (target != m_primitive) {
        setParent(target);
        m_primitive = target;
        m_alive = target;
    }
    Register();
    lsControlPointsShapes exchange = Exchange();
    // The module is told last, with the target's data array and the points already converted to
    // its range.
    lsReBined rebind { target->GetDpa(), &exchange };
    if (ZQ_SEND_MESSAGE send = Context() ? Context()->GetSendFunction() : nullptr)
        send(m_interface, LS_REBINED, reinterpret_cast<ZQ_WPARAM>(m_object),
            reinterpret_cast<ZQ_LPARAM>(&rebind));
}

void CRLineStudy::SetSelected(bool selected)
{
    // Selection cannot change while the study is parked or its line hidden. A call that changes
    // nothing returns here too, so it neither ends a drag nor tells the module.
    if (selected == m_selected || m_parked || !m_primitive->IsVisible())
        return;
    m_selected = selected;
    m_moving = false;
    Focus();
}

bool CRLineStudy::IsExtendToAllAreas() const
{
    for (const lsShape& shape : m_shapes) {
        if (shape.kind != lsShapeKindVLine || !shape.data)
            continue;
        const auto* lines = static_cast<const lsShapeVLine*>(shape.data);
        for (int i = 0; i < shape.dataCount; ++i)
            if (lines[i].allAreas)
                return true;
    }
    return false;
}

// Gives the smallest screen x and y, the earliest time and the largest value over the output
// points. For a hidden line the caller's record is not written; without output points it holds the
// start values.
void CRLineStudy::GetCriticalPoints(CRITICAL_POINT* point) const
{
    if (!point || !m_primitive || !m_primitive->IsVisible())
        return;
    *point = { DBL_MAX, INT_MAX, DBL_MAX, 0.0 };
    for (const lsPointShape& out : m_outPoints) {
        const QPoint screen = ScreenPoint(out);
        point->x = std::min(point->x, double(screen.x()));
        point->time = std::min(point->time, int(out.time));
        point->y = std::min(point->y, double(screen.y()));
        point->value = std::max(point->value, double(out.value));
    }
}

int CRLineStudy::GetFirstFreeSapceIndex() const
{
    return m_primitive ? m_primitive->GetPosSize() : 0;
}

void CRLineStudy::OnChangeSelected()
{
    CRGraphWidget* widget = GetWidget();
    if (!widget)
        return;
    widget->SelectAllPrimitives(false);
    // Read before SelectAllLS, which clears the selection of this study too. The result is a
    // switch: a selected study ends up unselected, an unselected one becomes the selected one.
    const bool was = m_selected;
    widget->SelectAllLS(false);
    SetSelected(!was);
    Context()->ShowLogInfo(LogTypeInfo, LogLevel1, QStringLiteral("update"));
    widget->update();
}

// True when the shapes are all price levels, which includes a study with no shapes at all.
bool CRLineStudy::IsHorizontalLine() const
{
    return std::all_of(
        m_shapes.begin(), m_shapes.end(), [](const lsShape& s) { return s.kind == lsShapeKindPrice; });
}

void CRLineStudy::Draw(QPainter& painter)
{
    const CRGraphLayer* layer = m_primitive->GetLayer();
    if (m_parked || !m_primitive->IsVisible() || !layer || !m_object)
        return;
    painter.save();
    painter.setClipRect(layer->GetRect());
    for (size_t i = 0; i < m_shapes.size(); ++i) {
        lsShape& shape = m_shapes[i];
        if (shape.dataCount <= 0 || !shape.data)
            continue;
        // Line shape i starts at output point i, so none starts at the last point. With 4 vertices
        // the shapes 0 to 2 are drawn and the loop ends at 3, whatever the further buffers hold.
        if (shape.kind == lsShapeKindLine && i < m_outPoints.size() && m_outPoints[i].state == kLast)
            break;
        if (std::unique_ptr<CLSShape> painterOfKind { CLSShape::Create(this, &shape) })
            painterOfKind->Draw(painter);
    }
    // Price levels span the layer and get no point handles.
    if (!m_shapes.empty() && m_shapes.front().kind != lsShapeKindPrice)
        DrawControlPoint(painter);
    painter.restore();
    // Drawn after the restore, because the ghost sets and removes its own clipping. It has no
    // ghost itself, so this goes one level deep.
    if (m_ghost)
        m_ghost->Draw(painter);
}

// A selected study shows its handles through its shapes instead, unless another is being drawn.
void CRLineStudy::DrawControlPoint(QPainter& painter)
{
    if (m_selected && m_complete)
        return;
    painter.setBrush(painter.pen().color());
    for (const lsPointShape& p : m_outPoints) {
        const QPoint at = ScreenPoint(p);
        painter.drawEllipse(QRect(at.x() - 2, at.y() - 2, 5, 5));
        if (p.state == kLast)
            break;
    }
}

bool CRLineStudy::PtInCP(const QPoint& point) const
{
    if (m_parked)
        return false;
    for (const lsPointShape& p : m_outPoints) {
        const QPoint at = ScreenPoint(p);
        // The hit square reaches 3 pixels from the centre, one more than the drawn handle.
        if (CRGraphLayer::PtInRect(QRect(at.x() - 3, at.y() - 3, 7, 7), point, 0))
            return true;
        if (p.state == kLast)
            break;
    }
    return false;
}

// Tests the first element of the shape, so the caller must have checked that there is a layer, a
// data pointer and at least one element. The tolerance grows with the pen: width 1 gives 3.
bool CRLineStudy::OnLine(const lsShape& shape, const QPoint& point) const
{
    const CRGraphLayer* layer = m_primitive->GetLayer();
    const int tolerance = shape.width + 2;
    if (shape.kind == lsShapeKindPrice) {
        const int y = layer->CalcY(*static_cast<const double*>(shape.data));
        const QRect rect = layer->GetRect();
        return CRGraphLayer::PtInLine(QPoint(rect.left(), y), QPoint(rect.right(), y), point, tolerance);
    }
    if (shape.kind == lsShapeKindVLine) {
        // Shown in every area, the line runs the whole height of the chart window.
        const auto* vertical = static_cast<const lsShapeVLine*>(shape.data);
        if (vertical->time < 0)
            return false;
        const int x = int(std::trunc(Screen::Detail::GetScreenX(
            m_primitive, View(), vertical->time, vertical->offset, vertical->position != 0)));
        const QRect rect = layer->GetRect();
        const CRGraphWidget* widget = layer->GetWidget();
        const bool everyArea = vertical->allAreas && widget;
        return CRGraphLayer::PtInLine(QPoint(x, everyArea ? 0 : rect.top()),
            QPoint(x, everyArea ? widget->height() - 1 : rect.bottom()), point, tolerance);
    }
    // Texts, symbols and arcs hold no line; they are not hit here.
    if (shape.kind != lsShapeKindLine)
        return false;
    const auto* line = static_cast<const lsShapeLine*>(shape.data);
    if (line->p1.time < 0 || line->p2.time < 0)
        return false;
    const QPoint a = ScreenPoint(line->p1);
    const QPoint b = ScreenPoint(line->p2);
    if (CRGraphLayer::PtInLine(a, b, point, tolerance))
        return true;
    const QRect rect = layer->GetRect();
    const QPoint& right = a.x() > b.x() ? a : b;
    const QPoint& left = a.x() > b.x() ? b : a;
    // The y of the endless line at a given x: through (10,20) and (30,60), x = 100 gives 20 + 40 *
    // 90 / 20 = 200. It divides by the x distance, so a vertical line must not come here.
    const auto at = [&](int x) {
        return QPoint(x, int(a.y() + double(b.y() - a.y()) * (x - a.x()) / double(b.x() - a.x())));
    };
    // A vertical line cannot be followed by x; its right ray is taken up to row 0 and its left ray
    // down to the layer's height.
    if (line->rightRay
        && CRGraphLayer::PtInLine(
            right, a.x() == b.x() ? QPoint(right.x(), 0) : at(rect.width()), point, tolerance))
        return true;
    return line->leftRay
        && CRGraphLayer::PtInLine(
            left, a.x() == b.x() ? QPoint(left.x(), rect.height()) : at(rect.left()), point, tolerance);
}

bool CRLineStudy::PtInLS(const QPoint& point) const
{
    // OnLine uses the layer without asking, and positions on the time axis need bars on the
    // screen, so both are checked here first.
    if (m_parked || !m_primitive->GetLayer() || View().barsOnScreen <= 0)
        return false;
    for (const lsShape& shape : m_shapes) {
        if (shape.dataCount <= 0 || !shape.data)
            continue;
        if (OnLine(shape, point))
            return true;
    }
    // The handles are tested last, which makes a study of texts, symbols or arcs reachable by its
    // points.
    return PtInCP(point);
}

QString CRLineStudy::GetToolTipInfo(const QPoint& point) const
{
    if (!PtInLS(point))
        return QString();
    const ChartContext* module = Context();
    // The module's precision goes straight into the number format, so it is held between 0 and 15
    // decimals.
    const int precision = std::clamp(Interface::Ls(Context()).GetPrecision(m_interface, m_object), 0, 15);
    QString text = m_title;
    for (const lsPointShape& p : m_outPoints) {
        // Times are shown in UTC, so the local time zone does not shift them.
        const QDateTime at = QDateTime::fromSecsSinceEpoch(p.time, Qt::UTC);
        text += QStringLiteral("\n%1\n%2\n%3\n")
                    .arg(at.toString(module->tr("G0ddMMyyyy")), at.toString(module->tr("G0hhmmss")),
                        QString::asprintf("%0.*f", precision, p.value));
        if (p.state == kLast)
            break;
    }
    return text;
}

void CRLineStudy::mousePressEvent(QMouseEvent* event)
{
    if (m_parked || !m_object || m_primitive->GetDataPointCount() < 2)
        return;
    const QPoint p = event->position().toPoint();
    const bool before = m_selected;
    if (!m_complete) {
        m_selected = true;
        if (m_placed < int(m_points.size())) {
            const long t = Screen::GetLsTime(m_primitive, View(), p);
            // A press where there is no time still uses up the slot; the point then keeps the
            // place it had from the last mouse move.
            if (t >= 0)
                SetPoint(m_points[size_t(m_placed)], t, m_primitive->GetLayer()->CalcPrice(p.y()));
            m_points[size_t(m_placed++)].state = kPlaced;
        }
        // For a study of two points, this second press raises m_placed to 2 and finishes it. The
        // fetch comes after Complete, so the module already sees it as complete.
        if (m_placed >= int(m_points.size())) {
            Complete();
            Fetch();
        }
        return;
    }
    const bool hit = PtInLS(p);
    // The first press on a study just selects it and shows the panel; a drag takes a further
    // press.
    if (hit && !m_selected) {
        SetSelected(true);
        ShowPanel(m_selected);
        return;
    }
    // With Shift held, a miss keeps the selection, and the study goes on to the drag below, so
    // several selected ones can move together.
    if (!hit && !(event->modifiers() & Qt::ShiftModifier))
        SetSelected(false);
    if (m_selected) {
        m_moving = true;
        // -1 means the whole study moves; a handle under the mouse puts its own index here.
        m_movingPoint = -1;
        for (size_t i = 0; i < m_outPoints.size(); ++i) {
            const QPoint at = ScreenPoint(m_outPoints[i]);
            // The move handle: the 20 x 20 square around the point.
            if (p.x() >= at.x() - 10 && p.x() <= at.x() + 9 && p.y() >= at.y() - 10 && p.y() <= at.y() + 9) {
                m_movingPoint = int(i);
                break;
            }
            if (m_outPoints[i].state == kLast)
                break;
        }
        // Without a time under the mouse there is no bar to measure the drag from, so it ends
        // before a snapshot or ghost is made.
        const long t = Screen::Detail::PointTime(m_primitive, View(), p);
        if (t < 0) {
            m_moving = false;
            return;
        }
        m_dragIndex = m_primitive->GetTimeVirtualIndex(t);
        m_dragY = p.y();
    }
    if (before != m_selected && m_kind != "PolyLine")
        Focus();
    ShowPanel(m_selected);
    if (m_selected) {
        // Both keep the state before the drag: the snapshot to compare with on release, the ghost
        // to paint the old position meanwhile.
        m_snapshot = std::make_unique<CRLineStudyData>(this);
        m_ghost.reset(new CRLineStudy(this));
    }
}

void CRLineStudy::mouseMoveEvent(QMouseEvent* event)
{
    if (m_parked || m_points.empty() || !m_object)
        return;
    const QPoint p = event->position().toPoint();
    CRGraphLayer* layer = m_primitive->GetLayer();
    if (!m_complete) {
        const long t = Screen::GetLsTime(m_primitive, View(), p);
        if (t < 0 || m_placed >= int(m_points.size()))
            return;
        // The next point follows the mouse but keeps its state, so it is still not placed until a
        // press fixes it.
        SetPoint(m_points[size_t(m_placed)], t, layer->CalcPrice(p.y()));
        Fetch();
        return;
    }
    if (!m_moving)
        return;
    const long t = Screen::Detail::PointTime(m_primitive, View(), p);
    if (t < 0)
        return;
    if (m_movingPoint < 0) {
        const int i = m_primitive->GetTimeVirtualIndex(t);
        const int d = i - m_dragIndex;
        const bool ticks = m_primitive->IsTickTimeFrame() && IsHorizontalLine();
        // If one point would fall before bar 0, the whole step is refused, the vertical part
        // included, so the shape is not bent. A horizontal line in the tick view is exempt.
        const bool beforeFirst = std::any_of(m_points.begin(), m_points.end(),
            [&](const lsPointShape& q) { return UncorrectCPIndex(q.index, q.beyondLast) + d < 0; });
        if (beforeFirst && !ticks)
            return;
        if (d != 0) {
            for (lsPointShape& q : m_points) {
                // Points move by whole bars, so their distance in bars is kept, not in seconds.
                // Moved 3 bars with the last candle at 99, a point on 98 comes to 101 and is
                // stored as 2 beyond the last.
                const int index = UncorrectCPIndex(q.index, q.beyondLast) + d;
                q.time = int64_t(m_primitive->GetIndexVirtualTime(index));
                q.beyondLast = GetCPIndexType(index);
                q.index = CorrectCPIndex(index);
            }
            // The start moves along, so the next event adds its own difference alone.
            m_dragIndex = i;
        }
        // Pixels become value units: at a scale of 2, moving 10 pixels down gives 5. Screen rows
        // grow downward, so the shift is subtracted.
        const double shift = layer->GetScale() != 0 ? (p.y() - m_dragY) / layer->GetScale() : 0;
        if (shift != 0) {
            for (lsPointShape& q : m_points)
                q.value -= shift;
            m_dragY = p.y();
        }
    } else if (m_movingPoint < int(m_points.size())) {
        long snapped = t;
        const QDateTime at = QDateTime::fromSecsSinceEpoch(t, Qt::UTC);
        const long step = m_primitive->GetTimeStep();
        // A single point snaps down to the start of its time step: with 3600 seconds, 7325 becomes
        // 7200. Times of 23:59:59 are left as they are.
        if (at.time() != QTime(23, 59, 59) && step > 0)
            snapped = t - t % step;
        if (snapped != 0) {
            // Going through the index and back gives the point the time of a bar on the axis.
            const int index = m_primitive->GetTimeVirtualIndex(snapped);
            SetPoint(m_points[size_t(m_movingPoint)], m_primitive->GetIndexVirtualTime(index),
                layer->CalcPrice(p.y()));
        }
    }
    Fetch();
}

// Ends a drag and returns whether the points differ from the snapshot. The ghost goes in any case.
// The snapshot stays, so the caller can still use the old state, until DropSnapshot or the next
// drag replaces it.
bool CRLineStudy::mouseReleaseEvent()
{
    m_ghost.reset();
    if (!m_moving || !m_snapshot)
        return false;
    m_moving = false;
    m_movingPoint = -1;
    const std::vector<lsPointShape>& before = m_snapshot->m_points;
    // The sizes are compared first because std::equal reads as many elements of the second list as
    // the first one has. Values closer than 1e-5 count as equal.
    const bool changed = before.size() != m_points.size()
        || !std::equal(m_points.begin(), m_points.end(), before.begin(),
            [](const lsPointShape& a, const lsPointShape& b) {
                return a.state == b.state && a.index == b.index && a.time == b.time
                    && std::abs(a.value - b.value) < 1e-5;
            });
    if (changed)
        ++m_changedDrags;
    return changed;
}

// Counts the vertices up to and including the last one: states 1, 1, 2, 0 give 3.
int CRLineStudy::GetShownVertices() const
{
    int shown = 0;
    for (const lsPointShape& p : m_outPoints) {
        if (p.state == 0)
            break;
        ++shown;
        if (p.state == kLast)
            break;
    }
    return shown;
}

bool CRLineStudy::mouseDblClickEvent(QMouseEvent* event)
{
    CRGraphLayer* layer = m_primitive->GetLayer();
    if (m_parked || m_kind != "PolyLine" || !m_object || m_ghostCopy || !layer)
        return false;
    const QPoint p = event->position().toPoint();
    if (!m_complete) {
        const long t = Screen::GetLsTime(m_primitive, View(), p);
        if (m_placed <= 0 || t < 0)
            return true;
        // The first press of the double click has already placed a point, so that point is moved
        // here instead of another being added.
        SetPoint(m_points[size_t(m_placed - 1)], t, layer->CalcPrice(p.y()));
        Complete();
        Fetch();
        return true;
    }
    const bool hit = PtInLS(p);
    if (hit)
        m_selected = true;
    else if (!(event->modifiers() & Qt::ShiftModifier))
        m_selected = false;
    const int shown = GetShownVertices();
    int vertex = -1;
    // At least two vertices must be shown, which also means RemoveVertex finds one before the
    // last.
    for (int i = 0; shown >= 2 && i < shown && vertex < 0; ++i) {
        const QPoint at = ScreenPoint(m_outPoints[size_t(i)]);
        if (CRGraphLayer::PtInRect(QRect(at.x() - 3, at.y() - 3, 7, 7), p, 0))
            vertex = i;
    }
    // A click on a vertex removes it, one elsewhere may add one. A miss without Shift has just
    // cleared the selection, so it adds nothing.
    if (vertex >= 0)
        RemoveVertex(vertex, shown);
    else if (shown <= kMaxVertices - 1 && m_selected)
        InsertVertex(p, shown);
    // The edit changed the input points only; this fetches matching output, and Focus then reports
    // the selection, which was set above without SetSelected.
    UpdateShapeCount(int(m_shapes.size()));
    Focus();
    return hit;
}

// The last vertex (the tenth too) makes the one before it the last; another one goes and the
// following ones move up.
void CRLineStudy::RemoveVertex(int i, int shown)
{
    if (i == shown - 1) {
        // Removing the last of the states 1, 1, 2 leaves 1, 2, 0.
        m_points[size_t(i - 1)].state = kLast;
        m_points[size_t(i)].state = 0;
        return;
    }
    m_points.erase(m_points.begin() + i);
    // A blank slot at the end keeps the list as long as the output list; removing index 1 from
    // states 1, 1, 2, 0 gives 1, 2, 0, 0.
    m_points.push_back(lsPointShape {});
}

void CRLineStudy::InsertVertex(const QPoint& at, int shown)
{
    const CRGraphLayer* layer = m_primitive->GetLayer();
    // The first segment under the click takes the vertex: between vertices 1 and 2, j is 1 and the
    // point goes in at index 2.
    for (int j = 0; j + 1 < shown; ++j) {
        const lsShape* shape = m_shapes.empty() ? nullptr : &m_shapes.front();
        const int tolerance = (shape ? shape->width : 1) + 2;
        if (!CRGraphLayer::PtInLine(
                ScreenPoint(m_outPoints[size_t(j)]), ScreenPoint(m_outPoints[size_t(j + 1)]), at, tolerance))
            continue;
        const long t = Screen::GetLsTime(m_primitive, View(), at);
        if (t < 0)
            return;
        // When each slot is in use, a blank one is added first, so that pop_back below drops a
        // blank and not a vertex. This clears the output points, which are not read again here.
        if (int(m_points.size()) <= shown)
            UpdateCPCount(shown + 1);
        lsPointShape point {};
        SetPoint(point, t, layer->CalcPrice(at.y()));
        point.state = kPlaced;
        m_points.insert(m_points.begin() + j + 1, point);
        m_points.pop_back();
        return;
    }
}

void CRLineStudy::DropSnapshot()
{
    m_snapshot.reset();
}

// Index and position flag are worked out anew from the time, as the same time may now fall on
// another bar. An index outside the list is ignored.
void CRLineStudy::RestorePoint(int k, int state, int64_t time, double value)
{
    if (k < 0 || k >= int(m_points.size()))
        return;
    lsPointShape& point = m_points[size_t(k)];
    SetPoint(point, long(time), value);
    point.state = state;
}

// Hands the module the points as they stand, for changes it did not make itself, such as those
// restored from a node.
void CRLineStudy::SendUpdate()
{
    ZQ_SEND_MESSAGE send = Context() ? Context()->GetSendFunction() : nullptr;
    if (!m_object || !send || m_ghostCopy)
        return;
    lsControlPointsShapes exchange = Exchange();
    send(m_interface, LS_UPDATE, reinterpret_cast<ZQ_WPARAM>(m_object),
        reinterpret_cast<ZQ_LPARAM>(&exchange));
}

CXMLWorkData* CRLineStudy::ToXml(CXMLWorkData* parent) const
{
    return CRLineStudyData(this).ToXml(parent);
}

// Makes a study from a saved node on the line the node names by area, layer and line index.
// Returns null when one of these is out of range, the owner is not found, the kind is empty or the
// module makes no object. On success, refresh pairs the old object with the new one.
CRLineStudy* CRLineStudy::FromXml(
    CRGraphWidget* widget, CXMLWorkData* node, const coreUndoAtom* item, coreUndoRefresh& refresh)
{
    if (!widget || !node)
        return nullptr;
    node->readParameters();
    // The mark is written at the end of this function, so one node cannot make two studies.
    if (node->readInteger("ObjectCreated", 0) != 0)
        return nullptr;
    const CRGraphArea* area = widget->GetArea(node->readInteger("nArea", -1));
    const int layerIndex = node->readInteger("nLayer", -1);
    const int lineIndex = node->readInteger("nPrimitive", -1);
    if (!area || layerIndex < 0 || layerIndex >= int(area->GetLayers().size()))
        return nullptr;
    const CRGraphLayer* layer = area->GetLayers()[size_t(layerIndex)];
    if (lineIndex < 0 || lineIndex >= int(layer->GetPrimitives().size()))
        return nullptr;
    CRPrimitive* line = layer->GetPrimitives()[size_t(lineIndex)];
    const QByteArray kind = node->readString("ObjectName", QString()).toLatin1();
    const QByteArray type = node->readString("InterfaceName", QString()).toLatin1();
    const QByteArray provider = node->readString("ProviderName", QString()).toLatin1();
    const QByteArray name = node->readString("InterfaceObjectName", QString()).toLatin1();
    ChartContext* module = widget->Context();
    void* owner
        = Interface::Core(module).GetInterface(type.constData(), provider.constData(), name.constData());
    if (!owner || kind.isEmpty())
        return nullptr;
    auto* study = new CRLineStudy(line, owner, kind.constData());
    if (study->IsCreationFailed()) {
        delete study;
        return nullptr;
    }
    // The record's item holds the object older records name; the node only a token of it.
    void* old = item ? item->m_object : nullptr;
    refresh.oldObject = CORE_OBJECT_SYSTEM { owner, old };
    refresh.newObject = CORE_OBJECT_SYSTEM { owner, study->m_object };
    ZQ_SEND_MESSAGE send = module->GetSendFunction();
    // The paste goes out before the points are restored, so the node's own points are the ones
    // that stand afterwards.
    if (send) {
        coreUndoAtom paste { owner, study->m_object, item ? item->serializer : nullptr };
        send(owner, CORE_UNDO_PASTE, reinterpret_cast<ZQ_WPARAM>(&paste), 0);
    }
    // Without a count the points stay as the constructor left them; with one, the loop ends at the
    // count or at the last node, whichever comes first.
    const int count = node->readInteger("ctrlPointCount", -1);
    if (count >= 0) {
        study->UpdateCPCount(count);
        int k = 0;
        for (std::unique_ptr<CXMLWorkData> child(node->getFirstNode("Node")); child && k < count;
             child.reset(node->getNextNode()), ++k) {
            child->readParameters();
            study->RestorePoint(k, child->readInteger("m_typePoint", 0), child->readInt64("m_xTime", 0),
                child->readDouble("m_y", 0));
        }
    }
    // Asked after the paste and the new points, since the number of shapes may depend on both.
    study->UpdateShapeCount(std::max(0, Interface::Ls(module).GetCountShape(owner, study->m_object)));
    study->SendUpdate();
    node->writeInteger("ObjectCreated", 1);
    node->writeParameters();
    return study;
}
