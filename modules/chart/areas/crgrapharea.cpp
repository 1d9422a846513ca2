/*
 * Manages one area of the chart window: an ordered list of layers it owns, its colours and font,
 * and its indicator and instrument panels. The widget is asked for the area's index, the scale
 * widths and the deletion of a layer's primitives. Draw paints the layers first, then trades and
 * labels over them, and for the live window also records the rows the labels take, which
 * LiveRowsNow can later work out without a painter. Serialize stores the area with its layers,
 * while ToXml and FromXml carry the area alone.
 */
#include "modules/chart/areas/crgrapharea.h"

#include "common/utf16/fixedutf16.h"
#include "fonts/manager.h"
#include "framework/xml/cxmlworkdata.h"
#include "gui/models/fontmodel.h"
#include "gui/painters/textlayoutcache.h"
#include "modules/chart/areas/crgraphlayer.h"
#include "modules/chart/context/chartcontext.h"
#include "modules/chart/dialogs/cchooselayerdialog.h"
#include "modules/chart/groups/crindicator.h"
#include "modules/chart/labels/lvicontext.h"
#include "modules/chart/labels/lvigeom.h"
#include "modules/chart/labels/lvigroup.h"
#include "modules/chart/labels/lviitem.h"
#include "modules/chart/labels/lvipainter.h"
#include "modules/chart/lines/crprimitive.h"
#include "modules/chart/linestudy/crlinestudy.h"
#include "modules/chart/panels/indicatorpanellist.h"
#include "modules/chart/panels/instrumentpanel.h"
#include "modules/chart/scales/valuesscale.h"
#include "modules/chart/timescale/ctimescrollbar.h"
#include "modules/chart/trade/ctrademodule.h"
#include "modules/chart/undo/commandfactory.h"
#include "modules/chart/widget/crgraphwidget.h"

#include <QColor>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <memory>

namespace {
constexpr int kAreaObject = 4;
constexpr int kHeightPrecision = 8;
constexpr int kFontSize = 8;
constexpr int kBoxLeft = 15;
constexpr int kBoxTop = 15;
constexpr int kBoxRight = 5;
constexpr int kBoxBottom = 5;

// The trip through QColor drops the stored alpha and makes the colour opaque, so the integer comes
// out negative: 0xF8F8F8 becomes 0xFFF8F8F8, which is -460552.
int ColorValue(unsigned int color)
{
    return int(QColor(QRgb(color)).rgb());
}
} // namespace

CRGraphArea::Properties::Properties(const ChartContext* module)
    : backgroundColor(0xF8F8F8)
    , gridColor(0xECE9D8)
    , textColor(0x7C7B68)
{
    // Without a context or a font manager the application's default family stays, at the same
    // point size.
    if (auto fonts = module ? module->GetProvider<font::Manager>() : nullptr)
        font = QFont(fonts->GetFamily(font::GRAPH_GLOBAL), kFontSize);
    else
        font.setPointSize(kFontSize);
}

CRGraphArea::Properties::Properties(const CRGraphWidget* widget)
    : backgroundColor(widget->GetBackgroundColor())
    , gridColor(widget->GetGridColor())
    , textColor(widget->GetFontColor())
    , font(widget->GetAreaFont())
{
}

// The values held now are passed as defaults, so the properties must be filled before this call.
// Colours come back through rgb() with an opaque alpha, unlike the constructor's constants.
void CRGraphArea::Properties::FromXml(CXMLWorkData* node)
{
    backgroundColor = node->readColor("BackgroundColor", QColor(QRgb(backgroundColor))).rgb();
    gridColor = node->readColor("GridColor", QColor(QRgb(gridColor))).rgb();
    textColor = node->readColor("FontColor", QColor(QRgb(textColor))).rgb();
    font = node->readFont("Font", font);
}

