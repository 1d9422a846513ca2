#include "modules/gameserver/tools/gamemarket.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

struct Currency
{
    const char* name;
    double sigma; // per minute, relative
};

// Per-minute volatilities of each currency's value against the world (a day of 1440 minutes).
const Currency kCurrencies[] = {
    { "USD", 0.85e-4 },
    { "EUR", 0.80e-4 },
    { "GBP", 1.00e-4 },
    { "JPY", 1.10e-4 },
    { "CHF", 0.90e-4 },
    { "CAD", 0.80e-4 },
    { "NZD", 1.20e-4 },
    { "AUD", 1.10e-4 },
    { "XAG", 4.00e-4 },
    { "XAU", 1.80e-4 },
};

int CurrencyIndex(const char* name)
{
    for (size_t i = 0; i < sizeof(kCurrencies) / sizeof(kCurrencies[0]); ++i)
        if (std::strcmp(kCurrencies[i].name, name) == 0)
            return int(i);
    return -1;
}

// The game plays a busy session, in minutes the replay gives half a minute: three times the
// volatility of an ordinary day, so that a position's result moves in the dealing desk's points.
constexpr double kBusy = 3.0;
constexpr double kDriftShare = 0.01; // drift per minute as a share of sigma, times a normal draw
constexpr double kOwnShare = 0.25;   // an instrument's own noise per minute, as a share of its spread
// GARCH(1,1) on the minute's standardised shock; the long-run multiplier is 1.
constexpr double kAlpha = 0.08;
constexpr double kBeta = 0.90;
constexpr double kOmega = 1.0 - kAlpha - kBeta;
constexpr double kPi = 3.14159265358979323846;

double Round(double value, int digits)
{
    const double scale = std::pow(10.0, digits);
    return std::round(value * scale) / scale;
}

} // namespace

const std::vector<GameMarket::Instrument>& GameMarket::Instruments()
{
    static const std::vector<Instrument> instruments = {
        { "EUR", "Euro vs US Dollar", "EUR", "USD", 5, 1.08500, 15 },
        { "GBP", "British Pound vs US Dollar", "GBP", "USD", 5, 1.26800, 20 },
        { "JPY", "US Dollar vs Japanese Yen", "USD", "JPY", 3, 149.500, 15 },
        { "CHF", "US Dollar vs Swiss Franc", "USD", "CHF", 5, 0.88000, 20 },
        { "EURJPY", "Euro vs Japanese Yen", "EUR", "JPY", 3, 162.200, 25 },
        { "EURCHF", "Euro vs Swiss Franc", "EUR", "CHF", 5, 0.95500, 25 },
        { "CAD", "US Dollar vs Canadian Dollar", "USD", "CAD", 5, 1.35000, 20 },
        { "NZD", "New Zealand Dollar vs US Dollar", "NZD", "USD", 5, 0.61000, 25 },
        { "AUD", "Australian Dollar vs US Dollar", "AUD", "USD", 5, 0.66000, 18 },
        { "CHFJPY", "Swiss Franc vs Japanese Yen", "CHF", "JPY", 3, 169.900, 30 },
        { "CADJPY", "Canadian Dollar vs Japanese Yen", "CAD", "JPY", 3, 110.700, 30 },
        { "XAGUSD", "Silver vs US Dollar", "XAG", "USD", 3, 23.500, 25 },
        // Below 655.35: the dealing server's price field holds 65535 hundredths.
        { "XAUUSD", "Gold vs US Dollar", "XAU", "USD", 2, 600.00, 15 },
    };
    return instruments;
}

GameMarket::GameMarket(uint64_t seed)
    : m_random(seed)
{
    // Each currency and instrument draws its drift and its starting volatility regime.
    for (const Currency& c : kCurrencies) {
        Volatility v;
        v.sigma = kBusy * c.sigma;
        v.drift = kDriftShare * c.sigma * Normal();
        v.variance = std::exp(0.5 * Normal());
        m_currencies.push_back(v);
    }
    for (const Instrument& i : Instruments()) {
        Volatility v;
        v.sigma = kBusy * kOwnShare * i.spread * std::pow(10.0, -i.digits) / i.start;
        v.drift = kDriftShare * v.sigma * Normal();
        v.variance = std::exp(0.5 * Normal());
        m_own.push_back(v);
        m_base.push_back(CurrencyIndex(i.base));
        m_quote.push_back(CurrencyIndex(i.quote));
        m_logPrice.push_back(std::log(i.start));
    }
}

