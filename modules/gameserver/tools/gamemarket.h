#pragma once

#include "api/datapointrecords.h"

#include <cstdint>
#include <random>
#include <vector>

// A seeded random market of the shipped game's instruments, one minute at a time. Every currency
// (and metal) has a log value of its own with its own volatility and drift; an instrument moves
// as its base against its quote plus a noise of its own scaled to its spread, so instruments that
// share a currency move together and the others do not. Volatility clusters (GARCH(1,1) per
// currency and per instrument) and follows the hour of the day. A candle's high and low are the
// extremes of a Brownian bridge from its open to its close, all values rounded to the digits.
// Only std::mt19937_64 and a Box-Muller transform draw: the same seed gives the same candles.
class GameMarket
{
public:
    struct Instrument
    {
        const char* name;
        const char* description;
        const char* base;
        const char* quote;
        int digits;
        double start;
        int spread; // typical spread, in points of the last digit
    };
    // Named as the local dealing server's instruments subscribe to them.
    static const std::vector<Instrument>& Instruments();

    explicit GameMarket(uint64_t seed);

    // The next minute's candle of every instrument, in the order of Instruments(); the first
    // minute opens at the start prices, every later one at the close before it.
    std::vector<coreCalcDpa> NextMinute(int64_t time);

private:
    struct Volatility
    {
        double sigma = 0;    // per minute, of the log price
        double drift = 0;    // per minute
        double variance = 1; // GARCH multiplier of sigma squared
        double minuteShock = 0;
    };

    double Uniform();
    double Normal();
    static void Cluster(Volatility& v);
    static double HourFactor(int64_t time);

    std::mt19937_64 m_random;
    bool m_hasSpare = false;
    double m_spare = 0;
    std::vector<Volatility> m_currencies;
    std::vector<Volatility> m_own;
    std::vector<int> m_base;
    std::vector<int> m_quote;
    std::vector<double> m_logPrice;
};
