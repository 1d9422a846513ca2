// Every dealing record reader over arbitrary bodies: the first byte picks the reader (the five
// position layouts, the four confirmations, prices, instruments, and the XML forms), the rest is
// the body; instruments only when the field check passes them. The lists are then compared, valued and turned
// into events and exchange records.
#include "api/transportrecords.h"
#include "common/settings/csettingsio.h"
#include "modules/dealing/protocol/clistchangeposnlf.h"
#include "modules/dealing/protocol/clistpositionnlf.h"
#include "modules/dealing/protocol/clistprice.h"
#include "modules/dealing/protocol/framecheck.h"
#include "modules/dealing/protocol/idsnotetype.h"
#include "modules/dealing/protocol/tests/dealingtestkit.h"
#include "modules/dealing/protocol/tests/dealingtestmodule.h"

#include <xercesc/util/PlatformUtils.hpp>

#include <cstddef>
#include <cstdint>

namespace {
// The bytes are read as UTF-8, and a text that does not parse gives null, so the caller leaves its
// lists alone for that pass.
std::unique_ptr<Common::CSettingsIO> Parse(const char* data, size_t size)
{
    // A function-local static is initialised once per process, on the first XML input. Xerces has
    // to be initialised before the first document is built.
    static const bool xerces = [] {
        xercesc::XMLPlatformUtils::Initialize();
        return true;
    }();
    (void)xerces;
    auto document
        = std::make_unique<Common::CSettingsIO>(Common::CSettings::ReturnDummy, QStringLiteral("File"));
    if (!document->Parse(QString::fromUtf8(data, int(size)), Common::CSettings::ReturnDummy))
        return nullptr;
    return document;
}

// Puts the filled list to use after the readers are done. Instruments and quotes go in first,
// because valuing a position needs the session's instruments and a price.
void UsePositions(DealingTest::Session& session, CListPositionNlf& list)
{
    list.setInstrument(session.list());
    zqtrUpdateQuote update {};
    for (int i = 0; i < session.list().Size(); ++i) {
        // Each instrument gets its own price above zero: the first 1.0, the third 3.0.
        update.candle.close = 1.0 + i;
        session.list().at(i)->SetQuote(&update);
        list.ChangeQuote(session.list().at(i));
    }
    // The vector owns the four slots, and orders carries only their count and address, so the
    // vector has to outlive the loop. The array and index serve the whole walk, not one position.
    std::vector<zqdOrder> entries(4);
    zqdListOrder orders { 4, entries.data() };
    int index = 0;
    for (auto it = list.beginData(); it != list.endData(); ++it) {
        zqdPosition position;
        it->FillDataFromInteface(&session, &position);
        it->FillDataOrder(&session, &orders, index);
        it->getString();
    }
    // Sorting waits until the walk is over, so that no iterator is in use while the order changes.
    list.sortForTime(1);
    list.sortPos();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // An empty input has no selector byte, and data[0] below would be read past its end.
    if (size < 1)
        return 0;
    const char* body = reinterpret_cast<const char*>(data + 1);
    const int n = int(size - 1);
    DealingTest::Session session;
    auto emitter = std::make_shared<DealingTest::RecordingEmitter>();
    CListPositionNlf positions;
    // The handle and the emitter are set before the first fill, so that whatever the second fill
    // finds changed has somewhere to be reported.
    positions.SetIdsHandle(&session, nullptr, &session);
    positions.SetPositionEventsEmitter(emitter);
    CListChangePosNlf confirmations(&session);
    CListPrice prices;
    // Two fills: the second is compared with the first.
    for (int pass = 0; pass < 2; ++pass) {
        // The first pass reads half of the body and the second all of it: a body of 100 bytes is
        // read as 50, then as 100. The selector stays the same, so both passes use one reader. A
        // body of one byte makes the first pass empty.
        const int length = pass == 0 ? n / 2 : n;
        // A selector byte of 37 gives 5 and picks confirmations.fillArray. Values 0 to 10 take raw
        // bytes, and 11 to 15 go on to the XML branch.
        switch (data[0] % 16) {
        case 0:
            positions.fillArrayEx(body, length);
            break;
        case 1:
            positions.fillArrayExMD(body, length);
            break;
        case 2:
            positions.fillArrayExMDComm(body, length);
            break;
        case 3:
            positions.fillArrayExMDIE(body, length);
            break;
        case 4:
            positions.fillArrayLeverage(body, length);
            break;
        case 5:
            confirmations.fillArray(body, length);
            break;
        case 6:
            confirmations.fillArrayEx(body, length);
            break;
        case 7:
            confirmations.fillArrayExComm(body, length);
            break;
        case 8:
            confirmations.fillArrayInstant(body, length);
            break;
        case 9:
            prices.InitPacket(&session, body, length);
            break;
        case 10:
            // As the link hands them on: only a list whose fields are what the frame holds.
            if (Ids::FrameFault(NoteInstruments, body, length).isEmpty())
                session.list().fillArray(body, length, nullptr);
            break;
        default:
            if (const auto document = Parse(body, size_t(length))) {
                // Only 11 to 15 get here, so this default stands for 15 alone. The document lives
                // for one pass and is parsed anew for the next.
                switch (data[0] % 16) {
                case 11:
                    positions.Init(*document);
                    break;
                case 12:
                    confirmations.InitPacket(*document, 1);
                    break;
                case 13:
                    confirmations.ProcessXmlOrderConfirm(*document, 2);
                    break;
                case 14:
                    prices.InitPacket(&session, *document);
                    break;
                default:
                    session.list().fillArray(*document, nullptr);
                    break;
                }
            }
            break;
        }
    }
    // Runs whichever reader was picked, so the walk must also cope with a list that nothing has
    // filled.
    UsePositions(session, positions);
    CChangePosNlf confirmation;
    // The confirmation is used only when the list had one to give; the position is built from that
    // copy.
    if (confirmations.getChangePos(confirmation)) {
        const CPositionNlf position(confirmation);
        positions.isClosePosition(confirmation);
        confirmation.getRateBySumVal();
    }
    CPrice price;
    if (prices.GetPrice(price))
        price.GetIntegrallyMid();
    std::vector<zqdInstrum> instruments(8);
    zqdListInstrument list { instruments.data(), 8 };
    // The count goes in as the room for eight records and afterwards bounds the check. Element 19
    // of each name must be zero, so at most 19 characters come before the terminator; anything
    // else stops the run.
    session.list().GetListInstrumentForInterface(&list);
    for (int i = 0; i < list.count; ++i)
        if (instruments[size_t(i)].fullName[19] != 0)
            __builtin_trap();
    return 0;
}