// Uniform on (0, 1) from the top 53 bits, never 0.
double GameMarket::Uniform()
{
    return (double(m_random() >> 11) + 0.5) * (1.0 / 9007199254740992.0);
}

double GameMarket::Normal()
{
    if (m_hasSpare) {
        m_hasSpare = false;
        return m_spare;
    }
    const double radius = std::sqrt(-2.0 * std::log(Uniform()));
    const double angle = 2.0 * kPi * Uniform();
    m_spare = radius * std::sin(angle);
    m_hasSpare = true;
    return radius * std::cos(angle);
}

void GameMarket::Cluster(Volatility& v)
{
    const double shock = v.minuteShock * v.minuteShock;
    v.variance = std::clamp(kOmega + kAlpha * shock * v.variance + kBeta * v.variance, 0.1, 9.0);
    v.minuteShock = 0;
}

// Quieter in the Asian hours and late in the day, busiest while London and New York overlap.
double GameMarket::HourFactor(int64_t time)
{
    const int hour = int((time % 86400 + 86400) % 86400 / 3600);
    if (hour < 7)
        return 0.8;
    if (hour < 12)
        return 1.2;
    if (hour < 16)
        return 1.4;
    if (hour < 21)
        return 1.0;
    return 0.6;
}

std::vector<coreCalcDpa> GameMarket::NextMinute(int64_t time)
{
    const std::vector<Instrument>& instruments = Instruments();
    const double hour = HourFactor(time);
    std::vector<double> currencyMove(m_currencies.size());
    std::vector<double> currencyVariance(m_currencies.size());
    for (size_t c = 0; c < m_currencies.size(); ++c) {
        Volatility& v = m_currencies[c];
        v.minuteShock = Normal();
        const double sigma = hour * v.sigma * std::sqrt(v.variance);
        currencyMove[c] = v.drift + sigma * v.minuteShock;
        currencyVariance[c] = sigma * sigma;
    }
    std::vector<coreCalcDpa> candles;
    for (size_t i = 0; i < instruments.size(); ++i) {
        Volatility& v = m_own[i];
        v.minuteShock = Normal();
        const size_t base = size_t(m_base[i]);
        const size_t quote = size_t(m_quote[i]);
        const double sigma = hour * v.sigma * std::sqrt(v.variance);
        const double open = m_logPrice[i];
        const double close
            = open + currencyMove[base] - currencyMove[quote] + v.drift + sigma * v.minuteShock;
        // The extremes of a Brownian bridge from the open to the close over the minute.
        const double variance = currencyVariance[base] + currencyVariance[quote] + sigma * sigma;
        const double gap = (close - open) * (close - open);
        const double high = (open + close + std::sqrt(gap - 2.0 * variance * std::log(Uniform()))) / 2.0;
        const double low = (open + close - std::sqrt(gap - 2.0 * variance * std::log(Uniform()))) / 2.0;
        m_logPrice[i] = close;

        const int digits = instruments[i].digits;
        coreCalcDpa candle;
        candle.time = time;
        candle.open = Round(std::exp(open), digits);
        candle.high = Round(std::exp(high), digits);
        candle.low = Round(std::exp(low), digits);
        candle.close = Round(std::exp(close), digits);
        // Busier minutes trade more: the range in points, and a floor.
        candle.volume = 20 + std::round((candle.high - candle.low) * std::pow(10.0, digits));
        candles.push_back(candle);
    }
    for (Volatility& v : m_currencies)
        Cluster(v);
    for (Volatility& v : m_own)
        Cluster(v);
    return candles;
}
