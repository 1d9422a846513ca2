#include "modules/dealing/deal/processors/binaryinstantdealprocessor.h"

#include "modules/dealing/deal/processors/wirewriter.h"
#include "modules/dealing/deal/properties/properties.h"
#include "modules/dealing/deal/session/dealsession.h"
#include "modules/dealing/protocol/cidspacket.h"

namespace Deal {

bool BinaryInstantDealProcessor::MakeInstantDeal(const Properties& properties)
{
    idsInstantExec record {};
    properties.GetInstantProtocolFormat(record);
    const QByteArray body = Body(record);
    return GetIdsObject()->SendPacketToDealer(CIdsPacket(190, body.constData(), int(body.size())));
}

QByteArray BinaryInstantDealProcessor::Body(const idsInstantExec& record)
{
    WireWriter out(48);
    out.I32(0, record.processId);
    out.U8(4, record.operationType);
    out.U8(5, record.instrumentId);
    out.I64(6, record.lot);
    out.I32(14, record.rate);
    out.I16(18, record.marketRange);
    out.U8(20, record.takeProfit.isSet);
    out.I64(21, record.takeProfit.amount);
    out.U8(29, record.stopLoss.isSet);
    out.I64(30, record.stopLoss.amount);
    out.U16(38, record.requoteCount);
    out.F64(40, record.dateTime);
    return out.Bytes();
}

} // namespace Deal
