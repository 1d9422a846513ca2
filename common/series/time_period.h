#pragma once

#include "api/instrumentrecords.h"

namespace Common {
namespace DataArray {

#pragma pack(push, 1)

// A period (time frame) with the nominal seconds of one bar. The first nine bytes have the
// layout of namePeriod.
class time_period
{
public:
    time_period();
    time_period(char kind, long count, long start);
    explicit time_period(const namePeriod& period);
    time_period(const time_period& other);
    time_period& operator=(const time_period& other);

    char changeInterval(char kind, long count, long start);
    int getCountSecond() const;
    // Seconds of the bar holding t: months and years by their real length.
    int getCountSecond(long long t) const;

    bool operator==(const time_period& other) const;
    bool operator!=(const time_period& other) const;
    bool operator<=(const time_period& other) const;
    bool isDivisibleTime(time_period& base) const;
    bool isEndofDay(long long t) const;

    // Rank of a kind in the order of periods (I, D, W, M, Y); -1 for an unknown kind.
    // Intraday periods are ordered by their count.
    static int kindRank(char kind);

    char kind() const { return m_kind; }
    int count() const { return m_count; }
    int start() const { return m_start; }
    bool isIntraday() const { return m_kind == 'I'; }
    bool isTick() const { return m_kind == 'I' && m_count == 0; }

private:
    char m_kind;
    int32_t m_count;
    int32_t m_start;
    int32_t m_seconds;
};

#pragma pack(pop)

static_assert(sizeof(time_period) == 13, "time_period layout");

} // namespace DataArray
} // namespace Common