CRGraphArea::CRGraphArea(CRGraphWidget* widget, float heightFraction, const QString& name)
    : QObject(widget)
    , m_widget(widget)
    , m_properties(widget->Context())
    , m_heightFraction(heightFraction)
    , m_name(name)
    , m_token(widget->Context()->NextId())
    , m_panels(std::make_unique<IndicatorPanelList>(this))
{
    // A new area starts with one layer. While the window loads none is made here, because
    // Serialize adds the layers as it reads their nodes.
    if (!m_widget->IsLoading())
        AddGraphLayer(new CRGraphLayer(this, Context()->tr("G0034") + QStringLiteral(" 1")));
    m_instrumentPanel = std::make_unique<InstrumentPanel>(this);
}

CRGraphArea::~CRGraphArea()
{
    // The panels go at once: no event loop may turn again before the window goes too.
    m_panels->Clear();
    // The primitives go while their layer still exists, since the widget finds them by the layer
    // pointer; DeleteGraphLayer keeps the same order.
    for (CRGraphLayer* layer : m_layers) {
        m_widget->DeleteLayerPrimitives(layer);
        delete layer;
    }
    m_layers.clear();
}

void CRGraphArea::AddIndicatorPanel(CRPrimitive* primitive)
{
    m_panels->AddIndicatorPanel(primitive);
}

void CRGraphArea::RemoveIndicatorPanel(const CRPrimitive* primitive)
{
    m_panels->RemoveIndicatorPanel(primitive);
}

void CRGraphArea::DeleteIndicator(const void* item)
{
    m_panels->DeleteIndicator(item);
}

void CRGraphArea::UpdateIndicatorPanelsVisiblity()
{
    m_panels->UpdateIndicatorPanelsVisiblity();
}

void CRGraphArea::OnResize()
{
    m_panels->OnResize();
}

void CRGraphArea::UpdateInstrumentPanelParameters(CRPrimitive* primitive)
{
    // A null primitive leaves the names the panel already shows.
    if (!primitive)
        return;
    primitive->RefreshExName();
    const QString instrument = Common::FixedUtf16Text(primitive->GetExData().description);
    const CTimeScrollBar* bar = m_widget->GetScrollBar();
    const QString timeframe = bar ? bar->GetCheckedButtonString() : QString();
    if (m_instrumentPanel) {
        m_instrumentPanel->SetInstrumentName(instrument);
        m_instrumentPanel->SetTimeframeName(timeframe);
    }
}

void CRGraphArea::DrawInstrumentPanel(QPainter& painter)
{
    // Just the first area of the window carries the instrument panel.
    if (!m_widget->isVisible() || GetIndex() != 0 || !m_instrumentPanel)
        return;
    std::vector<CRPrimitive*> lines;
    if (m_widget->GetAreaPrimitives(this, lines, true) > 0) {
        // The panel names the root indicator's line. When the area has lines but none of them is
        // the root, null is passed on and the panel keeps its last names.
        const auto root = std::find_if(lines.begin(), lines.end(),
            [](const CRPrimitive* line) { return line->GetIndicator() && line->GetIndicator()->IsRoot(); });
        UpdateInstrumentPanelParameters(root != lines.end() ? *root : nullptr);
    }
    if (m_widget->PaintsOver(m_instrumentPanel->Bounds()))
        m_instrumentPanel->Draw(painter);
}

