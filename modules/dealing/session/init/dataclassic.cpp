#include "modules/dealing/session/init/dataclassic.h"

namespace initialization {

bool DataClassic::IsInit() const
{
    bool all = true;
    for (const StatePacket& step : m_steps)
        all = all && step.IsSet();
    return Decide(all);
}

void DataClassic::Init()
{
    ResetBracket();
    for (StatePacket& step : m_steps)
        step.Init();
    m_positionsSend.Init();
}

void DataClassic::Recived(TypePacket step)
{
    switch (step) {
    case DataInitAnswer:
        m_steps[0].Set();
        break;
    case Instruments:
    case Positions:
    case ClassicStep5:
    case ClassicStep6:
        m_steps[int(step) - 2].Set();
        break;
    case PositionsSend:
        m_positionsSend.Set();
        break;
    default:
        break;
    }
}

} // namespace initialization
