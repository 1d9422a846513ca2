#pragma once

namespace Common {
namespace DataArray {

// The value read from a bar point.
enum eCandleField {
    CandleOpen = 0,
    CandleHigh = 1,
    CandleLow = 2,
    CandleClose = 3,
    CandleVolume = 4,
    CandleClose2 = 5,
    CandleTime = 6,
    CandleMedian = 7,
    CandleTypical = 10,
    CandleAverage = 11
};

} // namespace DataArray
} // namespace Common
