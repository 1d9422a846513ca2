#pragma once

#include "modules/dealing/link/typeconnect.h"
#include "modules/dealing/session/init/dataclassic.h"
#include "modules/dealing/session/init/dealerclassic.h"

namespace initialization {

// The classic tracker: no user-information step and no ready flag.
class Classic
{
public:
    void Init()
    {
        m_data.Init();
        m_dealer.Init();
    }
    void Init(TypeConnect link)
    {
        if (link == DataConnect)
            m_data.Init();
        else if (link == DealerConnect)
            m_dealer.Init();
    }
    void InitBegin(TypeConnect link)
    {
        if (link == DataConnect)
            m_data.InitBegin();
        else if (link == DealerConnect)
            m_dealer.InitBegin();
    }
    void InitEnd(TypeConnect link)
    {
        if (link == DataConnect)
            m_data.InitEnd();
        else if (link == DealerConnect)
            m_dealer.InitEnd();
    }
    void Recived(TypePacket step, TypeConnect link)
    {
        if (link == DataConnect)
            m_data.Recived(step);
        else if (link == DealerConnect)
            m_dealer.Recived(step);
    }
    bool IsInit() const { return m_data.IsInit() && m_dealer.IsInit(); }
    bool IsConnected() const { return m_data.IsAnswered() && m_dealer.IsAnswered(); }
    bool IsSendPositions() const { return m_data.IsSendPositions(); }
    void SetPositionSend() { m_data.SetPositionSend(); }
    void ResetPositionSend() { m_data.ResetPositionSend(); }

private:
    DataClassic m_data;
    DealerClassic m_dealer;
};

} // namespace initialization
