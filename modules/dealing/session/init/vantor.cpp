#include "modules/dealing/session/init/vantor.h"

namespace initialization {

void Vantor::Init()
{
    m_data.Init();
    m_dealer.Init();
    m_ready = false;
}

void Vantor::Init(TypeConnect link)
{
    if (link == DataConnect) {
        m_data.Init();
        m_ready = false;
    } else if (link == DealerConnect) {
        m_dealer.Init();
    }
}

void Vantor::InitBegin(TypeConnect link)
{
    if (link == DataConnect)
        m_data.InitBegin();
    else if (link == DealerConnect)
        m_dealer.InitBegin();
}

void Vantor::InitEnd(TypeConnect link)
{
    if (link == DataConnect)
        m_data.InitEnd();
    else if (link == DealerConnect)
        m_dealer.InitEnd();
}

void Vantor::Recived(TypePacket step, TypeConnect link)
{
    if (link == DataConnect)
        m_data.Recived(step);
    else if (link == DealerConnect)
        m_dealer.Recived(step);
}

} // namespace initialization
