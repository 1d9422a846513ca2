/*
 * Fills the packet's Data from one of three frame layouts or from XML. The frame methods reset
 * before they test the body, so an empty body leaves the defaults and not the values of an earlier
 * account.
 */
#include "modules/dealing/session/account/userinfopacket.h"

#include "modules/dealing/protocol/cidsstreampacket.h"
#include "modules/dealing/session/wire/wirereader.h"

namespace userinfo {

void Packet::InitSimplePacket(CIdsStreamPacket& packet)
{
    m_data.Init();
    const Wire::Reader body(packet.GetBody(), packet.GetLenBody());
    if (body.Length() > 0)
        m_data = Data(UserInfo::Read(body));
}

void Packet::InitExtendedPacket(CIdsStreamPacket& packet)
{
    m_data.Init();
    const Wire::Reader body(packet.GetBody(), packet.GetLenBody());
    if (body.Length() == 0)
        return;
    // The login lies behind the fixed fields, so Read hands it back separately from the record.
    QString login;
    const UserInfoEx record = UserInfoEx::Read(body, login);
    m_data = Data(record, login);
}

void Packet::InitUserInfoWithStep(CIdsStreamPacket& packet)
{
    m_data.Init();
    const Wire::Reader body(packet.GetBody(), packet.GetLenBody());
    if (body.Length() == 0)
        return;
    QString login;
    const UserInfoStep record = UserInfoStep::Read(body, login);
    m_data = Data(record, login);
}

void Packet::Init(const Common::CSettings& element)
{
    // No reset is needed: the constructor starts from the defaults and the assignment replaces
    // everything.
    m_data = Data(element);
}

} // namespace userinfo
