#pragma once

namespace Common {
namespace DataArray {
class CCandleDataPointArray;
}
} // namespace Common

namespace DpaUtility {

// The seconds of one period of the bars' series at that time; 0 when it has no fixed length.
int GetCountSecond(Common::DataArray::CCandleDataPointArray* bars, long long time);

} // namespace DpaUtility
