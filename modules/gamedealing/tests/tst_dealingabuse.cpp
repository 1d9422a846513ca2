#include "api/coremessages.h"
#include "api/eventmessages.h"
#include "api/folderrecords.h"
#include "api/gamemodemessages.h"
#include "api/gamemoderecords.h"
#include "api/modulemessages.h"
#include "api/transportconfig.h"
#include "api/transportmessages.h"
#include "dealingpeer.h"
#include "framework/module/moduleexports.h"
#include "modules/gameserver/tests/processusage.h"
#include "testsupport/fakecore.h"
#include "testsupport/freeport.h"
#include "testsupport/rawclient.h"

#include <QApplication>
#include <QRandomGenerator>
#include <QtTest>

#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

namespace {

constexpr int kCap = 4;
// The limits most cases run with: a small cap and a short login deadline.
const QByteArray kLimits = "MaxConnections=\"4\" LoginTimeout=\"1\"";

using ZqTest::Churn;
using ZqTest::FirstClosed;
using ZqTest::RawClient;

} // namespace

// The dealing server's two ports, with a small cap and a short login deadline from "gm.cfg",
// against clients that connect and never log in, or send what a link never sends.
class tst_DealingAbuse : public QObject
{
    Q_OBJECT

private:
    ZqTest::FakeCore m_core;
    TransportConfig m_config {};

    int port(bool data) const { return data ? m_config.dataPortFirst : m_config.dealerPortFirst; }

    // Game mode on anew, with the given attributes of the "GameServer" node in "gm.cfg" and new
    // ports; true once both ports accept.
    bool restart(const QByteArray& limits)
    {
        QFile config(m_core.folder(ZqFoldCommConf) + QStringLiteral("/gm.cfg"));
        if (!QDir().mkpath(m_core.folder(ZqFoldCommConf)) || !config.open(QIODevice::WriteOnly))
            return false;
        config.write("<File><GameServer " + limits + "/></File>");
        config.close();
        coreGetEvents get {};
        std::strcpy(get.name, ZQ_GAME_MODE_EVENT);
        ZqTest::FakeCore::Send(m_core.handle(), CORE_EVENT_GET, reinterpret_cast<ZQ_WPARAM>(&get), 0);
        if (!get.event)
            return false;
        m_config.dealerPortFirst = ZqTest::FreePort();
        m_config.dataPortFirst = ZqTest::FreePort();
        ZQEvent record {};
        record.event = get.event;
        std::strcpy(record.text, ZQ_GAME_MODE_EVENT);
        record.code = ZQ_GAME_MODE_ON;
        record.data = &m_config;
        record.length = int(sizeof(TransportConfig));
        ZqTest::FakeCore::Send(m_core.handle(), CORE_EMIT_EVENT, reinterpret_cast<ZQ_WPARAM>(get.event),
            reinterpret_cast<ZQ_LPARAM>(&record));
        for (const int port : { m_config.dealerPortFirst, m_config.dataPortFirst }) {
            QDeadlineTimer deadline(5000);
            while (!DealingPeer().connect(port))
                if (deadline.hasExpired())
                    return false;
        }
        return true;
    }

    // The log lines since the last call that hold the text.
    int logged(const QByteArray& text)
    {
        int count = 0;
        for (const auto& line : m_core.take(CORE_OUT_TO_LOGFILE))
            count += line.record.contains(text) ? 1 : 0;
        return count;
    }

    // A login answered with its whole opening sequence; `own` logs in as the terminal's desk.
    bool goodLogin(DealingPeer& peer, bool data, const QByteArray& login = "GameMode abuse", bool own = false)
    {
        if (!peer.connect(port(data), own))
            return false;
        peer.send(data ? 164 : 141, DealingPeer::LoginBody(login));
        const QList<DealingPeer::Frame> frames = peer.until(207);
        return !frames.isEmpty() && frames.last().type == 207;
    }

private slots:
    void closesOfAFloodDoNotStallTheServer_data();
    void closesOfAFloodDoNotStallTheServer();
    void churnFasterThanTheGraceLeavesRoom_data();
    void churnFasterThanTheGraceLeavesRoom();
    void silentMembersMakeRoomForAGoodLogin_data();
    void silentMembersMakeRoomForAGoodLogin();
    void fullAccountTableKeepsAPlaceForTheTerminal();
    void anotherLoginDoesNotTakeTheTerminalsLink_data();
    void anotherLoginDoesNotTakeTheTerminalsLink();

