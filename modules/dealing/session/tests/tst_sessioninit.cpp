#include "common/settings/csettingsio.h"
#include "modules/dealing/core/scrambler.h"
#include "modules/dealing/link/addressserver.h"
#include "modules/dealing/link/cidsbase.h"
#include "modules/dealing/protocol/cidsstreampacket.h"
#include "modules/dealing/protocol/tests/dealingtestmodule.h"
#include "modules/dealing/session/init/classic.h"
#include "modules/dealing/session/init/packetinit.h"
#include "modules/dealing/session/init/vantor.h"
#include "modules/dealing/session/leverage/cidsvantorxmlleverageinitinterface.h"
#include "modules/dealing/session/options/general.h"
#include "modules/dealing/session/tests/sessiontestkit.h"
#include "modules/dealing/tests/leverageentries.h"
#include "testsupport/freeport.h"

#include <QProcess>
#include <QSaveFile>
#include <QTcpServer>
#include <QtTest>
#include <xercesc/util/PlatformUtils.hpp>

#include <cstring>
#include <memory>

namespace {

struct Frame
{
    TypeConnect link;
    int type;
    QByteArray body;
    // 216 frames by their sub-note: 216000 + sub-note.
    int kind() const
    {
        return type == 216 && body.size() >= 12 ? 216000 + qFromLittleEndian<qint32>(body.constData() + 8)
                                                : type;
    }
};
typedef QList<Frame> Frames;

// The recording: per frame the link (u8), the type (u8), the body length (u16) and the body.
QByteArray Serialize(const Frames& frames)
{
    QByteArray out;
    for (const Frame& f : frames) {
        out.append(char(f.link)).append(char(f.type));
        out.append(char(f.body.size() & 0xFF)).append(char((f.body.size() >> 8) & 0xFF));
        out.append(f.body);
    }
    return out;
}

Frames Deserialize(const QByteArray& bytes)
{
    Frames out;
    for (int at = 0; at + 4 <= bytes.size();) {
        const int length = uint8_t(bytes[at + 2]) | (uint8_t(bytes[at + 3]) << 8);
        out << Frame { TypeConnect(uint8_t(bytes[at])), uint8_t(bytes[at + 1]), bytes.mid(at + 4, length) };
        at += 4 + length;
    }
    return out;
}

QList<int> Kinds(const Frames& frames, TypeConnect link)
{
    QList<int> out;
    for (const Frame& f : frames)
        if (f.link == link)
            out << f.kind();
    return out;
}

// The account session's side of the initialisation: the steps it reports for each frame and
// its re-check, which acts once.
class Session
{
public:
    explicit Session(bool classic = false)
        : m_classic(classic)
    {
        Init();
    }

    void Init()
    {
        m_vantor.Init();
        m_classicTracker.Init();
        m_general.Init();
    }

    void Receive(const Frame& f)
    {
        const TypeConnect link = f.link;
        switch (f.type) {
        case 1:
            if (link == DealerConnect)
                Report(initialization::DealerData, link);
            SendInit(link);
            break;
        case 192:
            if (f.body.size() > 6)
                m_general.SetOptions(link, f.body.constData() + 6, int(f.body.size()) - 6);
            SendInit(link);
            break;
        case 185:
            Report(initialization::DealerData, link);
            Recheck();
            break;
        case 90:
            Instruments(link);
            break;
        case 150:
        case 173:
        case 183:
        case 196:
        case 209:
            if (link == DataConnect) {
                m_vantor.ResetPositionSend();
                Report(initialization::Positions, link);
                Recheck();
            }
            break;
        case 5:
        case 201:
        case 213:
            UserInformation(link);
            break;
        case 206:
            m_vantor.InitBegin(link);
            m_classicTracker.InitBegin(link);
            break;
        case 207:
            m_vantor.InitEnd(link);
            m_classicTracker.InitEnd(link);
            Recheck();
            break;
        case 216:
            if (f.kind() == 216022)
                Instruments(link);
            else if (f.kind() == 216002)
                UserInformation(link);
            break;
        default:
            break;
        }
        ++m_index;
    }

