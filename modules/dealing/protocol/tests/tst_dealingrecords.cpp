/*
 * Decodes the position, confirmation and price fixtures and compares the results with the values
 * stated for them. Each comparison goes through a table from stated names to accessors, so the
 * fixtures decide what is compared and the tables how it is read. Binary bodies come in several
 * record layouts, and the message type of a row picks the list method that reads its layout. XML
 * fixtures first go through parse into a settings document. Records are read back from the lists
 * by iterators or one at a time, depending on the list.
 */
#include "common/settings/csettingsio.h"
#include "modules/dealing/protocol/clistchangeposnlf.h"
#include "modules/dealing/protocol/clistpositionnlf.h"
#include "modules/dealing/protocol/clistprice.h"
#include "modules/dealing/protocol/positionwirerecords.h"
#include "modules/dealing/protocol/tests/dealingtestkit.h"
#include "modules/dealing/protocol/tests/dealingtestmodule.h"

#include <QtTest>
#include <xercesc/util/PlatformUtils.hpp>

#include <functional>

using namespace DealingTest;

namespace {
// Each accessor is wrapped to return a QVariant, so that one table can hold integers, doubles and
// texts.
template <class R> using Fields = QMap<QString, std::function<QVariant(const R&)>>;

// Every value the script states for one record, against the record's accessors.
template <class R> void check(const R& record, const QMap<QString, QString>& stated, const Fields<R>& fields)
{
    // A record with no stated values would otherwise pass without being compared.
    QVERIFY(!stated.isEmpty());
    for (auto it = stated.begin(); it != stated.end(); ++it) {
        // A stated name that the table lacks is a failure, so a new name in the fixtures needs an
        // accessor in the table first.
        QVERIFY2(fields.contains(it.key()), qPrintable(it.key()));
        const QVariant got = fields[it.key()](record);
        bool isNumber = false;
        const double want = it.value().toDouble(&isNumber);
        // Numbers are compared as doubles. A text accessor stays with the text comparison even
        // when its stated value looks like a number, because a QString variant can be converted to
        // double as well.
        if (isNumber && got.canConvert<double>() && got.typeId() != QMetaType::QString) {
            const double value = got.toDouble();
            // The tolerance is relative above 1 and absolute below it: 1e-4 for a stated 100000,
            // 1e-9 for 0.5. Without the lower bound a stated 0 would allow no rounding at all.
            QVERIFY2(std::fabs(value - want) <= 1e-9 * std::max(1.0, std::fabs(want)),
                qPrintable(QStringLiteral("%1: %2, stated %3")
                               .arg(it.key())
                               .arg(value, 0, 'g', 17)
                               .arg(it.value())));
        } else {
            QCOMPARE(got.toString(), it.value());
        }
    }
}

// Some stated names differ from the accessor behind them: closedRate is read by getSlClRate,
// closedProfit by getTpClRate and fixedProfit by getOpenPL. Three lots are kept apart: lot is
// getLot, shownLot is GetLot and floatLot is getFloatLot, so the first two accessors differ only
// in the case of one letter.
const Fields<CPositionNlf>& positionFields()
{
    // Built at the first call and shared from then on, so the returned reference stays valid. The
    // casts to qlonglong are needed because QVariant has no constructor for long, which int64_t is
    // on some platforms.
    static const Fields<CPositionNlf> fields {
        { "instrId", [](const CPositionNlf& p) { return p.getInstrId(); } },
        { "lot", [](const CPositionNlf& p) { return qlonglong(p.getLot()); } },
        { "priceInPoints", [](const CPositionNlf& p) { return p.getPriceInPoints(); } },
        { "digits", [](const CPositionNlf& p) { return p.getNumDigits(); } },
        { "tpState", [](const CPositionNlf& p) { return p.getLimitTPState(); } },
        { "tpValue", [](const CPositionNlf& p) { return qlonglong(p.getLimitTP().value); } },
        { "slState", [](const CPositionNlf& p) { return p.getLimitSLState(); } },
        { "slValue", [](const CPositionNlf& p) { return qlonglong(p.getLimitSL().value); } },
        { "hitTP", [](const CPositionNlf& p) { return p.getHitTP(); } },
        { "hitSL", [](const CPositionNlf& p) { return p.getHitSL(); } },
        { "commission", [](const CPositionNlf& p) { return p.getCommision(); } },
        { "closedId", [](const CPositionNlf& p) { return p.getnClosedId(); } },
        { "closedRate", [](const CPositionNlf& p) { return p.getSlClRate(); } },
        { "closedProfit", [](const CPositionNlf& p) { return p.getTpClRate(); } },
        { "closeTime", [](const CPositionNlf& p) { return p.getTimeClose(); } },
        { "fixedProfit", [](const CPositionNlf& p) { return p.getOpenPL(); } },
        { "sumVal", [](const CPositionNlf& p) { return qlonglong(p.getSumVal()); } },
        { "date", [](const CPositionNlf& p) { return p.GetDate(); } },
        { "totalCommission", [](const CPositionNlf& p) { return p.GetTotalCommission(); } },
        { "baseRate", [](const CPositionNlf& p) { return p.getBaseRate(); } },
        { "rateBySumVal", [](const CPositionNlf& p) { return p.getRateBySumVal(); } },
        { "floatLot", [](const CPositionNlf& p) { return p.getFloatLot(); } },
        { "shownLot", [](const CPositionNlf& p) { return p.GetLot(); } },
        { "rate", [](const CPositionNlf& p) { return p.getRate(); } },
    };
    return fields;
}

const Fields<CChangePosNlf>& confirmationFields()
{
    // The special flag is passed as int, so that it is a number and not the text "true" or
    // "false". commission and retComm are two values with accessors of their own, getComm and
    // getRetComm.
    static const Fields<CChangePosNlf> fields {
        { "instrId", [](const CChangePosNlf& c) { return c.getInstrId(); } },
        { "lot", [](const CChangePosNlf& c) { return qlonglong(c.getLotInt()); } },
        { "price", [](const CChangePosNlf& c) { return c.getPrice(); } },
        { "tpState", [](const CChangePosNlf& c) { return c.getLimitTPState(); } },
        { "tpValue", [](const CChangePosNlf& c) { return qlonglong(c.getLimitTP().value); } },
        { "slState", [](const CChangePosNlf& c) { return c.getLimitSLState(); } },
        { "slValue", [](const CChangePosNlf& c) { return qlonglong(c.getLimitSL().value); } },
        { "commission", [](const CChangePosNlf& c) { return c.getComm(); } },
        { "special", [](const CChangePosNlf& c) { return int(c.IsComissionSpecial()); } },
        { "date", [](const CChangePosNlf& c) { return c.getDate(); } },
        { "subCode", [](const CChangePosNlf& c) { return c.getSubCode(); } },
        { "processId", [](const CChangePosNlf& c) { return c.getProcessId(); } },
        { "instant", [](const CChangePosNlf& c) { return c.getInstant(); } },
        { "type", [](const CChangePosNlf& c) { return c.getTypeConfirm(); } },
        { "sumVal", [](const CChangePosNlf& c) { return qlonglong(c.getSummVal()); } },
        { "retComm", [](const CChangePosNlf& c) { return c.getRetComm(); } },
        { "result", [](const CChangePosNlf& c) { return c.getResult(); } },
        { "message", [](const CChangePosNlf& c) { return c.GetMessage(); } },
    };
    return fields;
}

const Fields<CPrice>& priceFields()
{
    // Serves the binary and the XML price alike. Just the names stated for a record are compared,
    // so either form may leave some of these out.
    static const Fields<CPrice> fields {
        { "instrumentId", [](const CPrice& p) { return p.GetInstrumentId(); } },
        { "mid", [](const CPrice& p) { return p.GetMid(); } },
        { "validTime", [](const CPrice& p) { return p.GetValidTime(); } },
        { "commission", [](const CPrice& p) { return p.GetComission(); } },
        { "divider", [](const CPrice& p) { return p.GetDivider(); } },
        { "integrallyMid", [](const CPrice& p) { return qlonglong(p.GetIntegrallyMid()); } },
    };
    return fields;
}

// Reads the fixture as UTF-8 and hands the document over to the caller. Null means that the text
// did not parse, so the pointer has to be checked before use.
std::unique_ptr<Common::CSettingsIO> parse(const QString& name)
{
    auto document
        = std::make_unique<Common::CSettingsIO>(Common::CSettings::ReturnDummy, QStringLiteral("File"));
    if (!document->Parse(QString::fromUtf8(fixture(name)), Common::CSettings::ReturnDummy))
        return nullptr;
    return document;
}
} // namespace

