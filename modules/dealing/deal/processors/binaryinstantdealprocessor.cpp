#include "modules/dealing/deal/processors/binaryinstantdealprocessor.h"

#include "modules/dealing/deal/properties/properties.h"
#include "modules/dealing/deal/session/dealsession.h"
#include "modules/dealing/protocol/cidspacket.h"
#include "modules/dealing/protocol/wirerecords.h"

namespace Deal {

bool BinaryInstantDealProcessor::MakeInstantDeal(const Properties& properties)
{
    idsInstantExec record;
    properties.GetInstantProtocolFormat(record);
    const QByteArray body = Body(record);
    return GetIdsObject()->SendPacketToDealer(CIdsPacket(190, body.constData(), int(body.size())));
}

QByteArray BinaryInstantDealProcessor::Body(const idsInstantExec& record)
{
    QByteArray body(int(sizeof record), '\0');
    WireRecords::Write(record, reinterpret_cast<unsigned char*>(body.data()));
    return body;
}

} // namespace Deal
