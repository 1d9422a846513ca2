#pragma once

#include "modules/indicators/kinds/power/cpowerindicator.h"

// Bears power: the low of each bar less the exponential average of the close.
class CBearsPower : public CPowerIndicator
{
public:
    CBearsPower(void* owner, coreNameInstrument& instrument, zqDataPointArray* array, coreCalcCallback fn);
};
