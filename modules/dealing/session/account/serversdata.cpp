/*
 * Turns the body of a version frame into a VersionServerPacket by fixed byte offsets, then keeps
 * the numbers in a Servers::Data that can print them.
 */
#include "modules/dealing/session/account/serversdata.h"

#include "modules/dealing/session/wire/wirereader.h"

VersionServerPacket VersionServerPacket::Read(const Wire::Reader& body)
{
    VersionServerPacket r;
    r.major = body.U16(0);
    r.minor = body.U16(2);
    r.release = body.U16(4);
    r.build = body.I32(6);
    return r;
}

namespace Servers {

Data::Data(const VersionServerPacket& record)
    : m_major(record.major)
    , m_minor(record.minor)
    , m_release(record.release)
    , m_build(record.build)
{
}

QString Data::GetServerStringVersion() const
{
    // The build is signed and goes in parentheses: 5, 2, 10 and 77 give "5.2.10 (77)".
    return QString::asprintf(
        "%u.%u.%u (%d)", unsigned(m_major), unsigned(m_minor), unsigned(m_release), int(m_build));
}

} // namespace Servers