// The position, confirmation and price records the script wrote decode to the values it states.
class tst_DealingRecords : public QObject
{
    Q_OBJECT

private slots:
    // Xerces-C has to be initialized before its first use, so this comes ahead of the slots that
    // parse XML.
    void initTestCase() { xercesc::XMLPlatformUtils::Initialize(); }
    // The parsed documents are locals of their slots, so they are gone by the time this runs.
    void cleanupTestCase() { xercesc::XMLPlatformUtils::Terminate(); }
    void positionLayouts_data();
    void positionLayouts();
    void positionsXml();
    void confirmations_data();
    void confirmations();
    void xmlConfirmations();
    void prices();
};

void tst_DealingRecords::positionLayouts_data()
{
    QTest::addColumn<QString>("name");
    // The size of one record in the row's layout, used to count the records of the fixture.
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("type");
    QTest::newRow("150") << "positions_150.bin" << int(sizeof(PositionNlfEx)) << 150;
    QTest::newRow("173") << "positions_173.bin" << int(sizeof(PositionNlfMdEx)) << 173;
    QTest::newRow("183") << "positions_183.bin" << int(sizeof(PositionNlfMdComm)) << 183;
    QTest::newRow("196") << "positions_196.bin" << int(idsPositionInstantSize) << 196;
    QTest::newRow("209") << "positions_209.bin" << int(sizeof(idsPositionsDateLastChange)) << 209;
}

