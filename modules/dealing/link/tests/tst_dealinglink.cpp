#include "api/coremessages.h"
#include "api/mainwindowmessages.h"
#include "api/mainwindowrecords.h"
#include "common/settings/csettingsio.h"
#include "modules/dealing/link/addressserver.h"
#include "modules/dealing/link/cidsbase.h"
#include "modules/dealing/link/connectionstatus.h"
#include "modules/dealing/protocol/tests/dealingtestmodule.h"
#include "modules/dealing/tests/peer/dealingpeer.h"
#include "testsupport/fakecore.h"

#include <QRegularExpression>
#include <QtTest>
#include <xercesc/util/PlatformUtils.hpp>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>

using DealingPeer::Frame;
using DealingPeer::Peer;

namespace {
struct Received
{
    TypeConnect link;
    int type;
    QByteArray body;
};

// The fixture main window that the owner's status reports go to.
void* g_mainWindow = nullptr;

CIdsPacket packet(int type, const QByteArray& body)
{
    return CIdsPacket(type, body.constData(), int(body.size()));
}

// An owner that logs in with the frames it is given and records what the links bring.
class Owner : public ids::CIdsBase
{
public:
    bool IsLogIn() const override { return loggedIn; }
    // Answers a link that connects while loggedIn is set. The body "again" lets a test tell this
    // fresh login from the stored one, which carries another text.
    int RepeatAuthorization(TypeConnect link) override
    {
        ++relogins[link];
        Ids::DealingSession& session = GetDealingSession();
        return link == DataConnect ? session.SendPacketToData(packet(141, "again"))
                                   : session.SendPacketToDealer(packet(164, "again"));
    }
    // Losses are counted apart from the plain disconnects below: a drop that the link repairs by
    // itself must raise only the latter.
    void DisconnectData() override { ++lost[DataConnect]; }
    void DisconnectDealer() override { ++lost[DealerConnect]; }
    int ReciveIDSMessage(CIdsStreamPacket& frame, TypeConnect link) override
    {
        // QByteArray copies the body, so the record stays valid after the session is done with the
        // frame.
        received.push_back({ link, frame.GetType(), QByteArray(frame.GetBody(), frame.GetLenBody()) });
        return 0;
    }
    void OnDataServerConnected(const char* address) override
    {
        connected[DataConnect] << QString(address);
        report(DataConnect, QString(address));
    }
    void OnDealerServerConnected(const char* address) override
    {
        connected[DealerConnect] << QString(address);
        report(DealerConnect, QString(address));
    }
    void OnDataServerDisconnected() override
    {
        ++disconnected[DataConnect];
        // The null string stands for no address; reports() shows such a line with nothing after
        // the state.
        report(DataConnect, QString());
    }
    void OnDealerServerDisconnected() override
    {
        ++disconnected[DealerConnect];
        report(DealerConnect, QString());
    }
    // Passes the link's state on as the status bar would get it. g_mainWindow must be set by then,
    // which initTestCase() does before the first owner exists.
    void report(TypeConnect link, const QString& address)
    {
        const Ids::ConnectionStatus status(g_mainWindow, GetDealingSession(),
            link == DataConnect ? Ids::ConnectionStatusData : Ids::ConnectionStatusDealer, link);
        status.Update(address);
    }

    // The type is put in front of the body so that one list comparison checks type, content and
    // order together: frame 89 with the body "first" reads "89:first".
    QList<QByteArray> bodies(TypeConnect link) const
    {
        QList<QByteArray> out;
        for (const Received& r : received)
            if (r.link == link)
                out << QByteArray::number(r.type) + ':' + r.body;
        return out;
    }

