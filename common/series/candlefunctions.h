#pragma once

// Small operations on single bars.

#include "api/datapointrecords.h"

namespace Common {
namespace DataArray {

coreCalcDpa* refreshCandle(coreCalcDpa* bar, double price, double volume);
// The later bar takes the earlier one's open and the wider of both ranges.
void combineCandle(coreCalcDpa* later, coreCalcDpa* earlier);
void copyCandle(coreCalcDpa* from, coreCalcDpa* to);

} // namespace DataArray
} // namespace Common
