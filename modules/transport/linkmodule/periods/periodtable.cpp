#include "modules/transport/linkmodule/periods/periodtable.h"

namespace transport {

const std::array<PeriodEntry, PeriodTable::kCount>& PeriodTable::arrPeriod()
{
    static const std::array<PeriodEntry, kCount> table { {
        { "Tra0046", 'I', 1, 0 },
        { "Tra0047", 'I', 2, 0 },
        { "Tra0048", 'I', 3, 0 },
        { "Tra0049", 'I', 4, 0 },
        { "Tra0050", 'I', 5, 0 },
        { "Tra0051", 'I', 6, 0 },
        { "Tra0052", 'I', 10, 0 },
        { "Tra0053", 'I', 12, 0 },
        { "Tra0054", 'I', 15, 0 },
        { "Tra0055", 'I', 20, 0 },
        { "Tra0056", 'I', 30, 0 },
        { "Tra0035", 'I', 60, 0 },
        { "Tra0036", 'I', 120, 0 },
        { "Tra0037", 'I', 180, 0 },
        { "Tra0038", 'I', 240, 0 },
        { "Tra0039", 'I', 360, 0 },
        { "Tra0040", 'I', 480, 0 },
        { "Tra0041", 'I', 720, 0 },
        { "Tra0042", 'D', 0, 0 },
        { "Tra0043", 'W', 0, 0 },
        { "Tra0044", 'M', 0, 0 },
        { "Tra0045", 'Y', 0, 0 },
    } };
    return table;
}

void PeriodTable::createTimeInterval()
{
    const auto& table = arrPeriod();
    for (int i = 0; i < kCount; ++i)
        m_periods[size_t(i)].changeInterval(
            table[size_t(i)].kind, table[size_t(i)].minutes, table[size_t(i)].start);
}

} // namespace transport
