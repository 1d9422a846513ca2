/*
 * Drives the instant and quote clients over a live loopback connection, with the tests playing the
 * server. A client's request goes through WireSession to the peer, the test answers with a
 * handmade frame, and WireSession reads that frame and emits the signal the client follows. The
 * order matters: wait for the connection, connect the client's signals, make the deal, wait until
 * the peer has the request, then answer. Waiting runs the event loop, without which neither side
 * would receive anything.
 */
#include "modules/dealing/core/deliverers/idsinstrumentsinfodeliverer.h"
#include "modules/dealing/deal/clients/exinstantclient.h"
#include "modules/dealing/deal/clients/exquoterequestclient.h"
#include "modules/dealing/deal/clients/timeoutdetector.h"
#include "modules/dealing/deal/tests/dealtestkit.h"
#include "modules/dealing/link/addressserver.h"
#include "modules/dealing/link/cidsbase.h"
#include "modules/dealing/protocol/cidsstreampacket.h"
#include "modules/dealing/protocol/clistprice.h"
#include "modules/dealing/session/rejects/clistreject.h"
#include "modules/dealing/tests/peer/dealingpeer.h"
#include "testsupport/fakecore.h"

#include <QSignalSpy>
#include <QtEndian>
#include <QtTest>
#include <xercesc/util/PlatformUtils.hpp>

using DealingPeer::Peer;

