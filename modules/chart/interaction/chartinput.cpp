/*
 * Turns the key, mouse and tooltip events of one chart window into selection, scrolling, zooming,
 * deletion, drawing and trade actions. A left press visits each area, where a study being drawn
 * takes it first, then trade objects or an armed tool, then studies and lines; what is selected
 * afterwards decides whether the press also starts a zoom range. Moves and the release work on the
 * state the press left behind: the drawing, the zoom range in bar indexes and the area whose
 * border is dragged. While a study is being drawn or moved, key handling, the context menu and
 * tooltips give way to it.
 */
#include "modules/chart/interaction/chartinput.h"

#include "modules/chart/panels/cpicbutton.h"

#include "modules/chart/interaction/ctextstatusbar.h"

#include "api/dataitemmessages.h"
#include "api/logtypes.h"
#include "api/mainwindowmessages.h"
#include "api/modulemessages.h"
#include "framework/wrappers/ccoremodulewrapper.h"
#include "modules/chart/api/chartmessages.h"
#include "modules/chart/areas/crgrapharea.h"
#include "modules/chart/areas/crgraphlayer.h"
#include "modules/chart/context/chartcontext.h"
#include "modules/chart/dialogs/cselectprimitivewidget.h"
#include "modules/chart/groups/crindicator.h"
#include "modules/chart/levels/cgraphlevelproperties.h"
#include "modules/chart/lines/crprimitive.h"
#include "modules/chart/lines/newspoint.h"
#include "modules/chart/linestudy/crlinestudy.h"
#include "modules/chart/linestudy/linestudyhosting.h"
#include "modules/chart/painting/layerpaintstate.h"
#include "modules/chart/panels/cpicbutton.h"
#include "modules/chart/panels/indicatorpanellist.h"
#include "modules/chart/panels/indicatorpanelview.h"
#include "modules/chart/scales/valuesscales.h"
#include "modules/chart/timescale/crtimescale.h"
#include "modules/chart/timescale/ctimescrollbar.h"
#include "modules/chart/toolbar/graphtoolbarmodel.h"
#include "modules/chart/trade/ctrademodule.h"
#include "modules/chart/trade/ctradeorder.h"
#include "modules/chart/trade/ctradeposition.h"
#include "modules/chart/undo/commandfactory.h"
#include "modules/chart/widget/crgraphwidget.h"
#include "modules/chart/wrappers/core.h"
#include "modules/indicators/api/indicatormessages.h"

#include <QCursor>
#include <QDateTime>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QToolTip>

#include <algorithm>
#include <cstring>

namespace {
// Height of the strip at an area's top edge that acts as its border. With the area's top at y 200,
// rows 200 to 204 belong to it.
constexpr int kBorderRows = 5;
constexpr int kTimeStripRows = 41;
// Compared with the difference of two bar indexes, both of which belong to the range. A drag from
// bar 100 to 109 zooms to ten bars, one from 100 to 108 changes nothing.
constexpr int kMinZoomBars = 9;
// The level property (0, 6): a press on selected lines tells their groups' owners.
constexpr int kNotifyOwnerFlag = 6;
// "Quorvel Select News" from a chart: titles chosen on its news markers.
constexpr int kNewsSelectedOnGraph = 3001;

// Name, type and period must all match, so one symbol in two periods counts as two instruments.
// The name and type fields are compared over their full size, not just up to a terminator. A line
// without a data array matches nothing.
bool SameInstrument(const CRPrimitive* a, const CRPrimitive* b)
{
    const zqDataPointArray* x = a->GetDpa();
    const zqDataPointArray* y = b->GetDpa();
    return x && y && std::memcmp(x->name.name, y->name.name, sizeof x->name.name) == 0
        && std::memcmp(x->name.type, y->name.type, sizeof x->name.type) == 0
        && x->name.period.kind == y->name.period.kind && x->name.period.lenPeriod == y->name.period.lenPeriod;
}

// Kept within 0 to 15 because the result goes into a printf precision; a line without data prints
// whole numbers.
int Decimals(const CRPrimitive* p)
{
    return p->GetDpa() ? std::clamp(int(p->GetDpa()->precision), 0, 15) : 0;
}

QString TimeText(const ChartContext* module, long t)
{
    return QDateTime::fromSecsSinceEpoch(t, Qt::UTC).toString(module->tr("G0ddMMyyyyhhmmss"));
}
} // namespace

ChartInput::ChartInput(CRGraphWidget* widget)
    : m_widget(widget)
{
}

// The callback must not delete studies, since the lists are still being walked. LayerDelete
// therefore gathers its victims first and deletes them after the walk.
template <class F> void ChartInput::ForEachStudy(F f) const
{
    std::vector<CRPrimitive*> lines;
    m_widget->GetAllPrimitives(lines, true);
    for (CRPrimitive* line : lines)
        for (CRLineStudy* study : CRLineStudy::OfPrimitive(line))
            f(study);
}

bool ChartInput::IsStudyMoving() const
{
    bool moving = false;
    ForEachStudy([&](const CRLineStudy* s) { moving = moving || s->IsMoving(); });
    return moving;
}

// When a kind is asked for, it is written even if no tool is armed, in which case it reads "Line";
// the return value has to be checked before using it. If both flags are set, the horizontal line
// wins.
bool ChartInput::IsToolArmed(QByteArray* kind) const
{
    const GraphGui::GraphToolBarModel* model = m_widget->GetToolbarModel();
    if (!model)
        return false;
    if (kind)
        *kind = model->GetCreateHorizontalLine() ? QByteArray("Horizontal Line") : QByteArray("Line");
    return model->GetCreateHorizontalLine() || model->GetCreateArbitraryLine();
}

void ChartInput::DisarmTool()
{
    if (GraphGui::GraphToolBarModel* model = m_widget->GetToolbarModel()) {
        model->SetCreateHorizontalLine(false);
        model->SetCreateArbitraryLine(false);
    }
    m_widget->ResetCursor();
}

void ChartInput::CancelCreatingLS()
{
    DisarmTool();
    if (m_drawing)
        m_drawing->Delete();
    // MousePress disables the bar while a study is being placed. Without this it would stay
    // disabled after a cancelled drawing.
    if (CTimeScrollBar* bar = m_widget->GetScrollBar())
        bar->setEnabled(true);
    m_widget->update();
}