// Picks the line with the finest period as the base. Candidates need a data array, and as soon as
// something other than news is selected they must be selected too. The finest period kind wins,
// then the shortest length within it, then the lowest level; on equal levels the first in layer
// order stays. Returns null when no candidate is left, which also happens when the selected
// primitives have no data array.
CRPrimitive* CRGraphArea::GetBasePrimitive() const
{
    std::vector<CRPrimitive*> all;
    bool selectedMode = false;
    for (const CRGraphLayer* layer : m_layers) {
        for (CRPrimitive* p : layer->GetPrimitives()) {
            all.push_back(p);
            selectedMode = selectedMode || (p->IsSelected() && p->GetType() != PRIMITIVE_NEWS);
        }
    }
    std::vector<CRPrimitive*> candidates;
    for (CRPrimitive* p : all) {
        if (p->GetDpa() && (!selectedMode || p->IsSelected()))
            candidates.push_back(p);
    }
    if (candidates.empty())
        return nullptr;
    // Ranks period kinds from fine to coarse; a kind that isn't day, week, month or year ranks
    // before them all.
    auto order = [](const CRPrimitive* p) {
        switch (p->GetDpa()->name.period.kind) {
        case 'D':
            return 1;
        case 'W':
            return 2;
        case 'M':
            return 3;
        case 'Y':
            return 4;
        default:
            return 0;
        }
    };
    // One above the highest rank, so the first candidate always replaces it. The -1 below means
    // that no line of rank 0 has been seen.
    int best = 5;
    int shortest = -1;
    for (const CRPrimitive* p : candidates) {
        best = std::min(best, order(p));
        if (order(p) == 0) {
            const int length = p->GetDpa()->name.period.lenPeriod;
            shortest = shortest < 0 ? length : std::min(shortest, length);
        }
    }
    CRPrimitive* chosen = nullptr;
    for (CRPrimitive* p : candidates) {
        // Lengths are compared within rank 0 alone: shortest is set by such a line, and that line
        // also makes best 0. With lengths 60 and 5 and a daily line, best is 0 and shortest 5, so
        // the line of length 5 remains.
        if (order(p) != best || (shortest > 0 && p->GetDpa()->name.period.lenPeriod != shortest))
            continue;
        if (!chosen || p->GetDpa()->level < chosen->GetDpa()->level)
            chosen = p;
    }
    return chosen;
}

ChartContext* CRGraphArea::Context() const
{
    return m_widget->Context();
}

int CRGraphArea::GetIndex() const
{
    return m_widget->FindArea(this);
}

int CRGraphArea::FindLayer(const CRGraphLayer* layer) const
{
    for (size_t i = 0; i < m_layers.size(); ++i) {
        if (m_layers[i] == layer)
            return int(i);
    }
    return -1;
}

// The area takes ownership of the layer and deletes it in DeleteGraphLayer or in its destructor.
void CRGraphArea::AddGraphLayer(CRGraphLayer* layer)
{
    m_layers.push_back(layer);
    m_widget->UndoMilestone(Context()->tr("Create layer"));
}

void CRGraphArea::InsertGraphLayer(int index, CRGraphLayer* layer)
{
    // An index outside the list appends instead of failing, and so does an index equal to the
    // count.
    if (index < 0 || index >= GetLayerCount())
        m_layers.push_back(layer);
    else
        m_layers.insert(m_layers.begin() + index, layer);
    m_widget->UndoMilestone(Context()->tr("Create layer"));
}

// Removes the layer and its primitives, nothing more: it runs no undo command and may leave the
// area without layers. OnDeleteLayer takes care of both. The unnamed flag has no effect.
void CRGraphArea::DeleteGraphLayer(int index, bool)
{
    if (index < 0 || index >= GetLayerCount())
        return;
    CRGraphLayer* layer = m_layers[size_t(index)];
    m_widget->DeleteLayerPrimitives(layer);
    m_layers.erase(m_layers.begin() + index);
    delete layer;
}

void CRGraphArea::OnDeleteLayer(int index)
{
    // The range test comes first because the layer is looked up by index in the same condition.
    if (index < 0 || index >= GetLayerCount()
        || m_widget->RefusesTesterDeletion(this, m_layers[size_t(index)], "G0144"))
        return;
    // The command has to run before the deletion, while the index still refers to the layer that
    // is about to go.
    CRGraphWidget::RunCommand(CommandFactory::LayerDel, index, this);
    DeleteGraphLayer(index, true);
    // An area emptied by the user gets a fresh first layer, since code such as GetLayer and Draw
    // works on the layers present.
    if (m_layers.empty())
        AddGraphLayer(new CRGraphLayer(this, Context()->tr("G0034") + QStringLiteral(" 1")));
    m_widget->UpdatePrimitiveCount();
    m_widget->UpdatePrimitivePositions();
    m_widget->update();
}

