#pragma once

#include "common/series/averagingtypes.h"
#include "common/series/ecandlefield.h"

#include <QString>

// The averaging kind of a stored number: 1..4 kept, anything else 0 (not a valid kind).
Common::DataArray::AveragingTypes AveragingTypeFromInt(int value);
int AveragingTypeToInt(Common::DataArray::AveragingTypes type);
// The short names of parameter texts; a code without a name answers the first ("SMA", "Open").
QString GetMovCode(Common::DataArray::AveragingTypes type);
QString GetFieldForCode(Common::DataArray::eCandleField field);