// A new drawing on the area's base line, when that line has more than one bar and no other
// chart window of the module is placing one.
bool ChartInput::StartStudy(CRGraphArea* area, const QPoint& p)
{
    QByteArray kind;
    CRPrimitive* base = area->GetBasePrimitive();
    if (!IsToolArmed(&kind) || !base || base->GetDataPointCount() <= 1)
        return false;
    for (const CRGraphWidget* chart : m_widget->Context()->GetWidgets())
        if (chart != m_widget && chart->GetInput() && chart->GetInput()->GetDrawing())
            return false;
    for (CRGraphLayer* layer : area->GetLayers())
        for (CRPrimitive* line : layer->GetPrimitives())
            for (CRLineStudy* study : CRLineStudy::OfPrimitive(line))
                study->SetSelected(false);
    void* drawing
        = Interface::Core(m_widget->Context()).GetInterface("LineStudies", "QUORVEL", "zqLineStudies");
    auto* study = new CRLineStudy(base, drawing, kind.constData(), p);
    // On a failed creation the line selection is still untouched, and false lets AreaPress go on
    // with the press as an ordinary selection click.
    if (study->IsCreationFailed()) {
        delete study;
        return false;
    }
    m_widget->SelectAllPrimitives(false);
    // A study that needs one point is complete here and the tool is put down. Otherwise the tool
    // stays armed next to m_drawing until AreaPress sees the study completed or CancelCreatingLS
    // ends it.
    if (study->IsComplete())
        DisarmTool();
    else
        m_drawing = study;
    return true;
}

// Moves both the real pointer and the caller's point, so that the two agree. In a window 800 by
// 600 with a right scale of 60, an x above 739 becomes 738 and a y above 559 becomes 559. A point
// already inside is left alone, so a move event that results from setPos does not shift the
// pointer again.
void ChartInput::ConfineCursor(QPoint& p) const
{
    const CRGraphWidget* w = m_widget;
    QPoint c = p;
    if (c.x() > w->width() - 1 - w->GetRightScaleWidth())
        c.setX(w->width() - 2 - w->GetRightScaleWidth());
    if (c.x() < w->GetLeftScaleWidth())
        c.setX(w->GetLeftScaleWidth());
    if (c.y() > w->height() - kTimeStripRows)
        c.setY(w->height() - kTimeStripRows);
    if (c != p) {
        QCursor::setPos(w->mapToGlobal(c));
        p = c;
    }
}

int ChartInput::BarIndexAt(int x) const
{
    const CRGraphLayer* layer = m_widget->GetAnyPrimitiveLayer();
    if (!layer)
        return 0;
    const QRect r = layer->GetRect();
    const LayerPaintState& state = layer->PaintState();
    const int n = state.barsOnScreen;
    // Half a bar width is added so that a bar's slot is centred on the bar. With the layer's left
    // at 50, a width of 500, 100 bars on screen, a bar width of 5 and first visible bar 200, x 73
    // gives 100 * 25.5 / 500 = 5.1 and so bar 205, while x 72 gives 4.9 and bar 204. The clamp
    // includes n, so the result can be one past the last bar on screen.
    const float slot
        = float(n) * (float(x - r.left()) + state.barWidth * 0.5f) / float(r.right() + 1 - r.left());
    return state.firstVisible + std::clamp(int(slot), 0, n);
}

// Callers pass values beyond either end without checking, such as value() - 10 near the start. The
// value handed to setValue is the one the bar has cached after SetScrollBarValue, not the raw
// argument.
void ChartInput::Scroll(int value)
{
    CTimeScrollBar* bar = m_widget->GetScrollBar();
    if (!bar)
        return;
    bar->SetScrollBarValue(value);
    bar->setValue(bar->GetValueCache());
}

// For a window 800 by 600 with a right scale of 60 and no left scale, this accepts x 0 to 739 and
// y 15 to 559.
bool ChartInput::InPlot(const QPoint& p) const
{
    const int right = m_widget->width() - 1 - m_widget->GetRightScaleWidth();
    return p.x() <= right && p.x() >= m_widget->GetLeftScaleWidth() && p.y() >= 15
        && p.y() <= m_widget->height() - kTimeStripRows;
}

void ChartInput::KeyPress(QKeyEvent* event)
{
    CRGraphWidget* w = m_widget;
    // A study being drawn swallows the keyboard: Escape cancels it and other keys are dropped, so
    // nothing can be deleted or scrolled beneath it.
    if (m_drawing) {
        if (event->key() == Qt::Key_Escape)
            CancelCreatingLS();
        return;
    }
    if (IsStudyMoving())
        return;
    // A modifier pressed on its own is no key of the chart: it would delete the only, empty area
    // of a new window before its Ctrl+V arrives.
    switch (event->key()) {
    case Qt::Key_Control:
    case Qt::Key_Shift:
    case Qt::Key_Alt:
    case Qt::Key_Meta:
    case Qt::Key_AltGr:
        return;
    default:
        break;
    }
    CTimeScrollBar* bar = w->GetScrollBar();
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    const bool alt = event->modifiers() & Qt::AltModifier;
    // The platform's copy, cut and paste keys reach the clipboard slots the menus use.
    const bool cut = event->matches(QKeySequence::Cut);
    if (event->matches(QKeySequence::Copy))
        w->OnCopyObjects();
    else if (cut)
        w->OnCutObjects();
    else if (event->matches(QKeySequence::Paste))
        w->OnPasteObjects();
    else if (event->matches(QKeySequence::Undo))
        w->OnUndo();
    // None of them is a key of the table below.
    switch (event->key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        w->ZoomIn(true);
        UpdateCrossCursor();
        break;
    case Qt::Key_Minus:
        w->ZoomOut(true);
        UpdateCrossCursor();
        break;
    case Qt::Key_A:
        if (ctrl) {
            w->SelectAllPrimitives(true);
            w->SelectAllLS(true);
        }
        w->SetInputRepaint(true);
        break;
    // The picture flag belongs to the context shared by the chart windows, which is why all of
    // them are refreshed and not just this one.
    case Qt::Key_BraceLeft:
        w->Context()->SetInstrumentPictureShown(!w->Context()->IsInstrumentPictureShown());
        w->Context()->UpdateAllScreenBuffer();
        break;
    case Qt::Key_Escape:
        if (IsToolArmed())
            DisarmTool();
        break;
    case Qt::Key_Home:
        if (bar)
            Scroll(bar->minimum());
        break;
    case Qt::Key_End:
        if (bar)
            Scroll(bar->maximum());
        break;
    // Plain arrows move by one, Alt by ten, and Ctrl jumps to the end of the range. The cross
    // readout is refreshed because the chart moves under a pointer that stands still.
    case Qt::Key_Left:
        if (bar)
            Scroll(ctrl ? bar->minimum() : bar->value() - (alt ? 10 : 1));
        UpdateCrossCursor();
        break;
    case Qt::Key_Right:
        if (bar)
            Scroll(ctrl ? bar->maximum() : bar->value() + (alt ? 10 : 1));
        UpdateCrossCursor();
        break;
    case Qt::Key_PageUp:
        if (bar)
            Scroll(bar->value() + bar->pageStep());
        break;
    case Qt::Key_PageDown:
        if (bar)
            Scroll(bar->value() - bar->pageStep());
        break;
    default:
        break;
    }

    // Cleared once per key press. LayerDelete sets it at the first layer that changes something,
    // so a deletion touching several layers leaves a single undo milestone.
    m_deleteMarked = false;
    // Shift+Delete is a cut key on some platforms: it already deleted the selection.
    if (!cut && event->key() == Qt::Key_Delete) {
        // Must run before the loops below, while the selected lines and studies still exist.
        CRGraphWidget::RunCommand(CommandFactory::AnyLineDel, 0, w);
        // Shared by the calls for all layers, so that an order listed in more than one of them is
        // recognised the second time.
        std::vector<const CTradeOrder*> handled;
        for (int i = 0; i < w->GetAreaCount(); ++i) {
            CRGraphArea* area = w->GetArea(i);
            // The loop walks a copy of the layer list, so a deletion that changes the area's own
            // list can't invalidate the iteration.
            for (CRGraphLayer* layer : std::vector<CRGraphLayer*>(area->GetLayers())) {
                if (!m_drawing)
                    TradeDelete(layer, handled);
                LayerDelete(layer);
            }
            if (area->GetLayerCount() > 1)
                area->DeleteUnusedLayers();
        }
        // The deletion was recorded above; the main window hears that the chart changed.
        ChartContext* module = w->Context();
        if (ZQ_SEND_MESSAGE send = module->GetSendFunction()) {
            // Lives on the stack and is passed by address, so the receiver may use it only until
            // send returns.
            CORE_OBJECT_SYSTEM chart { module->GetModuleInterface(), w };
            send(w->GetMainWindowInterface(), GRAPH_CONTENT_CHANGED, reinterpret_cast<ZQ_WPARAM>(&chart), 0);
        }
    }
    // This tail runs for each key that gets this far, not just for Delete. The count has to be
    // updated before the scroll bar is shown or hidden by it, and positions are recomputed last,
    // once areas and lines have settled.
    w->DeleteEmptyAreas();
    w->UpdatePrimitiveCount();
    if (bar)
        bar->setVisible(w->GetPrimitiveCount() > 0);
    w->UpdatePrimitivePositions();
    w->update();
}

