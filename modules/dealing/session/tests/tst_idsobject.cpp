/*
 * Exercises an account session by handing it frames built byte by byte and reading back what it
 * holds or signals. Small helpers make the frame bodies, Feed wraps a body with Received and
 * passes it to ReciveIDSMessage, and the checks follow at once through getters and signal spies,
 * with no event loop run in between. Tests that need a session create their own, so no account
 * state passes from one to the next; the Xerces runtime is what they share. Tests with positions
 * keep one order: position list, instrument list (frame 90), then a price on the item followed by
 * ChangeQuote.
 */
#include "api/dealingrecords.h"
#include "api/transportrecords.h"
#include "modules/dealing/api/positionrecords.h"
#include "modules/dealing/core/instruments/item.h"
#include "modules/dealing/protocol/idsvantorexception.h"
#include "modules/dealing/protocol/tests/dealingtestmodule.h"
#include "modules/dealing/session/models/instrumentslistmodel.h"
#include "modules/dealing/session/object/cidsobject.h"
#include "modules/dealing/session/tests/sessiontestkit.h"
#include "modules/dealing/session/texts/accounttexts.h"
#include "modules/dealing/session/texts/htmlconstructs.h"
#include "modules/dealing/session/texts/positiondescription.h"

#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <limits>
#include <xercesc/util/PlatformUtils.hpp>

using SessionTest::Received;

