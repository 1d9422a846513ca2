#pragma once

#include <QList>

namespace IdsModule {
class DealInfoDeliverer;
class IdsInterface;
class LotInfoDeliverer;
} // namespace IdsModule

namespace Model {

class SliderDivisionsModelItem;

// One walk over the slider's percentages, 1 to 100: finer steps at the low end, bold marks at
// 1, 5, 10, 20, 50, 75 and 100 %, and the reachable range of percentages found on the way.
class SliderDivisionInfoStorage
{
public:
    SliderDivisionInfoStorage(const IdsModule::IdsInterface* session, const IdsModule::LotInfoDeliverer* lot,
        const IdsModule::DealInfoDeliverer* deal);

    bool HasDivision() const { return m_multiplier < 101; }
    // The next mark; the caller owns it.
    SliderDivisionsModelItem* CreateSliderDivisionsModelItem();

    int GetMinimalMultiplier() const { return m_minimalMultiplier; }
    int GetMaximalMultiplier() const { return m_maximalMultiplier; }
    long long GetMaxDealLotValue() const { return m_maxDealLot; }
    long long GetRoundedMaximalLot() const { return m_roundedMaximalLot; }

private:
    const IdsModule::DealInfoDeliverer* m_deal;
    int m_minimalMultiplier = -1;
    int m_maximalMultiplier = -1;
    long long m_maxDealLot;
    long long m_roundedMaximalLot = 10000000;
    QList<int> m_hiddenPercentages { 1 };
    int m_boldIndex = 0;
    int m_multiplier = 1;
    int m_step = 1;
};

} // namespace Model
