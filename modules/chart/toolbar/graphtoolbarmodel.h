#pragma once

#include <QObject>

class CXMLWorkData;

namespace GraphGui {

class GraphToolBarWidget;

// The tool bar state of one chart. Each feature has a getter, a setter slot, a change signal
// and an error signal; the availability flags, set by the chart's state manager, decide
// whether a request to switch a feature on is honoured.
class GraphToolBarModel : public QObject
{
    Q_OBJECT
public:
    GraphToolBarModel();

    int GetShowGraphType() const { return m_showGraphType; }

    void SetCreateIndicatorsAvailable(bool available) { m_createIndicatorsAvailable = available; }
    void SetShowNewsOnChartAvailable(bool available) { m_showNewsOnChartAvailable = available; }
    void SetShowNewsPanelAvailable(bool available) { m_showNewsPanelAvailable = available; }
    void SetShowBloombergGraphAvailable(bool available) { m_showBloombergGraphAvailable = available; }
    void SetShowVantorGraphAvailable(bool available) { m_showVantorGraphAvailable = available; }
    void SetShowCandleGraphAvailable(bool available) { m_showCandleGraphAvailable = available; }
    void SetCreateHorizontalLineAvailable(bool available) { m_createHorizontalLineAvailable = available; }
    void SetCreateArbitraryLineAvailable(bool available) { m_createArbitraryLineAvailable = available; }

    // Emits every change signal with the stored values.
    void NotifySubscribers();
    // The chart module's tool bar, or null.
    static GraphToolBarWidget* GetToolbarWidget();
    // Chart type, news labels, news panel and auto scale; the drawing modes are not kept.
    void Serialize(CXMLWorkData* node, bool reading);

signals:
    void CreateIndicator(int indicatorId);
    void ShowNewsOnChartChanged(bool showNewsOnChart);
    void ShowNewsPanelChanged(bool showNewsPanel);
    void ShowGraphTypeChanged();
    void CreateHorizontalLineChanged(bool createHorizontalLine);
    void CreateArbitraryLineChanged(bool createArbitraryLine);
    void ZoomOut(bool checked = true);
    void ZoomIn(bool checked = true);
    void EnalbeAutoScaleChanged(bool enableAutoScale);
    void CreateIndicatorError();
    void ShowNewsPanelError();
    void ShowNewsOnChartError();
    void ShowGraphTypeError();
    void ShowCandleGraphError();
    void CreateHorizontalLineError();
    void CreateArbitraryLineError();

public slots:
    void OnCreateIndicator(int indicatorId);
    bool GetShowNewsOnChart() const { return m_showNewsOnChart; }
    void SetShowNewsOnChart(bool showNewsOnChart);
    bool GetShowNewsPanel() const { return m_showNewsPanel; }
    void SetShowNewsPanel(bool showNewsPanel);
    bool GetShowBloombergGraph() const { return m_showGraphType == kBloomberg; }
    void SetShowBloombergGraph(bool show);
    bool GetShowVantorGraph() const { return m_showGraphType == kVantor; }
    void SetShowVantorGraph(bool show);
    bool GetShowCandleGraph() const { return m_showGraphType == kCandle; }
    void SetShowCandleGraph(bool show);
    bool GetCreateHorizontalLine() const { return m_createHorizontalLine; }
    void SetCreateHorizontalLine(bool createHorizontalLine);
    bool GetCreateArbitraryLine() const { return m_createArbitraryLine; }
    void SetCreateArbitraryLine(bool createArbitraryLine);
    bool GetEnableAutoScale() const { return m_enableAutoScale; }
    void SetEnableAutoScale(bool enableAutoScale);

private:
    static constexpr int kBloomberg = 11;
    static constexpr int kVantor = 3;
    static constexpr int kCandle = 5;

    // A type is never switched off, only replaced; a refusal still re-announces the type.
    void SetGraphType(bool show, int type, bool available, void (GraphToolBarModel::*error)());

    bool m_showNewsOnChart = false;
    bool m_showNewsPanel = false;
    int m_showGraphType = kBloomberg;
    bool m_createHorizontalLine = false;
    bool m_createArbitraryLine = false;
    bool m_enableAutoScale = false;
    bool m_createIndicatorsAvailable = false;
    bool m_showNewsOnChartAvailable = false;
    bool m_showNewsPanelAvailable = false;
    bool m_showBloombergGraphAvailable = false;
    bool m_showVantorGraphAvailable = false;
    bool m_showCandleGraphAvailable = false;
    bool m_createHorizontalLineAvailable = false;
    bool m_createArbitraryLineAvailable = false;
};

} // namespace GraphGui
