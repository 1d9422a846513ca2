#include "modules/dealing/session/init/packetinit.h"

#include "modules/dealing/session/options/tavrin.h"

namespace packet {

Init::Init(bool reinit)
{
    const QByteArray options = options::Tavrin::GetSourceByte();
    const int n = int(options.size());
    m_body.append(char(n & 0xFF)).append(char((n >> 8) & 0xFF));
    m_body.append(options);
    m_body.append(char(reinit ? 1 : 0));
}

} // namespace packet