    int completions = 0;
    int completedAt = -1;
    QList<QByteArray> initBodies;

private:
    void SendInit(TypeConnect link)
    {
        const packet::Init body(false);
        initBodies << QByteArray(body.Body(), body.Size());
        if (!m_general.GetOption(link, 4))
            Report(link == DataConnect ? initialization::DataInitAnswer : initialization::DealerInitAnswer,
                link);
        Recheck();
    }
    void Instruments(TypeConnect link)
    {
        if (link != DataConnect)
            return;
        Report(initialization::Instruments, link);
        Recheck();
    }
    void UserInformation(TypeConnect link)
    {
        if (link != DataConnect || m_vantor.IsUserInfoReady())
            return;
        Report(initialization::UserInformation, link);
        Recheck();
    }
    void Report(initialization::TypePacket step, TypeConnect link)
    {
        m_vantor.Recived(step, link);
        m_classicTracker.Recived(step, link);
    }
    void Recheck()
    {
        const bool complete = m_classic ? m_classicTracker.IsInit() : m_vantor.IsInit();
        if (!complete || (!m_classic && m_vantor.IsInitializationReady()))
            return;
        if (m_classic && completions > 0)
            return;
        m_vantor.SetInitializationReady();
        if (!m_vantor.IsSendPositions())
            m_vantor.SetPositionSend();
        ++completions;
        completedAt = m_index;
    }

    bool m_classic;
    initialization::Vantor m_vantor;
    initialization::Classic m_classicTracker;
    options::General m_general;
    int m_index = 0;
};

// A terminal's links to the local dealing server, recording every frame.
class Desk : public ids::CIdsBase
{
public:
    int ReciveIDSMessage(CIdsStreamPacket& frame, TypeConnect link) override
    {
        frames << Frame { link, frame.GetType(), QByteArray(frame.GetBody(), frame.GetLenBody()) };
        return 0;
    }
    bool Ended(TypeConnect link) const { return Kinds(frames, link).contains(207); }

    Frames frames;
};

CIdsPacket Login(int type, const QByteArray& text)
{
    QByteArray field(200, 0);
    std::memcpy(field.data(), text.constData(), size_t(text.size()));
    QByteArray body(202, 0);
    body[0] = 1;
    QByteArray coded(201, 0);
    IdsModule::Encrypt(field.constData(), 200, coded.data());
    std::memcpy(body.data() + 2, coded.constData(), 200);
    return CIdsPacket(type, body.constData(), int(body.size()));
}

using ZqTest::FreePort;

Frames Recording()
{
    return Deserialize(SessionTest::Fixture(QStringLiteral("serverlogin.frames")));
}

// The recording with option key 4 taken out of the login data of the given links, and the
// 206/207 bracket of the given links dropped.
Frames Variant(Frames frames, bool key4Data, bool key4Dealer, bool bracketData, bool bracketDealer)
{
    Frames out;
    for (Frame f : frames) {
        const bool data = f.link == DataConnect;
        if (f.type == 192 && f.body.size() > 6 && !(data ? key4Data : key4Dealer))
            f.body[6] = char(uint8_t(f.body[6]) & ~0x04);
        if ((f.type == 206 || f.type == 207) && !(data ? bracketData : bracketDealer))
            continue;
        out << f;
    }
    return out;
}

int IndexOf(const Frames& frames, TypeConnect link, int type, bool last)
{
    int found = -1;
    for (int i = 0; i < frames.size(); ++i)
        if (frames[i].link == link && frames[i].type == type) {
            found = i;
            if (!last)
                break;
        }
    return found;
}

// A script of frames: "d" data or "x" dealer, the type; "192k" is login data with key 4.
Frames Script(const QString& script)
{
    Frames out;
    for (const QString& token : script.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const TypeConnect link = token.startsWith(QLatin1Char('d')) ? DataConnect : DealerConnect;
        QString type = token.mid(1);
        QByteArray body;
        if (type.endsWith(QLatin1Char('k'))) {
            type.chop(1);
            body = QByteArray("\x01\x00\x00\x00\x03\x00\x04", 7);
        } else if (type == QLatin1String("192")) {
            body = QByteArray("\x01\x00\x00\x00\x03\x00\x00", 7);
        } else if (type == QLatin1String("1")) {
            body = QByteArray("\x01\x00\x00\x00", 4);
        }
        out << Frame { link, type.toInt(), body };
    }
    return out;
}

} // namespace

Q_DECLARE_METATYPE(Frames)

class tst_SessionInit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { xercesc::XMLPlatformUtils::Initialize(); }
    void cleanupTestCase() { xercesc::XMLPlatformUtils::Terminate(); }
    void recordingIsWhatServerSends();
    void serverLoginCompletesOnce_data();
    void serverLoginCompletesOnce();
    void scriptCompletesAt_data();
    void scriptCompletesAt();
    void initRequestBody();
    void lostLinkResetsItsHalf();
    void serverLeverageTableReadsAlike();
};