namespace {

// The 191 record: process id, instrument, lot, rate, limits, commissions, date, result, sum.
constexpr int kInstantConfirmSize = 76;

// The deal interface over a real dealing link to the scripted peer: requests and
// acknowledgements go out on the dealer link, and the answers the clients follow are read
// from its frames with the session's own readers.
class WireSession : public ids::CIdsBase,
                    public DealTest::RecordingSession,
                    public IdsModule::IdsInstrumentsInfoDeliverer
{
public:
    explicit WireSession(const Peer& peer)
    {
        GetDealingSession().SetAddress(peer.address());
        // Only starts the connection; it completes later in the event loop, so callers wait for
        // Connected before they send.
        GetDealingSession().TryConnect(DealerConnect);
    }
    // Announced: the link's connect handling (which sends a waiting frame) is over.
    bool Connected() { return m_announced && GetDealingSession().ServerIsConnect(DealerConnect); }
    void OnDealerServerConnected(const char*) override { m_announced = true; }

    bool SendPacketToDealer(const CIdsPacket& packet) override
    {
        // Recorded as well as sent, so a test can look at either end. The recorder's own result is
        // ignored: success is what the link reports.
        RecordingSession::SendPacketToDealer(packet);
        // The two link calls report differently: this one returns 0 on success, the XML one below
        // a number above 0. Mixing them up would turn success into failure.
        return GetDealingSession().SendPacketToDealer(packet) == 0;
    }
    bool SendXmlPacketToDealer(const Common::CSettingsIO& tree, unsigned subNoteType, int processId) override
    {
        RecordingSession::SendXmlPacketToDealer(tree, subNoteType, processId);
        return GetDealingSession().SendXmlPacketToDealer(tree, subNoteType, processId) > 0;
    }
    // Process ids come from the link's own numbering, also when a client asks through the deal
    // interface.
    int GetNextProcessId() override { return CIdsBase::GetNextProcessId(); }
    void InstantExecuteProcessed(int id, int instrumentId) override
    {
        RecordingSession::InstantExecuteProcessed(id, instrumentId);
        // The acknowledgement is five bytes: the process id in little-endian order, then the
        // instrument id cut to one byte.
        unsigned char body[5];
        qToLittleEndian<qint32>(id, body);
        body[4] = uchar(instrumentId);
        GetDealingSession().SendPacketToDealer(CIdsPacket(193, body, 5));
    }
    void CancelRequestInstant(int id) override
    {
        RecordingSession::CancelRequestInstant(id);
        // A cancel carries the process id and nothing else.
        unsigned char body[4];
        qToLittleEndian<qint32>(id, body);
        GetDealingSession().SendPacketToDealer(CIdsPacket(197, body, 4));
    }
    // Lets the price reader find the test's instruments: it asks through the deliverer interface,
    // while the list belongs to the recording session. The const_cast only bridges the different
    // return types.
    instruments::Item* getInstrumentForId(int id) const override
    {
        return const_cast<instruments::Item*>(GetInstrumentForId(id));
    }

    // Plays the part of the session that turns dealer frames into signals. Fixed records are
    // checked for length before they are read, so a short body emits nothing, and types without a
    // case are ignored. The clients hear the signals only after their ConnectSignals call.
    int ReciveIDSMessage(CIdsStreamPacket& packet, TypeConnect) override
    {
        const auto* body = reinterpret_cast<const unsigned char*>(packet.GetBody());
        const int length = packet.GetLenBody();
        Deal::SessionSignals* s = Signals();
        switch (packet.GetType()) {
        case 148:
            // 41 bytes cover offsets 0 to 40; the last of them carries the deal type, as
            // requestForQuoteRoad shows.
            if (length >= 41)
                emit s->PositionChange(CChangePosNlf::FromMdAdd(body));
            break;
        case 151: {
            CListPrice prices;
            // The session is passed as the source of instruments for the prices. At most one price
            // is emitted per frame.
            prices.InitPacket(this, packet);
            CPrice price;
            if (prices.GetPrice(price))
                emit s->PriceReceived(price);
            break;
        }
        case 191:
            if (length >= kInstantConfirmSize)
                emit s->PositionChange(CChangePosNlf::FromInstantConfirm(body));
            break;
        case 194: {
            CListReject rejects;
            rejects.InitPacketInstant(packet);
            CReject reject;
            // An empty or unreadable list has no top entry, and then no rejection is reported.
            if (rejects.GetTopReject(reject))
                emit s->ServerRejectInstant(reject);
            break;
        }
        case 195: {
            Deal::RequoteOffer offer;
            // Init checks the length itself and returns false for a body that is too short.
            if (offer.Init(packet.GetBody(), length))
                emit s->RequotePosition(offer);
            break;
        }
        default:
            break;
        }
        return 0;
    }

private:
    bool m_announced = false;
};

QByteArray Le32(int v)
{
    QByteArray out(4, '\0');
    qToLittleEndian<qint32>(v, out.data());
    return out;
}

// Searches from the newest frame back, so after a repeated request it returns the latest one.
// Without a match the frame is empty, and the size checks in the tests then fail.
DealingPeer::Frame LastDealerFrame(const Peer& peer, int type)
{
    const auto frames = peer.frames(DealingPeer::Dealer);
    for (auto it = frames.rbegin(); it != frames.rend(); ++it)
        if (it->type == type)
            return *it;
    return {};
}

// Counts since the peer was created; as init makes a new peer for each test, the expected numbers
// start from 0.
int Count(const Peer& peer, int type)
{
    int n = 0;
    for (const auto& frame : peer.frames(DealingPeer::Dealer))
        n += frame.type == type ? 1 : 0;
    return n;
}

} // namespace

// The clients' requests and answers on a real dealer link to the scripted peer on 127.0.0.1.
class tst_DealWire : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void instantRequoteAndConfirmation();
    void instantRejectAndCancel();
    void requestForQuoteRoad();
    void xmlDialect_data();
    void xmlDialect();

private:
    std::unique_ptr<WireSession> connect(bool instant, bool fifthSign = false, bool xagXau = false);

    // One core serves the whole run because the module is initialised once; the peer below is
    // replaced for every test.
    ZqTest::FakeCore m_core;
    std::unique_ptr<Peer> m_peer;
};

void tst_DealWire::initTestCase()
{
    xercesc::XMLPlatformUtils::Initialize();
    // The module's own global function, not the Xerces one above. It is given the core's send
    // function and handle before any session exists.
    QCOMPARE(::Initialize(m_core.send(), m_core.handle(), nullptr), 0);
}

void tst_DealWire::cleanupTestCase()
{
    xercesc::XMLPlatformUtils::Terminate();
}

