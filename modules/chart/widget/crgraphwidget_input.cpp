// The chart window's keys, mouse, drops and tool bar switches; the cross cursor's read-outs.
#include "modules/chart/widget/crgraphwidget.h"

#include "api/mainwindowmessages.h"
#include "modules/chart/context/chartcontext.h"
#include "modules/chart/groups/cindicatorcreator.h"
#include "modules/chart/interaction/chartinput.h"
#include "modules/chart/panels/cpicbutton.h"
#include "modules/chart/timescale/ctimescrollbar.h"
#include "modules/chart/toolbar/graphtoolbarindicatorsmodel.h"
#include "modules/chart/toolbar/graphtoolbarmodel.h"
#include "modules/chart/visitors/chartvisitors.h"
#include "modules/chart/widget/cdrawingtoolarming.h"
#include "modules/chart/widget/chartcustomevents.h"
#include "modules/chart/widget/dropcustomevent.h"

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

#include <algorithm>

// The tool bar's chart type: the filled line, the line and the candles. Any other stored type
// (a desk may hold one) leaves the lines as they are.
void CRGraphWidget::OnShowTypeChanged()
{
    switch (m_toolbarModel->GetShowGraphType()) {
    case 3:
        ChangeShowType(3, PRIMITIVE_CLOSE_LINE);
        break;
    case 5:
        ChangeShowType(1, PRIMITIVE_CANDLES);
        break;
    case 11:
        ChangeShowType(11, PRIMITIVE_AREA);
        break;
    default:
        break;
    }
}

// The view word of each price series is what the line reads back when it syncs with its array.
void CRGraphWidget::ChangeShowType(int view, int type)
{
    Graph::FindAllInstruments instruments;
    Graph::WalkPrimitives(this, instruments);
    for (CRPrimitive* line : instruments.found) {
        if (zqDataPointArray* array = line->GetDpa())
            array->typeShowDataPoint = view;
        line->SetType(PRIMITIVE_TYPES(type));
    }
    InvalidatePicture();
    update();
}

// A layer that shows an instrument tells its range mode: the tool bar's automatic scale is on
// only while the mode is the automatic range over every line.
void CRGraphWidget::OnAutoAdjustStateChanged(int state)
{
    m_toolbarModel->SetEnableAutoScale(state == 1);
}

void CRGraphWidget::OnCreateHLineChanged(bool createHorizontalLine)
{
    m_arming->OnCreateHLineChanged(createHorizontalLine);
    FollowDrawingModes();
}

void CRGraphWidget::OnCreateLineChanged(bool createArbitraryLine)
{
    m_arming->OnCreateLineChanged(createArbitraryLine);
    FollowDrawingModes();
}

void CRGraphWidget::FollowDrawingModes()
{
    m_lineDrawing = m_toolbarModel->GetCreateHorizontalLine() || m_toolbarModel->GetCreateArbitraryLine();
    ResetCursor();
    update();
}

void CRGraphWidget::enterEvent(QEnterEvent* event)
{
    m_arming->Enter();
    CSimpleGUIWidget::enterEvent(event);
}

// The tool bar's automatic scale reaches every layer that shows an instrument.
void CRGraphWidget::UpdateAutoScaleAdjust(bool on)
{
    for (int i = 0; i < GetAreaCount() && !IsLoading(); ++i)
        for (CRGraphLayer* layer : GetArea(i)->GetLayers())
            if (std::any_of(layer->GetPrimitives().begin(), layer->GetPrimitives().end(),
                    [](const CRPrimitive* p) { return p->GetIndicator() && p->GetIndicator()->IsRoot(); }))
                layer->UpdateAutoAdjustState(on);
}

void CRGraphWidget::OnAutoScaleChanged(bool on)
{
    UpdateAutoScaleAdjust(on);
    update();
}

void CRGraphWidget::OnZoomIncrease()
{
    if (isVisible())
        ZoomIn(true);
}

void CRGraphWidget::OnZoomDecrease()
{
    if (isVisible())
        ZoomOut(true);
}

void CRGraphWidget::dragEnterEvent(QDragEnterEvent* event)
{
    dragMoveEvent(event);
}

void CRGraphWidget::dragMoveEvent(QDragMoveEvent* event)
{
    if (event->mimeData()->hasFormat(QString::fromLatin1(DropCustomEvent::kSymbolIndicatorFormat)))
        event->acceptProposedAction();
}

void CRGraphWidget::dropEvent(QDropEvent* event)
{
    QCoreApplication::postEvent(this, new DropCustomEvent(event));
    event->acceptProposedAction();
}

