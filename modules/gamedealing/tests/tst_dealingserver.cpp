#include "api/corerecords.h"
#include "api/eventmessages.h"
#include "api/gamemodemessages.h"
#include "api/gamemoderecords.h"
#include "api/instrumentrecords.h"
#include "api/modulemessages.h"
#include "api/transportconfig.h"
#include "api/transportmessages.h"
#include "common/settings/csettingsio.h"
#include "dealingpeer.h"
#include "framework/module/moduleexports.h"
#include "modules/dealing/protocol/wirerecords.h"
#include "modules/dealing/protocol/xml/cterminalxmlreceived.h"
#include "modules/dealing/protocol/xml/idsoutputxml.h"
#include "modules/dealing/protocol/xml/idsxml.h"
#include "modules/gamedealing/engine/instruments/createinstruments.h"
#include "testsupport/fakecore.h"
#include "testsupport/freeport.h"

#include <QApplication>
#include <QDialog>
#include <QNetworkInterface>
#include <QTcpServer>
#include <QtTest>

#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <memory>

namespace {

template <class T> QByteArray Record(const T& record)
{
    QByteArray bytes(int(sizeof(T)), 0);
    WireRecords::Write(record, reinterpret_cast<unsigned char*>(bytes.data()));
    return bytes;
}

template <class T> QByteArray Le(T value)
{
    QByteArray bytes(int(sizeof(T)), 0);
    WireRecords::PutLe<T>(reinterpret_cast<unsigned char*>(bytes.data()), value);
    return bytes;
}

QString Utf16(const QByteArray& body, int offset)
{
    QString text;
    for (int i = offset; i + 1 < body.size(); i += 2) {
        const char16_t unit = char16_t(uint8_t(body[i]) | (uint8_t(body[i + 1]) << 8));
        if (!unit)
            break;
        text.append(QChar(unit));
    }
    return text;
}

// A whole XML reply from its chunks' frames.
std::unique_ptr<Packet::IdsXml> Joined(const DealingPeer::Frame& frame)
{
    const CTerminalXmlReceived chunk(frame.body.constData(), int(frame.body.size()));
    return std::make_unique<Packet::IdsXml>(chunk);
}

using ZqTest::FreePort;

QList<int> Types(const QList<DealingPeer::Frame>& frames)
{
    QList<int> types;
    for (const auto& f : frames)
        types << f.type;
    return types;
}

QList<int> Notes(const QList<DealingPeer::Frame>& frames)
{
    QList<int> notes;
    for (const auto& f : frames)
        if (f.type == 216)
            notes << f.note();
    return notes;
}

// Closes the next modal dialog and keeps its text.
class DialogCloser : public QObject
{
public:
    DialogCloser()
    {
        m_timer.setInterval(20);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                if (!m_seen.contains(dialog)) {
                    m_seen << dialog;
                    ++count;
                }
                dialog->reject();
            }
        });
        m_timer.start();
    }
    int count = 0;

private:
    QTimer m_timer;
    QList<QDialog*> m_seen;
};

} // namespace

class tst_DealingServer : public QObject
{
    Q_OBJECT

private:
    ZqTest::FakeCore m_core;
    void* m_candle = nullptr;
    std::map<QString, void*> m_items;
    std::map<QString, int> m_ids;
    std::map<QString, int> m_digits;
    TransportConfig m_config {};
    void* m_event = nullptr;

    void Emit(int code, TransportConfig* config)
    {
        ZQEvent record {};
        record.event = m_event;
        std::strcpy(record.text, ZQ_GAME_MODE_EVENT);
        record.code = code;
        record.data = config;
        record.length = config ? int(sizeof(TransportConfig)) : 0;
        ZqTest::FakeCore::Send(m_core.handle(), CORE_EMIT_EVENT, reinterpret_cast<ZQ_WPARAM>(m_event),
            reinterpret_cast<ZQ_LPARAM>(&record));
    }

    void Quote(const QString& name, double close)
    {
        coreCalcDpa bar { 1700000000, close, close, close, close, 1 };
        ::ReceiveMessage(nullptr, ZQTR_CHANGE_QUOTE, reinterpret_cast<ZQ_WPARAM>(m_items.at(name)),
            reinterpret_cast<ZQ_LPARAM>(&bar));
    }