void tst_DealWire::init()
{
    m_peer = std::make_unique<Peer>();
    QVERIFY(m_peer->isListening());
}

void tst_DealWire::cleanup()
{
    // The sessions are locals of the tests and are gone by now, so the peer is not taken away from
    // under a live link.
    m_peer.reset();
}

// Options are set here because the clients are built afterwards and their processors choose the
// dialect on construction. The wait needs both ends: the session must have announced the link and
// the peer must hold a current dealer connection. On a timeout the session is returned all the
// same.
std::unique_ptr<WireSession> tst_DealWire::connect(bool instant, bool fifthSign, bool xagXau)
{
    auto session = std::make_unique<WireSession>(*m_peer);
    session->instant = instant;
    session->fifthSign = fifthSign;
    session->xagXau = xagXau;
    session->instruments.push_back(DealTest::Instrument(QStringLiteral("EUR/USD"), 1, 10000));
    // Each test checks the connection itself.
    static_cast<void>(
        QTest::qWaitFor([&] { return session->Connected() && m_peer->current(DealingPeer::Dealer); }, 10000));
    return session;
}

// Follows one deal through a requote: 190 out, offer 195 back, 190 again at the new rate,
// confirmation 191 back and acknowledgement 193 out.
void tst_DealWire::instantRequoteAndConfirmation()
{
    auto session = connect(true);
    QVERIFY(session->Connected());
    ExInstantClient client(session.get());
    client.ConnectSignals();
    // The spies exist before the peer answers, so no signal can slip by unseen.
    QSignalSpy requoted(&client, &ExInstantClient::InstantRequote);
    QSignalSpy confirmed(&client, &ExInstantClient::InstantConfirm);
    Deal::Properties deal;
    deal.SetInstrument(session->GetInstrumentForId(1));
    deal.SetLot(1500000);
    deal.SetRate(13751);
    deal.SetProcessId(session->GetNextProcessId());
    // Taken now because the answers must name this deal.
    const int processId = deal.GetProcessId();
    QVERIFY(client.MakeDeal(deal, WorkDealNewPosition, false, false));
    QTRY_COMPARE_WITH_TIMEOUT(Count(*m_peer, 190), 1, 10000);

    // Process id, timeout 5000 and the new rate 13763, then 16 zero bytes for the two 8-byte
    // fields: 28 bytes, the least that RequoteOffer accepts.
    QByteArray requote = Le32(processId) + Le32(5000) + Le32(13763) + QByteArray(16, '\0');
    QVERIFY(m_peer->sendFrame(DealingPeer::Dealer, 195, requote));
    QVERIFY(requoted.wait(10000));
    // The client's own record now holds the offered rate, so passing it back accepts the offer.
    // The last argument marks the deal as the answer to a requote.
    QVERIFY(client.MakeDeal(client.GetDealParams(), WorkDealNewPosition, false, true));
    QTRY_COMPARE_WITH_TIMEOUT(Count(*m_peer, 190), 2, 10000);
    const QByteArray again = LastDealerFrame(*m_peer, 190).body;
    QCOMPARE(again.size(), 48);
    // The repeat keeps the first process id, carries the offered rate at byte 14 and a requote
    // count of 1 at byte 38.
    QCOMPARE(qFromLittleEndian<qint32>(again.constData()), processId);
    QCOMPARE(qFromLittleEndian<qint32>(again.constData() + 14), 13763);
    QCOMPARE(qFromLittleEndian<quint16>(again.constData() + 38), quint16(1));

    // Laid out as process id in bytes 0 to 3, instrument 1 in byte 4, lot in 5 to 12 and rate in
    // 13 to 16. The lot is written over the eight zeros, and the 17 bytes are then padded with 59
    // more to reach 76.
    QByteArray body = Le32(processId) + QByteArray(1, '\1') + QByteArray(8, '\0') + Le32(13763);
    qToLittleEndian<qint64>(1500000, body.data() + 5);
    body.append(QByteArray(kInstantConfirmSize - int(body.size()), '\0'));
    QVERIFY(m_peer->sendFrame(DealingPeer::Dealer, 191, body));
    QVERIFY(confirmed.wait(10000));
    QCOMPARE(client.GetState(), ExInstantClient::Ready);
    // Polled, since the acknowledgement still has to travel to the peer after the signal was seen.
    QTRY_COMPARE_WITH_TIMEOUT(Count(*m_peer, 193), 1, 10000);
    QCOMPARE(LastDealerFrame(*m_peer, 193).body, Le32(processId) + QByteArray(1, '\1'));
}

