#pragma once

#include "modules/dealing/session/init/baseserver.h"
#include "modules/dealing/session/init/statepacket.h"
#include "modules/dealing/session/init/typepacket.h"

namespace initialization {

// The data link: initialisation answer, instruments, positions and user information.
class DataVantor : public BaseServer
{
public:
    bool IsInit() const override;
    void Init();
    void Recived(TypePacket step);
    void ResetPositionSend() { m_positionsSend.Init(); }
    void SetPositionSend() { m_positionsSend.Set(); }
    bool IsSendPositions() const { return m_positionsSend.IsSet(); }
    bool IsUserInfoReady() const { return m_userInfo.IsSet(); }
    bool IsAnswered() const { return m_answer.IsSet(); }

private:
    StatePacket m_answer;
    StatePacket m_instruments;
    StatePacket m_positions;
    StatePacket m_userInfo;
    StatePacket m_positionsSend;
};

} // namespace initialization
