#pragma once

// A chart window of the loaded chart library in a real core of this process, beside the price
// fixture's bars: windows made and deleted through the chart's interface, an instrument added
// as a data source, and the window's state and desk nodes saved to or loaded from a desk file.

#include "api/zqtypes.h"

#include <QEvent>
#include <QPoint>
#include <QString>

#include <vector>

class CRGraphLayer;
class CRGraphWidget;
class CRLineStudy;
class CRPrimitive;
class QWidget;

namespace ZqTest {
class InProcessCore;
}

class ChartCoreRun
{
public:
    // The chart's and the price fixture's interfaces of a core whose modules are loaded.
    explicit ChartCoreRun(ZqTest::InProcessCore& core);

    void* ChartInterface() const { return m_chart; }
    void* PriceInterface() const { return m_price; }

    // A chart window in the host, sized to it and in focus; null when the chart refuses.
    CRGraphWidget* CreateChart(QWidget* host) const;
    bool DeleteChart(CRGraphWidget* chart) const;
    // Gives every item of the price fixture `bars` hourly bars up to the current hour and adds
    // the fixture's EURUSD as the chart's instrument; its line, or null.
    CRPrimitive* AddInstrument(CRGraphWidget* chart, int bars) const;
    // The window's "Chart" (state) and "ChartDesk" (desk) nodes under the root "Desktop" of the
    // file at path, written or read; false when the core or the chart refuses a step.
    bool Desk(CRGraphWidget* chart, const QString& path, bool save) const;

    // The point of a bar and value in the layer, by default the first layer of the first area.
    static QPoint At(CRGraphWidget* chart, int bar, double value, const CRGraphLayer* layer = nullptr);
    static void Mouse(CRGraphWidget* chart, QEvent::Type type, const QPoint& p, Qt::MouseButtons buttons);
    // The studies on a line; the loaded library's class is not the one a test links, so they are
    // found by class name.
    static std::vector<CRLineStudy*> Studies(const CRPrimitive* line);
    // A trend line placed on the line with two clicks, armed through the window's tool bar
    // model; the new study, or null.
    static CRLineStudy* PlaceTrendLine(CRGraphWidget* chart, CRPrimitive* line, QPoint from, QPoint to);
    // Clicks the time-frame bar's button of the type; false when the bar has none.
    static bool ChooseTimeframe(CRGraphWidget* chart, int type);

private:
    ZqTest::InProcessCore& m_core;
    void* m_chart = nullptr;
    void* m_price = nullptr;
};