void tst_DealingRecords::positionLayouts()
{
    QFETCH(QString, name);
    QFETCH(int, size);
    QFETCH(int, type);
    const QByteArray body = fixture(name);
    const auto stated = expected().value(name);
    // The integer division drops a trailing part of a record: two records and a few bytes more
    // still count as 2.
    QCOMPARE(int(body.size()) / size, stated.size());

    // Through the packet: open positions first, closed ones apart, a trailing part ignored.
    CIdsStreamPacket packet;
    int consumed = 0;
    // The list methods take a parsed packet and not raw bytes, so the body is framed and sent
    // through the stream parser first.
    const QByteArray frame = frameBytes(type, body);
    QCOMPARE(packet.addDataInPacket(frame.constData(), int(frame.size()), consumed), 0);
    CListPositionNlf list;
    // Each type has its own record layout and its own method, and a wrong pairing would read the
    // fields at wrong offsets. The default branch stands for 209, the one type of the table
    // without a case, so a new row needs a case of its own.
    switch (type) {
    case 150:
        list.InitPacketEx(packet);
        break;
    case 173:
        list.InitPacketExMd(packet);
        break;
    case 183:
        list.InitPacketExMdComm(packet);
        break;
    case 196:
        list.InitPacketExIE(packet);
        break;
    default:
        list.InitPacketLeverage(packet);
        break;
    }
    // The stated records have to be in this order too, open ones first and closed ones after them,
    // because they are matched by index.
    std::vector<CPositionNlf> records(list.beginData(), list.endData());
    records.insert(records.end(), list.beginDeadData(), list.endDeadData());
    QCOMPARE(int(records.size()), stated.size());
    for (int i = 0; i < stated.size(); ++i)
        check(records[size_t(i)], stated[i], positionFields());
    // The count has to be 1 whatever the number of records read above, and at least one closed
    // position has to be reported below.
    QCOMPARE(list.getCount(), 1);
    // These two are handed over because the call fills them; their values are not compared.
    int inWork = 0, idle = 0;
    QVERIFY(list.existDeadPosition(inWork, idle));
}

void tst_DealingRecords::positionsXml()
{
    const auto document = parse(QStringLiteral("positions.xml"));
    QVERIFY(document);
    CListPositionNlf list;
    list.Init(*document);
    std::vector<CPositionNlf> records(list.beginData(), list.endData());
    records.insert(records.end(), list.beginDeadData(), list.endDeadData());
    // These values are stated under PositionsItem and not under the file name, unlike those of the
    // binary fixtures.
    const auto stated = expected().value(QStringLiteral("PositionsItem"));
    QCOMPARE(int(records.size()), stated.size());
    for (int i = 0; i < stated.size(); ++i)
        check(records[size_t(i)], stated[i], positionFields());
}

void tst_DealingRecords::confirmations_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("type");
    QTest::newRow("148") << "confirm_148.bin" << 148;
    QTest::newRow("178") << "confirm_178.bin" << 178;
    QTest::newRow("180") << "confirm_180.bin" << 180;
    QTest::newRow("191") << "confirm_191.bin" << 191;
}

