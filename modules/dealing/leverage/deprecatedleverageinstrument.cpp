/*
 * Computes deposit and volume for one instrument over intervals of volume, each with its own
 * leverage. The intervals are kept sorted by start, so the walk goes up the axis.
 */
#include "modules/dealing/leverage/deprecatedleverageinstrument.h"

#include <algorithm>

namespace Leverage {

DeprecatedLeverageInstrument::DeprecatedLeverageInstrument(const unsigned char& id)
    : m_id(id)
{
}

void DeprecatedLeverageInstrument::AddLeverage(const CLeverageItem& item)
{
    m_items.push_back(item);
    LeverageSort();
}

void DeprecatedLeverageInstrument::LeverageSort()
{
    std::sort(m_items.begin(), m_items.end(),
        [](const CLeverageItem& a, const CLeverageItem& b) { return a.GetStart() < b.GetStart(); });
}

// Sums each interval's overlap with the new volume, divided by its leverage. With leverage 100 on
// [0, 1000) and 50 on [1000, 5000), an axis of 500 and a volume of 1500 give 500/100 + 1000/50 =
// 25.
double DeprecatedLeverageInstrument::GetMinDeposit(double lot, double, double& axis) const
{
    double sum = 0;
    for (const CLeverageItem& item : m_items) {
        // A zero leverage binds nothing.
        if (item.GetLeverage() <= 0)
            continue;
        if (item.GetStart() <= axis + lot && axis < item.GetStop())
            sum += (std::min(item.GetStop(), axis + lot) - std::max(item.GetStart(), axis))
                / item.GetLeverage();
    }
    // Moved only after the loop, as each overlap is measured from the old position.
    axis += lot;
    return sum;
}

double DeprecatedLeverageInstrument::GetMaxLot(double freeAmount, double usedAmount) const
{
    double sum = 0;
    double m = freeAmount;
    for (const CLeverageItem& item : m_items) {
        if (item.GetLeverage() <= 0)
            continue;
        // The furthest point the money left could reach at this leverage. With the same intervals,
        // 20 free and nothing used, the first takes 1000 and costs 10; the second then reaches
        // 1500, so the result is 1500.
        const double reach = item.GetLeverage() * m + sum + usedAmount;
        if (reach >= item.GetStart() && item.GetStop() > sum + usedAmount) {
            const double c = std::min(item.GetStop(), reach) - std::max(item.GetStart(), usedAmount);
            sum += c;
            m -= c / item.GetLeverage();
        }
    }
    return sum;
}

} // namespace Leverage
