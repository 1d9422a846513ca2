/*
 * Works out how much deposit a volume binds for one instrument, and how much volume a deposit
 * allows. Both walk the intervals in order of start, spending the volume or the money piece by
 * piece. Price, step and mode are asked from the input on each call, so the input, held by
 * reference, must outlive the object.
 */
#include "modules/dealing/leverage/cleverageinstrument.h"

#include "common/numbers/numbers.h"

#include <algorithm>

namespace Leverage {

CLeverageInstrument::CLeverageInstrument(const int& id, const CLeverageInputInterface& input)
    : m_id(id)
    , m_input(input)
{
}

// Sorted again after each addition, because the walks rely on the order and items may arrive in
// any.
void CLeverageInstrument::AddLeverage(const CLeverageItem& item)
{
    m_items.push_back(item);
    LeverageSort();
}

void CLeverageInstrument::LeverageSort()
{
    std::sort(m_items.begin(), m_items.end(),
        [](const CLeverageItem& a, const CLeverageItem& b) { return a.GetStart() < b.GetStart(); });
}

// With leverage, price 2, step 1000 and leverage 100 give 20 per step; otherwise the interval's
// fixed requirement is the rate. A leverage of zero gives 0 instead of a division by zero.
double CLeverageInstrument::Rate(const CLeverageItem& item, double price, double step) const
{
    if (m_input.IsInstrumentUseLeverage(m_id))
        return item.GetLeverage() > 0 ? price * step / item.GetLeverage() : 0.0;
    return double(item.GetMarginRequirement());
}

// The axis comes in as the deposit already bound and goes out moved by the result. Take step 1000,
// a volume of 3000, and fixed requirements of 100 on [0, 200) and 200 on [200, 1000). The first
// interval takes 200 for 2000 units, the second 200 for the last 1000, so the sum is 400.
double CLeverageInstrument::GetMinDeposit(double lot, double, double& axis) const
{
    const double step = double(m_input.GetStepLot(m_id));
    const double price = m_input.GetBaseInstrumentPriceFromPosition(static_cast<unsigned long>(m_id));
    double remaining = lot;
    double sum = 0;
    if (step <= 0)
        return 0;
    for (const CLeverageItem& item : m_items) {
        if (Common::double_le(remaining, 0))
            break;
        if (!(item.GetStart() <= axis && axis < item.GetStop()))
            continue;
        const double rate = Rate(item, price, step);
        // An interval without a positive rate binds nothing; the walk goes on past it.
        if (rate <= 0)
            continue;
        double o = remaining * rate / step;
        // The interval is too short for the rest: only its remaining length is bound, and the
        // volume which that covers is taken off.
        if (Common::double_le(item.GetStop(), axis + o)) {
            o = item.GetStop() - axis;
            remaining -= step * o / rate;
        } else {
            remaining = 0;
        }
        axis += o;
        sum += o;
    }
    return sum;
}

// The reverse of Rate, from money to volume: 200 at leverage 100 and price 2 allows 10000; at a
// fixed 100 per step of 1000 it allows 2000.
double CLeverageInstrument::GetMaximalLot(double money, const CLeverageItem& item) const
{
    if (m_input.IsInstrumentUseLeverage(m_id)) {
        const double price = m_input.GetBaseInstrumentPriceFromPosition(static_cast<unsigned long>(m_id));
        return price > 0 ? item.GetLeverage() * money / price : 0.0;
    }
    const double step = double(m_input.GetStepLot(m_id));
    return item.GetMarginRequirement() > 0 ? money * step / item.GetMarginRequirement() : 0.0;
}

double CLeverageInstrument::GetMarginRequirement(const CLeverageItem& item, long long lot, double price) const
{
    if (m_input.IsInstrumentUseLeverage(m_id))
        return item.GetLeverage() > 0 ? price * double(lot) / item.GetLeverage() : 0.0;
    return double(item.GetMarginRequirement());
}

// With the intervals of the GetMinDeposit example, 300 free and 0 used, the first gives 2000 for
// 200 and the second 500 for the remaining 100, so 2500. Free and used amounts shift by the same
// d, so their sum, the end point tested, stays put.
double CLeverageInstrument::GetMaxLot(double freeAmount, double usedAmount) const
{
    double sum = 0;
    for (const CLeverageItem& item : m_items) {
        if (item.GetStop() >= usedAmount + freeAmount)
            return sum + GetMaximalLot(freeAmount, item);
        if (item.GetStop() >= usedAmount) {
            const double d = item.GetStop() - usedAmount;
            sum += GetMaximalLot(d, item);
            freeAmount -= d;
            usedAmount += d;
        }
    }
    return sum;
}

} // namespace Leverage
