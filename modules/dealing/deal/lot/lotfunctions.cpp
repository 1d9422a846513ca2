#include "modules/dealing/deal/lot/lotfunctions.h"

#include "common/numbers/numbers.h"
#include "modules/dealing/core/deliverers/dealinfodeliverer.h"
#include "modules/dealing/core/deliverers/idsinterface.h"
#include "modules/dealing/core/deliverers/lotinfodeliverer.h"
#include "modules/dealing/deal/lot/roundingrules.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr long long kDefaultStep = 1000;
constexpr long long kDefaultMaxLotPerDeal = 10000000;

long long StepOf(IdsModule::LotInfoDeliverer const* d)
{
    return d ? d->GetStepLot() : kDefaultStep;
}

// Truncates toward zero, holding values outside the 64-bit range (and NaN, as 0) within it.
long long Truncate(double x)
{
    if (std::isnan(x))
        return 0;
    if (x >= 9.2e18)
        return std::numeric_limits<long long>::max();
    if (x <= -9.2e18)
        return std::numeric_limits<long long>::min();
    return static_cast<long long>(x);
}

int TruncateToInt(double x)
{
    if (std::isnan(x))
        return 0;
    if (x >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (x <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(x);
}

bool IsBadGrid(const int* divisions, int n, const int* steps, int m)
{
    return !divisions || !steps || n != m || n <= 0;
}

// Walks the grid from D0 and answers the point pair (p, g) with p at most x and x below g;
// false when the grid ends first or cannot advance.
bool FindGridPair(double x, const int* divisions, int n, const int* steps, long long& p, long long& g)
{
    const long long last = divisions[n - 1];
    long long step = steps[0];
    int next = 1;
    p = divisions[0];
    while (step > 0) {
        g = p + step;
        if (g > last)
            return false;
        if (next < n && g == divisions[next]) {
            step = steps[next];
            ++next;
        }
        if (Common::double_le(double(p), x) && x < double(g))
            return true;
        p = g;
    }
    return false;
}

} // namespace

long long RoundLotByStep(IdsModule::LotInfoDeliverer const* d, long long lot)
{
    const long long s = StepOf(d);
    if (s <= 0)
        return lot;
    return lot - lot % s;
}

long long MathRoundLotByStep(IdsModule::LotInfoDeliverer const* d, double lot)
{
    long long s = StepOf(d);
    if (s <= 0)
        s = 1;
    const long long t = Truncate(lot);
    const long long r = t % s;
    const double e = (lot - double(t)) + double(r);
    const long long base = Truncate(lot - e);
    return e < double(s) * 0.5 ? base : base + s;
}

long long RoundLot(IdsModule::LotInfoDeliverer const* d, long long lot)
{
    const long long maxLotPerDeal = d ? d->GetMaxLotDeal() : kDefaultMaxLotPerDeal;
    const long long s = StepOf(d);
    if (lot < 0)
        return 0;
    const IdsModule::RoundingRules rules(s, maxLotPerDeal);
    long long r = 0;
    if (rules.GetRoundStep(lot, r) && r > 0)
        return lot - lot % r;
    return lot;
}

long long GetLotValueByPercent(
    IdsModule::LotInfoDeliverer const* d, IdsModule::DealInfoDeliverer const* deal, int percent)
{
    if (!deal)
        return 0;
    double m = deal->GetMaxDealLotForAvailableMargin();
    // An unknown price leaves no largest lot.
    if (!std::isfinite(m))
        m = 0;
    const long long v = RoundLot(d, Truncate(double(percent) / 100.0 * m));
    return RoundLotByStep(d, v);
}

long long GetLotValueByPercent(IdsModule::DealInfoDeliverer const* deal, int percent)
{
    return GetLotValueByPercent(deal ? deal->GetLotInfoDeliverer() : nullptr, deal, percent);
}

long long GetDefaultLotValue(IdsModule::IdsInterface const* ids, IdsModule::LotInfoDeliverer const* d)
{
    if (!d)
        return 0;
    const long long minLot = d->GetMinLot();
    const long long maxLot = d->GetMaxLot();
    const long long v = ids ? ids->GetDefaultLotMultiplier() * minLot : 0;
    return std::min(std::max(minLot, v), maxLot);
}

long long GetDefaultLotMultuplier(long long lot, IdsModule::LotInfoDeliverer const* d)
{
    if (!d)
        return 0;
    long long m = d->GetMinLot();
    if (m <= 0)
        m = 1;
    return lot / m;
}

int GetMultiplier(IdsModule::IdsInterface const* ids, long long lot)
{
    if (!ids)
        return 0;
    const double margin = ids->GetAvailableMargin();
    if (margin == 0 || !std::isfinite(margin))
        return 0;
    return RoundMultiplierToRight(double(lot) / margin);
}

int RoundMultiplierToRight(double x)
{
    const int whole = TruncateToInt(x);
    return double(whole) != x && std::isfinite(x) ? whole + 1 : whole;
}

int GetMultiplierForRightDivision(double x, int* divisions, int n, int* steps, int m)
{
    if (IsBadGrid(divisions, n, steps, m))
        return -1;
    if (Common::double_le(x, divisions[0]))
        return divisions[0];
    if (Common::double_le(divisions[n - 1], x))
        return divisions[n - 1];
    long long p = 0;
    long long g = 0;
    return FindGridPair(x, divisions, n, steps, p, g) ? int(g) : -1;
}

int RoundMultiplierToLeftWithStepImpl(double x, int* divisions, int n, int* steps, int m)
{
    if (IsBadGrid(divisions, n, steps, m))
        return -1;
    if (Common::double_le(x, divisions[0]))
        return divisions[0];
    if (Common::double_le(divisions[n - 1], x))
        return divisions[n - 1];
    long long p = 0;
    long long g = 0;
    return FindGridPair(x, divisions, n, steps, p, g) ? int(p) : -1;
}
