#pragma once

// The chart periods the price series offer: a title key and a period each, in menu order, and
// the working periods built from them.

#include "common/series/time_period.h"

#include <array>

namespace transport {

struct PeriodEntry
{
    char title[255];
    char kind;
    int32_t minutes;
    int32_t start;
};

class PeriodTable
{
public:
    static constexpr int kCount = 22;

    static const std::array<PeriodEntry, kCount>& arrPeriod();
    // Sets every working period from the table entry of the same index.
    void createTimeInterval();
    const std::array<Common::DataArray::time_period, kCount>& periods() const { return m_periods; }

private:
    std::array<Common::DataArray::time_period, kCount> m_periods;
};

} // namespace transport
