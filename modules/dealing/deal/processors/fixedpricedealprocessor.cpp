#include "modules/dealing/deal/processors/fixedpricedealprocessor.h"

#include "modules/dealing/deal/properties/properties.h"

namespace Deal {

bool FixedPriceDealProcessor::MakeQuoteRequestDeal(const Properties& properties)
{
    return DoQuoteRequestDeal(properties, int(properties.GetOperationType()));
}

} // namespace Deal