void tst_DealWire::instantRejectAndCancel()
{
    auto session = connect(true);
    QVERIFY(session->Connected());
    ExInstantClient client(session.get());
    client.ConnectSignals();
    // Shortened before the first deal, so the wait for a stopped deal at the end of the test stays
    // brief.
    client.GetTimeOutDetector()->SetInterval(50);
    QSignalSpy rejected(&client, &ExInstantClient::InstantReject);
    QSignalSpy stopped(&client, &ExInstantClient::DealStopped);
    Deal::Properties deal;
    deal.SetInstrument(session->GetInstrumentForId(1));
    deal.SetLot(-1000000);
    deal.SetProcessId(session->GetNextProcessId());
    QVERIFY(client.MakeDeal(deal, WorkDealNewPosition, false, false));
    QTRY_COMPARE_WITH_TIMEOUT(Count(*m_peer, 190), 1, 10000);
    const QString text = QStringLiteral("No trading");
    const QByteArray utf16(reinterpret_cast<const char*>(text.utf16()), int(text.size() * 2));
    // Process id and error code 17 come first, then the text's length in bytes and the text in
    // UTF-16. "No trading" has 10 characters, so the length is 20 followed by a zero byte.
    QByteArray reject = Le32(deal.GetProcessId()) + Le32(17);
    reject.append(char(utf16.size())).append('\0').append(utf16);
    QVERIFY(m_peer->sendFrame(DealingPeer::Dealer, 194, reject));
    QVERIFY(rejected.wait(10000));
    // First emission, first argument: the rejection as the client passed it on. Its text must also
    // have reached the user as a message.
    QCOMPARE(rejected[0][0].value<CReject>().GetErrorCode(), 17);
    QCOMPARE(session->messages.back().text, QStringLiteral("No trading"));

    // The second deal gets an id of its own, and the cancel frame has to name this one, not the
    // rejected one.
    deal.SetProcessId(session->GetNextProcessId());
    QVERIFY(client.MakeDeal(deal, WorkDealNewPosition, false, false));
    client.CancelDeal();
    QTRY_COMPARE_WITH_TIMEOUT(Count(*m_peer, 197), 1, 10000);
    QCOMPARE(LastDealerFrame(*m_peer, 197).body, Le32(deal.GetProcessId()));
    // The test sends no answer to the cancel, yet the client must give up the deal by itself and
    // be ready for the next.
    QTRY_COMPARE_WITH_TIMEOUT(stopped.count(), 1, 10000);
    QCOMPARE(client.GetState(), ExInstantClient::Ready);
}