// The local server's worker runs in a process of its own: its position classes share their names
// with the desk's.
void tst_SessionInit::recordingIsWhatServerSends()
{
    const int dataPort = FreePort();
    const int dealerPort = FreePort();
    QProcess worker;
    worker.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    worker.start(
        QStringLiteral(ZQ_LOCAL_DEALING_SERVER), { QString::number(dataPort), QString::number(dealerPort) });
    QVERIFY(worker.waitForStarted(10000));
    QByteArray output;
    QTRY_VERIFY_WITH_TIMEOUT((output += worker.readAllStandardOutput()).contains("ready"), 15000);
    Desk desk;
    AddressServer address;
    std::memset(&address, 0, sizeof address);
    for (char* host :
        { address.dataPrimary, address.dataSecondary, address.dealerPrimary, address.dealerSecondary })
        std::strcpy(host, "127.0.0.1");
    address.dataPrimaryPort = address.dataSecondaryPort = dataPort;
    address.dealerPrimaryPort = address.dealerSecondaryPort = dealerPort;
    Ids::DealingSession& session = desk.GetDealingSession();
    session.SetAddress(address);
    QCOMPARE(session.SendPacketToDealer(Login(141, "GameMode desk")), 0);
    QCOMPARE(session.SendPacketToData(Login(164, "GameMode desk")), 0);
    session.TryConnect(DealerConnect);
    session.TryConnect(DataConnect);
    QTRY_VERIFY_WITH_TIMEOUT(desk.Ended(DataConnect) && desk.Ended(DealerConnect), 15000);

    if (qEnvironmentVariableIsSet("ZQ_RECORD_LOGIN")) {
        QSaveFile file(QStringLiteral(ZQ_SESSION_FIXTURES "/serverlogin.frames"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(Serialize(desk.frames));
        QVERIFY(file.commit());
    }
    const Frames recorded = Recording();
    QVERIFY(!recorded.isEmpty());
    QCOMPARE(Kinds(desk.frames, DataConnect), Kinds(recorded, DataConnect));
    QCOMPARE(Kinds(desk.frames, DealerConnect), Kinds(recorded, DealerConnect));
    session.CloseConnect();
    worker.kill();
    worker.waitForFinished(10000);
}

void tst_SessionInit::serverLoginCompletesOnce_data()
{
    QTest::addColumn<Frames>("frames");
    QTest::addColumn<int>("expected");
    const Frames recorded = Recording();
    const int lastEnd
        = std::max(IndexOf(recorded, DataConnect, 207, true), IndexOf(recorded, DealerConnect, 207, true));
    QTest::newRow("as sent") << recorded << lastEnd;
    QTest::newRow("no key 4, brackets kept") << Variant(recorded, false, false, true, true) << lastEnd;
    // Without key 4 and without its bracket the dealer link counts 192 and 185.
    const Frames dealerByItsSteps = Variant(recorded, false, false, true, false);
    QTest::newRow("no key 4, no dealer bracket")
        << dealerByItsSteps << IndexOf(dealerByItsSteps, DataConnect, 207, true);
    // With key 4 a link completes only through its bracket.
    QTest::newRow("key 4, no dealer bracket") << Variant(recorded, true, true, true, false) << -1;
    QTest::newRow("key 4, no data bracket") << Variant(recorded, true, true, false, true) << -1;
}

void tst_SessionInit::serverLoginCompletesOnce()
{
    QFETCH(Frames, frames);
    QFETCH(int, expected);
    Session session;
    for (const Frame& f : frames)
        session.Receive(f);
    QCOMPARE(session.completedAt, expected);
    QCOMPARE(session.completions, expected < 0 ? 0 : 1);
    // The server announces key 4 on both links: a recording without it would test nothing.
    options::General general;
    for (const Frame& f : Recording())
        if (f.type == 192)
            general.SetOptions(f.link, f.body.constData() + 6, int(f.body.size()) - 6);
    QVERIFY(general.GetOption(4));
}

void tst_SessionInit::scriptCompletesAt_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<bool>("classic");
    QTest::addColumn<int>("expected");
    // Frame 1 on the dealer link counts as steps 8 and 1.
    QTest::newRow("steps of both links") << "d1 d90 d150 d5 x1" << false << 4;
    QTest::newRow("user information last") << "x1 d1 d90 d150 d201" << false << 4;
    QTest::newRow("second user information") << "x1 d1 d5 d90 d173 d5" << false << 4;
    QTest::newRow("dealer login data needs 185") << "d1 d90 d150 d5 x192 x185" << false << 5;
    QTest::newRow("185 on the data link") << "d1 d90 d150 d5 x192 d185" << false << -1;
    QTest::newRow("user information on the dealer link") << "d1 d90 d150 x1 x5" << false << -1;
    QTest::newRow("begun, never ended") << "d192k d206 d1 d90 d150 d5 x1" << false << -1;
    QTest::newRow("ended without begin") << "d192k d207 x1" << false << 2;
    QTest::newRow("begun overrides steps") << "d1 d90 d150 d5 d206 x1 d207" << false << 6;
    QTest::newRow("key 4 on the data link") << "d192k d90 d150 d5 x1" << false << -1;
    QTest::newRow("XML other than the instrument list") << "d1 d216 d150 d5 x1" << false << -1;
    QTest::newRow("classic: no user information") << "d1 d90 d150 x1" << true << -1;
    QTest::newRow("classic: dealer answer alone") << "x192 d207" << true << 1;
}

void tst_SessionInit::scriptCompletesAt()
{
    QFETCH(QString, script);
    QFETCH(bool, classic);
    QFETCH(int, expected);
    Session session(classic);
    for (const Frame& f : Script(script))
        session.Receive(f);
    QCOMPARE(session.completedAt, expected);
}

void tst_SessionInit::initRequestBody()
{
    const packet::Init first(false);
    QCOMPARE(QByteArray(first.Body(), first.Size()).toHex(' '), QByteArray("02 00 7f bf 00"));
    const packet::Init again(true);
    QCOMPARE(QByteArray(again.Body(), again.Size()).toHex(' '), QByteArray("02 00 7f bf 01"));
    // What the client announces: every key of the two bytes but 128 and 16384.
    options::General client;
    const QByteArray bytes = QByteArray(first.Body() + 2, 2);
    client.SetOptions(DataConnect, bytes.constData(), 2);
    for (int bit = 0; bit < 16; ++bit)
        QCOMPARE(client.GetOption(DataConnect, 1 << bit), bit != 7 && bit != 14);
}

void tst_SessionInit::lostLinkResetsItsHalf()
{
    initialization::Vantor tracker;
    tracker.InitEnd(DataConnect);
    tracker.InitEnd(DealerConnect);
    QVERIFY(tracker.IsInit());
    tracker.SetInitializationReady();
    tracker.Init(DealerConnect);
    QVERIFY(!tracker.IsInit());
    QVERIFY(tracker.IsInitializationReady());
    tracker.Recived(initialization::DealerInitAnswer, DealerConnect);
    tracker.Recived(initialization::DealerData, DealerConnect);
    QVERIFY(tracker.IsInit());
    QVERIFY(!tracker.IsConnected());
    tracker.Init(DataConnect);
    QVERIFY(!tracker.IsInitializationReady());
    QVERIFY(!tracker.IsInit());
}

// The desk's XML leverage reader over the tree the local server writes yields the server's own
// entries in the same order.
void tst_SessionInit::serverLeverageTableReadsAlike()
{
    QProcess server;
    server.start(QStringLiteral(ZQ_LOCAL_DEALING_SERVER), { QStringLiteral("--leverage") });
    QVERIFY(server.waitForFinished(60000));
    QCOMPARE(server.exitCode(), 0);
    const QString output = QString::fromUtf8(server.readAllStandardOutput()).trimmed();
    const int separator = output.indexOf(QStringLiteral("\n--\n"));
    QVERIFY(separator > 0);
    const QString text = output.left(separator);
    const QStringList expected = output.mid(separator + 4).split(QLatin1Char('\n'));
    Common::CSettingsIO received(Common::CSettings::ReturnDummy, QStringLiteral("File"));
    QVERIFY(received.Parse(text, Common::CSettings::ReturnDummy));
    QVERIFY(expected.size() > 4);
    QCOMPARE(DealingTest::LeverageEntries(Leverage::CIdsVantorXmlLeverageInitInterface(received)), expected);
}

QTEST_MAIN(tst_SessionInit)
#include "tst_sessioninit.moc"
