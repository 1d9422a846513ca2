/*
 * Selects highs for the inherited calculation by passing true as the last constructor argument.
 */
#include "modules/indicators/kinds/power/cbullspower.h"

CBullsPower::CBullsPower(
    void* owner, coreNameInstrument& instrument, zqDataPointArray* array, coreCalcCallback fn)
    : CPowerIndicator(owner, instrument, array, fn, Indicators::BullsPower, QStringLiteral("Bulls Power"),
        "BullsPower", true)
{
}