// The selected position is closed once per key; each selected order is cancelled once.
void ChartInput::TradeDelete(CRGraphLayer* layer, std::vector<const CTradeOrder*>& handled)
{
    ChartContext* module = m_widget->Context();
    CTradeModule* trade = module->GetTradeModule();
    if (!trade || !module->IsTradeDataAvailable())
        return;
    bool found = false;
    for (const CTradePosition* position : layer->GetTradePositions()) {
        if (position->IsSelected()) {
            trade->GraphEventDelete();
            found = true;
            break;
        }
    }
    for (const CTradeOrder* order : layer->GetTradeOrders()) {
        if (!order->IsSelected())
            continue;
        found = true;
        // Only the first selected order of a layer is looked at. If an earlier layer has already
        // dealt with it, no second request is sent, but found is still set and the trade data is
        // refreshed.
        if (std::find(handled.begin(), handled.end(), order) == handled.end()) {
            trade->GraphEventDelete();
            handled.push_back(order);
        }
        break;
    }
    if (found)
        module->UpdateAllTradeData();
}

// The selected studies and the studies of selected lines go, then the selected indicator lines;
// instrument lines and news markers keep their place.
bool ChartInput::LayerDelete(CRGraphLayer* layer)
{
    // Lines and studies are taken from the whole window and not from the given layer. With several
    // layers, the first call normally does the removing and the later ones find nothing left and
    // return false.
    CRGraphWidget* w = m_widget;
    layer->UpdatePrimitivesData();
    std::vector<CRPrimitive*> selected;
    w->GetSelectedPrimitives(selected, true);
    bool changed = false;
    std::vector<CRLineStudy*> studies;
    ForEachStudy([&](CRLineStudy* study) {
        if (study->IsSelected() || study->GetPrimitive()->IsSelected())
            studies.push_back(study);
    });
    // Studies go before the lines: they are attached to a line, and the pointers collected above
    // must not outlive a RemovePrimitive call that could affect them.
    for (CRLineStudy* study : studies)
        study->Delete();
    changed = !studies.empty();
    for (CRPrimitive* line : selected) {
        const CRIndicator* group = line->GetIndicator();
        // A line without a group is left in place too.
        if (group && !group->IsRoot() && line->GetType() != PRIMITIVE_NEWS) {
            w->RemovePrimitive(line);
            changed = true;
        }
    }
    if (!changed)
        return false;
    layer->UpdatePrimitivesData();
    if (!m_deleteMarked)
        w->UndoMilestone(QStringLiteral("keyPressEvent"));
    m_deleteMarked = true;
    return true;
}

// A press on a panel shown over an area is not a chart click: an indicator's caption panel, or
// the property panel of the area's first selected drawing.
bool ChartInput::IsInPanel(const QPoint& p) const
{
    for (int i = 0; i < m_widget->GetAreaCount(); ++i) {
        const CRGraphArea* area = m_widget->GetArea(i);
        if (const IndicatorPanelList* panels = area->GetIndicatorPanels()) {
            for (int k = 0; k < panels->GetCount(); ++k) {
                const IndicatorPanelView* panel = panels->GetPanel(k);
                if (panel && !panel->isHidden() && QRect(panel->pos(), panel->size()).contains(p))
                    return true;
            }
        }
        for (CRGraphLayer* layer : area->GetLayers())
            for (CRPrimitive* line : layer->GetPrimitives())
                for (CRLineStudy* study : CRLineStudy::OfPrimitive(line))
                    if (study->IsSelected())
                        return study->IsPanelVisible()
                            && QRect(study->GetPanelPos(), study->GetPanelSize()).contains(p);
    }
    return false;
}