    // Logs in on both links; the data link's opening sequence is read.
    void Login(DealingPeer& dealer, DealingPeer& data, const QByteArray& who)
    {
        QVERIFY(dealer.connect(m_config.dealerPortFirst));
        QVERIFY(data.connect(m_config.dataPortFirst));
        dealer.send(141, DealingPeer::LoginBody(who));
        QCOMPARE(dealer.until(207).last().type, 207);
        data.send(164, DealingPeer::LoginBody(who));
        QCOMPARE(data.until(207).last().type, 207);
    }

    idsInstantExec Instant(int id, int operation, int64_t lot, int rate, int16_t range)
    {
        idsInstantExec r;
        r.processId = 4242;
        r.operation = uint8_t(operation);
        r.instrumentId = uint8_t(id);
        r.lot = lot;
        r.rate = rate;
        r.marketRange = range;
        return r;
    }

private slots:
    void initTestCase()
    {
        for (const auto& instrument : ArenaDealing::CreateInstruments()) {
            m_ids[instrument->GetIdentifier()] = instrument->GetInstrId();
            m_digits[instrument->GetIdentifier()] = instrument->GetNumDig();
        }
        m_core.setReceiver([](void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2) {
            return ::ReceiveMessage(object, message, p1, p2);
        });
        m_candle = m_core.addPeer("CANDLE", "QUORVEL", "CANDLE_QUORVEL");
        m_core.answer(m_candle, ZQTR_ADD_SUBSCRIBE_INSTRUMENT, [this](ZQ_WPARAM p1, ZQ_LPARAM p2) {
            const auto* subscriber = reinterpret_cast<const CORE_OBJECT_SYSTEM*>(p1);
            const auto* key = reinterpret_cast<const coreNameInstrument*>(p2);
            char16_t name[255];
            std::memcpy(name, key->name, sizeof name);
            m_items[QString::fromUtf16(name)] = subscriber->m_object;
            return 1;
        });
        m_core.copyRecord(CORE_GAME_MODE_OFF, 0);
        QVERIFY(m_core.start<CModule>());
        QVERIFY(m_core.interfaceOf("GAME_DEALING"));
        QCOMPARE(::ReceiveMessage(nullptr, CORE_MAIN_WINDOW_IS_LOADING, 0, 0), 0);
        coreGetEvents get {};
        std::strcpy(get.name, ZQ_GAME_MODE_EVENT);
        ZqTest::FakeCore::Send(m_core.handle(), CORE_EVENT_GET, reinterpret_cast<ZQ_WPARAM>(&get), 0);
        m_event = get.event;
        QVERIFY(m_event);

        m_config.dealerPortFirst = FreePort();
        m_config.dataPortFirst = FreePort();
        Emit(ZQ_GAME_MODE_ON, &m_config);
        QCOMPARE(int(m_items.size()), 13);
        // The ports listen from the networking thread's first pass.
        QTRY_VERIFY_WITH_TIMEOUT(DealingPeer().connect(m_config.dealerPortFirst), 3000);
        Quote("EUR", 1.1);
        Quote("JPY", 110.0);
    }

    void cleanupTestCase() { ::ReceiveMessage(nullptr, CORE_STOP_MODULE, 0, 0); }

