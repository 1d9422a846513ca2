/*
 * Builds a deal request whose block starts zeroed and whose address is handed to the base.
 */
#include "modules/tradetable/requests/makedealbypricedealingrequest.h"

#include <cstring>

namespace TradeTable {

MakeDealByPriceDealingRequest::MakeDealByPriceDealingRequest()
    : IDealingRequest(DealingRequestTypes::MakeDealByPrice)
{
    std::memset(&m_data, 0, sizeof m_data);
    SetRequestData(&m_data);
}

} // namespace TradeTable
