/*
 * Builds synthetic price and news series in memory and hangs them on a chart as lines. ChartSeries
 * and NewsSeries own their point storage and fill a zqDataPointArray that points into it;
 * AddChartLine passes that array to a new line, and SetChartView picks the bars on screen. The
 * array holds plain pointers to the series and its storage, so a series must stay in place,
 * unresized, while a chart uses it.
 */
#pragma once

// Output arrays of data items held by a test, and the lines a chart window draws over them.

#include "api/datapointrecords.h"
#include "modules/chart/areas/crgrapharea.h"
#include "modules/chart/areas/crgraphlayer.h"
#include "modules/chart/groups/crindicator.h"
#include "modules/chart/lines/crprimitive.h"
#include "modules/chart/timescale/ctimescrollbar.h"
#include "modules/chart/widget/crgraphwidget.h"

#include <QString>

#include <algorithm>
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
        // Zeroed first: the name and type are copied without a terminator and rely on the zeros
        // behind them, so the name must be shorter than its field.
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
        // Bar i gets the time start + i * step; with the defaults bar 2 falls at 86400 * 1002.
        int64_t t = start;
        for (const ChartBar& b : bars) {
            points.push_back({ t, b.open, b.high, b.low, b.close, 1 });
            t += step;
        }
        // Taken after the loop, because push_back may move the storage while the vector grows.
        array.points = reinterpret_cast<unsigned char*>(points.data());
        array.count = int32_t(points.size());
    }
};

// A news series as the news module writes it: 2,592-byte points, one title record each (its
// time, an id from 1 and its title).
struct NewsSeries
{
    static constexpr size_t kPointSize = 2592;

    struct Item
    {
        int64_t candle;
        int64_t time;
        QString title;
    };

    zqDataPointArray array;
    std::vector<unsigned char> bytes;

    NewsSeries(const QString& name, const std::vector<Item>& items, char period = 'D')
    {
        std::memset(&array, 0, sizeof array);
        std::memcpy(array.name.name, name.utf16(), size_t(name.size()) * 2);
        array.name.period = { period, 1, 0 };
        array.item = this;
        array.pointSize = int32_t(kPointSize);
        array.dataKind = 3;
        array.weight = 1;
        array.typePen = 1;
        bytes.assign(items.size() * kPointSize, 0);
        for (size_t i = 0; i < items.size(); ++i) {
            unsigned char* point = bytes.data() + i * kPointSize;
            // The title record starts at byte 8 of the point: time at 8, id at 16 and text from
            // 20.
            unsigned char* title = point + 8;
            const int32_t id = int32_t(i + 1);
            const int32_t count = 1;
            std::memcpy(point, &items[i].candle, sizeof(int64_t));
            std::memcpy(title, &items[i].time, sizeof(int64_t));
            std::memcpy(title + 8, &id, sizeof id);
            // Cut to 254 UTF-16 units; the bytes behind are already zero, so a cut title still
            // ends in a terminator.
            std::memcpy(title + 12, items[i].title.utf16(),
                size_t(std::min<qsizetype>(items[i].title.size(), 254)) * 2);
            std::memcpy(point + 2580, &count, sizeof count);
        }
        array.points = bytes.data();
        array.count = int32_t(items.size());
    }
};

inline std::vector<ChartBar> FlatBars(int n, double value)
{
    return std::vector<ChartBar>(size_t(n), ChartBar { value, value, value, value });
}

// A line of its own group in the layer, one position per bar.
template <class Series>
CRPrimitive* AddChartLine(CRGraphWidget* chart, CRGraphLayer* layer, Series* series, PRIMITIVE_TYPES type,
    bool root = false, const QString& description = QString())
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
    // Cleared so that the positions end as 0 to count - 1, once each, whatever the calls above
    // left.
    line->ClearPos();
    for (int i = 0; i < series->array.count; ++i)
        line->AddPos(i);
    return line;
}

inline void SetChartView(CRGraphWidget* chart, int barsOnScreen, int first = 0)
{
    CTimeScrollBar* bar = chart->GetScrollBar() ? chart->GetScrollBar() : chart->CreateScrollBar();
    bar->SetScreenDataPoints(barsOnScreen);
    // The range comes before the value, since a Qt slider clamps a value to its range.
    bar->setRange(0, 1000000);
    // The scroll value is the bar just past the right edge: 50 bars from bar 10 give 60.
    bar->setValue(first + barsOnScreen);
}