void tst_DealingRecords::confirmations()
{
    QFETCH(QString, name);
    QFETCH(int, type);
    // Declared before the list, which holds on to its address, so that it is destroyed after it.
    Session session;
    const QByteArray body = fixture(name);
    CListChangePosNlf list(&session);
    // Keeps the pairing of type and method in one place for both fills below, with 191 in the
    // default branch. The list is captured by reference, so the second call works on what the
    // first one left.
    auto fill = [&list, type](const char* data, int length) {
        switch (type) {
        case 148:
            list.fillArray(data, length);
            break;
        case 178:
            list.fillArrayEx(data, length);
            break;
        case 180:
            list.fillArrayExComm(data, length);
            break;
        default:
            list.fillArrayInstant(data, length);
            break;
        }
    };
    const auto stated = expected().value(name);
    // A trailing part of a record is ignored; a missing body empties the list.
    fill((body + "xyz").constData(), int(body.size()) + 3);
    QCOMPARE(list.getCount(), stated.size());
    CChangePosNlf first(nullptr);
    // getChangePos hands out a single record, and after a fill with the whole body this has to be
    // the first one stated.
    QVERIFY(list.getChangePos(first));
    check(first, stated[0], confirmationFields());
    // The precision is not among the stated names. It has to agree with the session's instrument
    // that has the record's id.
    QCOMPARE(first.getPrecision(), session.getInstrumentForId(first.getInstrId())->GetPrecision());
    QCOMPARE(first.getConfirmState(), CChangePosNlf::ConfirmStateNew);
    if (stated.size() > 1) {
        CIdsStreamPacket packet;
        int consumed = 0;
        const QByteArray frame = frameBytes(type, body);
        packet.addDataInPacket(frame.constData(), int(frame.size()), consumed);
        // Here the list is filled straight from a parsed packet. The count below is fixed, so a
        // fixture that states more than one record has to state exactly two.
        const CListChangePosNlf built(&session, packet);
        QCOMPARE(built.getCount(), 2);
        for (int i = 0; i < stated.size(); ++i) {
            CListChangePosNlf one(&session);
            // The later record is reached by giving a fresh list one slice at a time: record 1
            // starts at sizeof(PositionMDAdd). The slices go through fillArray, the method for
            // type 148, so a fixture with several records has to use that layout.
            one.fillArray(body.constData() + i * int(sizeof(PositionMDAdd)), int(sizeof(PositionMDAdd)));
            CChangePosNlf record;
            QVERIFY(one.getChangePos(record));
            check(record, stated[i], confirmationFields());
        }
    }
    fill(nullptr, 0);
    QCOMPARE(list.getCount(), 0);
    // An empty list answers false, so the answer has to be tested before the record is used.
    QVERIFY(!list.getChangePos(first));
}

void tst_DealingRecords::xmlConfirmations()
{
    Session session;
    CListChangePosNlf list(&session);
    CChangePosNlf record;
    const auto deal = parse(QStringLiteral("dealconfirm.xml"));
    QVERIFY(deal);
    list.InitPacket(*deal, 31);
    QVERIFY(list.getChangePos(record));
    check(record, expected().value(QStringLiteral("dealconfirm.xml"))[0], confirmationFields());
    const auto order = parse(QStringLiteral("orderconfirm.xml"));
    QVERIFY(order);
    // The same list is filled a second time. The count of 1 below shows that no record of the deal
    // is left beside the one from the order.
    list.ProcessXmlOrderConfirm(*order, 32);
    QCOMPARE(list.getCount(), 1);
    QVERIFY(list.getChangePos(record));
    check(record, expected().value(QStringLiteral("orderconfirm.xml"))[0], confirmationFields());

    // A position built from a confirmation takes its figures and its instrument's digits.
    const CPositionNlf position(record);
    // By now the record holds the order confirmation, since the second getChangePos wrote over the
    // one from the deal.
    QCOMPARE(position.getInstrId(), 1);
    QCOMPARE(position.getLot(), int64_t(100000));
    QCOMPARE(position.getNumDigits(), 4);
    // QCOMPARE allows doubles a small rounding difference, so the computed value need not match
    // 12.35 to the last bit.
    QCOMPARE(position.getLimitTPValue(), 12.35);
}

void tst_DealingRecords::prices()
{
    Session session;
    const QByteArray body = fixture(QStringLiteral("price_151.bin"));
    const auto stated = expected().value(QStringLiteral("price_151.bin"));
    CListPrice list;
    CPrice price;
    // An empty list answers false, and the price still has a divider of 0 afterwards.
    QVERIFY(!list.GetPrice(price));
    QCOMPARE(price.GetDivider(), 0);
    list.InitPacket(&session, body.constData(), int(body.size()));
    QCOMPARE(list.Size(), 2);
    // GetPrice has no index, so each 17-byte record is loaded into a list of its own: record 0
    // starts at byte 0, record 1 at byte 17.
    for (int i = 0; i < 2; ++i) {
        CListPrice one;
        one.InitPacket(&session, body.constData() + 17 * i, 17);
        QVERIFY(one.GetPrice(price));
        check(price, stated[i], priceFields());
    }
    // 16 bytes are one short of a record. Nothing is decoded, and the two prices of the earlier
    // call are dropped and not kept.
    list.InitPacket(&session, body.constData(), 16);
    QCOMPARE(list.Size(), 0);
    const auto document = parse(QStringLiteral("price.xml"));
    QVERIFY(document);
    // The short body has just emptied this list, so the price read next can come only from the
    // document.
    list.InitPacket(&session, *document);
    QVERIFY(list.GetPrice(price));
    check(price, expected().value(QStringLiteral("price.xml"))[0], priceFields());
}

QTEST_GUILESS_MAIN(tst_DealingRecords)
#include "tst_dealingrecords.moc"
