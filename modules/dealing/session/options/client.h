#pragma once

#include "common/options/optionsbase.h"

namespace options {

// An option set built from raw bytes.
class Client
{
public:
    Client(unsigned char* bytes, int length) { m_options.SetOptions(bytes, length); }
    bool GetOption(int key) const { return m_options.GetOption(uint32_t(key)); }

private:
    Base m_options;
};

} // namespace options
