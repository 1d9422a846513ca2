// The candle news indicator with the rate-of-change filter over 100,000 1-minute bars and 120
// news: the update after one new bar (RecalculateLast) against the full calculation
// (RecalculateAll), one run each.
// The output ends with one "ratio <figure> <project/anchor> goal <op><value>" line.

#include "bench/benchmedian.h"
#include "modules/news/indicators/csamplenewsindicator.h"
#include "modules/news/store/csinglelanguagenewsmanager.h"
#include "modules/news/store/csinglenews.h"
#include "net/proxy/cproxysettings.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstring>
#include <random>
#include <vector>

using namespace NewsfeedModule;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    constexpr int kBars = 100000;
    constexpr int64_t kStart = 1767607200;
    CSingleLanguageNewsManager store(QStringLiteral("eng"), Communication::CProxySettings());
    // 120 news; the store keeps the latest 100 of them.
    for (int id = 1; id <= 120; ++id) {
        const int64_t time = kStart + int64_t(id) * (kBars / 121) * 60 + 5;
        store.AddNews(std::make_shared<CSingleNews>(id, long(time), QStringLiteral("News %1").arg(id), false,
                          std::vector<QString>(), false, false, QString()),
            true);
    }
    std::vector<coreCalcDpa> points;
    points.reserve(kBars + 1);
    std::mt19937 random { 7u };
    std::uniform_real_distribution<double> range(0.0005, 0.003);
    // A jump in range on every candle with a news, after a quiet one, so that the filter keeps it.
    constexpr int kSpacing = kBars / 121;
    for (int i = 0; i < kBars; ++i) {
        double r = range(random);
        if (i % kSpacing == 0)
            r = 0.004 + i * 1e-8;
        else if (i % kSpacing == kSpacing - 1)
            r = 0.0005;
        points.push_back({ kStart + int64_t(i) * 60, 1.08, 1.08 + r, 1.08, 1.081, 1 });
    }
    zqDataPointArray bars;
    std::memset(&bars, 0, sizeof bars);
    const QString name = QStringLiteral("EUR");
    std::memcpy(bars.name.name, name.utf16(), size_t(name.size()) * 2);
    bars.name.period.kind = 'I';
    bars.name.period.lenPeriod = 1;
    bars.pointSize = int32_t(sizeof(coreCalcDpa));
    bars.points = reinterpret_cast<unsigned char*>(points.data());
    bars.count = kBars;

    coreNameInstrument key = bars.name;
    auto* indicator = new CSampleNewsIndicator(&store, key, &bars);
    indicator->SetTypeOfFilter(kFilterRateOfChange);
    store.AddIndicator(indicator);
    zqDataPointArray* arrays[1] = { &bars };
    coreAddOwnerDpa add { 1, arrays };
    indicator->SetBaseDataPointArray(&add);

    const double full = BenchMedian::median([&] { indicator->calculat(1); }, 1);
    points.push_back({ kStart + int64_t(kBars) * 60, 1.08, 1.08 + range(random), 1.08, 1.081, 1 });
    bars.count = kBars + 1;
    const double last = BenchMedian::median([&] { indicator->calculat(0); }, 1);
    std::printf(
        "news full %.6f s, last %.6f s, %d points\n", full, last, indicator->GetDataPointArray()->count);
    std::printf("ratio news-full-over-last %.1f goal >=100\n", full / (last > 0 ? last : 1e-9));
    return 0;
}