    void loginsOpenBothLinks()
    {
        DealingPeer dealer;
        DealingPeer data;
        QVERIFY(dealer.connect(m_config.dealerPortFirst));
        QVERIFY(data.connect(m_config.dataPortFirst));
        dealer.send(141, DealingPeer::LoginBody("GameMode secret"));
        const auto dealerFrames = dealer.until(207);
        QCOMPARE(Types(dealerFrames), (QList<int> { 192, 172, 206, 185, 215, 208, 207 }));
        QCOMPARE(dealerFrames[0].body.toHex(), QByteArray("0000000002001e01"));
        QCOMPARE(dealerFrames[1].body.toHex(), QByteArray("0200020004003f000000"));
        QCOMPARE(dealerFrames[4].at<uint8_t>(0), 1);
        QCOMPARE(int(dealerFrames[4].at<uint16_t>(1)), dealerFrames[4].body.size() - 3);
        QCOMPARE(dealerFrames[5].body, QByteArray(1, 0x0A));

        data.send(164, DealingPeer::LoginBody("GameMode secret"));
        const auto dataFrames = data.until(207);
        QCOMPARE(
            Types(dataFrames), (QList<int> { 192, 172, 206, 216, 216, 216, 212, 185, 216, 216, 208, 207 }));
        QCOMPARE(Notes(dataFrames), (QList<int> { 2, 3, 24, 4, 22 }));
        for (const auto& f : dataFrames) {
            if (f.type != 216)
                continue;
            QCOMPARE(f.requestValue(), -1);
            QCOMPARE(f.at<int32_t>(4), 5);
            QCOMPARE(f.at<uint8_t>(12), 1);
        }
        // Both links reached one account: its user information names the login.
        auto info = Joined(dataFrames[3]);
        QVERIFY(info->IsEnded());
        const Common::CSettings& root = info->GetParsedXml();
        QCOMPARE(root.GetAttribute(QStringLiteral("LoginName")), QStringLiteral("GameMode"));
        QCOMPARE(root.GetAttribute<double>(QStringLiteral("Deposit")), 5000.0);
        QVERIFY(Joined(dataFrames[9])->GetXml().contains(QStringLiteral("InstrItem")));
        QCOMPARE(dataFrames[6].body.size(), 16);
    }

    void portsServeLoopbackOnly()
    {
        QHostAddress outside;
        for (const QHostAddress& a : QNetworkInterface::allAddresses())
            if (a.protocol() == QAbstractSocket::IPv4Protocol && !a.isLoopback())
                outside = a;
        if (outside.isNull())
            QSKIP("the machine has no address besides loopback");
        for (int port : { m_config.dealerPortFirst, m_config.dataPortFirst }) {
            QTcpSocket probe;
            probe.connectToHost(outside, quint16(port));
            QVERIFY(!probe.waitForConnected(1000));
        }
    }

    void unknownTypesAreDropped()
    {
        DealingPeer dealer;
        DealingPeer data;
        Login(dealer, data, "unknown pass");
        dealer.send(17, {});
        dealer.send(250, QByteArray(3, 0));
        QCOMPARE(dealer.next(300).type, -1);
        // The link still serves.
        idsChangeTypeDeal change;
        change.processId = 7;
        change.mode = 0;
        change.range = -1;
        dealer.send(186, Record(change));
        const auto reply = dealer.next();
        QCOMPARE(reply.type, 185);
        QCOMPARE(reply.at<int32_t>(0), 7);
    }

    void marketRangeIsRefused()
    {
        DealingPeer dealer;
        DealingPeer data;
        Login(dealer, data, "range pass");
        idsChangeTypeDeal change;
        change.processId = 8;
        change.mode = 1;
        change.range = 5;
        dealer.send(186, Record(change));
        const auto reply = dealer.next();
        QCOMPARE(reply.type, 194);
        QCOMPARE(reply.at<int32_t>(0), 8);
        QCOMPARE(reply.at<int32_t>(4), 3100);
        QCOMPARE(int(reply.at<uint16_t>(8)), reply.body.size());
        QCOMPARE(Utf16(reply.body, 10),
            QStringLiteral("Market range settings are not supported in the game mode."));
    }

