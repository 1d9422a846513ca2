/*
 * Each setter stores a value and emits its signal only when the value differs from the held one,
 * so a listener that writes the same value back ends the exchange instead of starting a loop.
 */
#include "modules/chart/widget/graphtoolbarmodel.h"

namespace GraphGui {

GraphToolBarModel::GraphToolBarModel(QObject* parent)
    : QObject(parent)
{
}

void GraphToolBarModel::SetShowGraphType(int type)
{
    if (m_showGraphType == type)
        return;
    m_showGraphType = type;
    // This signal carries no value: listeners call GetShowGraphType, which already answers the new
    // type because the field is set before the signal.
    emit ShowGraphTypeChanged();
}

void GraphToolBarModel::SetCreateHorizontalLine(bool on)
{
    if (m_createHorizontalLine == on)
        return;
    m_createHorizontalLine = on;
    emit CreateHorizontalLineChanged(on);
}

void GraphToolBarModel::SetCreateArbitraryLine(bool on)
{
    if (m_createArbitraryLine == on)
        return;
    m_createArbitraryLine = on;
    emit CreateArbitraryLineChanged(on);
}

void GraphToolBarModel::SetEnableAutoScale(bool on)
{
    if (m_enableAutoScale == on)
        return;
    m_enableAutoScale = on;
    emit EnalbeAutoScaleChanged(on);
}

void GraphToolBarModel::SetShowNewsOnChart(bool on)
{
    if (m_showNewsOnChart == on)
        return;
    m_showNewsOnChart = on;
    emit ShowNewsOnChartChanged(on);
}

void GraphToolBarModel::SetShowNewsPanel(bool on)
{
    if (m_showNewsPanel == on)
        return;
    m_showNewsPanel = on;
    emit ShowNewsPanelChanged(on);
}

} // namespace GraphGui
