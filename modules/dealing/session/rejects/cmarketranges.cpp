/*
 * Decodes the execution settings from a packet body and copies deal type and range into an
 * outgoing change request.
 */
#include "modules/dealing/session/rejects/cmarketranges.h"

#include "modules/dealing/protocol/cidsstreampacket.h"
#include "modules/dealing/protocol/wirerecords.h"
#include "modules/dealing/session/wire/wirereader.h"

namespace market_ranges {

void CMarketRanges::InitData()
{
    *this = CMarketRanges();
}

void CMarketRanges::InitPacket(CIdsStreamPacket& packet)
{
    const Wire::Reader body(packet.GetBody(), packet.GetLenBody());
    // Fields take 4 + 2 + 2 + 2 + 2 = 12 bytes; a shorter body keeps the previous values.
    if (!body.Has(0, 12))
        return;
    m_processId = body.I32(0);
    m_dealType = body.U16(4);
    m_marketRange = body.I16(6);
    m_bottomMarketRange = body.U16(8);
    m_topMarketRange = body.U16(10);
}

void CMarketRanges::fillProtocolData(idsChangeTypeDeal& out, int processId) const
{
    // The request carries the caller's process id, not m_processId.
    out.processId = processId;
    out.mode = int16_t(m_dealType);
    out.range = m_marketRange;
}

} // namespace market_ranges
