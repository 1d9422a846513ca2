#pragma once

class CIdsObject;
class CIdsPacket;
class CPositionNlf;
namespace Common {
class CSettingsIO;
}
namespace instruments {
class Item;
}

namespace ids {

// The session side of a window's deals: what goes out on the dealer link for them, the answers
// the server waits for, and what the session knows that a deal needs.
class DealWire
{
public:
    explicit DealWire(CIdsObject& session);

    // A deal goes out only on a connected link: a frame kept for a later connect could go out
    // after a re-login, when the client has already given the deal up. True when it went out.
    bool SendPacketToDealer(const CIdsPacket& packet);
    bool SendXmlPacketToDealer(const Common::CSettingsIO& tree, unsigned subNoteType, int processId);
    // Initialised and logged in.
    bool IsIdsEnabled() const;
    bool IsDataConnected() const;
    bool IsServerSupportFifthSign() const;
    bool IsServerSupportXagXau() const;
    // The first value of the deal options: ms before a deal may be cancelled, -1 never.
    int GetCancelDelay() const;
    // The account's position on the instrument; false without one.
    bool GetPosition(int instrumentId, CPositionNlf& out) const;
    // True without an instrument, or when no position is open on it and its minimum lot is
    // larger than the free margin allows.
    bool IsAvailableFundsEnoughForMinLot(const instruments::Item* instrument) const;
    // Frame 193: the answer of a deal was taken.
    void InstantExecuteProcessed(int processId, int instrumentId);
    // Frame 197: the instant request is to be cancelled.
    void CancelRequestInstant(int processId);
    // Frame 18: the request-for-quote operation is cancelled.
    void SetCancelOperation();

private:
    void Send(int type, const void* body, int length);

    CIdsObject& m_session;
};

} // namespace ids