    void initTestCase()
    {
        m_core.setReceiver([](void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2) {
            return ::ReceiveMessage(object, message, p1, p2);
        });
        m_core.addPeer("CANDLE", "QUORVEL", "CANDLE_QUORVEL");
        m_core.copyRecord(CORE_GAME_MODE_OFF, 0);
        m_core.copyRecord(CORE_OUT_TO_LOGFILE, [](ZQ_WPARAM p1, ZQ_LPARAM) {
            const auto* line = reinterpret_cast<const coreLogMessage*>(p1);
            return line && line->text ? QByteArray(line->text) : QByteArray();
        });
        QVERIFY(m_core.start<CModule>());
        QCOMPARE(::ReceiveMessage(nullptr, CORE_MAIN_WINDOW_IS_LOADING, 0, 0), 0);
    }

    // Every case starts from a server of its own with the small limits.
    void init() { QVERIFY(restart(kLimits)); }

    void cleanupTestCase() { ::ReceiveMessage(nullptr, CORE_STOP_MODULE, 0, 0); }

    void strangersMakeRoomForAGoodLogin_data()
    {
        QTest::addColumn<bool>("data");
        QTest::addColumn<QByteArray>("sends");
        for (bool data : { false, true }) {
            const char* link = data ? "data" : "dealer";
            QTest::addRow("%s, silent", link) << data << QByteArray();
            QTest::addRow("%s, half a frame", link) << data << QByteArray("\x8d\xca\x00\x01", 4);
            QTest::addRow("%s, one byte", link) << data << QByteArray(1, char(141));
        }
    }

    // Three times the cap of connections that never log in, all still open: each new one drops
    // the oldest of them, so a good login is answered at once and at most the cap stays open.
    void strangersMakeRoomForAGoodLogin()
    {
        QFETCH(bool, data);
        QFETCH(QByteArray, sends);
        {
            DealingPeer first;
            QVERIFY(goodLogin(first, data));
        }
        const int descriptors = OpenDescriptors();
        std::vector<std::unique_ptr<DealingPeer>> strangers;
        for (int i = 0; i < 3 * kCap; ++i) {
            strangers.push_back(std::make_unique<DealingPeer>());
            QVERIFY(strangers.back()->connect(port(data)));
            if (!sends.isEmpty())
                strangers.back()->sendRaw(sends);
        }
        // Strangers that have held their connections past the grace a new one gets.
        QTest::qWait(400);
        DealingPeer good;
        QVERIFY(goodLogin(good, data));
        // Ours: one per stranger and the good one; the server's: at most the cap.
        const int bound = descriptors + int(strangers.size()) + 1 + kCap;
        QVERIFY2(DescriptorsBackTo(bound, 10000),
            qPrintable(QStringLiteral("%1 descriptors open, at most %2 expected")
                           .arg(OpenDescriptors())
                           .arg(bound)));
    }

    void anythingButALoginFirstEndsTheLink_data()
    {
        QTest::addColumn<bool>("data");
        QTest::addColumn<int>("type");
        QTest::newRow("dealer, a deal") << false << 190;
        QTest::newRow("dealer, an XML chunk") << false << 216;
        QTest::newRow("dealer, no such type") << false << 250;
        QTest::newRow("data, a statement") << true << 200;
        QTest::newRow("data, a deposit") << true << 162;
    }

    void anythingButALoginFirstEndsTheLink()
    {
        QFETCH(bool, data);
        QFETCH(int, type);
        DealingPeer peer;
        QVERIFY(peer.connect(port(data)));
        peer.send(type, QByteArray(16, 0));
        QVERIFY(peer.closedWithin(3000));
    }

    // A connection without a login is closed after the deadline; a logged-in one stays.
    void loginDeadlineClosesStrangersOnly()
    {
        DealingPeer stranger;
        DealingPeer member;
        QVERIFY(stranger.connect(port(false)));
        QVERIFY(goodLogin(member, false));
        QVERIFY(stranger.closedWithin(5000));
        QVERIFY(!member.closedWithin(1500));
    }

