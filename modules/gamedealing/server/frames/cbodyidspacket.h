#pragma once

#include <vector>

namespace server_packet {

// A frame's body bytes.
class CBodyIdsPacket
{
public:
    // n <= 0 or no source leaves the body empty.
    void copyMemo(const unsigned char* source, int n);
    void CatData(const unsigned char* source, int n);

    int length() const { return int(m_bytes.size()); }
    const unsigned char* data() const { return m_bytes.empty() ? nullptr : m_bytes.data(); }

private:
    std::vector<unsigned char> m_bytes;
};

} // namespace server_packet
