#pragma once

// The lot arithmetic of the trade forms and the deal clients. Lots are signed counts of lot
// units. Without a lot-information source the step is 1000 and the largest lot per deal
// 10,000,000. A step of 0 or less means "no step": nothing is rounded to it.

namespace IdsModule {
class DealInfoDeliverer;
class IdsInterface;
class LotInfoDeliverer;
} // namespace IdsModule

// Toward zero to a multiple of the step.
long long RoundLotByStep(IdsModule::LotInfoDeliverer const* d, long long lot);
// To the nearest multiple of the step, halves up; a negative lot goes toward zero.
long long MathRoundLotByStep(IdsModule::LotInfoDeliverer const* d, double lot);
// Down by the rounding rules; a negative lot gives 0.
long long RoundLot(IdsModule::LotInfoDeliverer const* d, long long lot);
long long GetLotValueByPercent(
    IdsModule::LotInfoDeliverer const* d, IdsModule::DealInfoDeliverer const* deal, int percent);
long long GetLotValueByPercent(IdsModule::DealInfoDeliverer const* deal, int percent);
// The session's default multiple of the minimum lot, held within the minimum and maximum lot.
long long GetDefaultLotValue(IdsModule::IdsInterface const* ids, IdsModule::LotInfoDeliverer const* d);
long long GetDefaultLotMultuplier(long long lot, IdsModule::LotInfoDeliverer const* d);
// The lot over the available margin, rounded up; 0 without margin.
int GetMultiplier(IdsModule::IdsInterface const* ids, long long lot);
int RoundMultiplierToRight(double x);
// The next point of the division grid above x; -1 for a bad grid.
int GetMultiplierForRightDivision(double x, int* divisions, int n, int* steps, int m);
// The point of the division grid at or below x; -1 for a bad grid.
int RoundMultiplierToLeftWithStepImpl(double x, int* divisions, int n, int* steps, int m);