void CRGraphArea::DeleteUnusedLayers()
{
    size_t i = 0;
    while (i < m_layers.size()) {
        // The size is tested again on each turn, so one layer is left even if all are empty: of
        // three empty layers the first two go and the last stays. After a deletion the index
        // stands still, because the next layer has moved into its place.
        if (m_layers.size() >= 2 && m_widget->GetLayerPrimitivesCount(m_layers[i], false) == 0)
            DeleteGraphLayer(int(i), false);
        else
            ++i;
    }
}

// Finds the layer a new object should go to, asking the user when there is a choice. Returns null
// when the user cancels, when the area has left the window, or when the row is out of range, so
// callers have to check the result.
CRGraphLayer* CRGraphArea::GetLayer(int index, const QString& name)
{
    // A single empty layer is used without asking.
    if (m_layers.size() == 1 && m_layers.front()->GetPrimitiveCount() == 0)
        return m_layers.front();
    const std::optional<int> row = CChooseLayerDialog::Choose(this, index, name);
    if (!row)
        return nullptr;
    const int count = GetLayerCount();
    // The dialog reports a new layer as the row after the last one; -1 is accepted with the same
    // meaning.
    if (*row == -1 || *row == count) {
        // The dialog is modal: the area may have left the window meanwhile.
        if (m_widget->FindArea(this) < 0)
            return nullptr;
        auto* layer = new CRGraphLayer(this, Context()->tr("G0034") + QStringLiteral(" %1").arg(count + 1));
        AddGraphLayer(layer);
        return layer;
    }
    if (*row < 0 || *row > count)
        return nullptr;
    return m_layers[size_t(*row)];
}

// The font model, when there is one, overrides both family and size of the area's own font. The
// own font stays untouched in m_properties and is the one Serialize and ToXml store.
QFont CRGraphArea::ChartFont() const
{
    QFont font = m_properties.font;
    if (auto model = Context()->GetProvider<Model::FontModel>()) {
        font = QFont(model->GetFamily(Model::FontModel::FontGraphGUILabel));
        font.setPointSize(model->GetSize(Model::FontModel::FontGraphGUILabel));
    }
    return font;
}

