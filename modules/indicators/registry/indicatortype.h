/*
 * Numbers the indicator kinds without gaps from 0, so that a kind's value can serve directly as a
 * row index into a table of kinds.
 */
#pragma once

namespace Indicators {

// The indicator kinds; NoIndicator answers a lookup that matches none.
enum Type {
    Bollinger = 0,
    Middle = 1,
    Macd = 2,
    MacdHistogram = 3,
    Ichimoku = 4,
    Adx = 5,
    AccumDistrib = 6,
    BearsPower = 7,
    BullsPower = 8,
    Alligator = 9,
    Mfi = 10,
    Momentum = 11,
    Volume = 12,
    Ravi = 13,
    Rsi = 14,
    PriceChannel = 15,
    AlphaBetaTrend = 16,
    WilliamsR = 17,
    Aroon = 18,
    RateOfChange = 19,
    Stochastic = 20,
    AwesomeOscillator = 21,
    AcOscillator = 22,
    Cci = 23,
    Atr = 24,
    Chaikin = 25,
    TwoSymbols = 26,
    ZigZag = 27,
    Fractal = 28,
    PriceOscillator = 29,
    DetrendOscillator = 30,
    PivotPoints = 31,
    ParabolicSar = 32,
    // Equals the number of kinds above it, which also makes it a table size and an exclusive upper
    // bound.
    NoIndicator = 33
};

} // namespace Indicators
