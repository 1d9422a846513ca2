/*
 * Answers the margin calculator's questions about the session from two sources. Leverage switches,
 * base prices and instrument limits are asked of one deliverer, lots by instrument and in total of
 * the other, both at the time of the call. Positions by index come from a private sorted copy that
 * Update replaces as a whole, so an index keeps its meaning until the next Update. Before the
 * first Update there is no copy and the position count is 0.
 */
#include "modules/dealing/session/leverage/cidsvantorleverageinputinterface.h"

#include "modules/dealing/core/deliverers/idsleverageinfodeliverer.h"
#include "modules/dealing/core/deliverers/idspositionsinfodeliverer.h"
#include "modules/dealing/core/instruments/item.h"
#include "modules/dealing/protocol/clistpositionnlf.h"
#include "modules/dealing/protocol/cpositionnlf.h"

namespace Leverage {

CIdsVantorLeverageInputInterface::CIdsVantorLeverageInputInterface(
    const IdsModule::IdsLeverageInfoDeliverer& leverage,
    const IdsModule::IdsPositionsInfoDeliverer& positions)
    : m_leverage(leverage)
    , m_positions(positions)
{
}

CIdsVantorLeverageInputInterface::~CIdsVantorLeverageInputInterface() = default;

bool CIdsVantorLeverageInputInterface::IsLeverageEnable() const
{
    return m_leverage.IsLeverageEnabled();
}

void CIdsVantorLeverageInputInterface::Update()
{
    // The sort works on the copy, so the session's own list keeps its order.
    m_copy = std::make_unique<CListPositionNlf>(m_positions.getDataPos());
    m_copy->sortForTime();
}

void CIdsVantorLeverageInputInterface::Update(unsigned char instrumentId)
{
    // Replaces the same copy as the other overload, so an index obtained after one call does not
    // carry over to the next.
    m_copy = std::make_unique<CListPositionNlf>(m_positions.getDataPos());
    m_copy->sortForTime(instrumentId);
}

double CIdsVantorLeverageInputInterface::GetBaseInstrumentPrice(int instrumentId) const
{
    // 1.0 is the neutral factor, returned without asking for a price when the base instrument
    // plays no part in the profit calculation.
    if (!m_leverage.IsUseBaseInstrumentForCalcPL())
        return 1.0;
    return m_leverage.GetBasePriceByIdInstrument(instrumentId, instruments::LastValueClose);
}

double CIdsVantorLeverageInputInterface::GetBaseInstrumentPriceFromPosition(unsigned long instrumentId) const
{
    if (!m_leverage.IsUseBaseInstrumentForCalcPL())
        return 1.0;
    return m_leverage.GetBasePriceByIdInstrumentFromPosition(int(instrumentId), instruments::LastValueClose);
}

int CIdsVantorLeverageInputInterface::GetPositionCount() const
{
    return m_copy ? m_copy->getCount() : 0;
}

unsigned char CIdsVantorLeverageInputInterface::GetPositionInstrumentIndicator(unsigned long index) const
{
    // Cuts the id to its low byte: 258 would come out as 2.
    return static_cast<unsigned char>(GetPosition(index).getInstrId());
}

double CIdsVantorLeverageInputInterface::GetPositionLot(unsigned long index) const
{
    return double(GetPosition(index).getLot());
}

double CIdsVantorLeverageInputInterface::GetInstrumentLot(int instrumentId) const
{
    CPositionNlf position;
    // Asks the session's list and not the copy, so the result can differ from GetPositionLot until
    // the next Update. An instrument without a position gives 0.
    if (!m_positions.GetPosition(instrumentId, position))
        return 0;
    return double(position.getLot());
}

double CIdsVantorLeverageInputInterface::GetSummOfAllLot() const
{
    return m_positions.GetLot();
}

bool CIdsVantorLeverageInputInterface::IsInstrumentUseLeverage(int instrumentId) const
{
    const instruments::Item* item = m_leverage.getInstrumentForId(instrumentId);
    // An unknown instrument counts as using leverage.
    return item ? item->UseLeverage() : true;
}

int64_t CIdsVantorLeverageInputInterface::GetStepLot(int instrumentId) const
{
    const instruments::Item* item = m_leverage.getInstrumentForId(instrumentId);
    // An unknown instrument gets a step of 1000, while the two maxima below fall back to 0.
    return item ? item->GetStepLot() : 1000;
}

int64_t CIdsVantorLeverageInputInterface::GetMaxLot(int instrumentId) const
{
    const instruments::Item* item = m_leverage.getInstrumentForId(instrumentId);
    return item ? item->GetMaxLot() : 0;
}

int64_t CIdsVantorLeverageInputInterface::GetMaxLotDeal(int instrumentId) const
{
    const instruments::Item* item = m_leverage.getInstrumentForId(instrumentId);
    return item ? item->GetMaxLotDeal() : 0;
}

CPositionNlf CIdsVantorLeverageInputInterface::GetPosition(unsigned long index) const
{
    CPositionNlf position;
    // Without a copy the caller gets a default-constructed position.
    if (m_copy)
        m_copy->getPosition(index, position);
    return position;
}

} // namespace Leverage
