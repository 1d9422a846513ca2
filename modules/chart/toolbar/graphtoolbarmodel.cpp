#include "modules/chart/toolbar/graphtoolbarmodel.h"

#include "framework/xml/cxmlworkdata.h"
#include "modules/chart/context/chartcontext.h"
#include "modules/chart/toolbar/graphtoolbarwidget.h"

namespace GraphGui {

GraphToolBarModel::GraphToolBarModel() = default;

void GraphToolBarModel::SetShowNewsOnChart(bool showNewsOnChart)
{
    if (showNewsOnChart == m_showNewsOnChart)
        return;
    // Unavailable news are switched off, even when switching off was asked.
    if (!m_showNewsOnChartAvailable) {
        emit ShowNewsOnChartError();
        showNewsOnChart = false;
    }
    m_showNewsOnChart = showNewsOnChart;
    emit ShowNewsOnChartChanged(m_showNewsOnChart);
}

void GraphToolBarModel::SetShowNewsPanel(bool showNewsPanel)
{
    if (showNewsPanel == m_showNewsPanel)
        return;
    if (!m_showNewsPanelAvailable) {
        emit ShowNewsPanelError();
        showNewsPanel = false;
    }
    m_showNewsPanel = showNewsPanel;
    emit ShowNewsPanelChanged(m_showNewsPanel);
}

void GraphToolBarModel::SetGraphType(bool show, int type, bool available, void (GraphToolBarModel::*error)())
{
    if (!show || m_showGraphType == type)
        return;
    if (available)
        m_showGraphType = type;
    else
        emit(this->*error)();
    emit ShowGraphTypeChanged();
}

void GraphToolBarModel::SetShowBloombergGraph(bool show)
{
    SetGraphType(show, kBloomberg, m_showBloombergGraphAvailable, &GraphToolBarModel::ShowGraphTypeError);
}

void GraphToolBarModel::SetShowVantorGraph(bool show)
{
    SetGraphType(show, kVantor, m_showVantorGraphAvailable, &GraphToolBarModel::ShowGraphTypeError);
}

void GraphToolBarModel::SetShowCandleGraph(bool show)
{
    SetGraphType(show, kCandle, m_showCandleGraphAvailable, &GraphToolBarModel::ShowCandleGraphError);
}

void GraphToolBarModel::SetCreateHorizontalLine(bool createHorizontalLine)
{
    if (createHorizontalLine == m_createHorizontalLine)
        return;
    if (createHorizontalLine && !m_createHorizontalLineAvailable) {
        m_createHorizontalLine = false;
        emit CreateHorizontalLineError();
    } else {
        m_createHorizontalLine = createHorizontalLine;
    }
    if (m_createHorizontalLine && m_createArbitraryLine) {
        m_createArbitraryLine = false;
        emit CreateArbitraryLineChanged(false);
    }
    emit CreateHorizontalLineChanged(m_createHorizontalLine);
}

void GraphToolBarModel::SetCreateArbitraryLine(bool createArbitraryLine)
{
    if (createArbitraryLine == m_createArbitraryLine)
        return;
    if (createArbitraryLine && !m_createArbitraryLineAvailable) {
        m_createArbitraryLine = false;
        emit CreateArbitraryLineError();
    } else {
        m_createArbitraryLine = createArbitraryLine;
    }
    if (m_createArbitraryLine)
        SetCreateHorizontalLine(false);
    emit CreateArbitraryLineChanged(m_createArbitraryLine);
}

void GraphToolBarModel::SetEnableAutoScale(bool enableAutoScale)
{
    if (enableAutoScale == m_enableAutoScale)
        return;
    m_enableAutoScale = enableAutoScale;
    emit EnalbeAutoScaleChanged(enableAutoScale);
}

void GraphToolBarModel::OnCreateIndicator(int indicatorId)
{
    if (GraphToolBarWidget* widget = GetToolbarWidget())
        emit CreateIndicator(widget->GetIndicatorId(indicatorId));
}

void GraphToolBarModel::NotifySubscribers()
{
    emit ShowNewsOnChartChanged(m_showNewsOnChart);
    emit ShowNewsPanelChanged(m_showNewsPanel);
    emit ShowGraphTypeChanged();
    emit CreateHorizontalLineChanged(m_createHorizontalLine);
    emit CreateArbitraryLineChanged(m_createArbitraryLine);
    emit EnalbeAutoScaleChanged(m_enableAutoScale);
}

GraphToolBarWidget* GraphToolBarModel::GetToolbarWidget()
{
    auto* module = dynamic_cast<ChartContext*>(GetModule());
    return module ? module->GetGraphToolBarWidget() : nullptr;
}

void GraphToolBarModel::Serialize(CXMLWorkData* node, bool reading)
{
    if (!node)
        return;
    if (!reading) {
        node->writeInteger("ShowType", m_showGraphType);
        node->writeBool("ShowNewsLabels", m_showNewsOnChart);
        node->writeBool("ShowNews", m_showNewsPanel);
        node->writeBool("AutoScale", m_enableAutoScale);
        return;
    }
    // A loaded type is kept as it is, even one of no button.
    m_showGraphType = node->readInteger("ShowType", m_showGraphType);
    m_showNewsOnChart = node->readBool("ShowNewsLabels", m_showNewsOnChart);
    m_showNewsPanel = node->readBool("ShowNews", m_showNewsPanel);
    m_enableAutoScale = node->readBool("AutoScale", m_enableAutoScale);
    NotifySubscribers();
}

} // namespace GraphGui