    void instantDeal_data()
    {
        QTest::addColumn<int>("rateOffset");
        QTest::addColumn<int>("range");
        QTest::addColumn<bool>("filled");
        QTest::newRow("actual price") << 37 << -1 << true;
        QTest::newRow("within range") << 3 << 5 << true;
        QTest::newRow("outside range") << 6 << 5 << false;
    }
    void instantDeal()
    {
        QFETCH(int, rateOffset);
        QFETCH(int, range);
        QFETCH(bool, filled);
        DealingPeer dealer;
        DealingPeer data;
        Login(dealer, data, QByteArray("instant") + QTest::currentDataTag());
        // The current points, from a price.
        RequestNlfVantor ask;
        ask.instrumentId = uint8_t(m_ids.at("EUR"));
        ask.lot = 100;
        dealer.send(146, Record(ask));
        const auto price = dealer.next();
        QCOMPARE(price.type, 151);
        const int points = price.at<uint16_t>(5);
        dealer.send(18, Le<int32_t>(0));

        dealer.send(190, Record(Instant(m_ids.at("EUR"), 0, 10000, points + rateOffset, int16_t(range))));
        const auto reply = dealer.next();
        if (!filled) {
            QCOMPARE(reply.type, 194);
            QCOMPARE(reply.at<int32_t>(0), 4242);
            QCOMPARE(reply.at<int32_t>(4), 0);
            QCOMPARE(data.next(1500).type, -1);
            return;
        }
        QCOMPARE(reply.type, 191);
        idsInstantConfirm confirm;
        QVERIFY(WireRecords::Read(reinterpret_cast<const unsigned char*>(reply.body.constData()),
            size_t(reply.body.size()), confirm));
        const int32_t processId = confirm.processId;
        const int64_t lot = confirm.lot;
        const int32_t rate = confirm.rate;
        QCOMPARE(processId, 4242);
        QCOMPARE(int(confirm.instrumentId), m_ids.at("EUR"));
        QCOMPARE(lot, int64_t(10000));
        QCOMPARE(rate, range < 0 ? points : points + rateOffset);
        // After the pause: deposit, positions, user information on the data link.
        QList<DealingPeer::Frame> after = data.until(216, 3000);
        after << data.next();
        QCOMPARE(Types(after), (QList<int> { 214, 216, 216 }));
        QCOMPARE(Notes(after), (QList<int> { 3, 2 }));
        QVERIFY(Joined(after[1])->GetXml().contains(QStringLiteral("Lot=\"10000\"")));
        dealer.send(193, Record(idsInstantProcessed { 4242, 0 }));
        QCOMPARE(dealer.next(300).type, -1);
    }

    // Before its instrument's first quote an instant deal is refused, not left unanswered; once
    // quoted the same deal is filled.
    void instantDealBeforeTheFirstQuote()
    {
        DealingPeer dealer;
        DealingPeer data;
        Login(dealer, data, "early pass");
        dealer.send(190, Record(Instant(m_ids.at("CAD"), 0, 10000, 0, -1)));
        const auto reply = dealer.next();
        QCOMPARE(reply.type, 194);
        QCOMPARE(reply.at<int32_t>(0), 4242);
        QCOMPARE(reply.at<int32_t>(4), 0);
        QCOMPARE(int(reply.at<uint16_t>(8)), reply.body.size());
        QCOMPARE(Utf16(reply.body, 10), QStringLiteral("Price expired. Request new price!"));
        QCOMPARE(data.next(1500).type, -1);
        Quote("CAD", 1.35);
        dealer.send(190, Record(Instant(m_ids.at("CAD"), 0, 10000, 0, -1)));
        QCOMPARE(dealer.next().type, 191);
    }

    void quoteThenDeal()
    {
        DealingPeer dealer;
        DealingPeer data;
        Login(dealer, data, "quoted pass");
        RequestNlfVantor ask;
        ask.instrumentId = uint8_t(m_ids.at("EUR"));
        ask.lot = 100;
        dealer.send(146, Record(ask));
        const auto price = dealer.next();
        QCOMPARE(price.type, 151);
        QCOMPARE(int(price.at<uint8_t>(0)), m_ids.at("EUR"));
        QCOMPARE(int(price.at<uint8_t>(7)), 5);
        const int points = price.at<uint16_t>(5);
        QVERIFY(points > 0);

        PositionMDAddEx deal;
        deal.instrumentId = ask.instrumentId;
        deal.lot = 1;
        deal.rate = float(points);
        dealer.send(174, Record(deal));
        const auto reply = dealer.next();
        QCOMPARE(reply.type, 191);
        QCOMPARE(reply.at<int32_t>(0), -1);
        QCOMPARE(reply.at<int32_t>(13), points);
        QCOMPARE(Types(data.until(216, 3000)), (QList<int> { 214, 216 }));
        // The price is used: a second deal finds no operation.
        dealer.send(174, Record(deal));
        QCOMPARE(dealer.next(500).type, -1);
    }

