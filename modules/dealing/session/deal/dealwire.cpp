#include "modules/dealing/session/deal/dealwire.h"

#include "modules/dealing/core/instruments/item.h"
#include "modules/dealing/link/dealingsession.h"
#include "modules/dealing/protocol/cidspacket.h"
#include "modules/dealing/protocol/cpositionnlf.h"
#include "modules/dealing/protocol/idsnotetype.h"
#include "modules/dealing/session/object/cidsobject.h"

#include <QtEndian>

namespace ids {

DealWire::DealWire(CIdsObject& session)
    : m_session(session)
{
}

bool DealWire::SendPacketToDealer(const CIdsPacket& packet)
{
    Ids::DealingSession& link = m_session.GetDealingSession();
    return link.ServerIsConnect(DealerConnect) && link.SendPacketToDealer(packet) == 0;
}

bool DealWire::SendXmlPacketToDealer(const Common::CSettingsIO& tree, unsigned subNoteType, int processId)
{
    Ids::DealingSession& link = m_session.GetDealingSession();
    return link.ServerIsConnect(DealerConnect)
        && link.SendXmlPacketToDealer(tree, subNoteType, processId) > 0;
}

bool DealWire::IsIdsEnabled() const
{
    return !m_session.IsNotInitialized() && m_session.IsLogIn();
}

bool DealWire::IsDataConnected() const
{
    return m_session.GetDealingSession().ServerIsConnect(DataConnect);
}

bool DealWire::IsServerSupportFifthSign() const
{
    return m_session.HasServerOption(128);
}

bool DealWire::IsServerSupportXagXau() const
{
    return m_session.HasServerOption(256);
}

int DealWire::GetCancelDelay() const
{
    return m_session.GetDealOptions().GetButtonCancelInstant();
}

bool DealWire::GetPosition(int instrumentId, CPositionNlf& out) const
{
    return m_session.GetPosition(instrumentId, out);
}

bool DealWire::IsAvailableFundsEnoughForMinLot(const instruments::Item* instrument) const
{
    if (!instrument)
        return true;
    CPositionNlf position;
    if (GetPosition(instrument->GetId(), position))
        return false;
    return m_session.GetMaxDealLotForAvailableMargin(instrument) < double(instrument->GetMinLot());
}

void DealWire::Send(int type, const void* body, int length)
{
    SendPacketToDealer(CIdsPacket(type, body, length));
}

void DealWire::InstantExecuteProcessed(int processId, int instrumentId)
{
    unsigned char body[5];
    qToLittleEndian<qint32>(processId, body);
    body[4] = static_cast<unsigned char>(instrumentId);
    Send(NoteInstantProcessed, body, 5);
}

void DealWire::CancelRequestInstant(int processId)
{
    unsigned char body[4];
    qToLittleEndian<qint32>(processId, body);
    Send(NoteCancelInstant, body, 4);
}

void DealWire::SetCancelOperation()
{
    unsigned char body[4];
    qToLittleEndian<qint32>(m_session.GetLoginData().userId, body);
    Send(NoteCancelOperation, body, 4);
}

} // namespace ids
