#pragma once

#include "common/options/optionsbase.h"

namespace options {

// The account's trading options (frame 208).
class Trader
{
public:
    void Init() { m_options.Init(); }
    void SetOptions(const void* bytes, int length)
    {
        m_options.SetOptions(static_cast<const unsigned char*>(bytes), length);
    }
    // Copies at most `max` raw bytes and answers how many.
    int GetOptions(unsigned char* out, int max) const { return m_options.GetSourceData(out, max); }
    bool GetOption(int key) const { return m_options.GetOption(uint32_t(key)); }

private:
    Base m_options;
};

} // namespace options
