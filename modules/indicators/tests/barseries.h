/*
 * Builds repeatable bar data for tests and exposes it through a zqDataPointArray that points into
 * the vector of bars. Generated bars come from a small pseudo-random sequence, so the same seed
 * and calls give the same series. The methods that change the vector finish with sync, which keeps
 * the descriptor's pointer and count in step with it.
 */
#pragma once

#include "api/datapointrecords.h"

#include <QString>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace IndicatorsTest {

// A bar series as the core hands it to an indicator: a descriptor over points the test owns.
// The prices walk from a seed, rounded to 5 decimals; volumes are whole numbers.
class BarSeries
{
public:
    explicit BarSeries(int count, uint32_t seed = 20240611u, int minutes = 1)
    {
        std::memset(&m_array, 0, sizeof(m_array));
        m_array.pointSize = int32_t(sizeof(coreCalcDpa));
        m_array.precision = 5;
        // The period must be in the descriptor before the first append, which takes the bar
        // spacing from it.
        namePeriod period { 'I', minutes, 0 };
        m_array.name.period = period;
        m_state = seed;
        double close = 1.25;
        for (int i = 0; i < count; ++i)
            append(close);
        sync();
    }

    // A table of bars (time, open, high, low, close, volume) of the period.
    BarSeries(const std::vector<coreCalcDpa>& bars, namePeriod period, int precision = 5)
        : m_bars(bars)
        , m_state(0)
    {
        std::memset(&m_array, 0, sizeof(m_array));
        m_array.pointSize = int32_t(sizeof(coreCalcDpa));
        m_array.precision = precision;
        m_array.name.period = period;
        sync();
    }

    zqDataPointArray* array() { return &m_array; }
    void push(const coreCalcDpa& bar)
    {
        m_bars.push_back(bar);
        sync();
    }
    // Needs at least one bar, as do appendBar and changeLast.
    void setLast(const coreCalcDpa& bar)
    {
        m_bars.back() = bar;
        sync();
    }
    int count() const { return int(m_bars.size()); }
    const coreCalcDpa& bar(int i) const { return m_bars[size_t(i)]; }

    // A new bar after the last; keeps the descriptor current.
    void appendBar()
    {
        // A copy, because append overwrites its argument with the new close; the last bar must
        // keep its own.
        double close = m_bars.back().close;
        append(close);
        sync();
    }
    // The last bar moves, as a tick does.
    void changeLast(double delta)
    {
        coreCalcDpa& last = m_bars.back();
        last.close = round5(last.close + delta);
        // High and low can only widen here, so the close stays between them.
        last.high = std::max(last.high, last.close);
        last.low = std::min(last.low, last.close);
        last.volume += 1;
        sync();
    }
    void truncate(int count)
    {
        m_bars.resize(size_t(count));
        sync();
    }

    QString csv() const
    {
        QString text;
        QTextStream out(&text);
        out << "time,open,high,low,close,volume\n";
        for (const coreCalcDpa& b : m_bars)
            out << qint64(b.time) << ',' << QString::number(b.open, 'f', 5) << ','
                << QString::number(b.high, 'f', 5) << ',' << QString::number(b.low, 'f', 5) << ','
                << QString::number(b.close, 'f', 5) << ',' << qint64(b.volume) << '\n';
        return text;
    }

private:
    static double round5(double v) { return std::round(v * 1e5) / 1e5; }
    double next()
    {
        // Unsigned arithmetic wraps modulo 2^32, which the sequence relies on. The upper 24 bits
        // are then scaled to the range from -0.5 up to, but not including, 0.5.
        m_state = m_state * 1664525u + 1013904223u;
        return double(m_state >> 8) / double(1u << 24) - 0.5;
    }
    void append(double& close)
    {
        coreCalcDpa bar;
        // The time follows from the bar's index, so bars appended after a truncate get the times
        // of those removed. A period length of 0 counts as one minute.
        bar.time = 1700000000 + int64_t(m_bars.size()) * 60 * std::max(1, int(m_array.name.period.lenPeriod));
        bar.open = close;
        // The close moves by at most 0.002 a bar and does not fall below 0.1.
        close = round5(std::max(0.1, close + next() * 0.004));
        bar.close = close;
        bar.high = round5(std::max(bar.open, bar.close) + std::fabs(next()) * 0.002);
        bar.low = round5(std::min(bar.open, bar.close) - std::fabs(next()) * 0.002);
        // Gives whole volumes from 100 to 600.
        bar.volume = std::floor(100 + std::fabs(next()) * 1000);
        m_bars.push_back(bar);
    }
    void sync()
    {
        // Growing the vector can move its storage, so the pointer has to be taken afresh after a
        // change.
        m_array.points = reinterpret_cast<unsigned char*>(m_bars.data());
        m_array.count = int32_t(m_bars.size());
    }

    zqDataPointArray m_array;
    std::vector<coreCalcDpa> m_bars;
    uint32_t m_state;
};

} // namespace IndicatorsTest
