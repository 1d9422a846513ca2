/*
 * Builds a price request with a zeroed block and gives the base that block's address.
 */
#include "modules/tradetable/requests/pricerequestdealingrequest.h"

#include <cstring>

namespace TradeTable {

PriceRequestDealingRequest::PriceRequestDealingRequest()
    : IDealingRequest(DealingRequestTypes::PriceRequest)
{
    std::memset(&m_data, 0, sizeof m_data);
    SetRequestData(&m_data);
}

} // namespace TradeTable
