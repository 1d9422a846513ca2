#include "modules/dealing/deal/processors/binaryfixedpricedealprocessor.h"

#include "modules/dealing/deal/processors/limitvalues.h"
#include "modules/dealing/deal/properties/properties.h"
#include "modules/dealing/deal/session/dealsession.h"
#include "modules/dealing/protocol/cidspacket.h"
#include "modules/dealing/protocol/wirerecords.h"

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
    RequestNlfVantor record;
    record.instrumentId = uint8_t(properties.GetInstrumentId());
    record.lot = float(properties.GetLotClassic() * 100.0);
    record.takeProfit = SentProfitLimit(properties);
    record.stopLoss = SentLossLimit(properties);
    QByteArray body(int(sizeof record), '\0');
    WireRecords::Write(record, reinterpret_cast<unsigned char*>(body.data()));
    return body;
}

QByteArray BinaryFixedPriceDealProcessor::DealBody(const Properties& properties, int kind)
{
    // The record of the confirmations 178/179: its date goes out zero, its sub-code is the
    // packet type again.
    PositionMDAddEx record;
    record.instrumentId = uint8_t(properties.GetInstrumentId());
    record.lot = float(properties.GetLotClassic() * 100.0);
    record.rate = float(properties.GetRate());
    record.takeProfit = SentProfitLimit(properties);
    record.stopLoss = SentLossLimit(properties);
    record.commission = properties.GetCommission();
    record.specialCommission = properties.IsSpecialCommission() ? 1 : 0;
    record.subCode = uint8_t(174 + kind);
    QByteArray body(int(sizeof record), '\0');
    WireRecords::Write(record, reinterpret_cast<unsigned char*>(body.data()));
    return body;
}

} // namespace Deal
