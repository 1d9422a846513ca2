/*
 * Keeps the tool bar's switches in plain fields and tells listeners about changes through signals.
 * The zoom, indicator and error signals have no field behind them and are not emitted by the class
 * itself, so another object has to emit them on the model.
 */
#pragma once

#include <QObject>

namespace GraphGui {

// The state of a chart's tool bar: the buttons' switches, and the requests and refusals the
// chart window acts on.
class GraphToolBarModel : public QObject
{
    Q_OBJECT
public:
    explicit GraphToolBarModel(QObject* parent = nullptr);

    int GetShowGraphType() const { return m_showGraphType; }
    bool IsCreateHorizontalLine() const { return m_createHorizontalLine; }
    bool IsCreateArbitraryLine() const { return m_createArbitraryLine; }
    bool IsEnableAutoScale() const { return m_enableAutoScale; }
    bool IsShowNewsOnChart() const { return m_showNewsOnChart; }
    bool IsShowNewsPanel() const { return m_showNewsPanel; }
    bool IsActive() const { return m_active; }

public slots:
    void SetShowGraphType(int type);
    void SetCreateHorizontalLine(bool on);
    void SetCreateArbitraryLine(bool on);
    void SetEnableAutoScale(bool on);
    void SetShowNewsOnChart(bool on);
    void SetShowNewsPanel(bool on);
    // Stores the flag without a signal, so a change is noticed only by code that asks IsActive.
    void SetActive(bool active) { m_active = active; }

signals:
    void ShowGraphTypeChanged();
    void CreateHorizontalLineChanged(bool createHorizontalLine);
    void CreateArbitraryLineChanged(bool createArbitraryLine);
    // Connections made by text and QML handlers look the signal up by this exact spelling.
    void EnalbeAutoScaleChanged(bool isAutoScaleEnabled);
    void ZoomOut();
    void ZoomIn();
    void ShowNewsOnChartChanged(bool showNewsOnChart);
    void ShowNewsPanelChanged(bool showNewsPanel);
    void CreateIndicator(int index);
    // The error signals leave the fields alone: a refused switch keeps its value until a setter
    // changes it.
    void ShowCandleGraphError();
    void ShowGraphTypeError();
    void CreateArbitraryLineError();
    void CreateHorizontalLineError();
    void CreateIndicatorError();
    void ShowNewsPanelError();
    void ShowNewsOnChartError();

private:
    int m_showGraphType = 0;
    bool m_createHorizontalLine = false;
    bool m_createArbitraryLine = false;
    // The one switch that starts on, so a first SetEnableAutoScale(true) emits nothing.
    bool m_enableAutoScale = true;
    bool m_showNewsOnChart = false;
    bool m_showNewsPanel = false;
    bool m_active = false;
};

} // namespace GraphGui