namespace {

// One last chunk of an 8-bit XML message of sub-note 2 that answers no request.
QByteArray XmlChunk(int subNote, const QByteArray& text, int processId = -1)
{
    // The 15-byte head is little-endian: request id at 0, four zero bytes, sub-note at 8, a byte
    // set to 1 at 12 and the text length at 13. The length has 16 bits, so a text must stay below
    // 65536 bytes. The default id -1 marks a document the server sends unasked; a test passes
    // another id to pose as an answer.
    QByteArray head(15, 0);
    qToLittleEndian<qint32>(processId, head.data());
    qToLittleEndian<qint32>(subNote, head.data() + 8);
    head[12] = 1;
    qToLittleEndian<quint16>(quint16(text.size()), head.data() + 13);
    return head + text;
}

// The attributes go in as raw XML, so callers must quote and escape the values themselves.
QByteArray UserInfoChunk(const QByteArray& attributes)
{
    return XmlChunk(2, "<File " + attributes + "/>");
}

// Frame 212: the tariff id, its colour, a reserved word and no name.
QByteArray Tariff(int id)
{
    // Ten bytes, with the id in the first four and the other six left zero.
    QByteArray body(10, 0);
    qToLittleEndian<qint32>(id, body.data());
    return body;
}

// Sets the price on the item alone, with the other fields of the update zero. Callers follow it
// with ChangeQuote on the session, which is the step after which profit and margins are checked.
void Quote(instruments::Item* item, double close)
{
    zqtrUpdateQuote update {};
    update.candle.close = close;
    item->SetQuote(&update);
}

// A file that cannot be opened gives an empty array, not an error here. With the instrument list
// that shows up later, as a failed QVERIFY on the instrument looked up by id.
QByteArray Fixture(const char* name)
{
    QFile file(QStringLiteral(ZQ_DEALING_FIXTURES "/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The packet is a named local because it is handed on as an lvalue. An exception thrown by the
// session passes straight through to the test.
void Feed(CIdsObject& session, int type, const QByteArray& body, TypeConnect link = DataConnect)
{
    CIdsStreamPacket packet = Received(type, body);
    session.ReciveIDSMessage(packet, link);
}

QByteArray ExternalLink(int linkType, const QString& text, int statedBytes)
{
    QByteArray body(8, 0);
    qToLittleEndian<quint16>(quint16(linkType), body.data() + 4);
    qToLittleEndian<quint16>(quint16(statedBytes), body.data() + 6);
    return body + QByteArray(reinterpret_cast<const char*>(text.utf16()), int(text.size()) * 2);
}

} // namespace

// An account session on its own, without window or links: login types, the state of a new and
// of a cleared session, request identifiers, the account values and the frames that carry text.
class tst_IdsObject : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs these slots in the order declared, except that initTestCase comes first and
    // cleanupTestCase last wherever they stand. A slot ending in _data is not a test: it fills the
    // table for the slot of the same name, which then runs once per row.
    void clearWorkStartsTheIdsAgain();
    void xmlRequestIdsStandApart();
    void accountAnswersReachTheirSignals();
    // Xerces has to be initialised before the first XML frame is parsed, and terminated after the
    // last session that may use it is gone.
    void initTestCase() { xercesc::XMLPlatformUtils::Initialize(); }
    void cleanupTestCase() { xercesc::XMLPlatformUtils::Terminate(); }
    void loginTypes_data();
    void loginTypes();
    void otherPlatformLoginIsRefused();
    void newAndClearedSession();
    void requestIdentifiers();
    void accountValues_data();
    void accountValues();
    void marginWithPositions_data();
    void marginWithPositions();
    void profitReachesOutsideSubscribers();
    void instrumentsListModel_data();
    void instrumentsListModel();
    void skillLevelDocuments_data();
    void skillLevelDocuments();
    void textFrames();
    void htmlConstructs_data();
    void htmlConstructs();
    void accountTypeNames_data();
    void accountTypeNames();
    void dealAgainstPosition_data();
    void dealAgainstPosition();
    void positionTexts();
    void statementHeader();
    void statementPackets();
    void xmlNoticesWithoutRequest();
};

// The result depends on more than the first character: "012345" gives 5 but "01A" gives 0, and
// "CC100" gives 2 but "DC100" gives 0. The value 0 is shared by quite different logins, a single
// "D" and "GAMEMODE" among them, so it does not tell them apart.
void tst_IdsObject::loginTypes_data()
{
    QTest::addColumn<QByteArray>("login");
    QTest::addColumn<int>("type");
    QTest::newRow("digits from 1") << QByteArray("123456") << 4;
    QTest::newRow("zero and two digits") << QByteArray("012345") << 5;
    QTest::newRow("zero, digit, letter") << QByteArray("01A") << 0;
    QTest::newRow("L and X") << QByteArray("LX100") << 4;
    QTest::newRow("C and C") << QByteArray("CC100") << 2;
    QTest::newRow("M and B") << QByteArray("MB100") << 3;
    QTest::newRow("A and X") << QByteArray("AX100") << 6;
    QTest::newRow("W and K") << QByteArray("WK100") << 7;
    QTest::newRow("one character") << QByteArray("D") << 0;
    QTest::newRow("D and C") << QByteArray("DC100") << 0;
    QTest::newRow("GameMode") << QByteArray("GAMEMODE") << 0;
}

void tst_IdsObject::loginTypes()
{
    QFETCH(QByteArray, login);
    QFETCH(int, type);
    // A static call on a zero-terminated string, so a login can be classified before a session
    // exists.
    QCOMPARE(CIdsObject::GetTypelogin(login.constData()), type);
}

void tst_IdsObject::otherPlatformLoginIsRefused()
{
    CIdsObject session(nullptr, nullptr);
    QSignalSpy refused(&session, &CIdsObject::authorizationBadTerminal);
    QSignalSpy rejected(&session, &CIdsObject::ServerReject);
    // Classified upper-cased: "lb" is a login of the other platform.
    QVERIFY(session.authorization("lb1234", "pw", 0));
    // The call returned true although no login began: a refusal for the platform is reported by
    // authorizationBadTerminal, not by the return value. A caller who needs to know whether a
    // login is running must ask IsLoginInProcessing.
    QCOMPARE(refused.count(), 1);
    QVERIFY(!session.IsLoginInProcessing());
    // No dealing module, no addresses: the login is rejected and nothing starts.
    QVERIFY(!session.authorization("DB1234", "pw", 0));
    QCOMPARE(rejected.count(), 1);
    // The third argument of ServerReject carries the reason code, and here the call itself returns
    // false as well.
    QCOMPARE(rejected.at(0).at(2).toInt(), 141);
    QVERIFY(!session.IsLoginInProcessing());
}

void tst_IdsObject::newAndClearedSession()
{
    CIdsObject session(nullptr, nullptr);
    QVERIFY(!session.IsLogIn());
    QVERIFY(session.IsNotInitialized());
    QVERIFY(!session.IsNotWaitInitialization());
    QVERIFY(!session.HasDefaultLotMultiplier());
    QCOMPARE(session.GetServerSkillLevel(), 1);
    // With no login made before there is nothing to repeat, and the result is 1.
    QCOMPARE(session.RepeatAuthorization(DataConnect), 1);
    // Zero is a legal multiplier: whether one was set is kept apart from its value, so
    // HasDefaultLotMultiplier turns true even for 0. Testing the value instead would lose this
    // case.
    session.SetDefaultLotMultiplier(0);
    QVERIFY(session.HasDefaultLotMultiplier());
    QSignalSpy stopped(&session, &CIdsObject::StopSession);
    // ClearWork emits StopSession once with the reason it was given, and also forgets the default
    // multiplier, so a later account does not inherit it.
    session.ClearWork(CIdsObject::CloseByCancel);
    QCOMPARE(stopped.count(), 1);
    QCOMPARE(stopped.at(0).at(0).toInt(), int(CIdsObject::CloseByCancel));
    QVERIFY(!session.HasDefaultLotMultiplier());
}

void tst_IdsObject::requestIdentifiers()
{
    CIdsObject session(nullptr, nullptr);
    QVERIFY(session.PutRequestIdentifier(219, 5));
    QVERIFY(session.PutRequestIdentifier(5, 7));
    // Type and id must both match. Type 219 holds 5 here, so asking for 7 fails even though 7 is
    // pending under type 5, and the failed take leaves 219 with its 5 for the check two lines on.
    QVERIFY(!session.TakeRequestIdentifier(219, 7));
    QVERIFY(session.TakeRequestIdentifier(5, 7));
    QVERIFY(session.TakeRequestIdentifier(219, 5));
    QVERIFY(session.PutRequestIdentifier(219, 7));
    // Equal pairs are counted, not merged: two puts of 219 and 7 allow two takes, and the third
    // one fails. Storing them as a plain set would drop the second answer.
    QVERIFY(session.PutRequestIdentifier(219, 7));
    QVERIFY(session.TakeRequestIdentifier(219, 7));
    QVERIFY(session.TakeRequestIdentifier(219, 7));
    QVERIFY(!session.TakeRequestIdentifier(219, 7));
}

// A tariffId of 0 means that no frame 212 is sent. The risk column follows from lots, margin and
// deposit: 0.1 lots at margin 100 take 1000, which is 100 % of a deposit of 1000 and 50 % of 2000.
void tst_IdsObject::accountValues_data()
{
    QTest::addColumn<QByteArray>("attributes");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("tariff");
    QTest::addColumn<int>("next");
    QTest::addColumn<double>("lot");
    QTest::addColumn<int>("risk");
    QTest::addColumn<int>("tariffId");
    QTest::newRow("temporary") << QByteArray(
        "Virtuall=\"1\" IsTemporary=\"1\" Deposit=\"1000\" Margin=\"100\"")
                               << 5 << 1 << 2 << 0.1 << 100 << 205;
    QTest::newRow("user type 20") << QByteArray(
        "Virtuall=\"20\" IsTemporary=\"0\" Deposit=\"1000\" Margin=\"100\"")
                                  << 0 << 0 << 0 << 0.0 << 0 << 0;
    // The same tariff id 205 leads to tariff 8 for user type 20, but to 2 for type 21 and 1 for
    // type 7, so the id alone does not settle the tariff. Without frame 212 the row above stays at
    // 0.
    QTest::newRow("user type 20, diamond")
        << QByteArray("Virtuall=\"20\" Deposit=\"1000\" Margin=\"100\"") << 0 << 8 << 9 << 0.0 << 0 << 205;
    QTest::newRow("user type 21") << QByteArray("Virtuall=\"21\" Deposit=\"2000\" Margin=\"100\"") << 1 << 2
                                  << 3 << 0.1 << 50 << 205;
    QTest::newRow("user type 2") << QByteArray("Virtuall=\"2\" Deposit=\"1000\" Margin=\"0\"") << 2 << 2 << 3
                                 << 0.1 << 0 << 0;
    // The quotient is far beyond the range of int, so the risk must be capped at the largest int.
    // Converting such a double directly would be undefined.
    QTest::newRow("user type 2, deposit near zero")
        << QByteArray("Virtuall=\"2\" Deposit=\"0.0000000001\" Margin=\"1\"") << 2 << 2 << 3 << 0.1
        << std::numeric_limits<int>::max() << 0;
    // A deposit of exactly 0 gives risk 0 instead of a division by zero, in contrast to the tiny
    // deposit above, which gives the maximum.
    QTest::newRow("user type 23") << QByteArray("Virtuall=\"23\" Deposit=\"0\" Margin=\"100\"") << 3 << 0 << 0
                                  << 0.1 << 0 << 0;
    // Next tariff 0 goes with tariff 9 here, while tariff 8 above leads on to 9: there is no step
    // after 9.
    QTest::newRow("user type 23, exclusive")
        << QByteArray("Virtuall=\"23\" Deposit=\"0\" Margin=\"100\"") << 3 << 9 << 0 << 0.1 << 0 << 206;
    QTest::newRow("user type 7") << QByteArray("Virtuall=\"7\" Deposit=\"1000\" Margin=\"100\"") << 4 << 1
                                 << 2 << 0.1 << 100 << 205;
}

void tst_IdsObject::accountValues()
{
    QFETCH(QByteArray, attributes);
    QFETCH(int, type);
    QFETCH(int, tariff);
    QFETCH(int, next);
    QFETCH(double, lot);
    QFETCH(int, risk);
    QFETCH(int, tariffId);
    CIdsObject session(nullptr, nullptr);
    QSignalSpy userInfo(&session, &CIdsObject::UserInfoChanged);
    // User information goes in before the tariff, since the tariff shown depends on the user type
    // as well as on the id in frame 212.
    Feed(session, 216, UserInfoChunk(attributes));
    if (tariffId)
        Feed(session, 212, Tariff(tariffId));
    // The count stays 1 in the rows that also send frame 212: the tariff frame does not emit
    // UserInfoChanged.
    QCOMPARE(userInfo.count(), 1);
    QCOMPARE(session.GetTypeAccount(), type);
    QCOMPARE(session.GetCurrentTariff(), tariff);
    QCOMPARE(session.GetNextTariff(), next);
    QCOMPARE(session.GetRiskAll(lot), risk);
    // Without positions all the deposit is free.
    QCOMPARE(session.GetAvailableMargin(), session.GetUserDepo());
    QCOMPARE(session.GetFreeDepoLeverage(), session.GetUserDepo());
    QCOMPARE(session.GetUsedMarginLeverage(), 0.0);
    // The account structure handed to other modules must agree with the getters, and its account
    // field is the session's own address, which serves as the handle of the account.
    zqdDealAccount account;
    session.GetAccountInfo(account);
    QCOMPARE(account.type, type);
    QCOMPARE(account.tariff, tariff);
    QCOMPARE(account.nextTariff, next);
    QCOMPARE(account.account, static_cast<void*>(&session));
}

// Half a lot is 500,000 units. From 1.2345 to 1.2225 that is -0.0120 * 500,000 = -6000, and to
// 1.2445 it is +5000. The position binds 5000 of the deposit. Available is then 10,000 - 5000 -
// 6000 = -1000, held at 0, or 5000 when profit is left out. plusFree counts a gain but not a loss,
// whatever the flag. maxFreeProfit is not held at 0: (5000 - 6000) * 100 = -100,000.
void tst_IdsObject::marginWithPositions_data()
{
    QTest::addColumn<bool>("profitLeftOut");
    QTest::addColumn<double>("close");
    QTest::addColumn<double>("profit");
    QTest::addColumn<double>("available");
    QTest::addColumn<double>("plusFree");
    QTest::addColumn<double>("maxFreeProfit");
    // Deposit 10,000 and half a lot of EUR bought at 1.2345, without leverage.
    QTest::newRow("loss counts") << false << 1.2225 << -6000.0 << 0.0 << 5000.0 << -100000.0;
    QTest::newRow("loss left out") << true << 1.2225 << -6000.0 << 5000.0 << 5000.0 << -100000.0;
    QTest::newRow("gain counts") << false << 1.2445 << 5000.0 << 10000.0 << 10000.0 << 1000000.0;
    QTest::newRow("gain left out") << true << 1.2445 << 5000.0 << 5000.0 << 10000.0 << 1000000.0;
}

void tst_IdsObject::marginWithPositions()
{
    QFETCH(bool, profitLeftOut);
    QFETCH(double, close);
    QFETCH(double, profit);
    QFETCH(double, available);
    QFETCH(double, plusFree);
    QFETCH(double, maxFreeProfit);
    CIdsObject session(nullptr, nullptr);
    Feed(session, 216, UserInfoChunk("Virtuall=\"0\" Deposit=\"10000\" Margin=\"100\""));
    // The position names its instrument by id before the instrument list has come, so the session
    // has to join the two when frame 90 arrives. Price and NumDigits belong together: 12345 with 4
    // digits is 1.2345.
    Feed(session, 216,
        XmlChunk(3,
            "<PositionsList><PositionsItem InstrId=\"1\" Lot=\"500000\" Price=\"12345\" NumDigits=\"4\" "
            "DateLastChange=\"2013-12-17 10:00:00.000\"/></PositionsList>"));
    Feed(session, 90, Fixture("instruments_90.bin"));
    // Frame 208 is a single byte here: the value 4 takes profit out of the margin calculation, 0
    // leaves it in.
    Feed(session, 208, QByteArray(1, profitLeftOut ? char(4) : char(0)));
    QCOMPARE(session.IsUsePLForCalculation(), !profitLeftOut);
    instruments::Item* eur = session.getInstrumentForId(1);
    QVERIFY(eur);
    Quote(eur, close);
    // Must come after the new price is on the item, because the profit is worked out from that
    // close.
    session.ChangeQuote(eur);
    QCOMPARE(session.GetLot(), 0.5);
    QCOMPARE(session.GetProfit(), profit);
    QCOMPARE(session.GetUsedMarginLeverage(), 5000.0);
    QCOMPARE(session.GetFreeDepoLeverage(), 5000.0);
    // QCOMPARE allows doubles a small relative error, but against 0.0 this tolerance vanishes. The
    // row with the loss therefore needs an exact 0, which the lower bound gives and a rounded
    // difference might not.
    QCOMPARE(session.GetAvailableMargin(), available);
    QCOMPARE(session.GetPlusFreeMargin(), plusFree);
    QCOMPARE(session.GetMarginalData(), 500000.0);
    // The free 5000 times 100 gives 500,000, the same in every row because the running profit
    // plays no part in it.
    QCOMPARE(session.GetMaxFreeAmmount(), 500000.0);
    QCOMPARE(session.GetMaxFreeAmmountProf(), maxFreeProfit);
    // Without a base instrument the price is 1 and the available margin stays as it is.
    QCOMPARE(session.GetBasePriceAvailableMargin(1), available);
    // Half a lot at server margin 100 on 10,000: 50 %.
    QCOMPARE(session.GetRiskAll(0), 50);
}

// Both rows use the same session data, where the position is in instrument 1, so the second list
// is shorter by that one entry.
void tst_IdsObject::instrumentsListModel_data()
{
    QTest::addColumn<bool>("withoutOpenPositions");
    QTest::newRow("every instrument") << false;
    QTest::newRow("without open positions") << true;
}

// The deal forms' combo box model: the session's aliases in its order, the current one's row;
// without open positions the held instrument (id 1) is left out and nothing is current.
void tst_IdsObject::instrumentsListModel()
{
    QFETCH(bool, withoutOpenPositions);
    CIdsObject session(nullptr, nullptr);
    Feed(session, 216,
        XmlChunk(3,
            "<PositionsList><PositionsItem InstrId=\"1\" Lot=\"500000\" Price=\"12345\" NumDigits=\"4\" "
            "DateLastChange=\"2013-12-17 10:00:00.000\"/></PositionsList>"));
    Feed(session, 90, Fixture("instruments_90.bin"));
    instruments::Item* held = session.getInstrumentForId(1);
    QVERIFY(held);
    QStringList expected;
    for (const auto& item : session.GetInstruments().GetItems())
        if (!(withoutOpenPositions && item.get() == held))
            expected << item->GetAlias();
    // Row 1 is selected further down, so the list needs at least two entries even after the held
    // instrument is left out.
    QVERIFY(expected.size() >= 2);
    QCOMPARE(session.GetInstrumentsNames(withoutOpenPositions), expected);

    Model::InstrumentsListModel model(&session, held, withoutOpenPositions);
    QCOMPARE(model.rowCount(), int(expected.size()));
    for (int row = 0; row < expected.size(); ++row) {
        QCOMPARE(model.GetItem(row), expected.at(row));
        QCOMPARE(model.data(model.index(row), Model::ZQComboBoxModel::IdRole).toInt(), row);
    }
    // The model was created with the held instrument as current. When that one is filtered out
    // there is no row for it, and the answer is -1 rather than a neighbouring row.
    QCOMPARE(
        model.GetDefaultCurrentItem(), withoutOpenPositions ? -1 : int(expected.indexOf(held->GetAlias())));
    QCOMPARE(model.GetIdByText(expected.last()), int(expected.size()) - 1);
    QCOMPARE(model.GetIdByText(QStringLiteral("no such instrument")), -1);

    QSignalSpy changed(&model, &Model::InstrumentsListModel::CurrentInstrumentChanged);
    model.SetDefaultCurrentItem(1);
    QCOMPARE(changed.count(), 1);
    // takeFirst also empties the spy, so the count of 0 below speaks for the two calls after it
    // alone.
    QCOMPARE(changed.takeFirst().value(0).toString(), expected.at(1));
    // Rows just outside both ends emit nothing, as there is no instrument name to send. The row is
    // stored all the same: the getter returns expected.size() afterwards, so its result must be
    // checked before it is used as an index.
    model.SetDefaultCurrentItem(-1);
    model.SetDefaultCurrentItem(int(expected.size()));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(model.GetDefaultCurrentItem(), int(expected.size()));

    // Without a session the model is empty and nothing is current, even though an instrument is
    // passed in.
    Model::InstrumentsListModel empty(nullptr, held, false);
    QCOMPARE(empty.rowCount(), 0);
    QCOMPARE(empty.GetDefaultCurrentItem(), -1);
}

// A module's price callback (3231) on a held instrument gets the position's profit with the
// direction of the close on every quote, until it unsubscribes; other instruments get none.
void tst_IdsObject::profitReachesOutsideSubscribers()
{
    CIdsObject session(nullptr, nullptr);
    Feed(session, 216, UserInfoChunk("Virtuall=\"0\" Deposit=\"10000\" Margin=\"100\""));
    Feed(session, 216,
        XmlChunk(3,
            "<PositionsList><PositionsItem InstrId=\"1\" Lot=\"500000\" Price=\"12345\" NumDigits=\"4\" "
            "DateLastChange=\"2013-12-17 10:00:00.000\"/></PositionsList>"));
    Feed(session, 90, Fixture("instruments_90.bin"));
    instruments::Item* eur = session.getInstrumentForId(1);
    QVERIFY(eur);
    const QByteArray identifier = eur->GetIdentifier().toLatin1();

    // Copies what one callback received, since the event is passed by value and ends with the
    // call.
    struct Call
    {
        double profit;
        int digits;
        int direction;
        QByteArray instrument;
    };
    std::vector<Call> calls;
    int wrongKind = 0;
    // The zero initialisation matters for the instrument name: memcpy below copies it without a
    // terminator, and the zero bytes after it end the string.
    zqdSubscribePlEvent request {};
    request.session = &session;
    // Made-up addresses that serve to tell subscribers apart. No object stands behind them, so
    // they may be compared but not dereferenced.
    request.subscriberInterface = reinterpret_cast<void*>(0x10);
    request.subscriber = reinterpret_cast<void*>(0x20);
    std::memcpy(request.instrument, identifier.constData(), size_t(identifier.size()));
    session.SubscribeExPL(request, [&calls, &wrongKind](std::any event) {
        // The pointer form of any_cast yields null for another type instead of throwing, so an
        // event of the wrong kind is counted and does not end the test with an exception.
        const auto* out = std::any_cast<zqdOutPlEvent>(&event);
        if (!out) {
            ++wrongKind;
            return 1;
        }
        double profit = 0;
        // The price field holds the bytes of a double, and memcpy reads them without relying on
        // alignment.
        std::memcpy(&profit, out->price, sizeof profit);
        calls.push_back({ profit, out->digits, out->direction,
            QByteArray(out->subscription.instrument, int(strnlen(out->subscription.instrument, 20))) });
        return 0;
    });
    // A second subscription of the same subscriber and one for an instrument the session does
    // not know change nothing.
    session.SubscribeExPL(request, [&wrongKind](std::any) { return ++wrongKind; });
    zqdSubscribePlEvent unknown = request;
    // The old name is wiped first; otherwise its tail would remain behind the four characters of
    // "NONE", which are copied without a terminator.
    std::memset(unknown.instrument, 0, sizeof unknown.instrument);
    std::memcpy(unknown.instrument, "NONE", 4);
    session.SubscribeExPL(unknown, [&wrongKind](std::any) { return ++wrongKind; });

    for (double close : { 1.2225, 1.2445, 1.2445, 1.2225 }) {
        Quote(eur, close);
        session.ChangeQuote(eur);
    }
    // The repeated and the unknown subscription were given callbacks that raise this counter. It
    // is 0 because neither of them ran: the first callback of a subscriber stays in place.
    QCOMPARE(wrongKind, 0);
    // This has to hold before the loop, which indexes two arrays of four entries. An unchanged
    // close still counts as a quote, hence four calls for three different moves.
    QCOMPARE(int(calls.size()), 4);
    const double profits[] = { -6000.0, 5000.0, 5000.0, -6000.0 };
    // The direction compares a close with the one before: 0 for the first quote, 1 for the rise
    // from 1.2225 to 1.2445, 0 for the repeated 1.2445 and 2 for the fall back.
    const int directions[] = { 0, 1, 0, 2 };
    for (size_t i = 0; i < calls.size(); ++i) {
        QCOMPARE(calls[i].profit, profits[i]);
        QCOMPARE(calls[i].direction, directions[i]);
        QCOMPARE(calls[i].digits, eur->GetPrecision());
        QCOMPARE(calls[i].instrument, identifier);
    }

    // An instrument without a position sends nothing.
    instruments::Item* other = session.getInstrumentForId(2);
    QVERIFY(other);
    zqdSubscribePlEvent second = request;
    const QByteArray name = other->GetIdentifier().toLatin1();
    std::memset(second.instrument, 0, sizeof second.instrument);
    // At most 19 characters are copied, so that a name field of 20 keeps its closing zero.
    std::memcpy(second.instrument, name.constData(), size_t(std::min<int>(name.size(), 19)));
    session.SubscribeExPL(second, [&wrongKind](std::any) { return ++wrongKind; });
    Quote(other, 1.5);
    session.ChangeQuote(other);
    QCOMPARE(wrongKind, 0);

    // The subscription is found again from the contents of the request. The later price change
    // then adds no call and the count stays at 4.
    session.UnSubscribeExPL(request);
    Quote(eur, 1.2445);
    session.ChangeQuote(eur);
    QCOMPARE(int(calls.size()), 4);
}

// The offer counts only during study and otherwise equals the level, so an offer of 4 with IsStudy
// 0 reads as 2. A missing level is 1 and a level of 9 is brought down to 5. An offer of 0 is not
// raised to 1 but replaced by the level, which gives 5 in that row.
void tst_IdsObject::skillLevelDocuments_data()
{
    QTest::addColumn<QByteArray>("attributes");
    QTest::addColumn<int>("study");
    QTest::addColumn<int>("offer");
    QTest::addColumn<int>("level");
    QTest::newRow("level only") << QByteArray("SkillLevel=\"3\"") << 0 << 3 << 3;
    QTest::newRow("studying with an offer")
        << QByteArray("SkillLevel=\"2\" IsStudy=\"1\" OfferSkillLevel=\"4\"") << 1 << 4 << 2;
    QTest::newRow("studying without an offer") << QByteArray("SkillLevel=\"3\" IsStudy=\"1\"") << 1 << 3 << 3;
    QTest::newRow("offer outside study")
        << QByteArray("SkillLevel=\"2\" IsStudy=\"0\" OfferSkillLevel=\"4\"") << 0 << 2 << 2;
    QTest::newRow("levels out of range")
        << QByteArray("SkillLevel=\"9\" IsStudy=\"1\" OfferSkillLevel=\"0\"") << 1 << 5 << 5;
    QTest::newRow("nothing given") << QByteArray() << 0 << 1 << 1;
}

void tst_IdsObject::skillLevelDocuments()
{
    QFETCH(QByteArray, attributes);
    QFETCH(int, study);
    QFETCH(int, offer);
    QFETCH(int, level);
    CIdsObject session(nullptr, nullptr);
    QVERIFY(!session.GetIsInStudyMode());
    // An offer of the server answers no request.
    Feed(session, 216, XmlChunk(4, "<P " + attributes + "/>"));
    QCOMPARE(session.GetSkillOptions().GetIsStudy(), study);
    QCOMPARE(session.GetSkillOptions().GetOfferSkillLevel(), offer);
    QCOMPARE(session.GetServerSkillLevel(), level);
    // GetIsStudy returns the number from the document, GetIsInStudyMode the yes or no drawn from
    // it; both must change together.
    QCOMPARE(session.GetIsInStudyMode(), study == 1);
    zqdDealAccount account;
    session.GetAccountInfo(account);
    QCOMPARE(account.skillLevel, level);
    // An answer to no pending request changes nothing.
    Feed(session, 216, XmlChunk(4, "<P SkillLevel=\"4\" IsStudy=\"0\"/>", 77));
    QCOMPARE(session.GetServerSkillLevel(), level);
}

void tst_IdsObject::textFrames()
{
    CIdsObject session(nullptr, nullptr);
    QSignalSpy links(&session, &CIdsObject::ExternalLinkWasObtained);
    QSignalSpy messages(&session, &CIdsObject::DealerMessage);
    // An empty link with a stated length of 0 is well formed and is signalled with an empty text.
    // It is a length beyond the body that gets a frame dropped.
    Feed(session, 221, ExternalLink(3, QString(), 0));
    QCOMPARE(links.count(), 1);
    QCOMPARE(links.at(0).at(1).toString(), QString());
    Feed(session, 221, ExternalLink(4, QStringLiteral("https://a"), 18));
    QCOMPARE(links.count(), 2);
    QCOMPARE(links.at(1).at(1).toString(), QStringLiteral("https://a"));
    // A text longer than the body is no link.
    Feed(session, 221, ExternalLink(4, QStringLiteral("https://a"), 40));
    QCOMPARE(links.count(), 2);
    Feed(session, 47, QByteArray());
    QCOMPARE(messages.count(), 0);
    // The size is given because the literal contains zero bytes and would otherwise be cut after
    // the H. Five bytes are two UTF-16 characters and one odd byte, which is ignored, leaving
    // "Hi".
    Feed(session, 47, QByteArray("H\0i\0!", 5));
    QCOMPARE(messages.count(), 1);
    QCOMPARE(messages.at(0).at(0).toString(), QStringLiteral("Hi"));
    // Frame 1 without its user id cannot start the initialisation.
    CIdsStreamPacket bare = Received(1, QByteArray());
    // The exception leaves ReciveIDSMessage, so whoever delivers frames to a session has to be
    // ready to catch it.
    QVERIFY_THROWS_EXCEPTION(IdsVantorException, session.ReciveIDSMessage(bare, DataConnect));
}

// Characters outside a tag or entity become decimal references, so "a" turns into &#97;. A "<"
// with no closing bracket and an "&" that begins no entity are text too, and come out as &#60; and
// &#38;. The number is the Unicode code, 8364 for the euro sign.
void tst_IdsObject::htmlConstructs_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("html");
    QTest::newRow("tag kept") << "a<b>c"
                              << "&#97;<b>&#99;";
    QTest::newRow("entity kept") << "&nbsp;x"
                                 << "&nbsp;&#120;";
    QTest::newRow("lone ampersand") << "a & b"
                                    << "&#97;&#32;&#38;&#32;&#98;";
    QTest::newRow("unclosed tag") << "<b"
                                  << "&#60;&#98;";
    QTest::newRow("beyond Latin-1") << QString::fromUtf8("\u20ac") << "&#8364;";
    QTest::newRow("empty") << QString() << QString();
}

void tst_IdsObject::htmlConstructs()
{
    QFETCH(QString, text);
    QFETCH(QString, html);
    QCOMPARE(IdsModule::ConverStringToHtmlStringKeepingHtmlConstructs(text), html);
}

void tst_IdsObject::accountTypeNames_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("name");
    // The test program's module has no translations: the key stands for its text.
    QTest::newRow("live") << 0 << "(EX0024)";
    // The keys do not run in step with the types: type 0 uses 0024 and type 1 uses 0023, so a key
    // cannot be computed from the type.
    QTest::newRow("demo") << 1 << "(EX0023)";
    QTest::newRow("contest") << 2 << "(EX0025)";
    QTest::newRow("incentive") << 3 << "(EX0026)";
    // Values outside 0 to 3, negative ones included, give an empty name.
    QTest::newRow("other") << 4 << QString();
    QTest::newRow("negative") << -1 << QString();
}

