#include "modules/chart/toolbar/graphtoolbarstatemanager.h"

#include "framework/levels/levelsmanager.h"
#include "modules/chart/timeframe/timeframemodel.h"
#include "modules/chart/toolbar/graphtoolbarmodel.h"
#include "modules/chart/toolbar/graphtoolbarwidget.h"
#include "modules/chart/widget/crgraphwidget.h"

namespace GraphGui {

GraphToolBarStateManager::GraphToolBarStateManager(CRGraphWidget* widget,
    levels::LevelsManager* levelsManager, TimeframeModel* timeframeModel, GraphToolBarModel* toolbarModel)
    : m_toolbarModel(toolbarModel)
    , m_levelsManager(levelsManager)
    , m_timeframeModel(timeframeModel)
    , m_widget(widget)
{
    if (m_levelsManager)
        connect(m_levelsManager, &levels::LevelsManager::LevelChanged, this,
            &GraphToolBarStateManager::OnLevelChanged);
    if (m_timeframeModel)
        connect(m_timeframeModel, &TimeframeModel::TimeframeChanged, this,
            &GraphToolBarStateManager::OnTimeframeChanged);
}

// A hidden or inactive chart keeps its rules in its own model; only the active chart writes
// the shared tool bar, so the last update of a background chart cannot overwrite it.
void GraphToolBarStateManager::UpdateButtonState()
{
    if (!m_toolbarModel)
        return;
    UpdateModelState(m_toolbarModel);
    if (m_widget && (!m_widget->IsActiveChart() || m_widget->IsHidden()))
        return;
    if (GraphToolBarWidget* toolbar = GraphToolBarModel::GetToolbarWidget())
        UpdateWidgetState(toolbar);
}

void GraphToolBarStateManager::OnLevelChanged(int, int)
{
    UpdateButtonState();
}

void GraphToolBarStateManager::OnTimeframeChanged()
{
    UpdateButtonState();
}

void GraphToolBarStateManager::UpdateModelState(GraphToolBarModel* toolbarModel)
{
    toolbarModel->SetCreateIndicatorsAvailable(GetCreateIndicatorsAvailable());
    toolbarModel->SetShowNewsOnChartAvailable(GetShowNewsOnChartAvailable());
    toolbarModel->SetShowNewsPanelAvailable(GetShowNewsPanelAvailable());
    toolbarModel->SetShowBloombergGraphAvailable(GetShowBloombergGraphAvailable());
    toolbarModel->SetShowVantorGraphAvailable(GetShowVantorGraphAvailable());
    toolbarModel->SetShowCandleGraphAvailable(GetShowCandleGraphAvailable());
    toolbarModel->SetCreateHorizontalLineAvailable(GetCreateHorizontalLineAvailable());
    toolbarModel->SetCreateArbitraryLineAvailable(GetCreateArbitraryLineAvailable());
}

void GraphToolBarStateManager::UpdateWidgetState(GraphToolBarWidget* toolbarWidget)
{
    const bool notGame = !IsGame();
    toolbarWidget->SetCreateIndicatorsState(
        GetCreateIndicatorsVisible(), GetCreateIndicatorsEnabled(), GetCreateIndicatorsAvailable());
    toolbarWidget->SetNewsGroupLabelState(GetNewsGroupLabelVisible(), true, true);
    toolbarWidget->SetShowNewsOnChartState(GetShowNewsOnChartVisible(), GetShowNewsOnChartEnabled(), true);
    toolbarWidget->SetShowNewsPanelState(GetShowNewsPanelVisible(), GetShowNewsPanelEnabled(), true);
    toolbarWidget->SetShowBloombergGraphState(GetShowBloombergGraphVisible(), notGame, notGame);
    toolbarWidget->SetShowVantorGraphState(
        GetShowVantorGraphVisible(), GetShowVantorGraphEnabled() && notGame, notGame);
    toolbarWidget->SetShowCandleGraphState(
        GetShowCandleGraphVisible(), GetShowCandleGraphEnabled(), GetShowCandleGraphAvailable());
    toolbarWidget->SetCreateHorizontalLineState(
        GetCreateHorizontalLineVisible(), GetCreateHorizontalLineEnabled(), true);
    toolbarWidget->SetCreateArbitraryLineState(
        GetCreateArbitraryLineVisible(), GetCreateArbitraryLineEnabled(), GetCreateArbitraryLineAvailable());
}

bool GraphToolBarStateManager::GetCreateIndicatorsEnabled() const
{
    return Level() > 3 && !IsGame() && !IsTick();
}

bool GraphToolBarStateManager::GetCreateIndicatorsAvailable() const
{
    return !IsGame() && Level() >= 4 && !IsTick();
}

bool GraphToolBarStateManager::GetShowCandleGraphEnabled() const
{
    return Level() > 2 && !IsGame() && !IsTick();
}

bool GraphToolBarStateManager::GetShowCandleGraphAvailable() const
{
    return !IsGame() && Level() >= 3 && !IsTick();
}

bool GraphToolBarStateManager::GetCreateArbitraryLineEnabled() const
{
    return Level() > 2 && !IsGame() && !IsTick();
}

bool GraphToolBarStateManager::GetCreateArbitraryLineAvailable() const
{
    return !IsGame() && Level() >= 3 && !IsTick();
}

bool GraphToolBarStateManager::IsPropertyEnabled(int id) const
{
    const levels::BasePropertyProvider* provider = m_levelsManager ? m_levelsManager->GetProvider() : nullptr;
    return provider && provider->GetProperties().GetProperty<bool>(1, id, false);
}

int GraphToolBarStateManager::Level() const
{
    return m_levelsManager ? m_levelsManager->CurrentLevel() : 0;
}

bool GraphToolBarStateManager::IsGame() const
{
    return m_widget && m_widget->IsInGameMode();
}

bool GraphToolBarStateManager::IsTick() const
{
    return m_timeframeModel && m_timeframeModel->GetTimeframe() == TimeframeModel::TimeframeType_EHour;
}

} // namespace GraphGui
