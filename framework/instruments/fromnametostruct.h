#pragma once

#include "api/instrumentrecords.h"

#include <QString>

namespace Instruments {

// A zero-filled key of the instrument's mid prices for the period.
coreNameInstrument FromNameToStruct(const QString& name, char periodLetter, int periodLength, long viewType);

} // namespace Instruments