void tst_IdsObject::accountTypeNames()
{
    QFETCH(int, type);
    QFETCH(QString, name);
    QCOMPARE(GetAccountTypeName(type), name);
}

void tst_IdsObject::dealAgainstPosition_data()
{
    QTest::addColumn<int>("instrument");
    QTest::addColumn<double>("lots");
    QTest::addColumn<int>("work");
    // A position of 0.1 lots bought in instrument 1.
    QTest::newRow("closes it") << 1 << -0.1 << int(WorkClosesPosition);
    QTest::newRow("closes part") << 1 << -0.05 << int(WorkClosesPart);
    QTest::newRow("adds to it") << 1 << 0.2 << int(WorkAddsToPosition);
    QTest::newRow("reverses it") << 1 << -0.3 << int(WorkReversesPosition);
    QTest::newRow("no position") << 2 << 0.1 << int(WorkNoPosition);
    // Instrument id 0 has no entry in the list, so the lookup result stands for a missing
    // instrument.
    QTest::newRow("no instrument") << 0 << 0.1 << int(WorkNoSessionOrInstrument);
}

void tst_IdsObject::dealAgainstPosition()
{
    QFETCH(int, instrument);
    QFETCH(double, lots);
    QFETCH(int, work);
    CIdsObject session(nullptr, nullptr);
    Feed(session, 216,
        XmlChunk(3,
            "<PositionsList><PositionsItem InstrId=\"1\" Lot=\"100000\" Price=\"12345\" NumDigits=\"4\" "
            "DateLastChange=\"2013-12-17 10:00:00.000\"/></PositionsList>"));
    Feed(session, 90, Fixture("instruments_90.bin"));
    QCOMPARE(getTypeWorkOperation(&session, session.getInstrumentForId(instrument), lots), work);
    QCOMPARE(
        getTypeWorkOperation(nullptr, session.getInstrumentForId(1), lots), int(WorkNoSessionOrInstrument));
}