    // Streams of random bytes are refused where they break the framing or pass the bound of a
    // link's input; what they took is given back.
    void megabyteStreamsAreRefused()
    {
        {
            DealingPeer first;
            QVERIFY(goodLogin(first, false));
        }
        const int descriptors = OpenDescriptors();
        const qint64 resident = ResidentBytes();
        QByteArray noise(1024 * 1024, 0);
        QRandomGenerator random(97);
        random.fillRange(reinterpret_cast<quint32*>(noise.data()), noise.size() / 4);
        // A frame header promising the longest body, then noise: never a whole frame.
        const QByteArray longest = QByteArray("\x8d\xff\xff", 3) + noise;
        for (int round = 0; round < 4; ++round) {
            std::vector<std::unique_ptr<DealingPeer>> streams;
            for (bool data : { false, true }) {
                for (int i = 0; i < kCap; ++i) {
                    streams.push_back(std::make_unique<DealingPeer>());
                    QVERIFY(streams.back()->connect(port(data)));
                    streams.back()->socket().write(i % 2 ? longest : noise);
                }
            }
            for (auto& stream : streams)
                QVERIFY(stream->closedWithin(5000));
        }
        QVERIFY(DescriptorsBackTo(descriptors, 5000));
        DealingPeer good;
        QVERIFY(goodLogin(good, true));
        const qint64 grown = ResidentBytes() - resident;
        QVERIFY2(grown < 16 * 1024 * 1024,
            qPrintable(QStringLiteral("resident memory grew by %1 bytes").arg(grown)));
    }
};

static void linkRows()
{
    QTest::addColumn<bool>("data");
    QTest::newRow("dealer") << false;
    QTest::newRow("data") << true;
}

// Logins of as many accounts as the server keeps, made before the terminal's: a further
// account of another client is not answered, and the table's being full is logged once; the
// terminal's own session still logs in.
void tst_DealingAbuse::fullAccountTableKeepsAPlaceForTheTerminal()
{
    m_core.take(CORE_OUT_TO_LOGFILE);
    const int table = 64;
    for (int i = 0; i < table; ++i) {
        DealingPeer other;
        QVERIFY2(goodLogin(other, i % 2 == 0, "Other" + QByteArray::number(i) + " pass"),
            qPrintable(QString::number(i)));
    }
    QCOMPARE(logged("the account table is full"), 0);
    DealingPeer refused;
    QVERIFY(refused.connect(port(true)));
    refused.send(164, DealingPeer::LoginBody("Late pass"));
    int full = 0;
    QTRY_VERIFY((full += logged("the account table is full (64 accounts)")) > 0);
    QCOMPARE(full, 1);
    QCOMPARE(refused.next(0).type, -1);
    DealingPeer dealer;
    DealingPeer data;
    QVERIFY(goodLogin(dealer, false, "Terminal pass", true));
    QVERIFY(goodLogin(data, true, "Terminal pass", true));
    // Counted, not written again within the period.
    QCOMPARE(logged("the account table is full"), 0);
}

void tst_DealingAbuse::anotherLoginDoesNotTakeTheTerminalsLink_data()
{
    QTest::addColumn<bool>("data");
    QTest::newRow("dealer port") << false;
    QTest::newRow("data port") << true;
}

// The terminal's desk holds the public game account: another client's login of the same
// account is closed unanswered and logged, however often it comes, and the desk's link stays;
// a new link of the terminal's own takes the place of its old one, as a second login does.
void tst_DealingAbuse::anotherLoginDoesNotTakeTheTerminalsLink()
{
    QFETCH(bool, data);
    m_core.take(CORE_OUT_TO_LOGFILE);
    DealingPeer own;
    QVERIFY(goodLogin(own, data, "GameMode 586", true));
    for (int i = 0; i < 3; ++i) {
        DealingPeer other;
        QVERIFY(other.connect(port(data)));
        other.send(data ? 164 : 141, DealingPeer::LoginBody("GameMode 586"));
        QVERIFY(other.closedWithin(5000));
        QVERIFY(other.until(207, 0).isEmpty());
    }
    QVERIFY(!own.closedWithin(300));
    int refusals = 0;
    QTRY_VERIFY((refusals += logged("login(s) from another client refused")) > 0);
    QCOMPARE(refusals, 1);
    DealingPeer again;
    QVERIFY(goodLogin(again, data, "GameMode 586", true));
    QVERIFY(own.closedWithin(5000));
}

