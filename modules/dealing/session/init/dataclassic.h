#pragma once

#include "modules/dealing/session/init/baseserver.h"
#include "modules/dealing/session/init/statepacket.h"
#include "modules/dealing/session/init/typepacket.h"

namespace initialization {

// The classic data link: steps 0, 3, 4, 5 and 6.
class DataClassic : public BaseServer
{
public:
    bool IsInit() const override;
    void Init();
    void Recived(TypePacket step);
    void ResetPositionSend() { m_positionsSend.Init(); }
    void SetPositionSend() { m_positionsSend.Set(); }
    bool IsSendPositions() const { return m_positionsSend.IsSet(); }
    bool IsAnswered() const { return m_steps[0].IsSet(); }

private:
    // Steps 0, 3, 4, 5, 6 in this order.
    StatePacket m_steps[5];
    StatePacket m_positionsSend;
};

} // namespace initialization