    // The XML forms of 146 and 174 to 176, as a desk sends them when the server announces
    // option 256: the same price and deal, the confirmation under the deal's process id.
    void xmlQuoteThenDeal()
    {
        DealingPeer dealer;
        DealingPeer data;
        Login(dealer, data, "xml quoted pass");
        const auto sendXml = [&dealer](const Common::CSettingsIO& tree, int processId, int note) {
            const auto chunk = Packet::IdsOutputXml(tree, processId, note, true, false).GetPacket(0);
            dealer.send(216, QByteArray(chunk.GetBody(), chunk.GetBodyLength()));
        };
        const auto askPrice = [&](int64_t lot) {
            Common::CSettingsIO ask(Common::CSettings::Create, QStringLiteral("P"));
            ask.SetAttribute<int>(QStringLiteral("InstrumentId"), m_ids.at("EUR"));
            ask.SetAttribute<long long>(QStringLiteral("Lot"), lot);
            ask.SetAttribute<int>(QStringLiteral("IsSetTP"), 0);
            ask.SetAttribute<double>(QStringLiteral("LimitTP"), 0);
            ask.SetAttribute<int>(QStringLiteral("IsSetSL"), 0);
            ask.SetAttribute<double>(QStringLiteral("LimitSL"), 0);
            sendXml(ask, 60, 15);
            const auto price = dealer.next();
            return price.type == 151 && int(price.at<uint8_t>(0)) == m_ids.at("EUR")
                ? int(price.at<uint16_t>(5))
                : -1;
        };
        const auto deal = [&](int64_t lot, int points, int subCode, int processId) {
            Common::CSettingsIO tree(Common::CSettings::Create, QStringLiteral("P"));
            tree.SetAttribute<int>(QStringLiteral("InstrumentId"), m_ids.at("EUR"));
            tree.SetAttribute<long long>(QStringLiteral("Lot"), lot);
            const int digits = m_digits.at("EUR");
            tree.SetAttribute(
                QStringLiteral("Price"), QString::number(points / std::pow(10.0, digits), 'f', digits));
            tree.SetAttribute<int>(QStringLiteral("IsSetTP"), 0);
            tree.SetAttribute<double>(QStringLiteral("LimitTP"), 0);
            tree.SetAttribute<int>(QStringLiteral("IsSetSL"), 0);
            tree.SetAttribute<double>(QStringLiteral("LimitSL"), 0);
            tree.SetAttribute<double>(QStringLiteral("Commission"), 0);
            tree.SetAttribute<int>(QStringLiteral("SubCode"), subCode);
            sendXml(tree, processId, 14);
        };

        const int points = askPrice(10000);
        QVERIFY(points > 0);
        deal(10000, points, 0, 61);
        auto reply = dealer.next();
        QCOMPARE(reply.type, 191);
        QCOMPARE(reply.at<int32_t>(0), 61);
        QCOMPARE(int(reply.at<uint8_t>(4)), m_ids.at("EUR"));
        QCOMPARE(reply.at<int64_t>(5), int64_t(10000));
        QCOMPARE(reply.at<int32_t>(13), points);
        QList<DealingPeer::Frame> after = data.until(216, 3000);
        QCOMPARE(Types(after), (QList<int> { 214, 216 }));
        QVERIFY(Joined(after[1])->GetXml().contains(QStringLiteral("Lot=\"10000\"")));
        // The price is used: a second deal finds no operation.
        deal(10000, points, 0, 62);
        QCOMPARE(dealer.next(500).type, -1);

        // A deal at another price than the one sent is refused as the binary one is.
        const int again = askPrice(-10000);
        QVERIFY(again > 0);
        deal(-10000, again - 50, 2, 63);
        reply = dealer.next();
        QCOMPARE(reply.type, 160);
        QCOMPARE(int(reply.at<uint8_t>(0)), 146);
        QCOMPARE(int(reply.at<uint16_t>(1)), 106);

        // Sub code 2 closes the position exactly.
        const int closing = askPrice(-10000);
        deal(-10000, closing, 2, 64);
        reply = dealer.next();
        QCOMPARE(reply.type, 191);
        QCOMPARE(reply.at<int32_t>(0), 64);
        after = data.until(216, 3000);
        QCOMPARE(Types(after), (QList<int> { 214, 216 }));
        const QString positions = Joined(after[1])->GetXml();
        QVERIFY(!positions.contains(QStringLiteral("Lot=\"10000\"")));
        QVERIFY(!positions.contains(QStringLiteral("Lot=\"-10000\"")));
    }

