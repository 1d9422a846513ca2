#include "api/datapointrecords.h"
#include "common/settings/csettingsio.h"
#include "modules/dealing/core/scrambler.h"
#include "modules/dealing/link/addressserver.h"
#include "modules/dealing/link/cidsbase.h"
#include "modules/dealing/protocol/cidsstreampacket.h"
#include "modules/dealing/protocol/wirerecords.h"
#include "modules/dealing/protocol/xml/cterminalxmlreceived.h"
#include "modules/dealing/protocol/xml/idsxml.h"
#include "modules/gamedealing/server/worker/cmainworker.h"
#include "testsupport/freeport.h"

#include <QProcess>
#include <QTcpServer>
#include <QtTest>

#include <cstring>
#include <memory>

namespace {

// One frame as it arrived, with its own copy of the body, so it stays readable after the packet
// object is gone.
struct Received
{
    TypeConnect link;
    int type;
    QByteArray body;
    // Copies the bytes out instead of casting, since fields may sit at unaligned offsets such as
    // 5. A field that would run past the end of the body reads as zero: at<uint16_t>(5) needs at
    // least 7 bytes. Negative offsets are not caught.
    template <class T> T at(int offset) const
    {
        T value {};
        if (offset + int(sizeof(T)) <= body.size())
            std::memcpy(&value, body.constData() + offset, sizeof(T));
        return value;
    }
    // Type 216 carries a further code in the four bytes at offset 8; other types give 0.
    int note() const { return type == 216 ? at<int32_t>(8) : 0; }
};

// The desk's side of an account: the session's links and what they received.
class Desk : public ids::CIdsBase
{
public:
    int ReciveIDSMessage(CIdsStreamPacket& frame, TypeConnect link) override
    {
        received.push_back({ link, frame.GetType(), QByteArray(frame.GetBody(), frame.GetLenBody()) });
        return 0;
    }
    void OnDataServerConnected(const char*) override { ++connected; }
    void OnDealerServerConnected(const char*) override { ++connected; }

    // The frames after the first `from`, of one link.
    QList<Received> on(TypeConnect link, size_t from = 0) const
    {
        QList<Received> out;
        for (size_t i = from; i < received.size(); ++i)
            if (received[i].link == link)
                out << received[i];
        return out;
    }
    // Looks for the type anywhere after the mark, so it suits waiting; order and count are left to
    // Types.
    bool has(TypeConnect link, int type, size_t from = 0) const
    {
        for (const Received& r : on(link, from))
            if (r.type == type)
                return true;
        return false;
    }

    // Both links share this list in arrival order. It is never cleared, so a size taken earlier
    // stays valid as a mark.
    std::vector<Received> received;
    // Counts both links together; initTestCase waits for 2.
    int connected = 0;
};

// The packet's length is sizeof(T), so a record's size in memory has to equal its size on the
// wire.
template <class T> CIdsPacket Frame(int type, const T& record)
{
    unsigned char bytes[sizeof(T)];
    WireRecords::Write(record, bytes);
    return CIdsPacket(type, bytes, int(sizeof(T)));
}

// T sets the width on the wire, so callers name it: Number<float>(162, 7000.0f) makes a 4-byte
// body.
template <class T> CIdsPacket Number(int type, T value)
{
    unsigned char bytes[sizeof(T)];
    WireRecords::PutLe<T>(bytes, value);
    return CIdsPacket(type, bytes, int(sizeof(T)));
}

// Builds a 202-byte body: byte 0 is 1, byte 1 stays 0, and the 200-byte zero-padded text follows
// in encrypted form from byte 2. The text must not exceed 200 bytes, as its copy is not bounded.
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

// Folds a 216 frame's inner code into its type, so one list comparison covers both: 216 with code
// 3 becomes 216003, while 191 stays 191.
QList<int> Types(const QList<Received>& frames)
{
    QList<int> out;
    for (const auto& f : frames)
        out << (f.type == 216 ? 216000 + f.note() : f.type);
    return out;
}

} // namespace

class tst_DeskLink : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<main_work::CMainWorker> m_worker;
    std::unique_ptr<Desk> m_desk;
    int m_eur = 0;

    // Feeds a price straight into the worker without a terminal. The bar is a local, so its
    // address holds only until this returns. QVERIFY leaves only this helper when the name is
    // unknown; the caller carries on.
    void Quote(const QString& name, double close)
    {
        subs::CSubscriberItem* item = m_worker->Subscriptions().GetInstrumentForIdentifier(name);
        QVERIFY(item);
        const coreCalcDpa bar { 1700000000, close, close, close, close, 1 };
        m_worker->ChangeQuote(reinterpret_cast<ZQ_WPARAM>(item), reinterpret_cast<ZQ_LPARAM>(&bar));
    }

    // The worker's current price in points, used as the rate of a deal and to check a quoted
    // price. It stays 0 if the lookup fills nothing in.
    int Points()
    {
        double price = 0;
        int points = 0;
        m_worker->Subscriptions().GetValueForId(m_eur, price, points);
        return points;
    }

