/*
 * Builds a deal request with a zeroed block and gives the base that block's address.
 */
#include "modules/tradetable/requests/makedealdealingrequest.h"

#include <cstring>

namespace TradeTable {

MakeDealDealingRequest::MakeDealDealingRequest()
    : IDealingRequest(DealingRequestTypes::MakeDeal)
{
    std::memset(&m_data, 0, sizeof m_data);
    SetRequestData(&m_data);
}

} // namespace TradeTable
