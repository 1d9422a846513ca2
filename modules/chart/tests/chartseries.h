#pragma once

// Output arrays of data items held by a test, and the lines a chart window draws over them.

#include "core/api/datapointrecords.h"
#include "modules/chart/areas/crgrapharea.h"
#include "modules/chart/areas/crgraphlayer.h"
#include "modules/chart/groups/crindicator.h"
#include "modules/chart/lines/crprimitive.h"
#include "modules/chart/timescale/ctimescrollbar.h"
#include "modules/chart/widget/crgraphwidget.h"

#include <QString>

#include <cstring>
#include <memory>
#include <vector>

struct ChartBar
{
    double open;
    double high;
    double low;
    double close;
};

struct ChartSeries
{
    zqDataPointArray array;
    std::vector<coreCalcDpa> points;

    ChartSeries(const QString& name, const std::vector<ChartBar>& bars, int precision, char period = 'D',
        int64_t start = 86400 * 1000, int64_t step = 86400)
    {
        std::memset(&array, 0, sizeof array);
        std::memcpy(array.name.name, name.utf16(), size_t(name.size()) * 2);
        std::memcpy(array.name.type, "Bid", 3);
        array.name.period = { period, 1, 0 };
        array.item = this;
        array.pointSize = int32_t(sizeof(coreCalcDpa));
        array.precision = precision;
        array.weight = 1;
        array.typePen = 1;
        array.colorDown = int32_t(0xC01010);
        array.colorUp = int32_t(0x1010C0);
        int64_t t = start;
        for (const ChartBar& b : bars) {
            points.push_back({ t, b.open, b.high, b.low, b.close, 1 });
            t += step;
        }
        array.points = reinterpret_cast<unsigned char*>(points.data());
        array.count = int32_t(points.size());
    }
};

inline std::vector<ChartBar> FlatBars(int n, double value)
{
    return std::vector<ChartBar>(size_t(n), ChartBar { value, value, value, value });
}

// A line of its own group in the layer, one position per bar.
inline CRPrimitive* AddChartLine(CRGraphWidget* chart, CRGraphLayer* layer, ChartSeries* series,
    PRIMITIVE_TYPES type, bool root = false, const QString& description = QString())
{
    CRIndicator* group = chart->AddIndicator(series);
    group->SetRoot(root);
    CRPrimitive* line = group->AddPrimitive(layer, 0, 0, type);
    line->SetHandle(series);
    line->Create(&series->array);
    line->TakePointCount();
    std::memcpy(line->GetExData().description, description.utf16(), size_t(description.size()) * 2);
    line->SyncInternalData();
    line->SetType(type);
    line->ClearPos();
    for (int i = 0; i < series->array.count; ++i)
        line->AddPos(i);
    return line;
}

inline void SetChartView(CRGraphWidget* chart, int barsOnScreen, int first = 0)
{
    CTimeScrollBar* bar = chart->GetScrollBar() ? chart->GetScrollBar() : chart->CreateScrollBar();
    bar->SetScreenDataPoints(barsOnScreen);
    bar->setRange(0, 1000000);
    bar->setValue(first + barsOnScreen);
}
