/*
 * Answers 0 for every index, so callers need no null check.
 */
#include "common/series/nullgetter.h"

namespace Common {
namespace DataArray {

NullGetter::NullGetter()
    : Getter(nullptr, 0, false)
{
}

double NullGetter::GetValue(int) const
{
    return 0.0;
}

} // namespace DataArray
} // namespace Common
