/*
 * Keeps separate option sets for the data and dealer links. The link value picks the set; any
 * other value is ignored when setting and answers false when asking.
 */
#include "modules/dealing/session/options/general.h"

namespace options {

void General::SetOptions(TypeConnect link, const void* bytes, int length)
{
    const auto* raw = static_cast<const unsigned char*>(bytes);
    if (link == DataConnect)
        m_data.SetOptions(raw, length);
    else if (link == DealerConnect)
        m_dealer.SetOptions(raw, length);
}

bool General::GetOption(TypeConnect link, int key) const
{
    if (link == DataConnect)
        return m_data.GetOption(uint32_t(key));
    if (link == DealerConnect)
        return m_dealer.GetOption(uint32_t(key));
    return false;
}

} // namespace options