    void dealAtAnotherPriceIsRefused()
    {
        DealingPeer dealer;
        DealingPeer data;
        Login(dealer, data, "checked pass");
        RequestNlfVantor ask;
        ask.instrumentId = uint8_t(m_ids.at("EUR"));
        ask.lot = 100;
        dealer.send(146, Record(ask));
        const int points = dealer.next().at<uint16_t>(5);
        PositionMDAddEx deal;
        deal.instrumentId = ask.instrumentId;
        deal.lot = 1;
        deal.rate = float(points - 50);
        dealer.send(174, Record(deal));
        const auto reply = dealer.next();
        QCOMPARE(reply.type, 160);
        QCOMPARE(int(reply.at<uint8_t>(0)), 146);
        QCOMPARE(int(reply.at<uint16_t>(1)), 106);
        QCOMPARE(data.next(1500).type, -1);
    }

    void unusedPriceExpires()
    {
        DealingPeer dealer;
        DealingPeer data;
        Login(dealer, data, "expiring pass");
        RequestNlfVantor ask;
        ask.instrumentId = uint8_t(m_ids.at("JPY"));
        ask.lot = 100;
        dealer.send(146, Record(ask));
        QCOMPARE(dealer.next().type, 151);
        QElapsedTimer timer;
        timer.start();
        const auto reject = dealer.next(7000);
        QCOMPARE(reject.type, 160);
        QVERIFY2(timer.elapsed() >= 3500, qPrintable(QString::number(timer.elapsed())));
        QCOMPARE(int(reject.at<uint8_t>(0)), 146);
        QCOMPARE(int(reject.at<uint16_t>(1)), 106);
        QCOMPARE(reject.body.size(), 2 * int(std::strlen("Price expired. Request new price!")) + 5);
        QCOMPARE(Utf16(reject.body, 3), QStringLiteral("Price expired. Request new price!"));
    }

    void quoteRequestWaitsForTheFirstQuote()
    {
        DealingPeer dealer;
        DealingPeer data;
        Login(dealer, data, "waiting pass");
        RequestNlfVantor ask;
        ask.instrumentId = uint8_t(m_ids.at("GBP"));
        ask.lot = 100;
        dealer.send(146, Record(ask));
        QCOMPARE(dealer.next(500).type, -1);
        Quote("GBP", 1.3);
        const auto price = dealer.next();
        QCOMPARE(price.type, 151);
        QVERIFY(price.at<uint16_t>(5) > 0);
    }

    // Gold at 2050.00 is 205000 points, beyond the price's 16 bits: refused, not cut.
    void priceBeyondSixteenBitsIsRefused()
    {
        DealingPeer dealer;
        DealingPeer data;
        Login(dealer, data, "gold pass");
        Quote("XAUUSD", 2050.0);
        RequestNlfVantor ask;
        ask.instrumentId = uint8_t(m_ids.at("XAUUSD"));
        ask.lot = 100;
        dealer.send(146, Record(ask));
        const auto reply = dealer.next();
        QCOMPARE(reply.type, 160);
        QCOMPARE(int(reply.at<uint8_t>(0)), 146);
        QCOMPARE(int(reply.at<uint16_t>(1)), 106);
        dealer.send(18, Le<int32_t>(0));
        QCOMPARE(dealer.next(300).type, -1);
    }

