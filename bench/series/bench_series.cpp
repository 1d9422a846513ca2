// Prints the cost per bar of the candle calculations over a 1,000,000-bar series and the rate at
// which quotes become one-minute bars and longer bars.

#include "common/series/bartime.h"
#include "common/series/ccandlertarray.h"
#include "common/series/workresultdata.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

using namespace Common::DataArray;

namespace {

const int kBars = 1000000;
const long long kStart = 1262563200LL; // 2010-01-04 00:00 UTC, a Monday

coreNameInstrument key(char kind, int length)
{
    coreNameInstrument name;
    std::memset(&name, 0, sizeof(name));
    name.period.kind = kind;
    name.period.lenPeriod = length;
    return name;
}

double seconds(const std::function<void()>& work)
{
    const auto begin = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
}

double g_sink = 0;

void perBar(const char* name, CCandleDataPointArray& bars, const std::function<int(int, double*)>& step)
{
    const double s = seconds([&] {
        double out = 0;
        for (int a = 0; a < bars.getCount(); ++a) {
            if (step(a, &out) == 0)
                g_sink += out;
        }
    });
    std::printf("%-28s %8.1f ns/bar\n", name, s * 1e9 / bars.getCount());
}

} // namespace

int main()
{
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    std::vector<coreCalcDpa> history(kBars);
    for (int i = 0; i < kBars; ++i) {
        const double c = 1.3 + 0.01 * std::sin(i * 0.001) + 0.0001 * (i % 7);
        history[i] = { kStart + 60LL * (i + 1), c - 0.0002, c + 0.0005, c - 0.0006, c, double(10 + i % 50) };
    }
    CCandleDataPointArray bars(nullptr, key('I', 1), sizeof(coreCalcDpa), kBars + 1000);
    bars.changeData(reinterpret_cast<unsigned char*>(history.data()), kBars);
    std::printf("series of %d one-minute bars\n", bars.getCount());

    workResultData sma;
    perBar("averagedData (14)", bars,
        [&](int a, double* out) { return bars.averagedData(a, 14, CandleClose, sma, out); });
    workResultData ema;
    perBar("averagedDataE (14)", bars,
        [&](int a, double* out) { return bars.averagedDataE(a, 14, CandleClose, ema, out); });
    workResultData wma;
    perBar("averagedDataW (14)", bars,
        [&](int a, double* out) { return bars.averagedDataW(a, 14, CandleClose, wma, out); });
    workResultData cmo;
    perBar("chandeMomentum (21)", bars,
        [&](int a, double* out) { return a < 1 ? 1 : bars.chandeMomentum(a, cmo, 21, CandleClose, out); });
    workResultData vma;
    perBar("vmaMov (9)", bars,
        [&](int a, double* out) { return a < 1 ? 1 : bars.vmaMov(a, 9, CandleClose, vma, out); });
    workResultData cum;
    perBar("CumData", bars, [&](int a, double* out) { return bars.CumData(a, CandleVolume, cum, out); });
    perBar("boliData (20)", bars,
        [&](int a, double* out) { return bars.boliData(a, 20, CandleClose, 1.3, out); });
    perBar("getLowHihgData (14)", bars, [&](int a, double* out) {
        double high = 0;
        return bars.getLowHihgData(a, 14, CandleLow, out, CandleHigh, &high);
    });
    perBar("adxData", bars, [&](int a, double* out) {
        double minus = 0;
        double tr = 0;
        return bars.adxData(a, out, &minus, &tr);
    });
    perBar("findIndexForTime", bars, [&](int a, double* out) {
        long long t = kStart + 60LL * a + 17;
        *out = bars.findIndexForTime(t);
        return 0;
    });

    // Quotes every 2 seconds in trading hours, fed as the running state of their minute bar.
    const int quotes = 2000000;
    CCandleRTArray minutes(nullptr, key('I', 1), sizeof(coreCalcDpa), quotes / 30 + 1000);
    time_period minute('I', 1, 0);
    coreCalcDpa running = { 0, 0, 0, 0, 0, 0 };
    int accepted = 0;
    const double feed = seconds([&] {
        bool sunday = false;
        for (int q = 0; q < quotes; ++q) {
            long long t = kStart + 2LL * q;
            if (!updateCandle(t, minute, &sunday))
                continue;
            const double price = 1.3 + 0.001 * std::sin(q * 0.01);
            cutOffTimeInStep(&t, minute, 60);
            if (t != running.time)
                running = { t, price, price, price, price, 0 };
            running.high = std::fmax(running.high, price);
            running.low = std::fmin(running.low, price);
            running.close = price;
            running.volume += 1;
            minutes.updateCandle(&running, false);
            ++accepted;
        }
    });
    std::printf("%-28s %8.2f million quotes/s (%d quotes, %d bars)\n", "quotes into 1m bars",
        accepted / feed / 1e6, accepted, minutes.getCount());

    CCandleRTArray hours(nullptr, key('I', 60), sizeof(coreCalcDpa), kBars);
    time_period hour('I', 60, 0);
    coreLimitTimeForData all = { 1, 0, 0, 0 };
    const double rebuild
        = seconds([&] { hours.createDataForTimeFrame(bars.getDataPointArray(), hour, all); });
    std::printf("%-28s %8.1f ns/source bar (%d hourly bars)\n", "1m rebuilt into 60m",
        rebuild * 1e9 / bars.getCount(), hours.getCount());

    // A live feed: each new minute bar of trading hours is folded into the daily series as it arrives.
    CCandleDataPointArray feedBars(nullptr, key('I', 1), sizeof(coreCalcDpa), kBars + 1000);
    feedBars.ReInicMemoForData(kBars + 1000, false);
    CCandleRTArray days(nullptr, key('D', 0), sizeof(coreCalcDpa), kBars);
    time_period day('D', 0, 0);
    coreCalcDpa firstBar = *bars.at(0);
    feedBars.addInEndList(reinterpret_cast<unsigned char*>(&firstBar), false);
    days.createDataForTimeFrame(feedBars.getDataPointArray(), day, all);
    const double follow = seconds([&] {
        bool sunday = false;
        for (int i = 1; i < bars.getCount(); ++i) {
            if (!createNewCandle(bars.at(i)->time, day, &sunday))
                continue;
            feedBars.addInEndList(bars.getDataForIndex(i), false);
            days.updateForTimeFrame(feedBars.getDataPointArray(), feedBars.getCount() - 1, day, all);
        }
    });
    std::printf("%-28s %8.1f ns/bar (%d daily bars)\n", "1m bars folded into D",
        follow * 1e9 / feedBars.getCount(), days.getCount());
    return g_sink == 12345.678 ? 1 : 0;
}