void ChartInput::MousePress(QMouseEvent* event)
{
    CRGraphWidget* w = m_widget;
    if (w->IsLoading() || IsInPanel(event->position().toPoint()))
        return;
    if (w->IsReportChart())
        w->Context()->TakeFocus(w);
    else
        w->setFocus(Qt::MouseFocusReason);
    w->UpdatePrimitiveCount();
    const QPoint p = event->position().toPoint();
    // A right press cancels a drawing or makes the area under the pointer current. The context
    // menu waits for the release.
    if (event->button() == Qt::RightButton) {
        if (m_drawing) {
            CancelCreatingLS();
            return;
        }
        for (int i = 0; i < w->GetAreaCount(); ++i)
            if (w->GetArea(i)->GetRect().contains(p))
                w->SetCurrentArea(i);
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    const bool armed = IsToolArmed();
    // Without Shift or Ctrl the old line selection is dropped so that AreaPress can build a new
    // one. An armed tool with no drawing yet keeps it for now, because StartStudy clears it itself
    // once the study has been created.
    if ((!armed && !m_drawing && !(event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier)))
        || (armed && m_drawing))
        w->SelectAllPrimitives(false);
    // The trade selection is cleared on each left press, which allows TradePress to read any
    // selection it finds afterwards as the result of this press.
    if (CTradeModule* trade = w->Context()->GetTradeModule())
        trade->SelectAll(false);
    // Remembered before the areas take the press, since that press may complete the study and
    // disarm the tool. Asked afterwards, the question would get a no, and the study's last click
    // could also hit a close button lying under it.
    const bool drawing = m_drawing || armed;
    for (int i = 0; i < w->GetAreaCount(); ++i)
        AreaPress(w->GetArea(i), event);
    // The value strips anchor a range drag, but not while a study is drawn or dragged.
    if (!m_drawing && !IsStudyMoving())
        for (int i = 0; i < w->GetAreaCount(); ++i)
            for (CRGraphLayer* layer : w->GetArea(i)->GetLayers())
                layer->GetValuesScales()->OnMousePressEvent(event);
    // A press on a close button is that position's double click; a study in the making takes
    // the press instead.
    for (int i = 0; i < w->GetAreaCount() && !drawing; ++i) {
        for (CRGraphLayer* layer : w->GetArea(i)->GetLayers()) {
            if (!layer->GetRect().contains(p))
                continue;
            // The list is copied because the calls below may lead to changes in the layer's
            // positions. Once a button reports state 2, the double click handler takes over and
            // the rest of this press is skipped.
            for (CTradePosition* position : std::vector<CTradePosition*>(layer->GetTradePositions())) {
                position->mousePressOnBtnCloseDeal(p, layer, true);
                if (position->GetStateBtnCloseDeal() == 2) {
                    MouseDoubleClick(event);
                    return;
                }
            }
        }
    }
    CTimeScrollBar* bar = w->GetScrollBar();
    // The study still needs points, so scrolling is blocked and no owner is told. If the press has
    // just completed it, m_drawing is empty and the bar is enabled again below.
    if (m_drawing) {
        if (bar)
            bar->setEnabled(false);
        return;
    }
    if (bar)
        bar->setEnabled(true);
    std::vector<CRPrimitive*> selected;
    w->GetSelectedPrimitives(selected, false);
    w->SetInputRepaint(!selected.empty());
    NotifyOwners(selected);
    bool overScale = false;
    for (int i = 0; i < w->GetAreaCount(); ++i)
        for (CRGraphLayer* layer : w->GetArea(i)->GetLayers())
            overScale = overScale || Graph::ValuesScales(layer).Contains(p);
    // A zoom range starts on empty ground only, and AreaPress must have run by now because it sets
    // both the selection and m_borderDrag. Start and end begin on the same bar, so a click without
    // a move spans nothing and the release leaves the scale alone.
    if (selected.empty() && w->GetPrimitiveCount() > 0 && !overScale && !m_borderDrag) {
        m_zoomRect = true;
        m_zoomStart = m_zoomEnd = BarIndexAt(p.x());
    }
}

// Where the level lets it, the owner of each group with a selected line that is not a tester
// line hears of the press.
void ChartInput::NotifyOwners(const std::vector<CRPrimitive*>& selected) const
{
    const CGraphLevelProperties* level = m_widget->GetLevelProperties();
    ZQ_SEND_MESSAGE send = m_widget->Context()->GetSendFunction();
    if (!level || !level->GetFlag(kNotifyOwnerFlag) || !send)
        return;
    // An indicator with three selected lines gets one message. A tester line is skipped without
    // marking its group, so another selected line of that group can still cause the message.
    std::vector<const CRIndicator*> told;
    for (const CRPrimitive* line : selected) {
        const CRIndicator* group = line->GetIndicator();
        if (!group || line->IsSysTester() || std::find(told.begin(), told.end(), group) != told.end())
            continue;
        told.push_back(group);
        send(m_widget->Context()->GetCoreHandle(), CORE_NOTIFY_OWNER,
            reinterpret_cast<ZQ_WPARAM>(group->GetHandle()), 0);
    }
}

void ChartInput::AreaPress(CRGraphArea* area, QMouseEvent* event)
{
    CRGraphWidget* w = m_widget;
    const QPoint p = event->position().toPoint();
    const QRect rect = area->GetRect();
    if (!rect.contains(p))
        return;
    w->SetCurrentArea(area->GetIndex());
    // A study in progress takes the press alone: no trade object, line or border reacts to it. The
    // pointer is tested again after the call because the press may have ended the study.
    if (m_drawing) {
        m_drawing->mousePressEvent(event);
        if (m_drawing && m_drawing->IsComplete()) {
            m_drawing = nullptr;
            DisarmTool();
        }
        return;
    }
    // An armed tool's press starts a study, even on a trade object's line.
    if (!IsToolArmed() && TradePress(area, p))
        return;
    // When no study can be started, for example because the base line has a single bar, the press
    // continues below as a normal selection.
    if (IsToolArmed() && StartStudy(area, p))
        return;
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    // The studies first; a current study without Shift leaves the lines unselected.
    bool extended = false;
    CRLineStudy* current = PressStudies(area, event, extended);
    std::vector<CRPrimitive*> under;
    const auto& layers = area->GetLayers();
    // Layers and lines are searched from last to first, so the front of the result is the last
    // line of the highest layer. Lines are skipped when a study took the press, unless Shift asks
    // for both.
    for (auto layer = layers.rbegin(); layer != layers.rend() && (!current || shift); ++layer) {
        const auto& lines = (*layer)->GetPrimitives();
        for (auto line = lines.rbegin(); line != lines.rend(); ++line)
            if ((*line)->IsVisible() && (*layer)->IsPrimitiveUnderMouse(*line, p, true))
                under.push_back(*line);
    }
    // With the split cursor showing, the press is meant for the area's border and must not select
    // a line that passes beneath it.
    if (!under.empty() && w->cursor().shape() != Qt::SplitVCursor) {
        // Range boxes give way to any other line under the pointer and are chosen only when
        // nothing else was hit. Selection then applies to the line's whole group, not to the one
        // line.
        auto chosen = std::find_if(under.begin(), under.end(),
            [](const CRPrimitive* l) { return l->GetType() != PRIMITIVE_RANGE_BOXES; });
        CRPrimitive* line = chosen != under.end() ? *chosen : under.front();
        if (line->GetIndicator())
            line->GetIndicator()->Select(true);
    }
    // One instrument shown twice keeps the selection in the higher layer, or the earlier line.
    std::vector<CRPrimitive*> shown;
    w->GetAreaPrimitives(area, shown, false);
    std::vector<CRPrimitive*> selected;
    std::copy_if(shown.begin(), shown.end(), std::back_inserter(selected),
        [](const CRPrimitive* l) { return l->IsSelected(); });
    // The list is fixed before the loop and pairs are compared by layer index. With one instrument
    // in layers 0, 1 and 2, the pairs clear 0, then 0 again, then 1, and layer 2 keeps the
    // selection. Within one layer the later line of the pair is cleared.
    for (size_t i = 0; i < selected.size(); ++i) {
        for (size_t j = i + 1; j < selected.size(); ++j) {
            CRPrimitive* a = selected[i];
            CRPrimitive* b = selected[j];
            if (!SameInstrument(a, b) || !a->GetLayer() || !b->GetLayer())
                continue;
            const int la = a->GetLayer()->GetIndex();
            const int lb = b->GetLayer()->GetIndex();
            if (la == lb)
                b->SetSelected(false);
            else
                (la < lb ? a : b)->SetSelected(false);
        }
    }
    // A line shown in every area keeps the others of its kind selected wherever they are.
    w->RemoveMultipleAreasSelect(area, extended);
    // Done after RemoveMultipleAreasSelect so that the study's selection is what stands at the
    // end. It then gets the press as a selected study.
    if (extended && current) {
        current->SetSelected(true);
        current->mousePressEvent(event);
    }
    // Kept until the button is released, so the drag goes on when the pointer leaves the strip. An
    // area that already holds the drag is not replaced.
    if (event->button() == Qt::LeftButton && !m_borderDrag && p.y() < rect.top() + kBorderRows)
        m_borderDrag = area;
    SelectNewsIndicatorEvent();
}

