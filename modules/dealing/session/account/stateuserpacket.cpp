/*
 * Fills one account state from either a binary frame or a parsed XML message, so that readers of
 * GetData need not know which it was.
 */
#include "modules/dealing/session/account/stateuserpacket.h"

#include "common/settings/csettingsio.h"
#include "modules/dealing/protocol/cidsstreampacket.h"
#include "modules/dealing/protocol/xml/idsxml.h"
#include "modules/dealing/session/wire/wirereader.h"

namespace stateuser {

void Packet::Init(const CIdsStreamPacket& packet)
{
    const Wire::Reader body(packet.GetBody(), packet.GetLenBody());
    if (body.Length() == 0)
        return;
    QString message;
    const UserStateInfo record = UserStateInfo::Read(body, message);
    m_data = Data(record, message);
}

// The leading :: is needed because Packet alone names this class here. Unlike an empty frame, the
// XML form replaces the record even when attributes are missing; those become 0 or an empty text.
void Packet::Init(const ::Packet::IdsXml& message)
{
    const Common::CSettings& root = message.GetParsedXml();
    m_data = Data(int16_t(root.GetAttribute<int>("LoginID", 0)),
        uint8_t(root.GetAttribute<int>("MessageType", 0)), root.GetAttribute<QString>("Message", QString()));
}

} // namespace stateuser