    void deposit_data()
    {
        QTest::addColumn<float>("wanted");
        QTest::addColumn<bool>("taken");
        QTest::newRow("limit") << 50000.0f << true;
        QTest::newRow("ordinary") << 1234.5f << true;
        QTest::newRow("above the limit") << 50000.5f << false;
        QTest::newRow("zero") << 0.0f << false;
        QTest::newRow("negative") << -10.0f << false;
        QTest::newRow("not a number") << std::numeric_limits<float>::quiet_NaN() << false;
        QTest::newRow("infinite") << std::numeric_limits<float>::infinity() << false;
    }
    void deposit()
    {
        QFETCH(float, wanted);
        QFETCH(bool, taken);
        DealingPeer dealer;
        DealingPeer data;
        Login(dealer, data, QByteArray("deposit ") + QTest::currentDataTag());
        data.send(162, Le<float>(wanted));
        const auto reply = data.next();
        if (!taken) {
            QCOMPARE(reply.type, 160);
            QCOMPARE(int(reply.at<uint8_t>(0)), 162);
            QCOMPARE(int(reply.at<uint16_t>(1)), 102);
            QCOMPARE(Utf16(reply.body, 3), QStringLiteral("Unable to set deposit size more than 50000"));
            return;
        }
        QCOMPARE(reply.type, 163);
        const auto depo = data.next();
        QCOMPARE(depo.type, 214);
        QCOMPARE(depo.at<double>(0), double(wanted));
    }

    void statement()
    {
        DealingPeer dealer;
        DealingPeer data;
        Login(dealer, data, "statement pass");
        data.send(162, Le<float>(2000.0f));
        QCOMPARE(Types(data.until(214)), (QList<int> { 163, 214 }));
        OperatHeadReportFIO head;
        head.reportId = 77;
        head.from = 0;
        head.to = 1e6;
        data.send(200, Record(head));
        const auto frames = data.until(199);
        QCOMPARE(Types(frames), (QList<int> { 198, 203, 199 }));
        QCOMPARE(frames[0].body.size(), 22);
        QCOMPARE(frames[0].at<int32_t>(0), 77);
        QCOMPARE(frames[0].at<double>(6), 5000.0);
        QCOMPARE(frames[0].at<double>(14), 2000.0);
        QCOMPARE(frames[1].at<int32_t>(0), 77);
        QCOMPARE(frames[2].body, Le<int32_t>(77));
        // An empty range: begin and end only.
        head.from = 1;
        head.to = 2;
        data.send(200, Record(head));
        QCOMPARE(Types(data.until(199)), (QList<int> { 198, 199 }));
    }

    void framesSplitAtEveryOffset()
    {
        DealingPeer dealer;
        DealingPeer data;
        Login(dealer, data, "split pass");
        OperatHeadReportFIO head;
        head.reportId = 5;
        head.from = 1;
        head.to = 2;
        const QByteArray wire = DealingPeer::Wire(200, Record(head));
        for (int cut = 1; cut < wire.size(); ++cut) {
            data.sendRaw(wire.left(cut));
            QTest::qWait(15);
            data.sendRaw(wire.mid(cut));
            QCOMPARE(Types(data.until(199)), (QList<int> { 198, 199 }));
        }
    }

    void wrongCheckByteClosesTheLink()
    {
        DealingPeer dealer;
        DealingPeer data;
        Login(dealer, data, "broken pass");
        QByteArray wire = DealingPeer::Wire(18, Le<int32_t>(0));
        wire[wire.size() - 1] = char(19);
        dealer.sendRaw(wire);
        QVERIFY(dealer.closedWithin(3000));
        // The account's other link still serves.
        data.send(162, Le<float>(100.0f));
        QCOMPARE(data.next().type, 163);
    }

    void oversizedLoginIsRefused()
    {
        DealingPeer dealer;
        QVERIFY(dealer.connect(m_config.dealerPortFirst));
        dealer.send(141, DealingPeer::LoginBody("long pass") + QByteArray(1, 0));
        QCOMPARE(dealer.next(500).type, -1);
    }

