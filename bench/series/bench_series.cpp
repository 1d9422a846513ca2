// The candle calculations over a 1,000,000-bar series, quotes folded into one-minute bars and the
// bar search by time, each beside a plain C loop doing the same arithmetic over the same doubles.
// The plain loops keep the project's order of operations, so both must give the same bits.
// The output ends with one "ratio <figure> <project/anchor> goal <op><value>" line a figure.

#include "bench/benchmedian.h"
#include "common/series/bartime.h"
#include "common/series/ccandlertarray.h"
#include "common/series/workresultdata.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

using namespace Common::DataArray;
using namespace BenchMedian;

namespace {

// Every per-bar loop in main runs to this count, and the plain loops index the history array
// straight by bar, so the array must hold exactly this many bars.
const int kBars = 1000000;
// A whole minute, so kStart + 60 * n always falls on a minute boundary. The bar times, the
// searches and the rounding of quotes up to a minute all count on that.
const long long kStart = 1262563200LL; // 2010-01-04 00:00 UTC, a Monday

coreNameInstrument key(char kind, int length)
{
    coreNameInstrument name;
    // Cleared first, so that the fields not set below don't hold whatever was on the stack.
    std::memset(&name, 0, sizeof(name));
    name.period.kind = kind;
    name.period.lenPeriod = length;
    return name;
}

// Sum of the outputs and their count: equal bits mean equal results.
struct Outcome
{
    double sum = 0;
    long long count = 0;
    // Adding doubles rounds at each step, so the sum depends on the order of the calls. Both sides
    // must add their outputs bar by bar in the same order, or the bits differ even where each
    // output agrees.
    void add(double v)
    {
        sum += v;
        ++count;
    }
    bool operator==(const Outcome& o) const
    {
        // Compares the bits, not the values: 0.0 and -0.0 count as different, and two NaNs of the
        // same bits count as equal, which == on doubles would get the other way round.
        return std::memcmp(&sum, &o.sum, sizeof(sum)) == 0 && count == o.count;
    }
};

std::vector<Figure> g_figures;
bool g_same = true;

template <typename Project, typename Anchor>
void figure(
    const char* name, const char* goal, Project project, Anchor anchor, double units, const char* unit)
{
    Outcome p, a;
    // Each side sums into a local record, copied out after the run: summed through the reference,
    // the project's conditional add stored and reloaded the sum every bar, where the anchor's
    // loop kept it in a register.
    const auto run = [](auto& side, Outcome& into) {
        // Starts from zero at each run. The sides are run repeatedly, and a sum carried over from
        // the run before would grow with the number of runs.
        Outcome local;
        side(local);
        into = local;
    };
    // Each run overwrites its record, so after this p and a hold the outcome of the last run of
    // each side, ready to be compared.
    const auto [tp, ta] = medians([&] { run(project, p); }, [&] { run(anchor, a); });
    const bool same = p == a;
    // Once false it stays false, so one differing figure decides the exit code whatever the later
    // ones give.
    g_same = g_same && same;
    std::printf("%s: %lld results, %s\n", name, p.count, same ? "same bits" : "DIFFERENT");
    g_figures.push_back({ name, compare(name, tp, ta, units, unit), goal });
}

} // namespace

