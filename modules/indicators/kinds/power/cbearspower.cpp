/*
 * Selects lows for the inherited calculation by passing false as the last constructor argument.
 */
#include "modules/indicators/kinds/power/cbearspower.h"

CBearsPower::CBearsPower(
    void* owner, coreNameInstrument& instrument, zqDataPointArray* array, coreCalcCallback fn)
    : CPowerIndicator(owner, instrument, array, fn, Indicators::BearsPower, QStringLiteral("Bears Power"),
        "BearsPower", false)
{
}