void tst_IdsObject::positionTexts()
{
    CIdsObject session(nullptr, nullptr);
    // One position on each side: a negative Lot is a sale, here 20,000 of instrument 5 at 14210
    // with two digits, which is 142.10.
    Feed(session, 216,
        XmlChunk(3,
            "<PositionsList><PositionsItem InstrId=\"1\" Lot=\"100000\" Price=\"12345\" NumDigits=\"4\" "
            "DateLastChange=\"2013-12-17 10:00:00.000\"/><PositionsItem InstrId=\"5\" Lot=\"-20000\" "
            "Price=\"14210\" NumDigits=\"2\" DateLastChange=\"2013-12-17 11:00:00.000\"/></PositionsList>"));
    Feed(session, 90, Fixture("instruments_90.bin"));
    const instruments::Item* eur = session.getInstrumentForId(1);
    const instruments::Item* jpy = session.getInstrumentForId(2);
    const instruments::Item* cross = session.getInstrumentForId(5);
    QVERIFY(eur && jpy && cross);
    const QString bought = IdsModule::GetPositionDescription(eur, &session);
    // Only the leading "100" of the amount 100,000 is compared, which leaves the grouping of its
    // digits open. The idNNNN words are text keys, shown as they are without translations.
    QVERIFY2(bought.startsWith(QStringLiteral("id0820 100")), qPrintable(bought));
    QVERIFY2(bought.endsWith(QLatin1Char(' ') + eur->GetAlias() + QStringLiteral(" id0809 1.2345")),
        qPrintable(bought));
    const QString sold = IdsModule::GetPositionDescription(cross, &session);
    QVERIFY2(sold.startsWith(QStringLiteral("id0807 20")), qPrintable(sold));
    // The closing zero of 142.10 must survive, so the price is written with the fixed number of
    // digits and not as a plain number.
    QVERIFY2(sold.endsWith(QStringLiteral(" id0809 142.10")), qPrintable(sold));
    CPositionNlf position;
    QVERIFY(session.GetPosition(1, position));
    QCOMPARE(IdsModule::GetPositionDescription(position), bought);
    QCOMPARE(IdsModule::GetPositionDescription(jpy, &session), QString());
    // The cast picks the overload that takes a position; a bare nullptr would fit the one taking a
    // session too.
    QCOMPARE(IdsModule::GetPositionDescription(eur, static_cast<const CPositionNlf*>(nullptr)), QString());
    QCOMPARE(CreatePositionDescription(
                 nullptr, position, QStringLiteral("B"), QStringLiteral("S"), QStringLiteral("at")),
        QString());
    // An account without funds is too small for an instrument it holds no position in.
    QVERIFY(!IdsModule::IsAvailableFundsEnoughForMinLot(&session, eur));
    // In this session the check fails for instrument 1, which is held, and passes for instrument
    // 2, which has no position, and for a null instrument.
    QVERIFY(IdsModule::IsAvailableFundsEnoughForMinLot(&session, jpy));
    QVERIFY(IdsModule::IsAvailableFundsEnoughForMinLot(&session, nullptr));
    // Not logged in: titles take the fallback.
    QCOMPARE(ShowNameAccount(&session, QStringLiteral("fallback")), QStringLiteral("fallback"));
    // A null session gives an empty title and not the fallback, which is kept for a session that
    // exists but is not logged in.
    QCOMPARE(ShowNameAccount(nullptr, QStringLiteral("fallback")), QString());
    QCOMPARE(session.GetNameUserDepo(), QString());
}

