#pragma once

#include "modules/indicators/api/indicatormessages.h"

namespace Indicators {

// A catalogue entry: the wire form the list answers copy, and whether the chart shows the kind.
struct sDescriptIndicators
{
    indDescriptIndicator wire;
    int32_t visible;
};

} // namespace Indicators
