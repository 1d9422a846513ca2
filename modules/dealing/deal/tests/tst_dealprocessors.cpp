/*
 * Turns a small table of deals into deal records, sends them through the processors into a
 * recording session and compares what was recorded with fixture files. Binary bodies are compared
 * byte by byte, XML requests by sub-note, process id and sorted attributes. The dialect is picked
 * from the session's options when a Processor is constructed, so tests set the options first and
 * build a new processor to change it. Further tests cover the record's unit conversions, the
 * mapping of operation types and the reading of requote offers.
 */
#include "api/transportrecords.h"
#include "modules/dealing/deal/processors/binaryfixedpricedealprocessor.h"
#include "modules/dealing/deal/processors/processor.h"
#include "modules/dealing/deal/processors/xmlfixedpricedealprocessor.h"
#include "modules/dealing/deal/properties/properties.h"
#include "modules/dealing/deal/session/requoteoffer.h"
#include "modules/dealing/deal/tests/dealtestkit.h"

#include <QFile>
#include <QtTest>
#include <xercesc/util/PlatformUtils.hpp>

namespace {

// A file that cannot be opened gives an empty array, not a failure, so callers test for emptiness
// before they compare.
QByteArray Fixture(const QString& name)
{
    QFile file(QStringLiteral(ZQ_DEAL_FIXTURES "/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The sub-note, process id and attributes of an .attrs fixture.
DealTest::Sent Attrs(const QString& name)
{
    DealTest::Sent out;
    out.xml = true;
    // The first line holds the sub-note and the process id with a space between them; each line
    // after it is one attribute in the form Name=value.
    QStringList lines
        = QString::fromLatin1(Fixture(name + QStringLiteral(".attrs"))).split(QLatin1Char('\n'));
    // Splitting text that ends in a newline leaves an empty last entry, which would otherwise
    // count as an attribute.
    lines.removeAll(QString());
    if (lines.isEmpty())
        return out;
    const QStringList head = lines.takeFirst().split(QLatin1Char(' '));
    // QStringList::value gives an empty string for a missing entry, which converts to 0, so a
    // short first line does not index out of range.
    out.subNote = head.value(0).toUInt();
    out.processId = head.value(1).toInt();
    out.attributes = lines;
    return out;
}

// Deals fills this by position, so the order of the fields is part of the table: a field put in
// the middle shifts the values after it. The limits are pairs of a set flag and a value.
struct DealValues
{
    int processId;
    int operation;
    int instrument;
    long long lot;
    int rate;
    short range;
    idsLimit takeProfit;
    idsLimit stopLoss;
    unsigned short requotes;
    double day;
    double commission;
    unsigned char special;
};

// The deals of make_fixtures.py.
const QMap<QString, DealValues>& Deals()
{
    // The keys are also parts of fixture names: "buy" leads to instant_buy_190.bin. Values and
    // fixtures have to change together. The rows reach for the edges: a process id close to the
    // top of 32 bits, a requote count of 65535, a range of -1, and a limit of 999 whose flag is 0.
    static const QMap<QString, DealValues> deals {
        { QStringLiteral("buy"),
            { 77, 0, 1, 1500000, 137512, 3, { 1, 12345 }, { 0, 0 }, 0, 45000.5, 1.25, 1 } },
        { QStringLiteral("sell"),
            { 2147483000, 1, 2, -1500000, 14568, -1, { 0, 999 }, { 1, -250 }, 3, 41625.75, 0.0, 0 } },
        { QStringLiteral("close"),
            { 9, 2, 3, 2000000, 9115, 0, { 1, 5000 }, { 1, 2500 }, 65535, 0.0, 7.5, 0 } },
    };
    return deals;
}

// The ids 1 to 3 are those in the table's instrument field, and the last argument is the number of
// points in 1.0 of the rate: 137512 on EUR/JPY is 137.512, 14568 on USD/CHF is 1.4568 and 9115 on
// USD/JPY is 91.15.
void AddInstruments(DealTest::RecordingSession& session)
{
    session.instruments.push_back(DealTest::Instrument(QStringLiteral("EUR/JPY"), 1, 1000));
    session.instruments.push_back(DealTest::Instrument(QStringLiteral("USD/CHF"), 2, 10000));
    session.instruments.push_back(DealTest::Instrument(QStringLiteral("USD/JPY"), 3, 100));
}

Deal::Properties Record(const DealTest::RecordingSession& session, const DealValues& v)
{
    Deal::Properties p;
    // Looks the instrument up in the session, so AddInstruments has to run before this.
    p.SetInstrument(session.GetInstrumentForId(v.instrument));
    p.SetProcessId(v.processId);
    p.SetOperationType(Deal::OperationType(v.operation));
    p.SetLot(v.lot);
    p.SetRate(v.rate);
    p.SetRange(v.range);
    p.SetProfitLimit(v.takeProfit);
    p.SetLossLimit(v.stopLoss);
    // Despite its name the call sets the count to a given value, which lets a row start at 3 or
    // 65535 requotes.
    p.ResetRequoteCount(v.requotes);
    p.SetDealDateTime(v.day);
    p.SetCommission(v.commission);
    p.SetSpecialCommission(v.special);
    return p;
}

void Quote(instruments::Item* item, double close)
{
    // Zeroed first, so that fields other than the time and the closing price hold no stray values.
    zqtrUpdateQuote update {};
    update.candle.time = 1387274400;
    update.candle.close = close;
    item->SetQuote(&update);
}

} // namespace

// The deal record and the requests the processors send, in both dialects, against the bodies
// and attribute lists written with Python's struct.
class tst_DealProcessors : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { xercesc::XMLPlatformUtils::Initialize(); }
    void cleanupTestCase() { xercesc::XMLPlatformUtils::Terminate(); }
    void binaryRequests_data();
    void binaryRequests();
    void xmlRequests_data();
    void xmlRequests();
    void dialect_data();
    void dialect();
    void kindsOutsideTheTable();
    void failedSendIsReported();
    void properties();
    void requoteOffer_data();
    void requoteOffer();
    void externOperationType_data();
    void externOperationType();
};

void tst_DealProcessors::binaryRequests_data()
{
    QTest::addColumn<QString>("deal");
    for (const QString& name : Deals().keys())
        QTest::newRow(qPrintable(name)) << name;
}

void tst_DealProcessors::binaryRequests()
{
    QFETCH(QString, deal);
    DealTest::RecordingSession session;
    AddInstruments(session);
    // On a const map operator[] returns a copy, which the reference keeps alive for the test. An
    // unknown key would give zeroed values here, not an error.
    const DealValues& v = Deals()[deal];
    const Deal::Properties record = Record(session, v);

    session.instant = true;
    Deal::Processor processor(&session);
    QVERIFY(processor.StartDeal(record));
    // The account kind is read at every StartDeal, not when the processor is built: the same call
    // first sent a 190 and now sends a 146.
    session.instant = false;
    QVERIFY(processor.StartDeal(record));
    QVERIFY(processor.FinishDeal(record));
    QVERIFY(processor.ChangeLimits(record));

    QCOMPARE(int(session.sent.size()), 4);
    // The frame type of a deal is 174 plus its operation: 174 for buy, 175 for sell and 176 for
    // close. A change of limits is 177 whatever the operation.
    const int dealType = 174 + v.operation;
    // Listed in the order of the four calls above, since frames are matched by position.
    const QList<QPair<int, QString>> expected {
        { 190, QStringLiteral("instant_%1_190.bin").arg(deal) },
        { 146, QStringLiteral("price_%1_146.bin").arg(deal) },
        { dealType, QStringLiteral("deal_%1_%2.bin").arg(deal).arg(dealType) },
        { 177, QStringLiteral("deal_%1_177.bin").arg(deal) },
    };
    for (int i = 0; i < expected.size(); ++i) {
        const DealTest::Sent& sent = session.sent[size_t(i)];
        QVERIFY(!sent.xml);
        QCOMPARE(sent.type, expected[i].first);
        const QByteArray fixture = Fixture(expected[i].second);
        // Names the file when it is missing or empty, instead of letting the comparison below fail
        // with an unhelpful difference.
        QVERIFY2(!fixture.isEmpty(), qPrintable(expected[i].second));
        // Compared as spaced hex so that a failure shows which byte differs.
        QCOMPARE(sent.body.toHex(' '), fixture.toHex(' '));
    }
    // The deal body repeats its frame type in the last byte. 174 and up do not fit a signed char,
    // so the expected value is cast the same way.
    QCOMPARE(session.sent[2].body.back(), char(dealType));
}

void tst_DealProcessors::xmlRequests_data()
{
    // The same deals go through both dialects; the XML fixtures exist under the same keys.
    binaryRequests_data();
}

void tst_DealProcessors::xmlRequests()
{
    QFETCH(QString, deal);
    DealTest::RecordingSession session;
    // Must come before the Processor below is built, otherwise the requests would go out in
    // binary.
    session.fifthSign = true;
    AddInstruments(session);
    const DealValues& v = Deals()[deal];
    const Deal::Properties record = Record(session, v);

    session.instant = true;
    Deal::Processor processor(&session);
    QVERIFY(processor.StartDeal(record));
    session.instant = false;
    QVERIFY(processor.StartDeal(record));
    QVERIFY(processor.FinishDeal(record));
    QVERIFY(processor.ChangeLimits(record));

    // XML fixtures are named by the operation itself, 0 to 2, and not by a frame type; 3 stands
    // for the change of limits. The order is again that of the calls.
    const QStringList names { QStringLiteral("instant_%1").arg(deal), QStringLiteral("price_%1").arg(deal),
        QStringLiteral("deal_%1_%2").arg(deal).arg(v.operation), QStringLiteral("deal_%1_3").arg(deal) };
    QCOMPARE(int(session.sent.size()), names.size());
    for (int i = 0; i < names.size(); ++i) {
        const DealTest::Sent expected = Attrs(names[i]);
        QVERIFY2(!expected.attributes.isEmpty(), qPrintable(names[i]));
        const DealTest::Sent& sent = session.sent[size_t(i)];
        QVERIFY(sent.xml);
        QCOMPARE(sent.subNote, expected.subNote);
        QCOMPARE(sent.processId, expected.processId);
        // The settings tree writes attributes in its own order; receivers read them by name.
        QStringList got = sent.attributes;
        QStringList want = expected.attributes;
        got.sort();
        want.sort();
        // Sorting keeps repeated entries, so a missing, extra or doubled attribute still makes the
        // lists differ.
        QCOMPARE(got, want);
    }
}

void tst_DealProcessors::dialect_data()
{
    QTest::addColumn<bool>("fifthSign");
    QTest::addColumn<bool>("xagXau");
    QTest::addColumn<bool>("instantXml");
    QTest::addColumn<bool>("fixedXml");
    // The instant request follows the fifth decimal alone, while the fixed price requests turn to
    // XML for either option.
    QTest::newRow("binary server") << false << false << false << false;
    QTest::newRow("fifth decimal") << true << false << true << true;
    // The mixed case: the instant deal stays binary while the quote request, the deal and the
    // change of limits go as XML.
    QTest::newRow("precious metals") << false << true << false << true;
    QTest::newRow("both") << true << true << true << true;
}

void tst_DealProcessors::dialect()
{
    QFETCH(bool, fifthSign);
    QFETCH(bool, xagXau);
    QFETCH(bool, instantXml);
    QFETCH(bool, fixedXml);
    DealTest::RecordingSession session;
    AddInstruments(session);
    session.fifthSign = fifthSign;
    session.xagXau = xagXau;
    const Deal::Properties record = Record(session, Deals()[QStringLiteral("buy")]);
    Deal::Processor processor(&session);
    // The choice is made once: later option changes do not switch the dialect.
    session.fifthSign = !fifthSign;
    session.xagXau = !xagXau;
    // These two calls name the road directly, where StartDeal would choose between them by the
    // account kind.
    QVERIFY(processor.MakeInstantDeal(record));
    QVERIFY(processor.RequestQuoteForDeal(record));
    QVERIFY(processor.FinishDeal(record));
    QVERIFY(processor.ChangeLimits(record));
    QCOMPARE(int(session.sent.size()), 4);
    QCOMPARE(session.sent[0].xml, instantXml);
    for (size_t i = 1; i < 4; ++i)
        QCOMPARE(session.sent[i].xml, fixedXml);
    // The same request shows its kind differently: attribute SubCode=3 in XML, frame type 177,
    // which is 174 + 3, in binary.
    if (fixedXml)
        QVERIFY(session.sent[3].attributes.contains(QStringLiteral("SubCode=3")));
    else
        QCOMPARE(session.sent[3].type, 177);
}

void tst_DealProcessors::kindsOutsideTheTable()
{
    DealTest::RecordingSession session;
    AddInstruments(session);
    const Deal::Properties record = Record(session, Deals()[QStringLiteral("buy")]);
    Deal::BinaryFixedPriceDealProcessor binary(&session);
    // The binary processor refuses a kind just past either end of its range and sends nothing. The
    // XML one below has no such bound and writes the number into SubCode as it is.
    QVERIFY(!binary.DoQuoteRequestDeal(record, 4));
    QVERIFY(!binary.DoQuoteRequestDeal(record, -1));
    QVERIFY(session.sent.empty());
    Deal::XmlFixedPriceDealProcessor xml(&session);
    QVERIFY(xml.DoQuoteRequestDeal(record, 7));
    QCOMPARE(session.sent.size(), size_t(1));
    QVERIFY(session.sent[0].attributes.contains(QStringLiteral("SubCode=7")));
}

void tst_DealProcessors::failedSendIsReported()
{
    DealTest::RecordingSession session;
    AddInstruments(session);
    // The session still records what it is given and merely reports failure, so the count at the
    // end also shows one attempt per call, with no retry.
    session.sendsOk = false;
    const Deal::Properties record = Record(session, Deals()[QStringLiteral("buy")]);
    Deal::Processor binary(&session);
    QVERIFY(!binary.StartDeal(record));
    QVERIFY(!binary.FinishDeal(record));
    session.fifthSign = true;
    // A second processor is needed, because the first one has already settled on binary.
    Deal::Processor xml(&session);
    QVERIFY(!xml.StartDeal(record));
    QVERIFY(!xml.ChangeLimits(record));
    QCOMPARE(session.sent.size(), size_t(4));
}

void tst_DealProcessors::properties()
{
    Deal::Properties empty;
    QVERIFY(!empty.CanStartDeal());
    // 255 is the id reported when no instrument is set.
    QCOMPARE(empty.GetInstrumentId(), 255);
    // An odd starting value, to show that a failed GetRealRate leaves the caller's variable
    // untouched.
    double rate = -3;
    QVERIFY(!empty.GetRealRate(rate));
    QCOMPARE(rate, -3.0);

    // The record is given a plain pointer, so the item stays owned here and is declared before the
    // record in order to outlive it.
    auto item = DealTest::Instrument(QStringLiteral("USD/CHF"), 2, 10000);
    Deal::Properties p;
    p.SetRate(777);
    p.SetInstrument(item.get());
    QCOMPARE(p.GetRate(), 777); // no quote yet
    Quote(item.get(), 1.456785);
    p.UpdateRate();
    // The price is rounded, not cut: 1.456785 * 10000 is 14567.85, which becomes 14568.
    QCOMPARE(p.GetRate(), 14568);
    QVERIFY(p.GetRealRate(rate));
    // Made from the stored points, 14568 / 10000, so the digits lost in rounding do not come back.
    QCOMPARE(rate, 1.4568);
    QCOMPARE(p.GetInstrumentId(), 2);

    p.SetLot(-1500000);
    QVERIFY(!p.IsBuyOperation());
    // Classic lots are millions with the sign kept: -1500000 gives -1.5.
    QCOMPARE(p.GetLotClassic(), -1.5);
    p.SetProfitLimit({ 1, 12345 });
    // Limits are kept in hundredths whatever the instrument's points: 12345 becomes 123.45,
    // although this item has 10000 points.
    QCOMPARE(p.GetClassicProfitLimit(), 123.45);
    p.SetLossLimit({ 1, -5 });
    QCOMPARE(p.GetClassicLossLimit(), -0.05);
    // The long argument picks the overload that takes seconds since 1970, while Record passes a
    // double that is already in days. 1 January 1970 is day 25569 in that count, so 86400 seconds,
    // one day, give 25570.
    p.SetDealDateTime(long(86400));
    QCOMPARE(p.GetDealDateTime(), 25570.0);
    p.IncrementRequoteCount();
    p.IncrementRequoteCount();
    QCOMPARE(int(p.GetRequoteCount()), 2);

    // Init brings a used record back to the empty state, so it can serve for another deal.
    p.Init();
    QCOMPARE(p.GetInstrument(), nullptr);
    QCOMPARE(p.GetLot(), 0LL);
    QCOMPARE(int(p.GetRequoteCount()), 0);
    QVERIFY(!p.IsProfitLimitSet());
}

void tst_DealProcessors::externOperationType_data()
{
    QTest::addColumn<int>("operation");
    QTest::addColumn<int>("type");
    // Adding to, partly closing or reversing a position gives 1, an exact close gives 2 and no
    // position gives 0. Values beyond those, such as 5 and 7, fall back to 0.
    QTest::newRow("same direction") << 0 << 1;
    QTest::newRow("exact close") << 1 << 2;
    QTest::newRow("partial close") << 2 << 1;
    QTest::newRow("reversal") << 3 << 1;
    QTest::newRow("no position") << 4 << 0;
    QTest::newRow("unknown") << 5 << 0;
    QTest::newRow("other") << 7 << 0;
}

void tst_DealProcessors::externOperationType()
{
    QFETCH(int, operation);
    QFETCH(int, type);
    Deal::Properties p;
    // Set to something else beforehand, so a row that expects 0 or 1 proves that the mapping wrote
    // the type.
    p.SetOperationType(Deal::ClosePosition);
    p.SetFromExternOperationType(operation);
    QCOMPARE(int(p.GetOperationType()), type);
}

void tst_DealProcessors::requoteOffer_data()
{
    QTest::addColumn<QString>("rate");
    // Here the precision is a number of decimals, not a number of points: "1.45" with 4 decimals
    // is 1.45 * 10000 = 14500, and "137" with 3 is 137000.
    QTest::addColumn<int>("precision");
    QTest::addColumn<int>("points");
    QTest::newRow("all decimals") << QStringLiteral("1.4568") << 4 << 14568;
    QTest::newRow("fewer decimals than the instrument") << QStringLiteral("1.45") << 4 << 14500;
    QTest::newRow("two digits") << QStringLiteral("101.5") << 2 << 10150;
    QTest::newRow("whole number") << QStringLiteral("137") << 3 << 137000;
}

void tst_DealProcessors::requoteOffer()
{
    QFETCH(QString, rate);
    QFETCH(int, precision);
    QFETCH(int, points);
    Common::CSettingsIO root(Common::CSettings::Create, QStringLiteral("P"));
    root.SetAttribute(QStringLiteral("Rate"), rate);
    root.SetAttribute(QStringLiteral("TimeOut"), 3000);
    Deal::RequoteOffer offer;
    offer.commission = 0.75;
    // The process id is handed in separately, as the tree built here carries the rate and the
    // timeout only.
    offer.Init(root, 77, precision);
    QCOMPARE(offer.processId, 77);
    QCOMPARE(offer.rate, points);
    QCOMPARE(offer.timeOut, 3000);
    QCOMPARE(offer.commission, 0.75); // not in the message: kept

    // The binary form of the same offer carries the commission and the date as well, and its rate
    // is already in points, so no precision is needed.
    const QByteArray body = Fixture(QStringLiteral("requote_195.bin"));
    Deal::RequoteOffer frame;
    QVERIFY(frame.Init(body.constData(), int(body.size())));
    QCOMPARE(frame.processId, 41);
    QCOMPARE(frame.timeOut, 5000);
    QCOMPARE(frame.rate, 13763);
    QCOMPARE(frame.commission, 1.5);
    QCOMPARE(frame.dateTime, 45000.25);
    Deal::RequoteOffer shorter;
    // One byte short of the 28 that the fields take: three of 4 bytes and two of 8. The offer is
    // refused and its rate stays 0.
    QVERIFY(!shorter.Init(body.constData(), 27));
    QCOMPARE(shorter.rate, 0);
}

QTEST_GUILESS_MAIN(tst_DealProcessors)
#include "tst_dealprocessors.moc"
