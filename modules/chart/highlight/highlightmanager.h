#pragma once

#include "framework/highlight/basehighlightmanager.h"
#include "framework/highlight/objectwithindex.h"

#include <QObject>
#include <QPointer>

class ChartContext;
class TimeframeModel;

namespace MainGui {
class GraphToolBarElement;
}

namespace GraphGui {

class GraphToolBarWidget;

// Registers the chart's timeframe bar (level 2) and the tool bar's indicator list rows
// (level 4) with the store, once the level change has finished.
class HighlightManager : public QObject, public zq_common::BaseHighlightManager
{
    Q_OBJECT
public:
    explicit HighlightManager(ChartContext& context);

    // The chart registers with its timeframe model through the other overload.
    void ChangeLevel(int) override { }
    void ChangeLevel(int level, TimeframeModel* model);
    void ChangeLevelImpl(int level);

    zq_common::ObjectWithIndex GetIndicatorElement(const QString& name) const;
    bool GetToolBarElement(const GraphToolBarWidget* toolbar, const QString& elementName,
        const QString& subElementName, MainGui::GraphToolBarElement& element) const;

signals:
    void ItemPressed();

public slots:
    void OnItemPressed();

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    ChartContext& m_context;
    int m_pendingLevel = -1;
    // The chart window that owns the model may close before the deferred registration runs.
    QPointer<TimeframeModel> m_timeframeModel;
};

} // namespace GraphGui