int main()
{
    // Line buffering sends each result out as its figure ends, even when stdout is a pipe. It has
    // to be set before the first output to the stream.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    std::vector<coreCalcDpa> history(kBars);
    for (int i = 0; i < kBars; ++i) {
        const double c = 1.3 + 0.01 * std::sin(i * 0.001) + 0.0001 * (i % 7);
        // A bar carries the time its minute ends: bar 0 has kStart + 60. Closes stay near 1.3,
        // between about 1.29 and 1.311, and volumes are whole numbers from 10 to 59.
        history[i] = { kStart + 60LL * (i + 1), c - 0.0002, c + 0.0005, c - 0.0006, c, double(10 + i % 50) };
    }
    CCandleDataPointArray bars(nullptr, key('I', 1), sizeof(coreCalcDpa), kBars + 1000);
    bars.changeData(reinterpret_cast<unsigned char*>(history.data()), kBars);
    // The plain loops read the bars through this pointer, so history must not be resized or freed
    // while figures run.
    const coreCalcDpa* h = history.data();
    std::printf("series of %d one-minute bars\n", bars.getCount());

    figure(
        "averagedData-14", "<=1.5",
        [&](Outcome& o) {
            // Declared inside the lambda, so that each timed run begins with a fresh state and not
            // with what the run before left at the last bar.
            workResultData state;
            double out = 0;
            for (int a = 0; a < kBars; ++a) {
                // Only a return of 0 counts as an output. As the count is compared too, the
                // project must give its first value at the same bar as the plain loop: here bar
                // 13, for 999,987 results.
                if (bars.averagedData(a, 14, CandleClose, state, &out) == 0)
                    o.add(out);
            }
        },
        [&](Outcome& o) {
            double sum = 0;
            for (int a = 0; a < kBars; ++a) {
                // The oldest close leaves before the new one enters. At bar 14, close 0 goes and
                // close 14 comes, leaving bars 1 to 14. The other order would round differently
                // and change the bits.
                if (a >= 14)
                    sum -= h[a - 14].close;
                sum += h[a].close;
                if (a >= 13)
                    o.add(sum / 14);
            }
        },
        kBars, "bar");

    figure(
        "averagedDataW-14", "<=2",
        [&](Outcome& o) {
            workResultData state;
            double out = 0;
            for (int a = 0; a < kBars; ++a) {
                if (bars.averagedDataW(a, 14, CandleClose, state, &out) == 0)
                    o.add(out);
            }
        },
        [&](Outcome& o) {
            for (int a = 13; a < kBars; ++a) {
                double weighted = 0;
                double weights = 0;
                for (int off = 0; off < 14; ++off) {
                    // The newest bar weighs 14 and the oldest 1, so the weights add up to 105.
                    const double w = 14 - off;
                    weighted += w * h[a - off].close;
                    weights += w;
                }
                o.add(weighted / weights);
            }
        },
        kBars, "bar");

    figure(
        "averagedDataE-14", "<=2",
        [&](Outcome& o) {
            workResultData state;
            double out = 0;
            for (int a = 0; a < kBars; ++a) {
                if (bars.averagedDataE(a, 14, CandleClose, state, &out) == 0)
                    o.add(out);
            }
        },
        [&](Outcome& o) {
            double seed = 0;
            for (int a = 0; a < 13; ++a)
                seed += h[a].close;
            // The seed is the mean of the first 13 closes, one fewer than the period, and bar 13
            // is the first to be smoothed into it and put out.
            double last = seed / 13;
            for (int a = 13; a < kBars; ++a) {
                // The difference is multiplied by 2, then divided by 15 (the period plus one).
                // Folding 2 / 15 into one constant would round differently.
                last = (h[a].close - last) * 2 / 15 + last;
                o.add(last);
            }
        },
        kBars, "bar");

    figure(
        "boliData-20", "<=2",
        [&](Outcome& o) {
            double out = 0;
            for (int a = 0; a < kBars; ++a) {
                if (bars.boliData(a, 20, CandleClose, 1.3, &out) == 0)
                    o.add(out);
            }
        },
        [&](Outcome& o) {
            for (int a = 19; a < kBars; ++a) {
                double sum = 0;
                for (int i = a; i > a - 20; --i) {
                    // The deviation is taken from the fixed 1.3 that the project's call is given
                    // too, not from the mean of the window.
                    const double d = h[i].close - 1.3;
                    sum += d * d;
                }
                o.add(sum != 0 ? std::sqrt(sum / 20) : 0);
            }
        },
        kBars, "bar");

    figure(
        "getLowHihgData-14", "<=2",
        [&](Outcome& o) {
            double low = 0;
            double high = 0;
            for (int a = 0; a < kBars; ++a) {
                if (bars.getLowHihgData(a, 14, CandleLow, &low, CandleHigh, &high) == 0)
                    o.add(high - low);
            }
        },
        [&](Outcome& o) {
            for (int a = 13; a < kBars; ++a) {
                // Both starting values lie far outside the prices of the series, so the first bar
                // looked at replaces them.
                double lo = 10000000;
                double hi = -100000000;
                for (int i = a; i > a - 14; --i) {
                    lo = h[i].low < lo ? h[i].low : lo;
                    hi = h[i].high > hi ? h[i].high : hi;
                }
                o.add(hi - lo);
            }
        },
        kBars, "bar");

    // The momentum window of the plain loops: rises and falls of the last 21 steps.
    auto plainCmo = [&](int a, double& rises, double& falls) {
        // Must be called for a = 1, 2, 3 and so on without a gap, with both sums starting at 0, as
        // each call moves the window by one step. At a = 22 the step from bar 0 to bar 1 leaves;
        // up to a = 21 nothing does.
        if (a > 21) {
            const double x = h[a - 21].close;
            const double y = h[a - 22].close;
            rises -= x > y ? x - y : 0.0;
            falls -= y > x ? y - x : 0.0;
        }
        const double v = h[a].close;
        const double p = h[a - 1].close;
        rises += v > p ? v - p : 0.0;
        falls += p > v ? p - v : 0.0;
        const double total = rises + falls;
        // The sign is dropped: rises of 3 and falls of 1 give 0.5, and so does the reverse. A
        // window without movement gives 0 instead of dividing by zero.
        return total != 0 ? std::fabs((rises - falls) / total) : 0;
    };

    figure(
        "chandeMomentum-21", "<=2",
        [&](Outcome& o) {
            workResultData state;
            double out = 0;
            // Starts at 1, since a step needs the bar before it.
            for (int a = 1; a < kBars; ++a) {
                if (bars.chandeMomentum(a, state, 21, CandleClose, &out) == 0)
                    o.add(out);
            }
        },
        [&](Outcome& o) {
            double rises = 0;
            double falls = 0;
            for (int a = 1; a < kBars; ++a) {
                const double cmo = plainCmo(a, rises, falls);
                if (a >= 21)
                    o.add(cmo);
            }
        },
        kBars, "bar");

    figure(
        "vmaMov-9", "<=2",
        [&](Outcome& o) {
            workResultData state;
            double out = 0;
            for (int a = 1; a < kBars; ++a) {
                if (bars.vmaMov(a, 9, CandleClose, state, &out) == 0)
                    o.add(out);
            }
        },
        [&](Outcome& o) {
            double rises = 0;
            double falls = 0;
            double average = -1;
            for (int a = 1; a < kBars; ++a) {
                // Called before the warm-up check, so that the first 20 steps enter the sums
                // although nothing is put out for them.
                const double cmo = plainCmo(a, rises, falls);
                if (a < 21)
                    continue;
                const double v = h[a].close;
                // The period of 9 gives 2 / (9 + 1) = 0.2, scaled by the momentum: at 0.5 the new
                // close weighs 0.1, and at 0 the average stands still.
                const double k = 2.0 / 10 * cmo;
                // -1 marks that there is no average yet, which works because these closes are all
                // positive. The first output, at bar 21, is therefore the close itself.
                average = average == -1 ? v : (1 - k) * average + k * v;
                o.add(average);
            }
        },
        kBars, "bar");

    figure(
        "CumData", "<=2",
        [&](Outcome& o) {
            workResultData state;
            double out = 0;
            for (int a = 0; a < kBars; ++a) {
                if (bars.CumData(a, CandleVolume, state, &out) == 0)
                    o.add(out);
            }
        },
        [&](Outcome& o) {
            double sum = 0;
            for (int a = 0; a < kBars; ++a) {
                sum = a == 0 ? h[a].volume : sum + h[a].volume;
                o.add(sum);
            }
        },
        kBars, "bar");

    figure(
        "adxData", "<=2",
        [&](Outcome& o) {
            double plus = 0;
            double minus = 0;
            double tr = 0;
            for (int a = 0; a < kBars; ++a) {
                // The plain loop starts at bar 1, having no earlier bar to compare bar 0 with, so
                // the counts match only if this call returns other than 0 for bar 0.
                if (bars.adxData(a, &plus, &minus, &tr) == 0)
                    o.add(plus - minus + tr);
            }
        },
        [&](Outcome& o) {
            for (int a = 1; a < kBars; ++a) {
                const coreCalcDpa& bar = h[a];
                const coreCalcDpa& prev = h[a - 1];
                double up = bar.high - prev.high;
                double down = prev.low - bar.low;
                up = up > 0 ? up : 0;
                down = down > 0 ? down : 0;
                // Only the larger move survives, and a tie drops both. A high up by 3 with a low
                // down by 1 gives up = 3 and down = 0.
                if (up == down) {
                    up = 0;
                    down = 0;
                } else if (up < down) {
                    up = 0;
                } else {
                    down = 0;
                }
                const double toClose = std::fabs(bar.high - prev.close);
                const double fromClose = std::fabs(bar.low - prev.close);
                const double gap = toClose > fromClose ? toClose : fromClose;
                const double range = std::fabs(bar.high - bar.low);
                const double tr = range > gap ? range : gap;
                o.add(up - down + tr);
            }
        },
        kBars, "bar");

    figure(
        "findIndexForTime", "<=1.5",
        [&](Outcome& o) {
            for (int a = 0; a < kBars; ++a) {
                // 17 seconds into minute a, between two bar times. Bar a, ending at kStart + 60 *
                // (a + 1), is the first one later than t, so the expected answer is a.
                long long t = kStart + 60LL * a + 17;
                o.add(bars.findIndexForTime(t));
            }
        },
        [&](Outcome& o) {
            for (int a = 0; a < kBars; ++a) {
                const long long t = kStart + 60LL * a + 17;
                // Bars up to lo are not later than t and bars from hi on are later. The starting
                // values -1 and kBars stand just outside the array and are never read, because mid
                // falls strictly between lo and hi.
                int lo = -1;
                int hi = kBars;
                while (hi > lo + 1) {
                    const int mid = lo + (hi - lo + 1) / 2;
                    if (h[mid].time > t)
                        hi = mid;
                    else
                        lo = mid;
                }
                o.add(hi);
            }
        },
        kBars, "search");

    // Quotes every 2 seconds for about 46 days, weekends included, folded into one-minute bars.
    const int quotes = 2000000;
    time_period minute('I', 1, 0);
    figure(
        "quotes-into-1m-bars", "<=2",
        [&](Outcome& o) {
            CCandleRTArray minutes(nullptr, key('I', 1), sizeof(coreCalcDpa), quotes / 30 + 1000);
            coreCalcDpa running = { 0, 0, 0, 0, 0, 0 };
            // Handed to each updateCandle call below, so it lives across the quotes of a run but
            // not across runs.
            bool sunday = false;
            for (int q = 0; q < quotes; ++q) {
                long long t = kStart + 2LL * q;
                if (!updateCandle(t, minute, &sunday))
                    continue;
                // Computed inside the timed loop on both sides, so the sine is part of both times.
                const double price = 1.3 + 0.001 * std::sin(q * 0.01);
                cutOffTimeInStep(&t, minute, 60);
                // running gathers the quotes of the current minute and starts again when the
                // rounded time changes. Its first time of 0 matches no quote, so the first quote
                // always starts a bar.
                if (t != running.time)
                    running = { t, price, price, price, price, 0 };
                running.high = std::fmax(running.high, price);
                running.low = std::fmin(running.low, price);
                running.close = price;
                running.volume += 1;
                minutes.updateCandle(&running, false);
            }
            for (int i = 0; i < minutes.getCount(); ++i)
                o.add(minutes.at(i)->close + double(minutes.at(i)->time) + minutes.at(i)->volume);
        },
        [&](Outcome& o) {
            std::vector<coreCalcDpa> minutes;
            minutes.reserve(quotes / 30 + 1000);
            coreCalcDpa running = { 0, 0, 0, 0, 0, 0 };
            for (int q = 0; q < quotes; ++q) {
                long long t = kStart + 2LL * q;
                const long long day = t / 86400;
                // Day 0 of Unix time was a Thursday, so adding 4 makes Sunday 0 and Saturday 6.
                // kStart is day 14613, which gives 1, Monday.
                const int weekday = int((day + 4) % 7);
                const long long inDay = t - day * 86400;
                // Drops Sunday before 21:00 and Saturday except its very first second: a quote at
                // exactly 00:00 still closes Friday's last bar. The test needs the quote's own
                // time, so it comes before the rounding.
                if ((weekday == 0 && inDay < 21 * 3600) || (weekday == 6 && inDay != 0))
                    continue;
                const double price = 1.3 + 0.001 * std::sin(q * 0.01);
                // Rounds up to the end of the minute: 2 seconds past becomes 60, 60 stays and 62
                // becomes 120. A full bar thus takes 30 quotes, while the quote at kStart has a
                // bar to itself.
                t = t % 60 ? t - t % 60 + 60 : t;
                if (t != running.time)
                    running = { t, price, price, price, price, 0 };
                running.high = std::fmax(running.high, price);
                running.low = std::fmin(running.low, price);
                running.close = price;
                running.volume += 1;
                if (minutes.empty() || minutes.back().time != t) {
                    minutes.push_back(running);
                } else {
                    coreCalcDpa& bar = minutes.back();
                    bar.close = running.close;
                    bar.high = std::fmax(bar.high, running.high);
                    bar.low = std::fmin(bar.low, running.low);
                    // Adds this quote alone. running.volume already counts the whole minute, so
                    // adding it would make three quotes 1 + 2 + 3 = 6.
                    bar.volume += 1;
                }
            }
            for (const coreCalcDpa& bar : minutes)
                o.add(bar.close + double(bar.time) + bar.volume);
        },
        quotes, "quote");

    std::printf("results of project and plain loops: %s\n", g_same ? "same bits" : "DIFFERENT");
    printRatios(g_figures);
    // The exit code tells only whether the results agree; a ratio that misses its goal does not
    // change it here.
    return g_same ? 0 : 1;
}