// Every study on the area's lines takes the press. The current study is the first selected one
// of the last line holding one; with none, the study under the point, lines searched from the
// last. Without Shift it stays the only selected study of the area.
CRLineStudy* ChartInput::PressStudies(CRGraphArea* area, QMouseEvent* event, bool& extended)
{
    extended = false;
    // Guarded pointers become null when a study is destroyed, so the lists taken before the press
    // can still be walked after it.
    std::vector<std::vector<QPointer<CRLineStudy>>> lines;
    for (CRGraphLayer* layer : area->GetLayers())
        for (CRPrimitive* line : layer->GetPrimitives()) {
            const std::vector<CRLineStudy*> hosted = CRLineStudy::OfPrimitive(line);
            lines.emplace_back(hosted.begin(), hosted.end());
        }
    const std::vector<CRLineStudy*> everyArea = m_widget->GetAllExtendLineStudies();
    std::vector<QPointer<CRLineStudy>> shown(everyArea.begin(), everyArea.end());
    // A study may delete itself on the press.
    for (const auto& hosted : lines)
        for (const QPointer<CRLineStudy>& study : hosted)
            if (study)
                study->mousePressEvent(event);
    // Studies whose line lies in this area had the press in the loop above; without the area test
    // they would get it twice.
    for (const QPointer<CRLineStudy>& study : shown)
        if (study && study->GetPrimitive()->GetArea() != area)
            study->mousePressEvent(event);
    CRLineStudy* current = nullptr;
    // There is no break, so a later line replaces an earlier choice. With selected studies on the
    // first and third line, the third line's first selected study is current.
    for (const auto& hosted : lines) {
        const auto first = std::find_if(hosted.begin(), hosted.end(),
            [](const QPointer<CRLineStudy>& study) { return study && study->IsSelected(); });
        if (first != hosted.end())
            current = *first;
    }
    const QPoint p = event->position().toPoint();
    for (auto hosted = lines.rbegin(); hosted != lines.rend() && !current; ++hosted) {
        for (auto study = hosted->rbegin(); study != hosted->rend(); ++study) {
            if (*study && (*study)->PtInLS(p)) {
                (*study)->SetSelected(true);
                current = *study;
                break;
            }
        }
    }
    // Reached with no hit among the area's own studies. The extended flag tells AreaPress that the
    // study is one shown across areas and has to be selected once more there.
    for (auto study = shown.begin(); study != shown.end() && !current; ++study) {
        if (*study && (*study)->PtInLS(p)) {
            (*study)->SetSelected(true);
            current = *study;
            extended = true;
        }
    }
    if (current && !(event->modifiers() & Qt::ShiftModifier))
        for (const auto& hosted : lines)
            for (const QPointer<CRLineStudy>& study : hosted)
                if (study && study != current)
                    study->SetSelected(false);
    return current;
}

bool ChartInput::TradePress(CRGraphArea* area, const QPoint& p)
{
    CRGraphWidget* w = m_widget;
    CTradeModule* trade = w->Context()->GetTradeModule();
    if (!trade)
        return false;
    for (CRGraphLayer* layer : area->GetLayers()) {
        // Every object is tested, and the layer is judged only after its positions and its orders
        // have both had their turn.
        for (CTradePosition* position : layer->GetTradePositions())
            if (position->IsUnderMouse(p, layer))
                trade->SelectOne(position);
        for (CTradeOrder* order : layer->GetTradeOrders())
            if (order->IsUnderMouse(p, layer))
                trade->SelectOne(order);
        // MousePress cleared the trade selection beforehand, so a selection found here comes from
        // this press. It is exclusive: the lines of all chart windows of the context are
        // deselected, and the areas' line handling is skipped.
        if (trade->IsSomeSelected()) {
            for (CRGraphWidget* chart : w->Context()->GetWidgets())
                chart->SelectAllPrimitives(false);
            return true;
        }
    }
    auto clear = [](CTradePrimitive* object) {
        object->SetSelected(false);
        object->SetLinked(false);
    };
    // Nothing was hit, so the area's trade objects lose both their selected and their linked mark,
    // and the press passes on to tools, studies and lines.
    for (CRGraphLayer* layer : area->GetLayers()) {
        std::for_each(layer->GetTradePositions().begin(), layer->GetTradePositions().end(), clear);
        std::for_each(layer->GetTradeOrders().begin(), layer->GetTradeOrders().end(), clear);
    }
    return false;
}

