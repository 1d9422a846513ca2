#pragma once

#include "common/options/optionsbase.h"
#include "modules/dealing/link/typeconnect.h"

namespace options {

// The option sets the server announces on each link (frame 192).
class General
{
public:
    void Init()
    {
        m_data.Init();
        m_dealer.Init();
    }
    // Another link value does nothing.
    void SetOptions(TypeConnect link, const void* bytes, int length);
    bool GetOption(TypeConnect link, int key) const;
    // Both links have the key.
    bool GetOption(int key) const
    {
        return m_data.GetOption(uint32_t(key)) && m_dealer.GetOption(uint32_t(key));
    }

private:
    Base m_data;
    Base m_dealer;
};

} // namespace options