void tst_DealWire::requestForQuoteRoad()
{
    auto session = connect(false);
    QVERIFY(session->Connected());
    ExQuoteRequestClient client(session.get());
    client.ConnectSignals();
    QSignalSpy priced(&client, &ExQuoteRequestClient::QuoteRequestPriceReceived);
    QSignalSpy confirmed(&client, &ExQuoteRequestClient::QuoteRequestConfirmed);
    Deal::Properties deal;
    deal.SetInstrument(session->GetInstrumentForId(1));
    deal.SetLot(2000000);
    deal.SetProcessId(session->GetNextProcessId());
    QVERIFY(client.StartDeal(deal, WorkDealNewPosition));
    QTRY_COMPARE_WITH_TIMEOUT(Count(*m_peer, 146), 1, 10000);
    QCOMPARE(LastDealerFrame(*m_peer, 146).body.size(), 21);

    // The price frame names instrument 1 in byte 0 and holds the rate as 16 bits at byte 5. It is
    // written without a process id.
    QByteArray price(17, '\0');
    price[0] = 1;
    qToLittleEndian<quint16>(13755, price.data() + 5);
    price[7] = 3;
    QVERIFY(m_peer->sendFrame(DealingPeer::Dealer, 151, price));
    QVERIFY(priced.wait(10000));
    QCOMPARE(client.GetStatus(), ExQuoteRequestClient::PriceWaiting);
    // The price from the frame has moved into the client's record, so the deal made from it below
    // goes out at 13755.
    QCOMPARE(client.GetDealParams().GetRate(), 13755);

    QVERIFY(client.FinishDeal(client.GetDealParams(), WorkDealNewPosition));
    QTRY_COMPARE_WITH_TIMEOUT(Count(*m_peer, 174), 1, 10000);
    const QByteArray sent = LastDealerFrame(*m_peer, 174).body;
    QCOMPARE(sent.size(), 43);
    // The body is 43 bytes and its last one repeats the frame type. It is compared as unsigned
    // because 174 is negative in a signed char.
    QCOMPARE(uchar(sent[42]), uchar(174));

    // Just the 41 bytes that the session's reader asks for, with instrument 1 at the start and the
    // type of the confirmed deal, 174, at the end.
    QByteArray change(41, '\0');
    change[0] = 1;
    change[40] = char(174);
    QVERIFY(m_peer->sendFrame(DealingPeer::Dealer, 148, change));
    QVERIFY(confirmed.wait(10000));
    QCOMPARE(client.GetStatus(), ExQuoteRequestClient::Confirmed);
    QTRY_COMPARE_WITH_TIMEOUT(Count(*m_peer, 193), 1, 10000);
}

void tst_DealWire::xmlDialect_data()
{
    QTest::addColumn<bool>("instant");
    QTest::addColumn<bool>("fifthSign");
    QTest::addColumn<bool>("xagXau");
    QTest::addColumn<QString>("attribute");
    // No row has an instant deal with option 256 alone, as that option leaves instant deals in
    // binary. The attribute tells the messages apart: RequoteCount for the instant deal, IsSetSL
    // for the price request.
    QTest::newRow("instant, option 128") << true << true << false << QStringLiteral("RequoteCount=\"0\"");
    QTest::newRow("price, option 128") << false << true << false << QStringLiteral("IsSetSL=\"0\"");
    QTest::newRow("price, option 256") << false << false << true << QStringLiteral("IsSetSL=\"0\"");
}

void tst_DealWire::xmlDialect()
{
    QFETCH(bool, instant);
    QFETCH(bool, fifthSign);
    QFETCH(bool, xagXau);
    QFETCH(QString, attribute);
    auto session = connect(instant, fifthSign, xagXau);
    QVERIFY(session->Connected());
    Deal::Properties deal;
    deal.SetInstrument(session->GetInstrumentForId(1));
    deal.SetLot(1500000);
    deal.SetProcessId(session->GetNextProcessId());
    // Both clients are built after connect has set the options, but just the one that fits the
    // account sends anything.
    ExInstantClient instantClient(session.get());
    ExQuoteRequestClient quoteClient(session.get());
    QVERIFY(instant ? instantClient.MakeDeal(deal, WorkDealNewPosition, false, false)
                    : quoteClient.StartDeal(deal, WorkDealNewPosition));
    QTRY_COMPARE_WITH_TIMEOUT(m_peer->xmlMessages(DealingPeer::Dealer).size(), 1, 10000);
    const QString message = m_peer->xmlMessages(DealingPeer::Dealer).first();
    QVERIFY2(message.contains(QStringLiteral("Lot=\"1500000\"")), qPrintable(message));
    QVERIFY2(message.contains(attribute), qPrintable(message));
    // The XML message replaces the binary frame and does not go out beside it.
    QCOMPARE(Count(*m_peer, instant ? 190 : 146), 0);
}

// Runs with a core application and no GUI, which is enough for the event loop that the sockets and
// timers need.
QTEST_GUILESS_MAIN(tst_DealWire)
#include "tst_dealwire.moc"