void ChartInput::MouseRelease(QMouseEvent* event)
{
    CRGraphWidget* w = m_widget;
    if (w->IsLoading())
        return;
    if (event->button() == Qt::RightButton) {
        m_menuPoint = event->position().toPoint();
        if (!m_drawing && !IsStudyMoving())
            w->RightMouseMenu(m_menuPoint);
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    // A study is placed by presses, so the release between two of them must not end anything or
    // start a zoom.
    if (m_drawing)
        return;
    for (int i = 0; i < w->GetAreaCount(); ++i)
        for (CRGraphLayer* layer : w->GetArea(i)->GetLayers())
            layer->GetValuesScales()->OnMouseReleaseEvent();
    LineStudyHosting::Release(w);
    CTimeScrollBar* bar = w->GetScrollBar();
    if (m_zoomRect) {
        m_zoomRect = false;
        // Sorting lets the user drag in either direction. From bar 240 back to bar 200 the range
        // is 200 to 240, which makes 41 bars on screen and a scroll to 241.
        const int start = std::min(m_zoomStart, m_zoomEnd);
        const int end = std::max(m_zoomStart, m_zoomEnd);
        m_zoomStart = start;
        m_zoomEnd = end;
        if (bar && end - start >= kMinZoomBars) {
            // Run before the bar is changed, so that the command meets the old scale.
            CRGraphWidget::RunCommand(CommandFactory::Scale, 2, w);
            bar->SetScreenDataPoints(end + 1 - start);
            bar->setPageStep(end + 1 - start);
            Scroll(end + 1);
            w->SetAutoZoomOut(false);
            CRTimeScale* scale = w->GetTimeScale();
            // Auto scroll is switched off while positions are recomputed, as it could pull the
            // chart away from the chosen range. The second Scroll sets the target again after the
            // recomputation, and only then does the flag get its former value back.
            const bool autoScroll = scale && scale->IsAutoScroll();
            if (scale)
                scale->SetAutoScrollFlag(false);
            w->UpdatePrimitivePositions();
            Scroll(end + 1);
            if (scale)
                scale->SetAutoScrollFlag(autoScroll);
        }
    }
    // Any left release that gets this far ends a border drag, whichever area the pointer is over.
    m_borderDrag = nullptr;
    w->update();
}

void ChartInput::MouseMove(QMouseEvent* event)
{
    CRGraphWidget* w = m_widget;
    QPoint p = event->position().toPoint();
    // Points outside the window are dropped before the confinement below, so that one deals with
    // the scales and the time strip inside the window.
    if (p.x() < 0 || p.x() > w->width() || p.y() < 0 || p.y() > w->height())
        return;
    const bool studyMoving = IsStudyMoving();
    // Changes p itself; the zoom, the areas and the studies below all work with the confined
    // point.
    if (m_drawing || studyMoving)
        ConfineCursor(p);
    if (w->IsLoading())
        return;
    if (m_zoomRect && !studyMoving) {
        const CRGraphLayer* layer = w->GetAnyPrimitiveLayer();
        // The index calculation spreads the visible bars over the layer's width, so it is skipped
        // while there are none.
        if (layer && layer->PaintState().barsOnScreen > 0) {
            m_zoomEnd = BarIndexAt(p.x());
            if (m_zoomEnd != m_zoomStart)
                w->repaint();
        }
    }
    for (int i = 0; i < w->GetAreaCount(); ++i)
        AreaMove(w->GetArea(i), p, event->modifiers());
    if ((w->Context()->IsCrossCursorMode() && !m_zoomRect) || studyMoving)
        w->repaint();
}

// A move over a value strip, or the first one off it, belongs to the strips; with Ctrl a drag
// stretches the range, else it shifts it.
bool ChartInput::ScaleMove(CRGraphLayer* layer, const QPoint& p, Qt::KeyboardModifiers modifiers)
{
    Graph::ValuesScales* scales = layer->GetValuesScales();
    const bool over = scales->Contains(p);
    // m_scaleHover remembers the layer whose strip was last under the pointer. That layer's strip
    // gets one more move after the pointer has left it, and the moves after that are refused here.
    if (!over && m_scaleHover != layer)
        return false;
    m_scaleHover = over ? layer : nullptr;
    // Built with the possibly confined point and no buttons; the scales know of a drag from the
    // press they were given in MousePress. The result tells AreaMove whether the strip used the
    // move up.
    QMouseEvent move(QEvent::MouseMove, p, m_widget->mapToGlobal(p), Qt::NoButton, Qt::NoButton, modifiers);
    return scales->OnMouseMoveEvent(&move);
}

void ChartInput::AreaMove(CRGraphArea* area, const QPoint& p, Qt::KeyboardModifiers modifiers)
{
    CRGraphWidget* w = m_widget;
    const QRect rect = area->GetRect();
    // Handled before the tests on p, because a growing area's border is dragged outside its
    // present rectangle. The fraction scales with the distance from the area's bottom: at fraction
    // 0.3 with top 400 and bottom 699, a pointer at y 349 gives 0.3 * 350 / 300 = 0.35.
    if (m_borderDrag == area) {
        const float f = area->GetHeightFraction() * float(rect.bottom() - p.y())
            / float(rect.bottom() - rect.top() + 1);
        w->ResizeArea(area, f);
        w->SetAreasRects(w->GetChartRect());
        w->repaint();
    }
    // The value strips lie beside the area's rectangle, so the area is widened by them for this
    // first test. The plain rectangle is tested after the strips have had the move.
    const QRect band(QPoint(rect.left() - w->GetLeftScaleWidth(), rect.top()),
        QPoint(rect.right() + w->GetRightScaleWidth(), rect.bottom()));
    if (!band.contains(p))
        return;
    // Holds the layers whose value strip did not use the move. Only these go on to the panel
    // choice, the close buttons and the studies.
    std::vector<CRGraphLayer*> layers;
    for (CRGraphLayer* layer : area->GetLayers())
        if (!ScaleMove(layer, p, modifiers))
            layers.push_back(layer);
    if (!rect.contains(p))
        return;
    // While the select-object panel is open, the lines under the pointer become its choice.
    if (CSelectPrimitiveWidget* panel = w->GetSelectPanel())
        for (CRGraphLayer* layer : layers)
            for (CRPrimitive* line : layer->GetPrimitives())
                if (layer->IsPrimitiveUnderMouse(line, p, false))
                    panel->SelectPrimitiveInCombo(line);
    for (CRGraphLayer* layer : layers)
        for (CTradePosition* position : layer->GetTradePositions())
            position->mousePressOnBtnCloseDeal(p, layer, false);
    for (CRGraphLayer* layer : layers) {
        if (!layer->GetRect().contains(p))
            continue;
        QMouseEvent move(QEvent::MouseMove, p, w->mapToGlobal(p), Qt::NoButton, Qt::NoButton, {});
        for (CRPrimitive* line : layer->GetPrimitives())
            for (CRLineStudy* study : CRLineStudy::OfPrimitive(line))
                study->mouseMoveEvent(&move);
    }
    // An armed tool and the select-object panel keep their own cursors.
    const bool ownCursor = IsToolArmed() || w->GetSelectPanel();
    // The first area has nothing above it to resize against and shows no split cursor. Two columns
    // at each side are left out as well.
    if (!ownCursor && area->GetIndex() > 0 && p.y() < rect.top() + kBorderRows && p.x() > rect.left() + 2
        && p.x() < rect.right() - 2) {
        w->setCursor(Qt::SplitVCursor);
        // Coming onto the border drops a zoom range that was being drawn.
        m_zoomRect = false;
        m_borderHover = true;
    } else if (!ownCursor && m_borderHover) {
        // The cursor is reset once, and only if it was set here; resetting it on each move would
        // remove a cursor set by someone else.
        m_borderHover = false;
        w->unsetCursor();
    }
    if (CTextStatusBar* status = w->Context()->GetStatusBar()) {
        const auto& layers = area->GetLayers();
        // Layers without lines have no values to report, so the first one with a line supplies the
        // status text.
        auto holder = std::find_if(
            layers.begin(), layers.end(), [](const CRGraphLayer* l) { return l->GetPrimitiveCount() > 0; });
        if (holder != layers.end())
            status->setTextStatusBar(w, *holder, p);
        else
            status->clearTextStatusBar();
    }
    if (w->Context()->IsCrossCursorMode())
        CrossReadout(area, p);
}

// The price of the first layer holding a line; a point outside every layer shows none.
void ChartInput::CrossReadout(CRGraphArea* area, const QPoint& p)
{
    CRGraphWidget* w = m_widget;
    const long t = w->GetTimeScale() ? w->GetTimeScale()->GetPointTime(p) : -1;
    // When the time scale has no time for the point, the text shown last is kept.
    const QString time = t == -1 ? w->GetCrossTimeText() : TimeText(w->Context(), t);
    for (CRGraphLayer* layer : area->GetLayers()) {
        std::vector<CRPrimitive*> lines;
        if (!layer->GetRect().contains(p) || w->GetLayerPrimitives(layer, lines, false) == 0)
            continue;
        const CRPrimitive* first = lines.front();
        // The price comes from the pointer's row and the marker's row is computed back from that
        // price, so the two belong to the same scale. The digits follow the layer's first line:
        // with precision 2, a price of 1.236 is printed as 1.24.
        const double value = layer->CalcPrice(p.y());
        const bool root = first->GetIndicator() && first->GetIndicator()->IsRoot();
        w->SetCrossReadout(layer->CalcY(value), QString::asprintf("%0.*f", Decimals(first), value), time,
            root ? first->GetColorUp() : first->GetColorDown());
        return;
    }
    // No layer with a line contains the point, so the price text is emptied while the time stays.
    w->SetCrossReadout(0, QString(), time, QColor(Qt::black));
}

void ChartInput::SelectNewsIndicatorEvent()
{
    ChartContext* module = m_widget->Context();
    std::vector<CRPrimitive*> lines;
    m_widget->GetAllPrimitives(lines, true);
    QByteArray titles;
    int count = 0;
    for (const CRPrimitive* line : lines) {
        // A marker without a data array is passed over too, as its point size is needed to read
        // the news.
        if (!line->IsSelected() || line->GetType() != PRIMITIVE_NEWS || !line->GetDpa())
            continue;
        const NewsPoint news(line->GetDataPoint(line->GetSelectedNewsPos()), line->GetDpa()->pointSize);
        if (news.Count() == 0)
            continue;
        // Of the news on the selected bar, the last title is taken. Records have a fixed size and
        // lie end to end, so two markers give 2 * kTitleSize bytes and a count of 2.
        titles.append(
            reinterpret_cast<const char*>(news.Title(news.Count() - 1)), int(NewsPoint::kTitleSize));
        ++count;
    }
    CCoreModuleWrapper* core = module->GetCoreModuleWrapper();
    if (count == 0 || !core || !module->GetSelectNewsEvent())
        return;
    // The payload's length counts title records, not bytes.
    core->CoreEmitEvent(
        module->GetSelectNewsEvent(), kNewsSelectedOnGraph, "Quorvel Select News", titles.data(), count);
}

// Needed after keys that zoom or scroll: no mouse event arrives, so the pointer's position is
// asked from the system and mapped into the window. Outside all areas an unknown time gives an
// empty text, not the last one as in CrossReadout.
void ChartInput::UpdateCrossCursor()
{
    CRGraphWidget* w = m_widget;
    if (!w->Context()->IsCrossCursorMode() || m_zoomRect)
        return;
    const QPoint p = w->mapFromGlobal(QCursor::pos());
    for (int i = 0; i < w->GetAreaCount(); ++i) {
        if (w->GetArea(i)->GetRect().contains(p)) {
            CrossReadout(w->GetArea(i), p);
            return;
        }
    }
    const long t = w->GetTimeScale() ? w->GetTimeScale()->GetPointTime(p) : -1;
    w->SetCrossReadout(0, QString(), t == -1 ? QString() : TimeText(w->Context(), t), QColor(Qt::black));
}

void ChartInput::MouseDoubleClick(QMouseEvent* event)
{
    CRGraphWidget* w = m_widget;
    // Of the studies being drawn, only a polyline can make use of a double click; any other
    // drawing and a study being moved ignore it.
    if (w->IsLoading() || (m_drawing && m_drawing->GetKind() != "PolyLine") || IsStudyMoving())
        return;
    // A polyline takes the double click: one being drawn ends, a complete one edits its vertices.
    if (m_drawing) {
        m_drawing->mouseDblClickEvent(event);
        if (m_drawing->IsComplete()) {
            m_drawing = nullptr;
            DisarmTool();
        }
        w->update();
        return;
    }
    bool polyline = false;
    // The handler is called before the old result is looked at. In the opposite order the short
    // circuit would keep the event from the remaining studies after the first one that used it.
    ForEachStudy([&](CRLineStudy* study) { polyline = study->mouseDblClickEvent(event) || polyline; });
    if (polyline) {
        w->update();
        return;
    }
    const QPoint p = event->position().toPoint();
    ChartContext* module = w->Context();
    if (!module->IsTradeDataAvailable()) {
        const QString text = module->tr("Tr0177");
        w->ShowInformation(module->tr("C0071Warn"), text);
        module->ShowLogInfo(LogTypeInfo, LogLevel5, text);
        return;
    }
    m_menuPoint = p;
    CTradeModule* trade = module->GetTradeModule();
    bool handled = false;
    if (trade && !trade->Accounts().empty() && w->GetIndicatorCount() > 0) {
        std::vector<CRPrimitive*> selected;
        w->GetSelectedPrimitives(selected, true);
        bool studySelected = false;
        ForEachStudy(
            [&studySelected](CRLineStudy* study) { studySelected = studySelected || study->IsSelected(); });
        // An order under the pointer comes first. The dealing window opens only when no order was
        // hit, no line or study is selected and the first group has a line.
        handled = DoubleClickOrder(p);
        CRIndicator* first = w->GetIndicator(0);
        if (!handled && selected.empty() && !studySelected && first->GetCount() > 0)
            w->ShowDealingWindow(event, first);
    }
    // Set before the layers are visited because LayerDoubleClick clears it when a trade object
    // takes the click. Otherwise the property form would open on top of the trade form.
    m_propertiesAfterDoubleClick = true;
    for (int i = 0; i < w->GetAreaCount(); ++i)
        AreaDoubleClick(w->GetArea(i), p, handled);
    if (CTimeScrollBar* bar = w->GetScrollBar())
        bar->setEnabled(true);
    const QRect chart = w->GetChartRect();
    // The value strips are cut off at both sides, since a double click there resets the range and
    // should not bring up properties.
    const QRect plot(QPoint(chart.left() + w->GetLeftScaleWidth(), chart.top()),
        QPoint(chart.right() - w->GetRightScaleWidth(), chart.bottom()));
    if (plot.contains(p) && m_propertiesAfterDoubleClick)
        ShowProperties();
}

// The property form of the first selected line that is not news (through its indicator's
// owner, then the news module), else of the first selected drawing object.
void ChartInput::ShowProperties()
{
    CRGraphWidget* w = m_widget;
    ChartContext* module = w->Context();
    ZQ_SEND_MESSAGE send = module->GetSendFunction();
    if (!send)
        return;
    std::vector<CRPrimitive*> selected;
    w->GetSelectedPrimitives(selected, true);
    const auto line = std::find_if(selected.begin(), selected.end(),
        [](const CRPrimitive* p) { return p->GetType() != PRIMITIVE_NEWS && p->GetIndicator(); });
    CRLineStudy* study = nullptr;
    // Studies are considered only when no suitable line is selected; the first selected one in
    // line order is used.
    if (line == selected.end()) {
        std::vector<CRPrimitive*> lines;
        w->GetAllPrimitives(lines, true);
        for (size_t i = 0; i < lines.size() && !study; ++i)
            for (CRLineStudy* hosted : CRLineStudy::OfPrimitive(lines[i]))
                if (hosted->IsSelected() && !study)
                    study = hosted;
        if (!study)
            return;
    }
    if (CTimeScrollBar* bar = w->GetScrollBar())
        bar->SetScrollBarValue(bar->value());
    if (study) {
        study->ShowProperties();
        return;
    }
    QWidget* window = nullptr;
    // The main window writes its handle through the address passed here. Without a main window the
    // request goes out with a null window.
    if (void* mainWindow = module->GetMainWindowInterface())
        send(mainWindow, MWI_GET_WINDOW_HANDLE, reinterpret_cast<ZQ_WPARAM>(&window), 0);
    indShowPropertyDialog request { 0, (*line)->GetIndicator()->GetHandle(), window };
    Interface::Core core(module);
    void* indicators = core.GetInterface("ZQINDICATORS", "QUORVEL", "BinIndicators");
    // The answer 1 means that the item is not an indicator, and the request is then offered to the
    // news module. Any other answer ends the search, as does a missing indicator module.
    if (!indicators
        || send(indicators, CORE_SHOW_PROPERTY_DIALOG, reinterpret_cast<ZQ_WPARAM>(&request), 0) != 1)
        return;
    // Not an indicator: the news module may own the item.
    if (void* news = core.GetInterface("Windowcomponent", "QUORVEL", "zqNewsVantor"))
        send(news, CORE_SHOW_PROPERTY_DIALOG, reinterpret_cast<ZQ_WPARAM>(&request), 0);
}

// The order's own account and instrument: the first account's first instrument would change
// another order, or none.
bool ChartInput::DoubleClickOrder(const QPoint& p)
{
    CRGraphWidget* w = m_widget;
    CTradeModule* trade = w->Context()->GetTradeModule();
    for (int i = 0; i < w->GetAreaCount(); ++i) {
        for (CRGraphLayer* layer : w->GetArea(i)->GetLayers()) {
            for (CTradeOrder* order : layer->GetTradeOrders()) {
                // An order counts as hit on its line or on its picture, but only in a layer where
                // it is drawn.
                if (!order->IsDrawn(layer) || !(order->Contains(p, layer) || order->IsAbovePicture(p, layer)))
                    continue;
                // GraphEventChange is given no order, so the selection made here must come first
                // to name the one to change.
                trade->SelectOne(order);
                trade->GraphEventChange();
                return true;
            }
        }
    }
    return false;
}

void ChartInput::AreaDoubleClick(CRGraphArea* area, const QPoint& p, bool orderHandled)
{
    for (CRGraphLayer* layer : area->GetLayers())
        LayerDoubleClick(layer, p, orderHandled);
}

// A selected trade object under the point opens its change form and nothing else; otherwise
// every selected line but the chart's own instrument asks its owner to show its properties.
void ChartInput::LayerDoubleClick(CRGraphLayer* layer, const QPoint& p, bool orderHandled)
{
    CRGraphWidget* w = m_widget;
    ChartContext* module = w->Context();
    CTradeModule* trade = module->GetTradeModule();
    // Asked for each layer anew, since handling an earlier layer may have changed the state.
    if (m_drawing || IsStudyMoving())
        return;
    if (const CTradePrimitive* selected = trade ? trade->GetSelected() : nullptr) {
        if (selected->IsUnderMouse(p, layer)) {
            // The order's own form is open already.
            if (!orderHandled)
                trade->GraphEventChange();
            // The first click of the pair may have begun a border drag or a zoom range; both are
            // dropped so that they don't go on behind the form.
            m_borderDrag = nullptr;
            m_zoomRect = false;
            m_propertiesAfterDoubleClick = false;
            return;
        }
    }
    // A double click on a value strip gives the layer back the range mode it had before a drag.
    QMouseEvent click(QEvent::MouseButtonDblClick, p, w->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, {});
    layer->GetValuesScales()->OnMouseDoubleClick(&click);
    ZQ_SEND_MESSAGE send = module->GetSendFunction();
    if (!send || w->IsReportChart())
        return;
    const bool mainLayer = layer->GetIndex() == 0 && layer->GetArea()->GetIndex() == 0;
    const auto& lines = layer->GetPrimitives();
    for (size_t i = 0; i < lines.size(); ++i) {
        CRPrimitive* line = lines[i];
        if (!line->IsSelected() || line->GetType() == PRIMITIVE_NEWS || (mainLayer && i == 0))
            continue;
        send(w->GetMainWindowInterface(), PROP_SHOW_PROPERTIES, 0, 0);
        // A line without a group sends a null item.
        void* item = line->GetIndicator() ? line->GetIndicator()->GetHandle() : nullptr;
        send(module->GetCoreHandle(), CORE_NOTIFY_OWNER, reinterpret_cast<ZQ_WPARAM>(item), 0);
    }
}

QString ChartInput::GetToolTipInfo(const QPoint& point) const
{
    if (m_zoomRect || m_drawing || IsStudyMoving())
        return QString();
    // The button's own tip replaces the texts of the layers and is not joined to them.
    if (const CPicButton* button = m_widget->GetViewQuotesButton()) {
        const QString tip = button->ToolTipAt(point);
        if (!tip.isEmpty())
            return tip;
    }
    QString text;
    for (int i = 0; i < m_widget->GetAreaCount(); ++i) {
        QString area;
        for (CRGraphLayer* layer : m_widget->GetArea(i)->GetLayers()) {
            const QString tip = layer->GetToolTipInfo(point);
            // The blank line goes between two texts of one area, so tips "A", empty and "B" give
            // "A", a blank line and "B". Texts of different areas are joined without a separator.
            if (!area.isEmpty() && !tip.isEmpty())
                area += QStringLiteral("\n\n");
            area += tip;
        }
        text += area;
    }
    return text;
}

bool ChartInput::ToolTip(QHelpEvent* event)
{
    const QString text = GetToolTipInfo(event->pos());
    if (text.isEmpty()) {
        // A tip still on screen from an earlier position would otherwise stay there. True is
        // returned in both cases, so the caller sees the event as dealt with even when no text was
        // found.
        QToolTip::hideText();
        event->ignore();
    } else {
        QToolTip::showText(event->globalPos(), text, m_widget);
    }
    return true;
}
