#pragma once

#include "modules/dealing/session/init/baseserver.h"
#include "modules/dealing/session/init/statepacket.h"
#include "modules/dealing/session/init/typepacket.h"

namespace initialization {

// The dealer link: initialisation answer and dealer data.
class DealerVantor : public BaseServer
{
public:
    bool IsInit() const override { return Decide(m_answer.IsSet() && m_dealerData.IsSet()); }
    void Init()
    {
        ResetBracket();
        m_answer.Init();
        m_dealerData.Init();
    }
    void Recived(TypePacket step)
    {
        if (step == DealerInitAnswer)
            m_answer.Set();
        else if (step == DealerData)
            m_dealerData.Set();
    }
    bool IsAnswered() const { return m_answer.IsSet(); }

private:
    StatePacket m_answer;
    StatePacket m_dealerData;
};

} // namespace initialization
