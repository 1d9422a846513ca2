#pragma once

#include <cstdint>

// The values a property form hands its indicator: periods and shifts as the indicator uses them,
// colours as palette offsets 0-6. Each kind reads its own record.
namespace Gui {

struct BaseData
{
};

struct MiddleData : BaseData
{
    int32_t period = 0;
    int32_t colorIndex = 0;
};

struct PriceData : BaseData
{
    int32_t period = 0;
    int32_t colorIndex = 0;
};

struct AtrData : BaseData
{
    int32_t period = 0;
    int32_t colorIndex = 0;
};

struct RsiData : BaseData
{
    int32_t period = 0;
    int32_t colorIndex = 0;
};

struct MacdData : BaseData
{
    int32_t period1 = 0;
    int32_t period2 = 0;
    int32_t period3 = 0;
    int32_t colorIndex1 = 0;
    int32_t colorIndex2 = 0;
};

struct StochasticData : BaseData
{
    int32_t period1 = 0;
    int32_t period2 = 0;
    int32_t period3 = 0;
    int32_t colorIndex1 = 0;
    int32_t colorIndex2 = 0;
};

struct IchimokuData : BaseData
{
    int32_t period1 = 0;
    int32_t period2 = 0;
    int32_t period3 = 0;
    int32_t colorIndex[5] = {};
};

struct AlligatorData : BaseData
{
    int32_t period[3] = {};
    int32_t shift[3] = {};
    int32_t colorIndex[3] = {};
};

} // namespace Gui
