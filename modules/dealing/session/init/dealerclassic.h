#pragma once

#include "modules/dealing/session/init/baseserver.h"
#include "modules/dealing/session/init/statepacket.h"
#include "modules/dealing/session/init/typepacket.h"

namespace initialization {

// The classic dealer link: the initialisation answer only.
class DealerClassic : public BaseServer
{
public:
    bool IsInit() const override { return Decide(m_answer.IsSet()); }
    void Init()
    {
        ResetBracket();
        m_answer.Init();
    }
    void Recived(TypePacket step)
    {
        if (step == DealerInitAnswer)
            m_answer.Set();
    }
    bool IsAnswered() const { return m_answer.IsSet(); }

private:
    StatePacket m_answer;
};

} // namespace initialization
