/*
 * Holds a server's version in two forms: the record read from the wire and the value class that
 * formats it.
 */
#pragma once

#include <QString>

#include <cstdint>

namespace Wire {
class Reader;
}

// Frame 172, 10 bytes.
struct VersionServerPacket
{
    // 2 + 2 + 2 + 4 bytes on the wire; sizeof is normally 12, because of the padding before build.
    enum { Size = 10 };
    uint16_t major = 0;
    uint16_t minor = 0;
    uint16_t release = 0;
    int32_t build = 0;

    static VersionServerPacket Read(const Wire::Reader& body);
};

namespace Servers {

// A server's version.
class Data
{
public:
    Data() = default;
    explicit Data(const VersionServerPacket& record);

    void Init() { *this = Data(); }
    QString GetServerStringVersion() const;

private:
    uint16_t m_major = 0;
    uint16_t m_minor = 0;
    uint16_t m_release = 0;
    int32_t m_build = 0;
};

} // namespace Servers