void tst_IdsObject::statementHeader()
{
    CIdsObject session(nullptr, nullptr);
    QString type = QStringLiteral("kept");
    QString sort = type;
    QString period = type;
    // Before any report is known the call returns false and must leave all three arguments alone,
    // so callers can preset them.
    QVERIFY(!session.GetReportInformation(type, sort, period));
    QCOMPARE(type, QStringLiteral("kept"));
    QString html = QStringLiteral("before");
    // Without report parameters the text comes back unchanged. With them the header is appended to
    // the string passed in, which is why the later call ignores the result.
    QCOMPARE(session.CreateHeadInfo(html, 1), QStringLiteral("before"));

    session.FillReportParameters(QStringLiteral("Deals <all>"), QStringLiteral("by time & id"),
        QStringLiteral("1 < 2 </font></b></p><script>"));
    QVERIFY(session.GetReportInformation(type, sort, period));
    // The stored values are returned raw; escaping takes place when the header is built.
    QCOMPARE(type, QStringLiteral("Deals <all>"));
    html = QStringLiteral("<html><body>");
    session.CreateHeadInfo(html, 0);
    html += QStringLiteral("</body></html>");
    QVERIFY(!html.contains(QStringLiteral("<script>")));

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("header.html"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(html.toUtf8());
    // Closing writes the buffered text to disk before the other process opens the file.
    file.close();
    QProcess lint;
    lint.start(QStringLiteral("xmllint"), { QStringLiteral("--html"), QStringLiteral("--noout"), path });
    QVERIFY(lint.waitForFinished(60000));
    QCOMPARE(lint.exitCode(), 0);
    // The HTML parser of xmllint recovers from bad markup, so the exit code alone proves little:
    // its error output has to be empty as well. The tool must be installed, or waitForFinished
    // fails.
    QCOMPARE(lint.readAllStandardError(), QByteArray());

    QProcess unescape;
    // The lint run shows that the markup is sound, this step that nothing was lost: once the
    // references are decoded, the texts must appear exactly as given, with type and sort order
    // joined by a comma.
    unescape.start(QStringLiteral("python3"),
        { QStringLiteral("-c"),
            QStringLiteral("import html,sys; sys.stdout.write(html.unescape(sys.stdin.read()))") });
    QVERIFY(unescape.waitForStarted(60000));
    unescape.write(html.toUtf8());
    // Python reads up to the end of its input, so without closing the channel it would wait on and
    // the next call would time out.
    unescape.closeWriteChannel();
    QVERIFY(unescape.waitForFinished(60000));
    const QString restored = QString::fromUtf8(unescape.readAllStandardOutput());
    QVERIFY(restored.contains(QStringLiteral("1 < 2 </font></b></p><script>")));
    QVERIFY(restored.contains(QStringLiteral("Deals <all>, by time & id")));
}

// After a clear the next request id is 1 again, and no temporary login waits.
void tst_IdsObject::clearWorkStartsTheIdsAgain()
{
    CIdsObject session(nullptr, nullptr);
    // The first id is 1 and each call moves the counter on, so merely asking for an id uses it up.
    QCOMPARE(session.GetNextProcessId(), 1);
    QCOMPARE(session.GetNextProcessId(), 2);
    session.ClearWork(CIdsObject::CloseByCancel);
    QCOMPARE(session.GetNextProcessId(), 1);
    QVERIFY(!session.IsNeedLoginWithoutRegistration());
    // The registration argument reads 1 after the clear.
    QCOMPARE(session.GetRegistrationArgument(), 1);
}

// Ids of XML requests are kept by sub-type, apart from those of packet types.
void tst_IdsObject::xmlRequestIdsStandApart()
{
    CIdsObject session(nullptr, nullptr);
    QVERIFY(session.PutXmlRequestIdentifier(5, 7));
    // The same pair of numbers is not found among the packet types, as XML sub-type 5 and packet
    // type 5 are separate keys. The failed takes consume nothing, so the XML entry can still be
    // taken afterwards.
    QVERIFY(!session.TakeRequestIdentifier(5, 7));
    QVERIFY(!session.TakeXmlRequestIdentifier(5, 8));
    QVERIFY(session.TakeXmlRequestIdentifier(5, 7));
    QVERIFY(!session.TakeXmlRequestIdentifier(5, 7));
    // A study answer whose request is not pending changes nothing (no window shows the form).
    QSignalSpy study(&session, &CIdsObject::IsStudyChanged);
    // Id 7 was pending for this sub-type earlier but has been taken above, so this answer comes
    // too late and is dropped.
    Feed(session, 216, XmlChunk(5, "<P NewIsStudy=\"1\"/>", 7));
    QCOMPARE(study.count(), 0);
}

void tst_IdsObject::accountAnswersReachTheirSignals()
{
    CIdsObject session(nullptr, nullptr);
    QSignalSpy account(&session, &CIdsObject::GetNewAccount);
    QSignalSpy margin(&session, &CIdsObject::MarginCall);
    // An empty body is no account answer and emits nothing; a body with content is passed on byte
    // for byte in RegisterNewAccount.
    Feed(session, 68, QByteArray());
    QCOMPARE(account.count(), 0);
    Feed(session, 68, QByteArray("new account"));
    QCOMPARE(account.count(), 1);
    QCOMPARE(account.at(0).at(0).value<RegisterNewAccount>().body, QByteArray("new account"));
    session.MarginCallExecuted();
    QCOMPARE(margin.count(), 1);
    // The requote offer is kept as it came.
    const QByteArray offer(28, '\x01');
    Feed(session, 195, offer);
    QCOMPARE(session.GetRequoteData(), offer);
}

void tst_IdsObject::statementPackets()
{
    CIdsObject session(nullptr, nullptr);
    QSignalSpy caught(&session, &CIdsObject::ReportCatch);
    // Reads the session anew on every call, so the same helper shows the packet list at different
    // stages.
    const auto types = [&session] {
        QList<int> out;
        for (const auto& packet : session.GetReportPackets())
            out << packet.type;
        return out;
    };
    // Nothing before a head.
    Feed(session, 203, QByteArray("early"));
    Feed(session, 199, QByteArray());
    QCOMPARE(types(), QList<int>());
    QCOMPARE(caught.count(), 0);
    // Frames of statement 0: a 22-byte head, then bodies that start with the id.
    const auto body = [](int type) {
        return type == 198 ? QByteArray(22, 0) : QByteArray(4, 0) + QByteArray::number(type);
    };
    // The last 203 comes after the end frame 199 and is not kept, which leaves five packets.
    // Repeated body frames are kept one by one in the order they came.
    for (int type : { 198, 202, 203, 203, 199, 203 })
        Feed(session, type, body(type));
    QCOMPARE(types(), (QList<int> { 198, 202, 203, 203, 199 }));
    QCOMPARE(session.GetReportPackets()[2].body, body(203));
    QCOMPARE(caught.count(), 1);
    QCOMPARE(caught.at(0).at(0).toInt(), 0);
    // An end frame of another statement is refused: no catch.
    Feed(session, 198, QByteArray(22, 0));
    // The bytes 07000000 are the little-endian id 7, while the head just sent has id 0, so the end
    // frame does not belong to it.
    Feed(session, 199, QByteArray::fromHex("07000000"));
    QCOMPARE(caught.count(), 1);
    Feed(session, 198, QByteArray("next"));
    // A head starts the list afresh: the five packets of the earlier statement are gone and a
    // single head remains.
    QCOMPARE(types(), QList<int> { 198 });
    // The newest document of each kind is kept.
    Feed(session, 216, XmlChunk(21, "<P Name=\"one\"/>"));
    Feed(session, 216, XmlChunk(26, "<P/>"));
    Feed(session, 216, XmlChunk(21, "<P Name=\"two\"/>"));
    // Three documents of two kinds leave two entries. The second document of kind 21 replaces the
    // first and goes to the end, behind kind 26, so the order is that of the latest arrival.
    QCOMPARE(int(session.GetReportDocuments().size()), 2);
    QCOMPARE(session.GetReportDocuments().back().type, 21);
    QVERIFY(session.GetReportDocuments().back().body.contains("two"));
    session.ClearWork(CIdsObject::CloseByCancel);
    QVERIFY(session.GetReportPackets().empty());
    QVERIFY(session.GetReportDocuments().empty());
}

void tst_IdsObject::xmlNoticesWithoutRequest()
{
    CIdsObject session(nullptr, nullptr);
    // Both handlers write into one list, so it records the order of the notices as well as their
    // text.
    QStringList seen;
    connect(&session, &CIdsObject::XmlRejectMessage, this, [&seen](const Common::CSettings& document) {
        seen << QStringLiteral("reject ") + document.GetAttribute(QStringLiteral("Text"));
    });
    connect(&session, &CIdsObject::ConvertToDemoValidationError, this,
        [&seen](const Common::CSettings& document) {
            seen << QStringLiteral("validation ") + document.GetAttribute(QStringLiteral("Field"));
        });
    QSignalSpy dialogs(&session, &CIdsObject::CloseDialogs);
    // A reject that answers no request is told as it is, and may close the session.
    Feed(session, 216, XmlChunk(1, "<P Text=\"closed\" IsCloseSession=\"1\"/>"));
    QCOMPARE(seen, QStringList { QStringLiteral("reject closed") });
    // IsCloseSession="1" in the reject makes the session emit CloseDialogs, in addition to passing
    // on the message.
    QCOMPARE(dialogs.count(), 1);
    // Validation errors count only as answers.
    Feed(session, 216, XmlChunk(6, "<P Field=\"mail\"/>"));
    // Id 12 was never registered as a request, yet the errors are delivered: here an id other than
    // -1 is enough, unlike the skill and study documents, which need a pending request.
    Feed(session, 216, XmlChunk(6, "<P Field=\"name\"/>", 12));
    QCOMPARE(seen, (QStringList { QStringLiteral("reject closed"), QStringLiteral("validation name") }));
}

// Supplies main with the Qt application object. The moc output is included after it because the
// class with Q_OBJECT is declared in a source file, not in a header.
QTEST_MAIN(tst_IdsObject)
#include "tst_idsobject.moc"
