#pragma once

#include "common/series/cinddatapointarray.h"

namespace Common {
namespace DataArray {

// A fractal line.
class CIndFractal : public CIndDataPointArray
{
public:
    CIndFractal(void* item, const coreNameInstrument& name);
};

} // namespace DataArray
} // namespace Common
