/*
 * Computes the lot limits once in the constructor, then yields one slider mark per
 * CreateSliderDivisionsModelItem call while HasDivision holds. Each call advances the percentage,
 * the step and the bold index together, so the walk runs once and forward only.
 */
#include "modules/dealing/frontend/slider/sliderdivisioninfostorage.h"

#include "common/numbers/numbers.h"
#include "modules/dealing/core/deliverers/dealinfodeliverer.h"
#include "modules/dealing/core/deliverers/lotinfodeliverer.h"
#include "modules/dealing/deal/lot/lotfunctions.h"
#include "modules/dealing/frontend/slider/sliderdivisionsmodelitem.h"
#include "modules/dealing/frontend/slider/sliderdivisionsmodelitemcreator.h"

#include <cmath>
#include <iterator>

namespace Model {

namespace {

struct BoldDivision
{
    int percent;
    int stepAfter;
};

// The walk must land on every percentage here, or the bold index stops advancing: from 10, steps
// of 2 reach 12, 14, 16, 18, 20. The final 1000 jumps to 1100 and ends the walk after 31 marks.
constexpr BoldDivision kBoldDivisions[]
    = { { 1, 1 }, { 5, 1 }, { 10, 2 }, { 20, 5 }, { 50, 5 }, { 75, 5 }, { 100, 1000 } };

} // namespace

SliderDivisionInfoStorage::SliderDivisionInfoStorage(const IdsModule::IdsInterface* session,
    const IdsModule::LotInfoDeliverer* lot, const IdsModule::DealInfoDeliverer* deal)
    : m_deal(deal)
    , m_maxDealLot(lot ? lot->GetMaxLotDeal() : 10000000)
{
    if (!session)
        return;
    double margin = deal ? deal->GetMaxDealLotForAvailableMargin() : 0;
    // Before the first price there is no largest lot.
    if (!std::isfinite(margin))
        margin = 0;
    // Rounding comes first because the cast drops the fraction; casting NaN or infinity would be
    // undefined.
    const auto largest = static_cast<long long>(Common::RoundDouble(margin, 5));
    m_maxDealLot = RoundLotByStep(lot, largest);
    m_roundedMaximalLot = RoundLotByStep(lot, RoundLot(lot, largest));
}

SliderDivisionsModelItem* SliderDivisionInfoStorage::CreateSliderDivisionsModelItem()
{
    long long lot = GetLotValueByPercent(m_deal, m_multiplier);
    if (lot > m_roundedMaximalLot)
        lot = m_roundedMaximalLot;
    SliderDivisionsModelItem* item = SliderDivisionsModelItemCreator::Create(m_multiplier, lot);
    if (m_boldIndex < int(std::size(kBoldDivisions)) && m_multiplier == kBoldDivisions[m_boldIndex].percent) {
        item->setIsBold(true);
        item->setIsLotValueTitleVisible(true);
        item->setIsMultiplierTitleVisible(!m_hiddenPercentages.contains(m_multiplier));
        m_step = kBoldDivisions[m_boldIndex].stepAfter;
        ++m_boldIndex;
    }
    m_multiplier += m_step;
    // Runs after the step, so the minimum is the next percentage: lots of zero at 1 and 2 give 3.
    if (lot <= 0)
        m_minimalMultiplier = m_multiplier;
    else
        m_maximalMultiplier = m_multiplier;
    return item;
}

} // namespace Model