    bool loggedIn = false;
    // The arrays are indexed by TypeConnect, data 0 and dealer 1, so 1 - link names the other
    // link.
    int relogins[2] = {};
    int lost[2] = {};
    int disconnected[2] = {};
    QStringList connected[2];
    std::vector<Received> received;
};

// A port on 127.0.0.1 where a connect neither completes nor fails: its one-place accept queue is
// held full, so that the kernel drops every further opening, as for a host that cannot be reached.
class SilentPort
{
public:
    // The port stays 0 when any step fails, and the test checks for that before it uses the
    // object.
    SilentPort()
    {
        m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        // The address was zeroed, so bind gets port 0 and the kernel picks a free one. getsockname
        // has to come last: it writes the chosen port back into the address, which the filler then
        // connects to.
        if (m_listener < 0 || ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), length) != 0
            || ::listen(m_listener, 0) != 0
            || ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            return;
        m_port = ntohs(address.sin_port);
        m_filler = ::socket(AF_INET, SOCK_STREAM, 0);
        // Nobody accepts this connection, so it keeps the one place in the queue for as long as
        // the object lives.
        if (m_filler < 0 || ::connect(m_filler, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
            m_port = 0;
    }
    // Either descriptor may still be -1 when the constructor stopped early.
    ~SilentPort()
    {
        for (int fd : { m_filler, m_listener })
            if (fd >= 0)
                ::close(fd);
    }
    // A copy would close the same two descriptors a second time.
    SilentPort(const SilentPort&) = delete;
    SilentPort& operator=(const SilentPort&) = delete;
    int port() const { return m_port; }

private:
    int m_listener = -1;
    int m_filler = -1;
    int m_port = 0;
};

DealingPeer::Link peerLink(TypeConnect link)
{
    return link == DataConnect ? DealingPeer::Data : DealingPeer::Dealer;
}
} // namespace

// A session's two links against the scripted peer.
class tst_DealingLink : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { xercesc::XMLPlatformUtils::Terminate(); }
    void init();
    void cleanup();
    void pendingLoginGoesFirst();
    void emptyBodyIsFourBytes();
    void framesArriveOnceInOrder_data();
    void framesArriveOnceInOrder();
    void wrongCheckByteEndsConnection_data();
    void wrongCheckByteEndsConnection();
    void cutFrameIsNotCompleted();
    void hostileFrameBuildsNothing_data();
    void hostileFrameBuildsNothing();
    void idleLinksArePinged();
    void failoverAndReturn();
    void sentFrameIsNotRepeatedOnReconnect();
    void lossAfterLastAddress();
    void droppedConnectionIsReported_data();
    void droppedConnectionIsReported();
    void xmlGoesOutInChunks();
    void closeTellsOwner();
    void statusReachesMainWindow();
    void newLoginStartsAtOnce_data();
    void newLoginStartsAtOnce();

private:
    void connectBoth();
    // The reports the main window got: "component state address".
    QStringList reports();

    ZqTest::FakeCore m_core;

    // Declared before the owner, so that destruction in reverse order also ends the owner first,
    // as cleanup() does.
    std::unique_ptr<Peer> m_peer;
    std::unique_ptr<Owner> m_owner;
};

void tst_DealingLink::initTestCase()
{
    // Xerces has to be initialised before any settings tree is parsed; cleanupTestCase() ends it
    // once all tests are done.
    xercesc::XMLPlatformUtils::Initialize();
    QCOMPARE(::Initialize(m_core.send(), m_core.handle(), nullptr), 0);
    g_mainWindow = m_core.addPeer("MAINWINDOW", "QUORVEL", "quorvelMainWindow");
    // The status record is kept as a copy, since reports() reads it only after the send has
    // returned.
    m_core.copyRecord(MWI_SET_CONNECTION_STATUS, sizeof(mwiConnectionStatus));
    // A log record holds just a pointer to its text, so the text itself is what gets copied; a
    // null record or text gives an empty line.
    m_core.copyRecord(CORE_OUT_TO_LOGFILE, [](ZQ_WPARAM p1, ZQ_LPARAM) {
        const auto* line = reinterpret_cast<const coreLogMessage*>(p1);
        return line && line->text ? QByteArray(line->text) : QByteArray();
    });
    // Short times, so that no test waits for the real ones.
    Communication::ClientDealing::Deadlines d;
    d.connect = 3;
    d.keepAlive = 1;
    d.returnToFirst = 2;
    // The times hold for links built from now on, so they are set here, before init() builds the
    // first owner.
    Ids::DealingSession::SetDeadlines(d);
}

// Runs before each test and each data row, so the counts of connections, frames and losses start
// from zero.
void tst_DealingLink::init()
{
    m_peer = std::make_unique<Peer>();
    QVERIFY(m_peer->isListening());
    m_owner = std::make_unique<Owner>();
    m_owner->GetDealingSession().SetAddress(m_peer->address());
}

void tst_DealingLink::cleanup()
{
    // The owner goes first, so that its session ends while the peer still stands. The other way
    // round, the session would see its connections drop and start to reconnect.
    m_owner.reset();
    m_peer.reset();
}

