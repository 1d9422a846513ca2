#include "modules/dealing/deal/processors/commondealprocessor.h"

#include "modules/dealing/core/instruments/item.h"
#include "modules/dealing/deal/properties/properties.h"
#include "modules/dealing/deal/session/dealsession.h"

#include <cmath>

namespace Deal {

int CommonDealProcessor::GetInstrumentPrecision(const Properties& properties) const
{
    const instruments::Item* item
        = m_session ? m_session->GetInstrumentForId(properties.GetInstrumentId()) : nullptr;
    return item ? item->GetPrecision() : -1;
}

QString CommonDealProcessor::GetPrice(const Properties& properties) const
{
    const int precision = GetInstrumentPrecision(properties);
    return QString::number(double(properties.GetRate()) / std::pow(10.0, precision), 'f', precision);
}

} // namespace Deal
