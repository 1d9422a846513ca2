#pragma once

namespace Common {
namespace DataArray {

// Moving average kinds of typeAverageData.
enum AveragingTypes {
    AveragingSimple = 1,
    AveragingWeighted = 2,
    AveragingExponential = 3,
    AveragingVariable = 4
};

} // namespace DataArray
} // namespace Common
