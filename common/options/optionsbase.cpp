/*
 * Keeps a received option block in two forms: a map of its leading bits for lookups and a verbatim
 * copy to hand back. SetOptions clears both before filling them, so null or empty input leaves no
 * options set.
 */
#include "common/options/optionsbase.h"

#include <cstring>

namespace options {

void Base::Init()
{
    m_options.clear();
    m_raw.clear();
}

void Base::SetOptions(const unsigned char* bytes, int length)
{
    Init();
    if (!bytes || length < 1)
        return;
    m_raw = QByteArray(reinterpret_cast<const char*>(bytes), length);
    // Bytes 0x05, 0x01 set keys 1, 4 and 256.
    for (int bit = 0; bit < 32 && bit / 8 < length; ++bit)
        m_options[uint32_t(1) << bit] = (bytes[bit / 8] >> (bit % 8)) & 1;
}

// The key is the bit's mask, not its index. A key that was not received, or a combination of
// masks, reads as false.
bool Base::GetOption(uint32_t key) const
{
    const auto found = m_options.find(key);
    return found != m_options.end() && found->second;
}

// Copies at most length bytes and returns the count copied, 0 for a null buffer.
int Base::GetSourceData(unsigned char* buffer, int length) const
{
    const int n = std::min(length, int(m_raw.size()));
    if (!buffer || n <= 0)
        return 0;
    std::memcpy(buffer, m_raw.constData(), size_t(n));
    return n;
}

} // namespace options