void CRGraphWidget::wheelEvent(QWheelEvent* event)
{
    if (m_loading || !m_scrollBar)
        return;
    // Alt turns the wheel sideways on some platforms.
    const int d = event->angleDelta().y() != 0 ? event->angleDelta().y() : event->angleDelta().x();
    const int step = event->modifiers() & Qt::AltModifier ? std::max(d / 120, d < -11 ? -1 : 1) : d / 12;
    m_scrollBar->SetScrollBarValue(m_scrollBar->value() - step);
    m_scrollBar->setValue(m_scrollBar->GetValueCache());
}

void CRGraphWidget::keyPressEvent(QKeyEvent* event)
{
    m_input->KeyPress(event);
}

void CRGraphWidget::mousePressEvent(QMouseEvent* event)
{
    m_input->MousePress(event);
    if (m_loading || event->button() != Qt::LeftButton
        || !m_viewQuotesButton->GetRect().contains(event->position().toPoint()))
        return;
    const bool game = m_context->IsGameMode();
    const bool competition = m_context->IsCompetitionMode();
    if (game || competition)
        m_viewQuotesButton->SetEnabled(false);
    if (m_context->IsShowHistory() && !(game && competition) && !m_showNewsMode) {
        m_viewQuotesButton->mousePressEvent(event);
        mouseReleaseEvent(event);
    }
}

void CRGraphWidget::mouseReleaseEvent(QMouseEvent* event)
{
    m_input->MouseRelease(event);
}

void CRGraphWidget::mouseMoveEvent(QMouseEvent* event)
{
    CSimpleGUIWidget::mouseMoveEvent(event);
    m_input->MouseMove(event);
    if (!(m_context->IsGameMode() && m_context->IsCompetitionMode()))
        m_viewQuotesButton->mouseMoveEvent(event);
}

void CRGraphWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    m_input->MouseDoubleClick(event);
}

bool CRGraphWidget::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip)
        return m_input->ToolTip(static_cast<QHelpEvent*>(event));
    return CSimpleGUIWidget::event(event);
}

// The chart's own events (picture buttons, deletions asked by areas and lines); others go on.
void CRGraphWidget::customEvent(QEvent* event)
{
    if (!dynamic_cast<CustomEvent*>(event))
        return CSimpleGUIWidget::customEvent(event);
    ChartCustomEvents(this).Handle(event);
}

void CRGraphWidget::SetCrossReadout(int y, const QString& value, const QString& time, const QColor& color)
{
    m_crossValueY = y;
    m_crossValueText = value;
    m_crossTimeText = time;
    m_crossLabelColor = color;
}

// The switch holds for every chart of the module, this one included.
void CRGraphWidget::OnShowNewsLabelsChanged(bool showNewsOnChart)
{
    if (m_loading)
        return;
    UpdateNewsIndicatorState();
    for (CRGraphWidget* chart : m_context->GetWidgets())
        chart->GetToolbarModel()->SetShowNewsOnChart(showNewsOnChart);
}

void CRGraphWidget::OnShowNewsChanged(bool showNewsPanel)
{
    SendToMainWindow(MWI_SHOW_NEWS_ON_CHART, 0, m_toolbarModel->GetShowNewsPanel() ? 1 : 0);
    UpdateNewsIndicatorState();
    if (m_loading)
        return;
    for (CRGraphWidget* chart : m_context->GetWidgets()) {
        if (chart != this)
            chart->GetToolbarModel()->SetShowNewsPanel(showNewsPanel);
    }
}

// The level event is reported even when the chart has no instrument to take the indicator.
void CRGraphWidget::OnBtnClickedAddIndicator(int index)
{
    const int number = GraphGui::GraphToolBarIndicatorsModel::GetLevelSwitchNumber(index);
    if (!isVisible() || number < 0)
        return;
    CIndicatorCreator(this).AddIndicator(CIndicatorCreator::ButtonIndicatorName(index));
    m_context->GetAutoLevelSwitchManager().OnShowIndicator(number);
    update();
}

void CRGraphWidget::OnTimeframeChanged()
{
    m_toolbarModel->SetCreateArbitraryLine(false);
    m_toolbarModel->SetCreateHorizontalLine(false);
}

// Blank in cross-cursor mode, where the chart draws its own cross.
void CRGraphWidget::ResetCursor()
{
    if (m_context->IsCrossCursorMode())
        setCursor(Qt::BlankCursor);
    else if (m_lineDrawing)
        setCursor(CDrawingToolArming::DrawingCursor());
    else
        setCursor(Qt::ArrowCursor);
}

void CRGraphWidget::resizeEvent(QResizeEvent* event)
{
    CSimpleGUIWidget::resizeEvent(event);
    if (m_scrollBar)
        m_scrollBar->OnResize();
    SetAreasRects(GetChartRect());
    update();
}

void CRGraphWidget::OnBnClickedZoomIn()
{
    ZoomIn(true);
}

void CRGraphWidget::OnBnClickedZoomOut()
{
    ZoomOut(true);
}