    void slowReaderGetsEveryByteOnce()
    {
        DealingPeer dealer;
        DealingPeer data;
        Login(dealer, data, "slow pass");
        data.socket().setReadBufferSize(1024);
        data.socket().setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, 2048);
        // Statements with a row each: 198, 203, 199 per request.
        data.send(162, Le<float>(3000.0f));
        QCOMPARE(Types(data.until(214)), (QList<int> { 163, 214 }));
        OperatHeadReportFIO head;
        head.from = 0;
        head.to = 1e6;
        QByteArray burst;
        const int count = 400;
        for (int i = 0; i < count; ++i) {
            head.reportId = i;
            burst += DealingPeer::Wire(200, Record(head));
        }
        data.sendRaw(burst);
        QTest::qWait(500);
        data.socket().setReadBufferSize(0);
        for (int i = 0; i < count; ++i) {
            const auto frames = data.until(199, 10000);
            QCOMPARE(Types(frames), (QList<int> { 198, 203, 199 }));
            for (const auto& f : frames)
                QCOMPARE(f.at<int32_t>(0), i);
        }
        QCOMPARE(data.next(300).type, -1);
    }

    void limitChange()
    {
        DealingPeer dealer;
        DealingPeer data;
        Login(dealer, data, "limits pass");
        dealer.send(190, Record(Instant(m_ids.at("EUR"), 0, 10000, 0, -1)));
        QCOMPARE(dealer.next().type, 191);
        QCOMPARE(Types(data.until(216, 3000)), (QList<int> { 214, 216 }));
        QCOMPARE(data.next().note(), 2);

        Common::CSettingsIO tree(Common::CSettings::Create, QStringLiteral("P"));
        tree.SetAttribute<int>(QStringLiteral("InstrumentId"), m_ids.at("EUR"));
        tree.SetAttribute<long long>(QStringLiteral("Lot"), 10000);
        tree.SetAttribute<int>(QStringLiteral("SubCode"), 3);
        const Packet::IdsOutputXml message(tree, 31, 14, true, false);
        QCOMPARE(message.GetPacketsCount(), 1ul);
        const auto chunk = message.GetPacket(0);
        dealer.send(216, QByteArray(chunk.GetBody(), chunk.GetBodyLength()));
        const auto confirmation = dealer.next();
        QCOMPARE(confirmation.type, 216);
        QCOMPARE(confirmation.note(), 27);
        QCOMPARE(confirmation.requestValue(), 31);
        QList<DealingPeer::Frame> notices { data.next() };
        notices << data.next();
        QCOMPARE(Notes(notices), (QList<int> { 3, 2 }));

        // A deal's sub code without a price asked does nothing; so does a note the server does
        // not serve.
        tree.SetAttribute<int>(QStringLiteral("SubCode"), 1);
        const auto other = Packet::IdsOutputXml(tree, 32, 14, true, false).GetPacket(0);
        dealer.send(216, QByteArray(other.GetBody(), other.GetBodyLength()));
        const auto note2 = Packet::IdsOutputXml(tree, 33, 2, true, false).GetPacket(0);
        dealer.send(216, QByteArray(note2.GetBody(), note2.GetBodyLength()));
        QCOMPARE(dealer.next(500).type, -1);
        QCOMPARE(data.next(300).type, -1);
    }

    // Last: leaves game mode.
    void busyPortIsReportedOnce()
    {
        Emit(ZQ_GAME_MODE_OFF, nullptr);
        QTRY_VERIFY_WITH_TIMEOUT(!DealingPeer().connect(m_config.dealerPortFirst), 3000);
        QVERIFY(!DealingPeer().connect(m_config.dataPortFirst));

        // Fresh ports: those the server closed links on may still be in TIME_WAIT.
        m_config.dealerPortFirst = FreePort();
        m_config.dataPortFirst = FreePort();
        QTcpServer squatter;
        QVERIFY(squatter.listen(QHostAddress::LocalHost, quint16(m_config.dataPortFirst)));
        m_core.clear();
        DialogCloser closer;
        Emit(ZQ_GAME_MODE_ON, &m_config);
        QTRY_COMPARE_WITH_TIMEOUT(closer.count, 1, 5000);
        QTest::qWait(500);
        QCOMPARE(closer.count, 1);
        QCOMPARE(m_core.count(CORE_GAME_MODE_OFF), 1);
        Emit(ZQ_GAME_MODE_OFF, nullptr);
    }
};

QTEST_MAIN(tst_DealingServer)
#include "tst_dealingserver.moc"
