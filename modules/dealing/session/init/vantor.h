#pragma once

#include "modules/dealing/link/typeconnect.h"
#include "modules/dealing/session/init/datavantor.h"
#include "modules/dealing/session/init/dealervantor.h"

namespace initialization {

// The session's initialisation tracker: both links' halves and the flag that the session has
// acted on a complete initialisation.
class Vantor
{
public:
    void Init();
    void Init(TypeConnect link);
    void InitBegin(TypeConnect link);
    void InitEnd(TypeConnect link);
    void Recived(TypePacket step, TypeConnect link);
    bool IsInit() const { return m_data.IsInit() && m_dealer.IsInit(); }
    bool IsConnected() const { return m_data.IsAnswered() && m_dealer.IsAnswered(); }
    bool IsUserInfoReady() const { return m_data.IsUserInfoReady(); }
    bool IsInitializationReady() const { return m_ready; }
    void SetInitializationReady() { m_ready = true; }
    bool IsSendPositions() const { return m_data.IsSendPositions(); }
    void SetPositionSend() { m_data.SetPositionSend(); }
    void ResetPositionSend() { m_data.ResetPositionSend(); }

private:
    DataVantor m_data;
    DealerVantor m_dealer;
    bool m_ready = false;
};

} // namespace initialization