private slots:
    void initTestCase()
    {
        main_work::CMainWorker::Settings settings;
        settings.dealerPort = FreePort();
        settings.dataPort = FreePort();
        // Prices expire 1 to 2 s after they are sent.
        settings.operationLifetimeS = 2;
        m_worker = std::make_unique<main_work::CMainWorker>(
            settings, [](int) {}, [](const char* key) { return QString::fromLatin1(key); });
        m_worker->StartWork();
        m_eur = m_worker->Subscriptions().GetInstrumentForIdentifier(QStringLiteral("EUR"))->GetInstrId();
        // The price is set before the desk connects, so the deals below have a rate to use.
        Quote(QStringLiteral("EUR"), 1.25);

        m_desk = std::make_unique<Desk>();
        AddressServer address;
        std::memset(&address, 0, sizeof address);
        for (char* host :
            { address.dataPrimary, address.dataSecondary, address.dealerPrimary, address.dealerSecondary })
            std::strcpy(host, "127.0.0.1");
        // Primary and secondary lead to the same port, so whichever the session tries reaches this
        // worker.
        address.dataPrimaryPort = address.dataSecondaryPort = settings.dataPort;
        address.dealerPrimaryPort = address.dealerSecondaryPort = settings.dealerPort;
        Ids::DealingSession& session = m_desk->GetDealingSession();
        session.SetAddress(address);
        // Both logins are handed to the session before either link is asked to connect.
        QCOMPARE(session.SendPacketToDealer(Login(141, "GameMode desk")), 0);
        QCOMPARE(session.SendPacketToData(Login(164, "GameMode desk")), 0);
        session.TryConnect(DealerConnect);
        session.TryConnect(DataConnect);
        QTRY_COMPARE_WITH_TIMEOUT(m_desk->connected, 2, 10000);
        // 207 ends both opening sequences, so once it is there on each link the lists below are
        // complete.
        QTRY_VERIFY_WITH_TIMEOUT(m_desk->has(DataConnect, 207) && m_desk->has(DealerConnect, 207), 10000);
        QCOMPARE(Types(m_desk->on(DealerConnect)), (QList<int> { 192, 172, 206, 185, 215, 208, 207 }));
        QCOMPARE(Types(m_desk->on(DataConnect)),
            (QList<int> { 192, 172, 206, 216002, 216003, 216024, 212, 185, 216004, 216022, 208, 207 }));
    }

    void cleanupTestCase()
    {
        // The desk goes first, so its session ends while the server still exists.
        m_desk.reset();
        m_worker.reset();
    }

    void instantDeal()
    {
        const size_t from = m_desk->received.size();
        idsInstantExec deal;
        // The server returns this number in the first four bytes of its 191 answer, and the desk
        // repeats it in the closing 193.
        deal.processId = 11;
        deal.instrumentId = uint8_t(m_eur);
        deal.lot = 10000;
        deal.rate = Points();
        deal.marketRange = -1;
        QCOMPARE(m_desk->GetDealingSession().SendPacketToDealer(Frame(190, deal)), 0);
        QTRY_VERIFY_WITH_TIMEOUT(m_desk->on(DataConnect, from).size() >= 3, 5000);
        const auto dealer = m_desk->on(DealerConnect, from);
        QCOMPARE(Types(dealer), (QList<int> { 191 }));
        QCOMPARE(dealer[0].at<int32_t>(0), 11);
        QCOMPARE(Types(m_desk->on(DataConnect, from)), (QList<int> { 214, 216003, 216002 }));
        QCOMPARE(
            m_desk->GetDealingSession().SendPacketToDealer(Frame(193, idsInstantProcessed { 11, 0 })), 0);
    }

    void priceThenDeal()
    {
        const size_t from = m_desk->received.size();
        RequestNlfVantor ask;
        ask.instrumentId = uint8_t(m_eur);
        ask.lot = 100;
        m_desk->GetDealingSession().SendPacketToDealer(Frame(146, ask));
        QTRY_VERIFY_WITH_TIMEOUT(m_desk->has(DealerConnect, 151, from), 5000);
        // The quoted price is a 16-bit number at offset 5 of the 151 answer. It fits a float
        // exactly, so the deal's rate below equals the quote.
        const int points = m_desk->on(DealerConnect, from)[0].at<uint16_t>(5);
        QCOMPARE(points, Points());
        PositionMDAddEx deal;
        deal.instrumentId = ask.instrumentId;
        deal.lot = 1;
        deal.rate = float(points);
        m_desk->GetDealingSession().SendPacketToDealer(Frame(174, deal));
        QTRY_VERIFY_WITH_TIMEOUT(m_desk->has(DealerConnect, 191, from), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(m_desk->on(DataConnect, from).size() >= 2, 5000);
        QCOMPARE(Types(m_desk->on(DataConnect, from)), (QList<int> { 214, 216003 }));
    }

    // Asks for a price and then sends nothing. The 5 s wait outlasts the 2 s lifetime set in
    // initTestCase, so the 151 is followed by a 160 whose first byte is the type of the request,
    // 146.
    void unusedPriceIsWithdrawn()
    {
        const size_t from = m_desk->received.size();
        RequestNlfVantor ask;
        ask.instrumentId = uint8_t(m_eur);
        ask.lot = 100;
        m_desk->GetDealingSession().SendPacketToDealer(Frame(146, ask));
        QTRY_VERIFY_WITH_TIMEOUT(m_desk->has(DealerConnect, 160, from), 5000);
        const auto frames = m_desk->on(DealerConnect, from);
        QCOMPARE(Types(frames), (QList<int> { 151, 160 }));
        QCOMPARE(int(frames[1].at<uint8_t>(0)), 146);
        QCOMPARE(int(frames[1].at<uint16_t>(1)), 106);
    }

    void limitChange()
    {
        const size_t from = m_desk->received.size();
        Common::CSettingsIO tree(Common::CSettings::Create, QStringLiteral("P"));
        tree.SetAttribute<int>(QStringLiteral("InstrumentId"), m_eur);
        tree.SetAttribute<long long>(QStringLiteral("Lot"), 10000);
        tree.SetAttribute<int>(QStringLiteral("SubCode"), 3);
        // Success is 1 here, unlike the 0 of SendPacketToDealer. The last argument, 21, comes back
        // at the start of the 216027 answer.
        QCOMPARE(m_desk->GetDealingSession().SendXmlPacketToDealer(tree, 14, 21), 1);
        QTRY_VERIFY_WITH_TIMEOUT(m_desk->on(DataConnect, from).size() >= 2, 5000);
        const auto dealer = m_desk->on(DealerConnect, from);
        QCOMPARE(Types(dealer), (QList<int> { 216027 }));
        QCOMPARE(dealer[0].at<int32_t>(0), 21);
        QCOMPARE(Types(m_desk->on(DataConnect, from)), (QList<int> { 216003, 216002 }));
    }

    // An amount of 60000 is refused with a 160 naming request 162; 7000 is accepted with 163 and
    // then 214, whose first double is 7000.0. The statement test expects that figure too.
    void deposit()
    {
        size_t from = m_desk->received.size();
        m_desk->GetDealingSession().SendPacketToData(Number<float>(162, 60000.0f));
        QTRY_VERIFY_WITH_TIMEOUT(m_desk->has(DataConnect, 160, from), 5000);
        QCOMPARE(int(m_desk->on(DataConnect, from)[0].at<uint8_t>(0)), 162);
        // A new mark keeps the refusal out of the second comparison.
        from = m_desk->received.size();
        m_desk->GetDealingSession().SendPacketToData(Number<float>(162, 7000.0f));
        QTRY_VERIFY_WITH_TIMEOUT(m_desk->has(DataConnect, 214, from), 5000);
        QCOMPARE(Types(m_desk->on(DataConnect, from)), (QList<int> { 163, 214 }));
        QCOMPARE(m_desk->on(DataConnect, from)[1].at<double>(0), 7000.0);
    }

    // The statement's bodies as Python's struct module reads them.
    void statement()
    {
        const size_t from = m_desk->received.size();
        OperatHeadReportFIO head;
        head.reportId = 901;
        head.from = 0;
        head.to = 1e6;
        m_desk->GetDealingSession().SendPacketToData(Frame(200, head));
        QTRY_VERIFY_WITH_TIMEOUT(m_desk->has(DataConnect, 199, from), 5000);
        const auto frames = m_desk->on(DataConnect, from);
        // The opening 198, the closing 199 and at least one frame between them.
        QVERIFY(frames.size() >= 3);
        QCOMPARE(frames.first().type, 198);
        QCOMPARE(frames.last().type, 199);
        // With -c, sys.argv[1] is the first body, [2:-1] the middle ones and [-1] the last. The
        // '<' means little-endian without padding, so '<iBBdd' is 4+1+1+8+8 = 22 bytes. unpack
        // raises an error on any other length, which leaves fewer lines to read; unpack_from looks
        // only at the leading four bytes of the middle bodies.
        QStringList args { QStringLiteral("-c"),
            QStringLiteral(
                "import struct,sys\n"
                "b=bytes.fromhex(sys.argv[1]); print(*struct.unpack('<iBBdd', b), sep=' ')\n"
                "for h in sys.argv[2:-1]: print(struct.unpack_from('<i', bytes.fromhex(h))[0], end=' ')\n"
                "print(); print(*struct.unpack('<i', bytes.fromhex(sys.argv[-1])))") };
        for (const auto& f : frames)
            args << QString::fromLatin1(f.body.toHex());
        QProcess python;
        python.start(QStringLiteral("python3"), args);
        QVERIFY(python.waitForFinished(10000));
        const QStringList lines = QString::fromLatin1(python.readAllStandardOutput()).trimmed().split('\n');
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines[0], QStringLiteral("901 0 0 5000.0 7000.0"));
        for (const QString& id : lines[1].split(' ', Qt::SkipEmptyParts))
            QCOMPARE(id, QStringLiteral("901"));
        // One id printed for each frame between the first and the last.
        QCOMPARE(lines[1].split(' ', Qt::SkipEmptyParts).size(), frames.size() - 2);
        QCOMPARE(lines[2], QStringLiteral("901"));
    }
};

QTEST_MAIN(tst_DeskLink)
#include "tst_desklink.moc"
