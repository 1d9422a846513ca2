// A logged-in account session fed arbitrary frames on both links: each frame is one byte of
// link, one byte of type, a 16-bit length and that many body bytes (216 frames are XML chunks).
// After every frame the session answers its queries as ever.
#include "api/dealingrecords.h"
#include "modules/dealing/api/orderrecords.h"
#include "modules/dealing/api/positionrecords.h"
#include "modules/dealing/protocol/cidsstreampacket.h"
#include "modules/dealing/protocol/tests/dealingtestmodule.h"
#include "modules/dealing/session/object/cidsobject.h"
#include "modules/dealing/session/texts/positiondescription.h"

#include <QCoreApplication>
#include <xercesc/util/PlatformUtils.hpp>

#include <cstddef>
#include <cstdint>
#include <exception>
#include <vector>

namespace {
// Builds the frame as bytes and lets the packet class read it back, so its own parsing is
// exercised too. With type 5 and 70 body bytes the header is 05 46 00, then comes the body, then
// 05 again unless the type goes without an end byte.
CIdsStreamPacket Received(int type, const char* body, int length)
{
    QByteArray bytes;
    // The length goes low byte first: 300 is written as 2C 01. It has to fit 16 bits, which holds
    // for the fixed frames and for those cut from the input.
    bytes.append(char(type)).append(char(length & 0xFF)).append(char(length >> 8));
    bytes.append(body, length);
    if (!CIdsStreamPacket::IsPacketWTEndByte(type))
        bytes.append(char(type));
    CIdsStreamPacket packet;
    int used = 0;
    // The whole frame is handed over in one call, so the count of used bytes is not needed
    // afterwards.
    packet.addDataInPacket(bytes.constData(), int(bytes.size()), used);
    return packet;
}

// The packet is built outside the try block, so only what the session throws while handling it is
// swallowed. The session lives on, and the next frame meets the state this one left.
void Feed(CIdsObject& session, TypeConnect link, int type, const QByteArray& body)
{
    CIdsStreamPacket packet = Received(type, body.constData(), int(body.size()));
    try {
        session.ReciveIDSMessage(packet, link);
    } catch (const std::exception&) {
        // The session's event entry catches what a handler throws; so does this.
    }
}

// The answers are dropped; what counts is that each query can run on whatever state the last frame
// left, also with a zero volume or a null argument.
void Ask(CIdsObject& session)
{
    (void)session.IsLogIn();
    (void)session.IsNotInitialized();
    (void)session.GetAvailableMargin();
    (void)session.GetPlusFreeMargin();
    (void)session.GetRiskAll(0);
    (void)session.GetRiskAll(0.1);
    (void)session.GetCurrentTariff();
    (void)session.GetNextTariff();
    (void)session.GetMaxDealLotForAvailableMargin(nullptr);
    (void)session.GetServerSkillLevel();
    (void)session.GetIsInStudyMode();
    (void)session.NeedSavePassword();
    (void)session.GetNameUserDepo();
    for (const auto& item : session.GetInstruments().GetItems()) {
        (void)IdsModule::GetPositionDescription(item.get(), &session);
        (void)getTypeWorkOperation(&session, item.get(), -0.1);
        (void)IdsModule::IsAvailableFundsEnoughForMinLot(&session, item.get());
    }
    zqdDealAccount account;
    session.GetAccountInfo(account);
    // The vectors own the records, while the list structures hold only a count and a pointer into
    // them. Each count is taken from its vector, so the two cannot disagree.
    std::vector<zqdPosition> positions(8);
    zqdListPositions list { int32_t(positions.size()), positions.data() };
    session.FillInfoAboutPos(&list);
    std::vector<zqdOrder> orders(8);
    zqdListOrder orderList { int32_t(orders.size()), orders.data() };
    session.FillInfoAboutOrders(&orderList);
    std::vector<zqdInstrum> instruments(4);
    zqdListInstrument instrumentList { instruments.data(), int32_t(instruments.size()) };
    session.GetInstruments().GetListInstrumentForInterface(&instrumentList);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // QCoreApplication keeps a reference to argc and the argv pointer, so these must live as long
    // as it does. It is created once and kept, since a process may have only one.
    static int argc = 1;
    static char name[] = "fuzz_sessiondispatch";
    static char* argv[] = { name, nullptr };
    static QCoreApplication* application = [] {
        xercesc::XMLPlatformUtils::Initialize();
        return new QCoreApplication(argc, argv);
    }();
    (void)application;
    // A new session for each input, so that a result depends on that input alone.
    CIdsObject session(nullptr, nullptr);
    // Both links answer the login and deliver what the initialisation counts.
    const QByteArray login("\x01\x00\x00\x00\x03\x00\x00", 7);
    // These frames go in before any input byte. Lengths are given outright because the bodies hold
    // zero bytes, at which a plain C string would end. If the session is not logged in afterwards
    // the run stops, as later frames would not meet the state they are meant for.
    Feed(session, DataConnect, 192, login);
    Feed(session, DealerConnect, 192, login);
    Feed(session, DealerConnect, 185, QByteArray("\xff\xff\xff\xff\x01\x00\xff\xff\x00\x00\x63\x00", 12));
    Feed(session, DataConnect, 90, QByteArray());
    Feed(session, DataConnect, 5, QByteArray(70, '\0'));
    Feed(session, DataConnect, 150, QByteArray());
    if (!session.IsLogIn())
        __builtin_trap();
    // Fewer than four bytes left cannot hold a header and end the loop. A length beyond the input
    // is cut: with 10 bytes in all and a stated length of 500, the body is 6 bytes and the next
    // position is 10.
    for (size_t at = 0; at + 4 <= size;) {
        // Only the lowest bit of the link byte counts, so 2 means the data link and 3 the dealer
        // link.
        const TypeConnect link = data[at] & 1 ? DealerConnect : DataConnect;
        const int type = data[at + 1];
        const size_t length = std::min(size - at - 4, size_t(data[at + 2] | (data[at + 3] << 8)));
        Feed(session, link, type, QByteArray(reinterpret_cast<const char*>(data + at + 4), int(length)));
        Ask(session);
        at += 4 + length;
    }
    return 0;
}