// Leaves both links connected once, with the login as the single frame on each connection. The
// tests build on those counts: the next frame a test sends is number two, and the next connection
// is the second.
void tst_DealingLink::connectBoth()
{
    Ids::DealingSession& session = m_owner->GetDealingSession();
    // No link is up yet, so both packets are only stored, and 0 means queued here.
    QCOMPARE(session.SendPacketToData(packet(141, "data login")), 0);
    QCOMPARE(session.SendPacketToDealer(packet(164, "dealer login")), 0);
    session.TryConnect(DataConnect);
    session.TryConnect(DealerConnect);
    QTRY_COMPARE_WITH_TIMEOUT(m_owner->connected[DataConnect].size(), 1, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(m_owner->connected[DealerConnect].size(), 1, 10000);
    QTRY_COMPARE(m_peer->frames(DealingPeer::Data).size(), size_t(1));
    QTRY_COMPARE(m_peer->frames(DealingPeer::Dealer).size(), size_t(1));
}

void tst_DealingLink::pendingLoginGoesFirst()
{
    Ids::DealingSession& session = m_owner->GetDealingSession();
    QVERIFY(!session.ServerIsConnect(DataConnect));
    // Replaced before the link connects: only the second goes out.
    QCOMPARE(session.SendPacketToData(packet(141, "stale")), 0);
    connectBoth();
    QCOMPARE(m_peer->frames(DealingPeer::Data)[0], (Frame { 141, "data login" }));
    QCOMPARE(m_peer->frames(DealingPeer::Dealer)[0], (Frame { 164, "dealer login" }));
    QCOMPARE(m_owner->connected[DataConnect], QStringList { "127.0.0.1" });
    QCOMPARE(m_owner->connected[DealerConnect], QStringList { "127.0.0.1" });
    QVERIFY(session.ServerIsConnect(DataConnect) && session.ServerIsConnect(DealerConnect));
    // The flag selects the server: false for the primary, true for the secondary.
    QCOMPARE(m_peer->accepted(DealingPeer::Data, false), 1);
    QCOMPARE(m_peer->accepted(DealingPeer::Dealer, false), 1);
}

void tst_DealingLink::emptyBodyIsFourBytes()
{
    connectBoth();
    QCOMPARE(m_owner->GetDealingSession().SendPacketToData(CIdsPacket(33, nullptr, 0)), 0);
    QTRY_COMPARE(m_peer->frames(DealingPeer::Data).size(), size_t(2));
    const QByteArray& bytes = m_peer->current(DealingPeer::Data)->received;
    // Type 33 is 0x21, two zero bytes give the length, and the check byte closes the frame. The
    // explicit size 4 is needed because a plain literal would end at the first zero.
    QVERIFY(bytes.endsWith(QByteArray("\x21\x00\x00\x21", 4)));
}

void tst_DealingLink::framesArriveOnceInOrder_data()
{
    QTest::addColumn<int>("link");
    QTest::addColumn<QList<int>>("cuts");
    const QList<int> none;
    // A cut at 2 falls between the two length bytes of the first frame, so the assembler must wait
    // in the middle of a header.
    const QList<int> three { 2, 9 };
    QList<int> everyByte;
    // The single bytes end with the 39th; whatever lies behind it goes out in one last write.
    for (int i = 1; i < 40; ++i)
        everyByte << i;
    for (int link : { 0, 1 }) {
        const char* name = link == 0 ? "data" : "dealer";
        QTest::addRow("%s, one write", name) << link << none;
        QTest::addRow("%s, three writes", name) << link << three;
        QTest::addRow("%s, byte by byte", name) << link << everyByte;
    }
}

void tst_DealingLink::framesArriveOnceInOrder()
{
    QFETCH(int, link);
    QFETCH(QList<int>, cuts);
    connectBoth();
    const TypeConnect type = TypeConnect(link);
    const QByteArray stream = DealingPeer::frameBytes(89, "first") + DealingPeer::frameBytes(38, "no check")
        + DealingPeer::frameBytes(12, QByteArray()) + DealingPeer::frameBytes(91, QByteArray(20, 'z'));
    int from = 0;
    // The stream's full size is added as the last cut, so the tail is sent too; with no other cuts
    // this is the single write.
    for (int cut : cuts + QList<int> { int(stream.size()) }) {
        if (cut > stream.size())
            break;
        QVERIFY(m_peer->send(peerLink(type), stream.mid(from, cut - from)));
        from = cut;
        // The pause lets one write arrive before the next, as TCP could otherwise merge them into
        // one read. With many cuts 1 ms each is enough to keep the row short.
        QTest::qWait(cuts.size() > 3 ? 1 : 50);
    }
    const QList<QByteArray> expected { "89:first", "38:no check", "12:", "91:" + QByteArray(20, 'z') };
    QTRY_COMPARE_WITH_TIMEOUT(m_owner->bodies(type).size(), 4, 10000);
    // A frame handed over twice would show up during this extra wait, after the count has already
    // reached four.
    QTest::qWait(100);
    QCOMPARE(m_owner->bodies(type), expected);
    QVERIFY(m_owner->bodies(TypeConnect(1 - link)).isEmpty());
}

void tst_DealingLink::wrongCheckByteEndsConnection_data()
{
    QTest::addColumn<int>("link");
    QTest::addColumn<QList<QByteArray>>("delivered");
    // The data link hands over the frames read before the fault; the dealer link drops them
    // with its other queued events.
    QTest::newRow("data") << 0 << QList<QByteArray> { "94:good" };
    QTest::newRow("dealer") << 1 << QList<QByteArray>();
}

void tst_DealingLink::wrongCheckByteEndsConnection()
{
    QFETCH(int, link);
    QFETCH(QList<QByteArray>, delivered);
    connectBoth();
    const TypeConnect type = TypeConnect(link);
    QByteArray bad = DealingPeer::frameBytes(95, "bad");
    // The check byte is the frame's last, so changing it alone leaves the type and length readable
    // and the fault is found only at the end of the frame.
    bad[bad.size() - 1] = char(96);
    // All three frames travel in one write. Take stops at the first error, so frame 97 behind the
    // bad one must never show among the delivered ones.
    QVERIFY(m_peer->send(
        peerLink(type), DealingPeer::frameBytes(94, "good") + bad + DealingPeer::frameBytes(97, "lost")));
    // The connection is given up as lost and made again.
    QTRY_COMPARE_WITH_TIMEOUT(m_owner->lost[type], 1, 10000);
    QCOMPARE(m_owner->bodies(type), delivered);
    QCOMPARE(m_owner->disconnected[type], 1);
    QTRY_COMPARE_WITH_TIMEOUT(m_owner->connected[type].size(), 2, 10000);
    // The sum leaves open which of the two servers took the second connection.
    QCOMPARE(m_peer->accepted(peerLink(type), false) + m_peer->accepted(peerLink(type), true), 2);
    QCOMPARE(m_owner->lost[1 - link], 0);
    // The stored login goes out again on the new connection.
    QTRY_COMPARE(m_peer->frames(peerLink(type)).size(), size_t(1));
}

void tst_DealingLink::cutFrameIsNotCompleted()
{
    connectBoth();
    // Ten body bytes announced, five sent, then the connection drops.
    QVERIFY(m_peer->send(DealingPeer::Data,
        QByteArray("\x32\x0a\x00"
                   "abcde",
            8)));
    // Gives the five bytes time to reach the assembler before the drop, else there would be no
    // half frame to forget.
    QTest::qWait(200);
    m_peer->drop(DealingPeer::Data);
    QTRY_COMPARE_WITH_TIMEOUT(m_owner->connected[DataConnect].size(), 2, 10000);
    // Were the old half frame kept, the new bytes 51, 3, 0, a, b would fill up its missing five
    // and every frame after it would be read from the wrong place.
    QVERIFY(m_peer->send(
        DealingPeer::Data, DealingPeer::frameBytes(51, "abc") + DealingPeer::frameBytes(52, "d")));
    QTRY_COMPARE_WITH_TIMEOUT(m_owner->bodies(DataConnect).size(), 2, 10000);
    QCOMPARE(m_owner->bodies(DataConnect), (QList<QByteArray> { "51:abc", "52:d" }));
    // The drop was not the last server: the owner was not told of a loss.
    QCOMPARE(m_owner->lost[DataConnect], 0);
}

namespace {
// One instrument record: identifier, cross quote, divider, reverse, precision, id, base, quote.
QByteArray Instrument(const QByteArray& name, const QByteArray& cross = QByteArray(), int precision = 4,
    const QByteArray& base = "EUR", const QByteArray& quote = "USD")
{
    // Names are padded with zeros or cut to a fixed width, so each record has 25 bytes: 7 + 7 for
    // the names, 5 for the numbers and 3 + 3 for the currencies.
    QByteArray record = name.leftJustified(7, '\0', true) + cross.leftJustified(7, '\0', true);
    // The divider is stored low byte first: 0x10, 0x27 is 0x2710, or 10000.
    record += QByteArray("\x10\x27", 2) + char(1) + char(precision) + char(1);
    record += base.leftJustified(3, '\0', true) + quote.leftJustified(3, '\0', true);
    return record;
}

// A leverage frame: the count, then instrument id, start and leverage per record.
QByteArray Leverage(int count, int records)
{
    QByteArray body;
    // The count is written apart from the number of records that follow, so a frame can claim more
    // than it holds. Each record takes 9 bytes: Leverage(40, 2) announces 40 but has 2 + 18 = 20
    // bytes, the figure its fault text names.
    body += char(count & 0xff);
    body += char(count >> 8);
    for (int i = 0; i < records; ++i)
        body += char(1) + QByteArray(4, '\0') + QByteArray("\x64\0\0\0", 4);
    return body;
}
} // namespace

void tst_DealingLink::hostileFrameBuildsNothing_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("fault");
    // A good record comes first, so the fault has to name index 1, and the good one must not get
    // through on its own either.
    QTest::newRow("instrument name of control bytes")
        << 90 << Instrument("EURUSD") + Instrument("\x01\x02\x03") << "instrument 1: the name is not text";
    QTest::newRow("empty instrument name") << 90 << Instrument(QByteArray()) << "the name is not text";
    QTest::newRow("cross quote not text")
        << 90 << Instrument("EURJPY", "J\x7fY") << "instrument 0: a currency name is not text";
    QTest::newRow("base currency not text")
        << 90 << Instrument("EURJPY", "JPY", 2, "\x1b[m") << "a currency name is not text";
    QTest::newRow("precision out of range")
        << 90 << Instrument("EURUSD", "", 200) << "precision 200 out of range";
    // The second record has its name and none of the fields after it.
    QTest::newRow("record cut at the end") << 90 << Instrument("EURUSD") + "EURGBP\0"
                                           << "a record cut at the end";
    QTest::newRow("leverage count past the frame")
        << 205 << Leverage(40, 2) << "40 records counted past the 20 bytes";
    // One byte, where the count alone takes two.
    QTest::newRow("leverage count cut") << 205 << QByteArray(1, '\x05') << "the count is cut";
}

