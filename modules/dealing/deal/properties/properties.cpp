#include "modules/dealing/deal/properties/properties.h"

#include "common/numbers/numbers.h"
#include "common/time/dates.h"
#include "modules/dealing/core/instruments/item.h"
#include "modules/dealing/protocol/wirerecords.h"

#include <cmath>

namespace Deal {

void Properties::SetInstrument(const instruments::Item* instrument)
{
    m_instrument = instrument;
    UpdateRate();
}

int Properties::GetInstrumentId() const
{
    return m_instrument ? m_instrument->GetId() : 255;
}

double Properties::GetLotClassic() const
{
    return Common::RoundDouble(double(m_lot) / 1000000.0, 6);
}

bool Properties::GetRealRate(double& rate) const
{
    if (!m_instrument)
        return false;
    rate = double(m_rate) / std::pow(10.0, m_instrument->GetPrecision());
    return true;
}

void Properties::UpdateRate()
{
    double close = 0;
    if (!m_instrument || !m_instrument->getLastValue(instruments::LastValueClose, close))
        return;
    const int precision = m_instrument->GetPrecision();
    m_rate
        = int32_t(Common::RoundDouble(Common::RoundDouble(close, precision) * std::pow(10.0, precision), 0));
}

double Properties::GetClassicProfitLimit() const
{
    return Common::RoundDouble(double(m_takeProfit.amount) / 100.0, 2);
}

double Properties::GetClassicLossLimit() const
{
    return Common::RoundDouble(double(m_stopLoss.amount) / 100.0, 2);
}

void Properties::SetFromExternOperationType(int operation)
{
    switch (operation) {
    case 0:
    case 2:
    case 3:
        m_operationType = ChangePosition;
        break;
    case 1:
        m_operationType = ClosePosition;
        break;
    default:
        m_operationType = OpenPosition;
        break;
    }
}

void Properties::SetDealDateTime(long unixSeconds)
{
    m_dealDateTime = Common::UnixToDateTime(unixSeconds);
}

void Properties::GetInstantProtocolFormat(idsInstantExec& out) const
{
    if (!m_instrument)
        return;
    out.processId = m_processId;
    out.operation = uint8_t(m_operationType);
    out.instrumentId = uint8_t(GetInstrumentId());
    out.lot = m_lot;
    out.rate = m_rate;
    out.marketRange = m_range;
    out.takeProfitSet = m_takeProfit.isSet;
    out.takeProfit = m_takeProfit.amount;
    out.stopLossSet = m_stopLoss.isSet;
    out.stopLoss = m_stopLoss.amount;
    out.requoteCount = m_requoteCount;
    out.dateTime = m_dealDateTime;
}

} // namespace Deal
