#pragma once

#include "common/series/getter.h"

namespace Common {
namespace DataArray {

// A getter without a series; every value is 0.
class NullGetter : public Getter
{
public:
    NullGetter();
    double GetValue(int i) const override;
};

} // namespace DataArray
} // namespace Common
