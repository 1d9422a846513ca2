#include "modules/dealing/deal/processors/binaryfixedpricedealprocessor.h"

#include "modules/dealing/deal/processors/limitvalues.h"
#include "modules/dealing/deal/processors/wirewriter.h"
#include "modules/dealing/deal/properties/properties.h"
#include "modules/dealing/deal/session/dealsession.h"
#include "modules/dealing/protocol/cidspacket.h"

namespace Deal {

bool BinaryFixedPriceDealProcessor::RequestQuoteForDeal(const Properties& properties)
{
    const QByteArray body = PriceRequestBody(properties);
    return GetIdsObject()->SendPacketToDealer(CIdsPacket(146, body.constData(), int(body.size())));
}

bool BinaryFixedPriceDealProcessor::DoQuoteRequestDeal(const Properties& properties, int kind)
{
    if (kind < 0 || kind > 3)
        return false;
    const QByteArray body = DealBody(properties, kind);
    return GetIdsObject()->SendPacketToDealer(CIdsPacket(174 + kind, body.constData(), int(body.size())));
}

QByteArray BinaryFixedPriceDealProcessor::PriceRequestBody(const Properties& properties)
{
    WireWriter out(21);
    out.U8(0, uint8_t(properties.GetInstrumentId()));
    out.F32(1, float(properties.GetLotClassic() * 100.0));
    out.F64(5, SentProfitLimit(properties));
    out.F64(13, SentLossLimit(properties));
    return out.Bytes();
}

QByteArray BinaryFixedPriceDealProcessor::DealBody(const Properties& properties, int kind)
{
    WireWriter out(43);
    out.U8(0, uint8_t(properties.GetInstrumentId()));
    out.F32(1, float(properties.GetLotClassic() * 100.0));
    out.F32(5, float(properties.GetRate()));
    out.F64(9, SentProfitLimit(properties));
    out.F64(17, SentLossLimit(properties));
    out.F64(25, properties.GetCommission());
    out.U8(33, properties.IsSpecialCommission() ? 1 : 0);
    out.U8(42, uint8_t(174 + kind));
    return out.Bytes();
}

} // namespace Deal