void CRGraphArea::Draw(QPainter& painter, bool lastBarOnly)
{
    if (m_widget->IsLoading())
        return;
    // Taken before the scales are cut off below, so that the border at the end still spans the
    // full width of the area.
    const int top = m_rect.top();
    const int left = m_rect.left();
    const int right = m_rect.right();
    const QFont font = ChartFont();
    painter.setPen(QColor(QRgb(m_properties.gridColor)));
    painter.setFont(font);

    int lines = 0;
    for (const CRGraphLayer* layer : m_layers)
        lines += m_widget->GetLayerPrimitivesCount(layer, false);
    // An area without lines shows a hint instead. The scales, trades and labels below are still
    // drawn.
    if (lines == 0) {
        painter.setPen(QColor(QRgb(m_properties.textColor)));
        const QString text = Context()->tr("G0048Message");
        const QRect bounds = painter.boundingRect(m_rect, Qt::AlignLeft | Qt::AlignTop, text);
        const int bw = bounds.width();
        const int bh = bounds.height();
        // The hint is centred across but hangs down from the middle line. With left 100, right 299
        // and a text 80 wide, cx is 200 and the box starts at 160, while its top is the area's
        // middle row.
        const int cx = left + (right - left + 1) / 2;
        const int cy = top + (m_rect.bottom() - top + 1) / 2;
        const int tl = cx - bw / 2;
        const int tt = cy;
        const QRect box(QPoint(tl, tt), QPoint(tl + bw - 1, tt + bh - 1));
        painter.fillRect(QRect(QPoint(box.left() - kBoxLeft, box.top() - kBoxTop),
                             QPoint(box.right() + kBoxRight, box.bottom() - kBoxBottom)),
            QColor(QRgb(m_properties.backgroundColor)));
        painter.drawText(box, Qt::AlignRight | Qt::AlignVCenter, text);
    }

    // The scale widths come off the stored rectangle, not off a copy. The layers, the instrument
    // picture and LiveRows therefore all see the narrowed area, and it stays narrowed when this
    // call returns. A second pass over the same rectangle would take the widths off again.
    m_rect.setLeft(m_rect.left() + m_widget->GetLeftScaleWidth());
    m_rect.setRight(m_rect.right() - m_widget->GetRightScaleWidth());
    for (CRGraphLayer* layer : m_layers)
        layer->Draw(painter, m_rect, lastBarOnly);
    if (lines > 0 && Context()->IsInstrumentPictureShown())
        DrawInstrumentPicture(painter);
    // The week-end notice goes over the lines, so its text stays readable.
    if (!m_layers.empty() && m_widget->IsInGameMode())
        m_layers.front()->DrawGameModePanel(painter);
    if (CTradeModule* trade = Context()->GetTradeModule())
        trade->Draw(painter, this);
    {
        // The labels clip to the area with its scales; the border below is drawn unclipped.
        painter.save();
        const auto context = std::make_shared<Lvi::Context>(painter, this);
        Lvi::Painter labels(context);
        // The list has to exist before its two uses: KeepLiveRows reads its groups and Draw paints
        // them.
        labels.CreateList();
        // The rows are the window's; a print or a picture of the chart leaves them.
        if (painter.device() == m_widget)
            KeepLiveRows(painter, labels);
        labels.Draw();
        painter.restore();
    }

    painter.setFont(font);
    const QPen saved = painter.pen();
    painter.setPen(
        QPen(QColor(QRgb(m_properties.gridColor)), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    // The two strokes are 2 pixels wide and one row apart, so they overlap into a single thicker
    // rule along the top edge.
    painter.drawLine(left - 1, top, right + 1, top);
    painter.drawLine(left - 1, top + 1, right + 1, top + 1);
    painter.setPen(saved);
    painter.setClipping(false);
    if (m_widget->isVisible())
        PlaceLineStudyPanels();
}

// Measures the label item height and the scale text height with the live painter and keeps both,
// so that LiveRowsNow can repeat the layout later without a painter. The rows of this draw are
// stored as well.
void CRGraphArea::KeepLiveRows(QPainter& painter, const Lvi::Painter& labels)
{
    m_lviItemHeight = Lvi::Geom::GetItemHeight(labels.GetContext());
    QFont scaleFont = painter.font();
    if (auto fonts = Context()->GetProvider<Model::FontModel>())
        scaleFont = fonts->GetFont(Model::FontModel::FontGraphPointScale, true);
    const QFont layoutFont = painter.font();
    // The scale font is set just for measuring and the former one put back, because the caller
    // draws the labels with this painter next. The digit stands for any text, as only its height
    // is used.
    painter.setFont(scaleFont);
    m_labelHeight = m_widget->TextLayouts()
                        .Bounds(painter, QRect(), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("0"))
                        .height();
    painter.setFont(layoutFont);
    m_liveRows = LiveRows(labels, m_labelHeight);
}

bool CRGraphArea::LiveRowsNow(std::vector<std::pair<int, int>>& rows) const
{
    // Until KeepLiveRows has stored a positive item height there is nothing to lay the labels out
    // with; the result is then false and rows keeps its content.
    if (m_lviItemHeight <= 0)
        return false;
    Lvi::Painter layout(std::make_shared<Lvi::Context>(this, m_lviItemHeight));
    layout.CreateList();
    rows = LiveRows(layout, m_labelHeight);
    return true;
}

// Returns vertical spans as pairs of first and last row, unsorted and possibly overlapping.
std::vector<std::pair<int, int>> CRGraphArea::LiveRows(const Lvi::Painter& labels, int labelHeight) const
{
    std::vector<std::pair<int, int>> rows;
    // Each label's box as a group draws it, a text's height and two pixels, kept inside the
    // area; a pinned label's mark reaches 5 pixels past it.
    for (const std::shared_ptr<Lvi::Group>& group : labels.GetGroups()) {
        for (unsigned long i = 0; i < group->GetItemCount(); ++i) {
            // With a label height of 12 and y at 100 the box runs from row 93 to 106, and the span
            // stored below is 87 to 112.
            QRect box(QPoint(0, group->GetItem(i)->y - labelHeight / 2 - 1), QSize(1, labelHeight + 2));
            if (box.top() <= 2)
                box.moveTop(2);
            // The bottom limit is applied last, so it wins over the top one in an area too low for
            // the box.
            if (box.bottom() > m_rect.bottom() - 1)
                box.moveBottom(m_rect.bottom() - 1);
            rows.emplace_back(box.top() - 6, box.bottom() + 6);
        }
    }
    // The right scale leaves out a label whose row meets a last value's row: the rows a label
    // so left out, or shown again, can reach.
    if (!m_layers.empty()) {
        // The span grows by one label box on both sides: with a label height of 12, a last value's
        // row from 50 to 63 gives 36 to 77.
        for (const std::pair<int, int>& row :
            Graph::ValuesScale::LastValueRows(*this, m_layers.front()->GetRect(), labelHeight + 2))
            rows.emplace_back(row.first - labelHeight - 2, row.second + labelHeight + 2);
    }
    return rows;
}

// Centred over the lines at its own size; an instrument without a picture of its own shows the
// dollar's.
void CRGraphArea::DrawInstrumentPicture(QPainter& painter) const
{
    QImage image(QStringLiteral(":/") + m_pictureName.toLower() + QStringLiteral(".png"));
    // The second lookup may fail too, and then nothing is drawn.
    if (image.isNull())
        image = QImage(QStringLiteral(":/usd.png"));
    if (image.isNull())
        return;
    painter.drawImage(QPoint(m_rect.left() + m_rect.width() / 2 - image.width() / 2,
                          m_rect.top() + m_rect.height() / 2 - image.height() / 2),
        image);
}

// Shows the panel of a selected line study when it fits into its layer and hides it otherwise, so
// a panel doesn't hang over the scales or a neighbouring area.
void CRGraphArea::PlaceLineStudyPanels()
{
    for (const CRGraphLayer* layer : m_layers) {
        const QRect rect = layer->GetRect();
        for (const CRPrimitive* line : layer->GetPrimitives()) {
            for (CRLineStudy* study : CRLineStudy::OfPrimitive(line)) {
                if (!study->IsSelected()) {
                    study->ShowPanel(false);
                    continue;
                }
                const QPoint p = study->GetPanelPos();
                const QSize s = study->GetPanelSize();
                // The second point lies one pixel past the panel's last one. A panel at x 100 and
                // 50 wide ends at 149, but the layer has to reach 150 for it to show.
                study->ShowPanel(rect.contains(p) && rect.contains(p + QPoint(s.width(), s.height())));
            }
        }
    }
}

// Handles both directions, chosen by the flag. Writing puts out the area's values and one child
// node for each layer; reading takes them back and passes the values held now as defaults. A null
// node is ignored.
void CRGraphArea::Serialize(CXMLWorkData* node, bool reading)
{
    if (!node)
        return;
    if (!reading) {
        node->writeInteger("Index", GetIndex());
        node->writeString("Name", m_name);
        node->writeFloat("Height", m_heightFraction, kHeightPrecision);
        node->writeInteger("BackgroundColor", ColorValue(m_properties.backgroundColor));
        node->writeInteger("GridColor", ColorValue(m_properties.gridColor));
        node->writeInteger("FontColor", ColorValue(m_properties.textColor));
        node->writeFont("Font", m_properties.font);
        for (CRGraphLayer* layer : m_layers) {
            std::unique_ptr<CXMLWorkData> child(node->createNode("GraphLayer", 1));
            // When a child can't be created the remaining layers are skipped, but the area's own
            // values are still written.
            if (!child)
                break;
            child->clearNode();
            layer->Serialize(child.get(), false);
        }
        node->writeParameters();
        return;
    }
    node->readParameters();
    m_name = node->readString("Name", m_name);
    m_heightFraction = node->readFloat("Height", m_heightFraction);
    m_properties.FromXml(node);
    // getNextNode is evaluated before reset frees the previous child, so the old node is still
    // alive while the next one is fetched.
    for (std::unique_ptr<CXMLWorkData> child(node->getFirstNode("GraphLayer")); child;
         child.reset(node->getNextNode())) {
        child->readParameters();
        const int index = child->readInteger("Index", 0);
        CRGraphLayer* layer = nullptr;
        // A layer that already exists is filled in place; any other index appends a new one,
        // whatever its value. In an area with one layer, index 5 creates the second layer, at
        // position 1. A node without an index counts as 0.
        if (index >= 0 && index < GetLayerCount()) {
            layer = m_layers[size_t(index)];
        } else {
            layer = new CRGraphLayer(this, QString());
            AddGraphLayer(layer);
        }
        layer->Serialize(child.get(), true);
    }
}

// Writes the area without its name and layers, and reports success when the parameters were
// written. FromXml takes back the index, colours and font; the position and heights stored here
// are not read by it.
bool CRGraphArea::ToXml(CXMLWorkData* parent) const
{
    if (!parent)
        return false;
    std::unique_ptr<CXMLWorkData> node(parent->createNode("Node", 1));
    if (!node)
        return false;
    node->writeInteger("ObjectType", kAreaObject);
    node->writeInteger("ObjHandle", m_token);
    node->writeInteger("nIndex", GetIndex());
    // Colours go out as they are held, without the opaque alpha Serialize adds: an untouched
    // 0xF8F8F8 is written as 16316664.
    node->writeInteger("BackgroundColor", int(m_properties.backgroundColor));
    node->writeInteger("GridColor", int(m_properties.gridColor));
    node->writeInteger("FontColor", int(m_properties.textColor));
    node->writeFont("Font", m_properties.font);
    node->writeInteger("x", m_rect.left());
    node->writeInteger("y", m_rect.top());
    node->writeInteger("width", m_rect.right() - m_rect.left() + 1);
    node->writeInteger("height", m_rect.bottom() - m_rect.top() + 1);
    node->writeFloat("fHeight", m_heightFraction, kHeightPrecision);
    return node->writeParameters() == 0;
}

// Creates an area from a node of ToXml and inserts it at the stored index. The name is numbered
// from the present area count, not taken from the node.
CRGraphArea* CRGraphArea::FromXml(CRGraphWidget* widget, CXMLWorkData* node)
{
    if (!widget || !node)
        return nullptr;
    node->readParameters();
    const int index = node->readInteger("nIndex", -1);
    const int count = widget->GetAreaCount();
    // An index equal to the count is valid and means the end. A node without an index reads as -1
    // and is refused here, before the heights of the other areas change.
    if (index < 0 || index > count)
        return nullptr;
    // The heights are shared out evenly again: with two areas present, both and the new one get a
    // third. A first area gets the whole height.
    const float fraction = count == 0 ? 1.0f : 1.0f / float(count + 1);
    for (int i = 0; i < count; ++i)
        widget->GetArea(i)->SetHeightFraction(fraction);
    auto* area = new CRGraphArea(
        widget, fraction, widget->Context()->tr("G0017") + QStringLiteral(" %1").arg(count + 1));
    // Read after construction, so that the stored colours and font replace the constructor's
    // defaults.
    area->m_properties.FromXml(node);
    widget->InsertArea(index, area);
    return area;
}
