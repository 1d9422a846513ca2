#include "modules/dealing/protocol/cprice.h"

#include "common/numbers/numbers.h"
#include "common/settings/csettings.h"
#include "modules/dealing/core/deliverers/idsinstrumentsinfodeliverer.h"
#include "modules/dealing/core/instruments/item.h"
#include "modules/dealing/protocol/positionwirerecords.h"
#include "modules/dealing/protocol/wirenumbers.h"
#include "modules/dealing/protocol/wirerecords.h"

#include <cmath>

namespace {
const instruments::Item* Instrument(const IdsModule::IdsInstrumentsInfoDeliverer* deliverer, int id)
{
    return deliverer ? deliverer->getInstrumentForId(id) : nullptr;
}
} // namespace

CPrice::CPrice(const IdsModule::IdsInstrumentsInfoDeliverer* deliverer, const unsigned char* record)
{
    m_instrumentId = record[offsetof(PriceMD, instrumentId)];
    m_divider = GetDivider(deliverer, m_instrumentId);
    m_mid = GetMid(deliverer, m_instrumentId, WireRecords::GetLe<uint16_t>(record + offsetof(PriceMD, mid)));
    m_validTime = record[offsetof(PriceMD, validSeconds)] * 1000;
    m_commission = WireRecords::GetLe<double>(record + offsetof(PriceMD, commission));
}

CPrice::CPrice(const IdsModule::IdsInstrumentsInfoDeliverer* deliverer, const Common::CSettings& element)
{
    m_instrumentId = element.GetAttribute<int>(QStringLiteral("InstrId"));
    m_divider = GetDivider(deliverer, m_instrumentId);
    m_mid = element.GetAttribute<double>(QStringLiteral("Mid"));
    m_validTime = element.GetAttribute<int>(QStringLiteral("ValidTime"));
    m_commission = element.GetAttribute<double>(QStringLiteral("Comission"));
}

int64_t CPrice::GetIntegrallyMid() const
{
    return WireNumbers::RoundToInt64(m_divider * m_mid);
}

double CPrice::GetMid(const IdsModule::IdsInstrumentsInfoDeliverer* deliverer, int instrumentId, int points)
{
    const instruments::Item* item = Instrument(deliverer, instrumentId);
    if (!item)
        return 0;
    return Common::RoundDouble(points / std::pow(10.0, item->GetPrecision()), item->GetPrecision());
}

int CPrice::GetDivider(const IdsModule::IdsInstrumentsInfoDeliverer* deliverer, int instrumentId)
{
    const instruments::Item* item = Instrument(deliverer, instrumentId);
    return item ? WireNumbers::ToInt(WireNumbers::RoundToInt64(std::pow(10.0, item->GetPrecision()))) : 0;
}