void tst_DealingAbuse::closesOfAFloodDoNotStallTheServer_data()
{
    linkRows();
}

// Strangers that reach their login deadline together are closed at once: a good login that
// comes as the first of them sees its close is answered, not held behind the others' closes.
void tst_DealingAbuse::closesOfAFloodDoNotStallTheServer()
{
    QFETCH(bool, data);
    constexpr int flood = 128;
    QVERIFY(restart("MaxConnections=\"" + QByteArray::number(flood + 2) + "\" LoginTimeout=\"1\""));
    std::vector<std::unique_ptr<RawClient>> strangers;
    for (int i = 0; i < flood; ++i) {
        strangers.push_back(std::make_unique<RawClient>(quint16(port(data))));
        QVERIFY(strangers.back()->isOpen());
    }
    const bool closed = FirstClosed(strangers, 20000) >= 0;
    QElapsedTimer answered;
    answered.start();
    DealingPeer good;
    const bool served = goodLogin(good, data);
    const qint64 elapsed = answered.elapsed();
    strangers.clear();
    QVERIFY(closed);
    QVERIFY(served);
    QVERIFY2(elapsed < 2500, qPrintable(QStringLiteral("answered after %1 ms").arg(elapsed)));
}

void tst_DealingAbuse::churnFasterThanTheGraceLeavesRoom_data()
{
    linkRows();
}

// Connections that come and go faster than the grace a new one gets keep the cap full as the
// server counts: a good login is answered each time it comes.
void tst_DealingAbuse::churnFasterThanTheGraceLeavesRoom()
{
    QFETCH(bool, data);
    QVERIFY(restart("MaxConnections=\"32\" LoginTimeout=\"10\""));
    Churn churn(quint16(port(data)), 32);
    QTRY_VERIFY_WITH_TIMEOUT(churn.opened() > 128, 10000);
    for (int session = 0; session < 6; ++session) {
        DealingPeer good;
        QVERIFY2(goodLogin(good, data), qPrintable(QStringLiteral("login %1 refused").arg(session)));
    }
}

void tst_DealingAbuse::silentMembersMakeRoomForAGoodLogin_data()
{
    linkRows();
}

// The cap full of links that logged in and then say nothing, beside one that pings as the
// desk's link does: a new login is refused while they are fresh, then the one silent the
// longest makes room for it, and only that one; the one that pings stays. Past three keep-alive
// periods of silence the rest are closed.
void tst_DealingAbuse::silentMembersMakeRoomForAGoodLogin()
{
    QFETCH(bool, data);
    QVERIFY(restart("MaxConnections=\"4\" LoginTimeout=\"10\" KeepAlive=\"2\""));
    std::vector<std::unique_ptr<DealingPeer>> silent;
    // Accounts of their own: a second login of one account takes the link of the first.
    for (int i = 1; i < kCap; ++i) {
        silent.push_back(std::make_unique<DealingPeer>());
        QVERIFY(goodLogin(*silent.back(), data, "Silent" + QByteArray::number(i) + " abuse"));
    }
    // Logged in after the silent ones: a link that has sent only keep-alives since its login may
    // make room as well once past the grace, and the silent ones must reach it first.
    DealingPeer own;
    QVERIFY(goodLogin(own, data));
    QTimer ping;
    QObject::connect(&ping, &QTimer::timeout, [&own] { own.send(28, QByteArray()); });
    ping.start(200);
    const auto closed = [&silent] {
        int count = 0;
        for (auto& peer : silent)
            count += peer->closedWithin(0) ? 1 : 0;
        return count;
    };
    {
        DealingPeer early;
        QVERIFY(!goodLogin(early, data, "Early abuse"));
    }
    QCOMPARE(closed(), 0);
    bool served = false;
    for (QDeadlineTimer deadline(20000); !served && !deadline.hasExpired(); QTest::qWait(50)) {
        DealingPeer good;
        served = goodLogin(good, data, "Good abuse");
    }
    QVERIFY(served);
    QTRY_COMPARE_WITH_TIMEOUT(closed(), 1, 2000);
    QTRY_COMPARE_WITH_TIMEOUT(closed(), kCap - 1, 20000);
    QVERIFY(!own.closedWithin(500));
}

QTEST_MAIN(tst_DealingAbuse)
#include "tst_dealingabuse.moc"