// A frame whose fields are not what its type holds never reaches the session: one log line
// says why, the link stays up and the frames after it are handed on.
void tst_DealingLink::hostileFrameBuildsNothing()
{
    QFETCH(int, type);
    QFETCH(QByteArray, body);
    QFETCH(QString, fault);
    connectBoth();
    // Empties the log gathered so far, so that the lines read below belong to this test.
    m_core.take(CORE_OUT_TO_LOGFILE);
    const QByteArray good = Instrument("EURUSD") + Instrument("USDJPY", "", 2, "USD", "JPY");
    // The good frames have the same two types as the refused ones, which shows that the content
    // decides and not the type.
    QVERIFY(m_peer->send(DealingPeer::Data,
        DealingPeer::frameBytes(type, body) + DealingPeer::frameBytes(90, good)
            + DealingPeer::frameBytes(205, Leverage(2, 2))));
    QTRY_COMPARE_WITH_TIMEOUT(m_owner->bodies(DataConnect).size(), 2, 10000);
    QCOMPARE(m_owner->bodies(DataConnect), (QList<QByteArray> { "90:" + good, "205:" + Leverage(2, 2) }));
    QStringList refused;
    // Other log lines may come in between; only the refusals are counted.
    for (const auto& line : m_core.take(CORE_OUT_TO_LOGFILE))
        if (line.record.contains("refused"))
            refused << QString::fromLatin1(line.record);
    QCOMPARE(refused.size(), 1);
    QVERIFY2(refused[0].contains(QStringLiteral("frame %1 of %2 bytes refused").arg(type).arg(body.size())),
        qPrintable(refused[0]));
    QVERIFY2(refused[0].contains(fault), qPrintable(refused[0]));
    QCOMPARE(m_owner->lost[DataConnect], 0);
    // Still the first connection: a refused frame, unlike a wrong check byte, does not cost the
    // link.
    QCOMPARE(m_owner->connected[DataConnect].size(), 1);
}

