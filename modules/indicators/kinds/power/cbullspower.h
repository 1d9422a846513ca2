#pragma once

#include "modules/indicators/kinds/power/cpowerindicator.h"

// Bulls power: the high of each bar less the exponential average of the close.
class CBullsPower : public CPowerIndicator
{
public:
    CBullsPower(void* owner, coreNameInstrument& instrument, zqDataPointArray* array, coreCalcCallback fn);
};
