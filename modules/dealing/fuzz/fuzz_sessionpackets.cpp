// Every reader of the session's frames over arbitrary bodies: the first two bytes are the frame
// type that picks the readers (216 for an XML chunk, read by the XML forms), the rest is the
// body.
#include "common/settings/csettingsio.h"
#include "modules/dealing/leverage/cleverageinitinterface.h"
#include "modules/dealing/protocol/cidsstreampacket.h"
#include "modules/dealing/protocol/tests/dealingtestmodule.h"
#include "modules/dealing/protocol/xml/cterminalxmlreceived.h"
#include "modules/dealing/protocol/xml/idsxml.h"
#include "modules/dealing/session/account/serversinterface.h"
#include "modules/dealing/session/account/stateuserpacket.h"
#include "modules/dealing/session/account/userinfopacket.h"
#include "modules/dealing/session/leverage/cidsvantorleverageinitinterface.h"
#include "modules/dealing/session/leverage/cidsvantorxmlleverageinitinterface.h"
#include "modules/dealing/session/options/dealoptionspacket.h"
#include "modules/dealing/session/options/general.h"
#include "modules/dealing/session/rejects/clistreject.h"
#include "modules/dealing/session/rejects/cmarketranges.h"
#include "modules/dealing/session/service/levels.h"

#include <xercesc/util/PlatformUtils.hpp>

#include <cstddef>
#include <cstdint>
#include <stdexcept>

namespace {
// The frame as the link rebuilds it from its bytes: type, length, body and check byte.
CIdsStreamPacket Received(int type, const char* body, int length)
{
    // The length has two bytes here, low byte first; the size limit in the entry point keeps it
    // within 65535.
    QByteArray bytes;
    bytes.append(char(type)).append(char(length & 0xFF)).append(char(length >> 8));
    bytes.append(body, length);
    if (!CIdsStreamPacket::IsPacketWTEndByte(type))
        bytes.append(char(type));
    CIdsStreamPacket packet;
    int used = 0;
    packet.addDataInPacket(bytes.constData(), int(bytes.size()), used);
    return packet;
}

// Validity is tested before each read, so an empty source is not read at all. The loop ends only
// when GoToNext has made the iterator invalid.
void Walk(const Leverage::CLeverageInitInterface& source)
{
    for (auto it = source.GetIterator(); it->IsValid(); it->GoToNext()) {
        const Leverage::CLeverageItem item = it->GetCurrentIntervalSettings();
        (void)item.GetStop();
        (void)it->GetCurrentInstrumentId();
    }
}

// Builds a message from a single chunk and gives it to the XML readers. A body that cannot be read
// as a chunk throws and ends the attempt.
void ReadXml(const char* body, int length)
{
    std::unique_ptr<Packet::IdsXml> message;
    try {
        message = std::make_unique<Packet::IdsXml>(CTerminalXmlReceived(body, length));
    } catch (const std::runtime_error&) {
        return;
    }
    // Chunks are not joined here, so a message is read only if its first chunk is also its last.
    if (!message->IsEnded())
        return;
    CListReject rejects;
    rejects.InitPacket(message);
    stateuser::Packet state(*message);
    userinfo::Packet info;
    info.Init(message->GetParsedXml());
    Walk(Leverage::CIdsVantorXmlLeverageInitInterface(message->GetParsedXml()));
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool xerces = [] {
        xercesc::XMLPlatformUtils::Initialize();
        return true;
    }();
    (void)xerces;
    // Two bytes are needed for the type, and a body above 65535 bytes would not fit the frame's
    // 16-bit length.
    if (size < 2 || size > 65535 + 2)
        return 0;
    // The low byte comes first: D8 00 gives 216 and takes the XML path. D8 01 gives 472, which is
    // not 216, so it goes on as a binary frame whose type is the low byte, again 216.
    const int type = data[0] | (data[1] << 8);
    const char* body = reinterpret_cast<const char*>(data + 2);
    const int length = int(size - 2);
    if (type == 216) {
        ReadXml(body, length);
        return 0;
    }
    // From here on the type does not choose a reader: all the binary readers below get the same
    // packet, so each also meets bodies meant for another.
    CIdsStreamPacket packet = Received(type & 0xFF, body, length);
    CListReject rejects(packet);
    // One list takes these readings in turn, so the later ones start from what the earlier ones
    // left.
    rejects.InitPacket(packet, 0, 106);
    rejects.InitPacketInstant(packet);
    market_ranges::CMarketRanges ranges;
    ranges.InitPacket(packet);
    userinfo::Packet info;
    info.InitSimplePacket(packet);
    info.InitExtendedPacket(packet);
    info.InitUserInfoWithStep(packet);
    stateuser::Packet state(packet);
    Servers::Interface servers;
    servers.InitPacket(packet, DataConnect);
    (void)servers.GetServerStringVersion(DataConnect);
    options::General general;
    // The options start after the first six bytes. A body of 10 bytes passes on 4, and one of six
    // or fewer is skipped, which keeps the length above zero.
    if (length > 6)
        general.SetOptions(DealerConnect, body + 6, length - 6);
    dealOptions::Packet options;
    options.fill<dealOptions::Packet::DealInitControl>(body, length);
    service::Levels levels;
    levels.InitPacket(packet);
    // Comes after InitPacket, so that it works on the levels just read.
    levels.CacheServiceInfo();
    // The temporary source lives until the whole statement ends, so it outlasts the iterator that
    // Walk takes from it.
    Walk(Leverage::CIdsVantorLeverageInitInterface(packet));
    return 0;
}
