#include "modules/dealing/session/init/datavantor.h"

namespace initialization {

bool DataVantor::IsInit() const
{
    return Decide(m_answer.IsSet() && m_instruments.IsSet() && m_positions.IsSet() && m_userInfo.IsSet());
}

void DataVantor::Init()
{
    ResetBracket();
    m_answer.Init();
    m_instruments.Init();
    m_positions.Init();
    m_userInfo.Init();
    m_positionsSend.Init();
}

void DataVantor::Recived(TypePacket step)
{
    switch (step) {
    case DataInitAnswer:
        m_answer.Set();
        break;
    case Instruments:
        m_instruments.Set();
        break;
    case Positions:
        m_positions.Set();
        break;
    case UserInformation:
        m_userInfo.Set();
        break;
    case PositionsSend:
        m_positionsSend.Set();
        break;
    default:
        break;
    }
}

} // namespace initialization
