#pragma once

#include <QObject>

class CRGraphWidget;
class TimeframeModel;

namespace levels {
class LevelsManager;
}

namespace GraphGui {

class GraphToolBarModel;
class GraphToolBarWidget;

// Applies the tool bar's rules of one chart: which features the user level, the level
// properties, the tick chart and game mode allow. It writes the chart's model, and the shared
// tool bar while its chart is the active one.
class GraphToolBarStateManager : public QObject
{
    Q_OBJECT
public:
    GraphToolBarStateManager(CRGraphWidget* widget, levels::LevelsManager* levelsManager,
        TimeframeModel* timeframeModel, GraphToolBarModel* toolbarModel);

    void UpdateButtonState();

    bool GetCreateIndicatorsVisible() const { return IsPropertyEnabled(16); }
    bool GetCreateIndicatorsEnabled() const;
    bool GetCreateIndicatorsAvailable() const;
    bool GetNewsGroupLabelVisible() const { return IsPropertyEnabled(15); }
    bool GetNewsGroupLabelEnabled() const { return true; }
    bool GetNewsGroupLabelAvailable() const { return true; }
    bool GetShowNewsOnChartVisible() const { return IsPropertyEnabled(15); }
    bool GetShowNewsOnChartEnabled() const { return Level() > 1; }
    bool GetShowNewsOnChartAvailable() const { return true; }
    bool GetShowNewsPanelVisible() const { return IsPropertyEnabled(15); }
    bool GetShowNewsPanelEnabled() const { return Level() > 1; }
    bool GetShowNewsPanelAvailable() const { return true; }
    bool GetShowBloombergGraphVisible() const { return IsPropertyEnabled(14); }
    bool GetShowBloombergGraphEnabled() const { return true; }
    bool GetShowBloombergGraphAvailable() const { return !IsGame(); }
    bool GetShowVantorGraphVisible() const { return IsPropertyEnabled(14); }
    bool GetShowVantorGraphEnabled() const { return Level() > 2; }
    bool GetShowVantorGraphAvailable() const { return !IsGame(); }
    bool GetShowCandleGraphVisible() const { return IsPropertyEnabled(14); }
    bool GetShowCandleGraphEnabled() const;
    bool GetShowCandleGraphAvailable() const;
    bool GetCreateHorizontalLineVisible() const { return IsPropertyEnabled(12); }
    bool GetCreateHorizontalLineEnabled() const { return Level() > 1; }
    bool GetCreateHorizontalLineAvailable() const { return true; }
    bool GetCreateArbitraryLineVisible() const { return IsPropertyEnabled(13); }
    bool GetCreateArbitraryLineEnabled() const;
    bool GetCreateArbitraryLineAvailable() const;
    // A level property of group 1; false when absent.
    bool IsPropertyEnabled(int id) const;

private slots:
    void OnLevelChanged(int oldLevel, int newLevel);
    void OnTimeframeChanged();
    void UpdateModelState(GraphGui::GraphToolBarModel* toolbarModel);
    void UpdateWidgetState(GraphGui::GraphToolBarWidget* toolbarWidget);

private:
    int Level() const;
    bool IsGame() const;
    bool IsTick() const;

    GraphToolBarModel* m_toolbarModel;
    levels::LevelsManager* m_levelsManager;
    TimeframeModel* m_timeframeModel;
    CRGraphWidget* m_widget;
};

} // namespace GraphGui