void tst_DealingLink::idleLinksArePinged()
{
    connectBoth();
    // Two pings rather than one show that the keep-alive time of 1 starts over after each ping.
    QTRY_VERIFY_WITH_TIMEOUT(m_peer->pings(DealingPeer::Data) >= 2, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(m_peer->pings(DealingPeer::Dealer) >= 2, 10000);
    const QByteArray& bytes = m_peer->current(DealingPeer::Data)->received;
    // The ping is type 28, 0x1c, with an empty body, built like the four-byte frame of type 33.
    QVERIFY(bytes.contains(QByteArray("\x1c\x00\x00\x1c", 4)));
}

void tst_DealingLink::failoverAndReturn()
{
    connectBoth();
    // Set before the drop, as it decides what goes out on the new connection: a fresh login
    // instead of the stored one.
    m_owner->loggedIn = true;
    m_peer->close(DealingPeer::Data, false);
    QTRY_COMPARE_WITH_TIMEOUT(m_peer->accepted(DealingPeer::Data, true), 1, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(m_owner->connected[DataConnect].size(), 2, 10000);
    // Logged in already: a fresh login on the secondary, and no loss reported.
    QCOMPARE(m_owner->relogins[DataConnect], 1);
    // frames() covers the current connection only, so the count is 1 again although the first
    // connection carried a login too.
    QTRY_COMPARE(m_peer->frames(DealingPeer::Data).size(), size_t(1));
    QCOMPARE(m_peer->frames(DealingPeer::Data)[0], (Frame { 141, "again" }));
    QCOMPARE(m_owner->lost[DataConnect], 0);
    // The drop itself is reported; the owner's link state is not reset.
    QCOMPARE(m_owner->disconnected[DataConnect], 1);
    // Back to the primary once the return time is up.
    QVERIFY(m_peer->reopen(DealingPeer::Data, false));
    // Two on the primary: the one from connectBoth() and the return after the secondary.
    QTRY_COMPARE_WITH_TIMEOUT(m_peer->accepted(DealingPeer::Data, false), 2, 15000);
    // Three connections in all: primary, secondary, then primary again.
    QTRY_COMPARE_WITH_TIMEOUT(m_owner->connected[DataConnect].size(), 3, 10000);
    QCOMPARE(m_owner->lost[DataConnect], 0);
    QCOMPARE(m_peer->current(DealingPeer::Data)->secondary, false);
    // The dealer link stayed where it was.
    QCOMPARE(m_peer->accepted(DealingPeer::Dealer, false), 1);
    QCOMPARE(m_owner->connected[DealerConnect].size(), 1);
}

void tst_DealingLink::sentFrameIsNotRepeatedOnReconnect()
{
    connectBoth();
    Ids::DealingSession& session = m_owner->GetDealingSession();
    // Needed before the send: a packet sent while logged in is not kept for the next connection,
    // whereas one sent before login would go out again.
    m_owner->loggedIn = true;
    QCOMPARE(session.SendPacketToDealer(packet(190, "deal")), 0);
    // The login and the deal. Waiting for both makes sure the deal has gone out before the link is
    // cut.
    QTRY_COMPARE(m_peer->frames(DealingPeer::Dealer).size(), size_t(2));
    // Logged out before the link drops, so nothing logs in again: the secondary gets only what
    // is sent after, never the deal a second time.
    m_owner->loggedIn = false;
    m_peer->close(DealingPeer::Dealer, false);
    QTRY_COMPARE_WITH_TIMEOUT(m_owner->connected[DealerConnect].size(), 2, 10000);
    QCOMPARE(session.SendPacketToDealer(packet(33, "after")), 0);
    QTRY_COMPARE(m_peer->frames(DealingPeer::Dealer).size(), size_t(1));
    // A repeated deal would have stood here, ahead of the later packet.
    QCOMPARE(m_peer->frames(DealingPeer::Dealer)[0], (Frame { 33, "after" }));
    QVERIFY(m_peer->current(DealingPeer::Dealer)->secondary);
}

void tst_DealingLink::lossAfterLastAddress()
{
    connectBoth();
    m_peer->close(DealingPeer::Dealer, false);
    m_peer->close(DealingPeer::Dealer, true);
    // Both dealer servers gone: the owner hears of the drop, then of the loss once the walk
    // reaches the last address; the data link is not concerned.
    QTRY_COMPARE_WITH_TIMEOUT(m_owner->lost[DealerConnect], 1, 15000);
    // One for the drop of the connection and one for the loss, which the owner also hears of as a
    // disconnect.
    QCOMPARE(m_owner->disconnected[DealerConnect], 2);
    QCOMPARE(m_owner->lost[DataConnect], 0);
    QVERIFY(m_owner->GetDealingSession().ServerIsConnect(DataConnect));
    QVERIFY(!m_owner->GetDealingSession().ServerIsConnect(DealerConnect));
}

void tst_DealingLink::droppedConnectionIsReported_data()
{
    QTest::addColumn<int>("link");
    QTest::newRow("dealer") << int(DealerConnect);
    QTest::newRow("data") << int(DataConnect);
}

void tst_DealingLink::droppedConnectionIsReported()
{
    QFETCH(int, link);
    const TypeConnect type = TypeConnect(link);
    connectBoth();
    m_owner->loggedIn = true;
    // The peer drops the connection, its listeners staying up: the owner hears of the drop at once,
    // and the link logs in again on the next address.
    m_peer->drop(peerLink(type));
    QTRY_COMPARE_WITH_TIMEOUT(m_owner->disconnected[type], 1, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(m_owner->connected[type].size(), 2, 10000);
    QCOMPARE(m_owner->relogins[type], 1);
    QCOMPARE(m_owner->lost[type], 0);
    // The walk goes on to the next address even though the primary still listens.
    QVERIFY(m_peer->current(peerLink(type))->secondary);
    // The other link is not concerned.
    QCOMPARE(m_owner->disconnected[1 - link], 0);
    QCOMPARE(m_owner->connected[1 - link].size(), 1);
    // The status bar saw the link without an address, then with one again.
    const QStringList seen = reports();
    const QString component = QString::number(link == DataConnect ? 0 : 1);
    // The empty address is what marks the drop, so the pattern takes either state, 0 or 2, in
    // front of it.
    const QRegularExpression gone(QStringLiteral("^%1 [02] $").arg(component));
    const QRegularExpression back(QStringLiteral("^%1 2 127.0.0.1$").arg(component));
    // The search for the new address starts at the drop, since the first connection already left
    // an identical line earlier in the list.
    const int lost = int(seen.indexOf(gone));
    QVERIFY2(lost >= 0 && seen.indexOf(back, lost) > lost, qPrintable(seen.join('|')));
}

void tst_DealingLink::xmlGoesOutInChunks()
{
    connectBoth();
    // The Cyrillic letters show that text outside Latin-1 survives the trip. The length forces
    // several packets: 70005 characters are 140010 bytes in UTF-16, and with two length bytes a
    // frame carries at most 65535, so three are needed.
    const QString name = QString::fromUtf8("Счёт ") + QString(70000, QLatin1Char('x'));
    Common::CSettingsIO tree(Common::CSettings::Create, QStringLiteral("File"));
    QVERIFY(tree.Parse(
        QStringLiteral("<File><Account Name=\"%1\"/></File>").arg(name), Common::CSettings::Create));
    QString serialized;
    QVERIFY(tree.Serialize(serialized));
    QCOMPARE(m_owner->GetDealingSession().SendXmlPacketToDealer(tree, 25, 7), 3);
    // The login and the three chunks; the loop below starts at 1 to pass over the login.
    QTRY_COMPARE_WITH_TIMEOUT(m_peer->frames(DealingPeer::Dealer).size(), size_t(4), 10000);
    for (size_t i = 1; i < 4; ++i) {
        const Frame f = m_peer->frames(DealingPeer::Dealer)[i];
        QCOMPARE(f.type, 216);
        QCOMPARE(int(f.body[4]), 5);
    }
    // The chunks put together again must give the whole text. The serialized string holds one
    // UTF-8 byte per character and is decoded before it is compared.
    QCOMPARE(
        m_peer->xmlMessages(DealingPeer::Dealer), QStringList { QString::fromUtf8(serialized.toLatin1()) });
    QVERIFY(m_peer->xmlMessages(DealingPeer::Dealer)[0].contains(name));
    // Nothing but its own login went to the data link.
    QVERIFY(m_peer->frames(DealingPeer::Data).size() == 1);
}

void tst_DealingLink::closeTellsOwner()
{
    connectBoth();
    m_owner->GetDealingSession().CloseConnect();
    // Checked without waiting: the owner is told before CloseConnect returns.
    QCOMPARE(m_owner->disconnected[DataConnect], 1);
    QCOMPARE(m_owner->disconnected[DealerConnect], 1);
    QVERIFY(!m_owner->GetDealingSession().ServerIsConnect(DataConnect));
    // The peer learns of the close over the socket, a little later, so this check has to wait.
    QTRY_VERIFY(!m_peer->current(DealingPeer::Data) && !m_peer->current(DealingPeer::Dealer));
    // A stopped link does not come back by itself.
    QTest::qWait(1500);
    QCOMPARE(m_peer->accepted(DealingPeer::Data, false) + m_peer->accepted(DealingPeer::Data, true), 1);
    // The address set in init() still holds, so the links come back without another SetAddress.
    m_owner->GetDealingSession().ReconnectSession();
    QTRY_COMPARE_WITH_TIMEOUT(m_owner->connected[DataConnect].size(), 2, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(m_owner->connected[DealerConnect].size(), 2, 10000);
}

QStringList tst_DealingLink::reports()
{
    QStringList out;
    for (const ZqTest::FakeCore::Message& m : m_core.take(MWI_SET_CONNECTION_STATUS)) {
        if (m.object != g_mainWindow)
            continue;
        const auto r = m.as<mwiConnectionStatus>();
        out << QStringLiteral("%1 %2 %3").arg(r.component).arg(r.status).arg(QString::fromUtf16(r.text));
    }
    return out;
}

void tst_DealingLink::statusReachesMainWindow()
{
    // Drops earlier reports, so that the exact lists below hold only this test's own.
    m_core.take(MWI_SET_CONNECTION_STATUS);
    connectBoth();
    QStringList got = reports();
    // The two links connect independently and may report in either order.
    got.sort();
    QCOMPARE(got, (QStringList { "0 2 127.0.0.1", "1 2 127.0.0.1" }));
    // After the loss: state 0, no address.
    m_owner->GetDealingSession().CloseConnect();
    // No sorting here: the dealer link is closed first and its report leads. The space at the end
    // stands before the empty address.
    QCOMPARE(reports(), (QStringList { "1 0 ", "0 0 " }));
}

void tst_DealingLink::newLoginStartsAtOnce_data()
{
    QTest::addColumn<bool>("cancelled");
    // The first login was cancelled (its links stopped) before the second.
    QTest::newRow("after a cancel") << true;
    // The second login comes while the first still waits for its connection.
    QTest::newRow("while connecting") << false;
}

void tst_DealingLink::newLoginStartsAtOnce()
{
    QFETCH(bool, cancelled);
    // The real connect time: the fault is a wait of that length on the first login's servers.
    Communication::ClientDealing::Deadlines d = Ids::DealingSession::GetDeadlines();
    const Communication::ClientDealing::Deadlines shortTimes = d;
    d.connect = Communication::ServerLinkClient::ConnectSeconds;
    Ids::DealingSession::SetDeadlines(d);
    // The owner from init() has links with the short times, so it is replaced while the real
    // connect time is set.
    m_owner = std::make_unique<Owner>();
    // Put back at once, so that the tests that follow get the short times however this one ends.
    Ids::DealingSession::SetDeadlines(shortTimes);
    SilentPort silent;
    QVERIFY(silent.port() > 0);
    AddressServer unreachable = m_peer->address();
    // All four ports lead to the silent one, so the first login gets no answer on the secondary
    // either.
    for (int* port : { &unreachable.dataPrimaryPort, &unreachable.dataSecondaryPort,
             &unreachable.dealerPrimaryPort, &unreachable.dealerSecondaryPort })
        *port = silent.port();
    Ids::DealingSession& session = m_owner->GetDealingSession();
    session.SetAddress(unreachable);
    QCOMPARE(session.SendPacketToDealer(packet(164, "first login")), 0);
    session.TryConnect(DealerConnect);
    if (cancelled)
        session.CloseConnect();
    // The address put right: the new login goes to it at once, long before a connect on the first
    // address could have given up.
    session.SetAddress(m_peer->address());
    // Takes the place of the first login, which is still stored because its link never connected.
    QCOMPARE(session.SendPacketToDealer(packet(164, "second login")), 0);
    session.TryConnect(DealerConnect);
    QTRY_COMPARE_WITH_TIMEOUT(m_owner->connected[DealerConnect].size(), 1, 20000);
    // Exactly one frame: the first login must not go out ahead of the second or after it.
    QTRY_COMPARE(m_peer->frames(DealingPeer::Dealer).size(), size_t(1));
    QCOMPARE(m_peer->frames(DealingPeer::Dealer)[0], (Frame { 164, "second login" }));
    // The new login starts at the first address of the new set, not wherever the old walk had got
    // to.
    QCOMPARE(m_peer->current(DealingPeer::Dealer)->secondary, false);
}

// The guiless main gives the event loop that the links need without asking for a display.
QTEST_GUILESS_MAIN(tst_DealingLink)
#include "tst_dealinglink.moc"
