/*
 * Checks a game account through its public calls, with TestWorker as the current worker. A typical
 * test creates worker, account list and account, raises the deposit when a deal needs more margin,
 * opens positions, feeds quotes and then compares journal rows, deposit and replies. The sums rest
 * on a few figures: one hundredth of a currency lot is 10000 units and costs 4 in commission, the
 * account starts with 5000, and the margin is 1:100. The commission comes back when a position
 * closes at a loss.
 */
#include "common/settings/csettingsio.h"
#include "modules/gamedealing/engine/accounts/cdealingconnection.h"
#include "modules/gamedealing/engine/datetext.h"
#include "modules/gamedealing/engine/leverage/gmleverageinputinterface.h"
#include "modules/gamedealing/engine/servdealingexception.h"
#include "modules/gamedealing/engine/tests/testworker.h"

#include <QRegularExpression>
#include <QtTest>

#include <cmath>

namespace {

// Returns a copy, so that QCOMPARE binds its references to a temporary and not to a field inside a
// record.
template <class T> T V(T value)
{
    return value;
}

// Counts Kill() calls, so a test can tell a replaced link from one that was merely detached.
class Connection : public CDealingConnection
{
public:
    void Kill() override { ++kills; }
    int kills = 0;
};

// "id:hundredths:rate;..." opened in that order.
void Open(main_client::CMainClient& account, const QString& deals)
{
    for (const QString& d : deals.split(';', Qt::SkipEmptyParts)) {
        const QStringList f = d.split(':');
        // "1:100:12000" is instrument 1, 100 hundredths of a lot and a rate of 12000 points, that
        // is 1.2000. The confirmation is dropped; a refused deal throws out of the test.
        CPositionNlf deal(Deal(f[0].toInt(), f[1].toFloat(), f[2].toFloat()));
        ntPositionConfirmComm c;
        account.AddPosition(deal, c);
    }
}

// "EUR 1.2020;GBP 1.4990" fed in that order.
void Feed(TestWorker& worker, main_client::CListMainclient& accounts, const QString& quotes)
{
    for (const QString& q : quotes.split(';', Qt::SkipEmptyParts))
        worker.Feed(accounts, q.section(' ', 0, 0), q.section(' ', 1, 1).toDouble());
}

// The journal from row `from` on: "text amount deposit" each.
QStringList Journal(const main_client::CMainClient& account, size_t from = 0)
{
    // Prints money with two decimals, so rows are compared as text to the cent; `from` skips the
    // rows that the setup wrote.
    QStringList rows;
    const auto& all = account.Journal().Rows();
    for (size_t i = from; i < all.size(); ++i)
        rows << QStringLiteral("%1 %2 %3")
                    .arg(all[i].Text())
                    .arg(all[i].Entry().amount, 0, 'f', 2)
                    .arg(all[i].Entry().deposit, 0, 'f', 2);
    return rows;
}

} // namespace

// The game account: its links, checks, deals, deposit and limit changes with their journal rows,
// limit hits and the margin call. Figures from expected.py.
class tst_GameAccount : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds the slots by name and fills the table of a test from the slot with the same
    // name plus _data, so the two must be renamed together.
    void dateText_data();
    void dateText();
    void userInformationPassesXmllint();
    void accountList();
    void linksAreKilledOnlyWhenReplaced();
    void minimalLimits_data();
    void minimalLimits();
    void limitChecks_data();
    void limitChecks();
    void limitChangeRequest_data();
    void limitChangeRequest();
    void marginChecks();
    void openChangeAndClose();
    void flatteningChangeCloses();
    void closeBooksTheConfirmedPayback_data();
    void closeBooksTheConfirmedPayback();
    void deposit();
    void quoteType_data();
    void quoteType();
    void limitHits_data();
    void limitHits();
    void marginCall_data();
    void marginCall();
    void lossCapFallsOnTheLastClosure();
    void marginInputCountsOpenPositions();
};

void tst_GameAccount::userInformationPassesXmllint()
{
    TestWorker worker;
    main_client::CListMainclient accounts;
    main_client::CMainClient* account = NewAccount(accounts, worker);
    Common::CSettingsIO tree(Common::CSettings::Create, QStringLiteral("Note"));
    account->FillUserInfoXmlPacket(tree);
    const QString xml = Serialized(tree);
    QCOMPARE(Lint(xml), QString());
    QCOMPARE(xml,
        QStringLiteral("<Note BankId=\"14\" Deposit=\"5000\" IsTemporary=\"false\" LoginName=\"trader\" "
                       "Margin=\"100\" Virtuall=\"21\"/>"));
    QVERIFY(account->IsLeverageEnabled());
    QVERIFY(!account->IsUseBaseInstrumentForCalcPL());
    QCOMPARE(account->ServerVersion(), int16_t(2));
    unsigned char options[4] = {};
    QCOMPARE(account->ServerOptions().GetSourceData(options, 4), 2);
    QCOMPARE(int(options[0]), 30);
    QCOMPARE(V(account->QuoteType().value2), int16_t(99));
}

void tst_GameAccount::accountList()
{
    TestWorker worker;
    main_client::CListMainclient accounts;
    main_client::CMainClient* a = NewAccount(accounts, worker, "ann");
    // Shares the login with `a` and differs in the password, so a lookup by login alone could not
    // tell the two apart.
    accounts.addClient(new main_client::CMainClient("ann", "other", worker.instruments));
    QCOMPARE(accounts.findClient("ann", "secret"), a);
    QVERIFY(accounts.findClient("ann", "other") != a);
    QVERIFY(!accounts.findClient("Ann", "secret"));

    Connection dealer;
    Connection data;
    a->SetDealerSocket(&dealer);
    a->SetDataSocket(&data);
    QCOMPARE(accounts.findClientForDealing(&data, main_client::AnySocket), a);
    // Closing detaches this link and leaves the dealer link in place; a second close finds no
    // account. Neither calls Kill(), as the sum of both counters shows below.
    QCOMPARE(accounts.CloseSocket(&data), a);
    QVERIFY(!a->DataLink());
    QCOMPARE(a->getDealingSocket(), &dealer);
    QVERIFY_THROWS_EXCEPTION(SocketExistException, a->getDataSocket());
    QCOMPARE(accounts.findClientForDealing(&dealer, main_client::AnySocket), a);
    QVERIFY(!accounts.CloseSocket(&data));
    QCOMPARE(dealer.kills + data.kills, 0);

    CPositionNlf out;
    QVERIFY(!accounts.GetPosition(a, 1, out));
    // One lot is 1000000 units and needs 10000 at 1:100, more than the starting 5000.
    a->ChangeDepo(20000);
    QVERIFY(accounts.Apply(a, [](main_client::CMainClient& account) { Open(account, "1:100:12000"); }));
    QVERIFY(accounts.GetPosition(a, 1, out));
    main_client::CMainClient stranger("x", "y", worker.instruments);
    QVERIFY(!accounts.GetPosition(&stranger, 1, out));
    // QFAIL returns from the lambda only but still marks the test as failed, so running the
    // function on an unlisted account would show.
    QVERIFY(!accounts.Apply(&stranger, [](main_client::CMainClient&) { QFAIL("ran on a stranger"); }));
}

void tst_GameAccount::linksAreKilledOnlyWhenReplaced()
{
    TestWorker worker;
    main_client::CListMainclient accounts;
    main_client::CMainClient* a = NewAccount(accounts, worker);
    Connection first;
    Connection second;
    a->SetDealerSocket(&first);
    // Setting the same connection again must not kill it, or the account would keep a dead link.
    a->SetDealerSocket(&first);
    QCOMPARE(first.kills, 0);
    a->SetDealerSocket(&second);
    QCOMPARE(first.kills, 1);
    // One connection may serve as both links, so taking it as data link must not kill the dealer
    // link.
    a->SetDataSocket(&second);
    QCOMPARE(second.kills, 0);
    QCOMPARE(a->DealerLink(), &second);
    QCOMPARE(a->DataLink(), &second);
}

void tst_GameAccount::minimalLimits_data()
{
    QTest::addColumn<int>("instrument");
    QTest::addColumn<qint64>("lot");
    QTest::addColumn<double>("quote");
    QTest::addColumn<double>("minProfit");
    QTest::addColumn<double>("minLoss");

    // At 10000 units a point of 0.0001 is worth 1.00, so 12.00 stands for 12 points; 500 units
    // give 0.05 * 12 = 0.60.
    QTest::newRow("no position") << 1 << qint64(10000) << 0.0 << 12.00 << 12.00;
    // The open position has 100000 units, so 3 points make 30.00. This floating result is added on
    // its own side, 12.00 + 30.00 = 42.00, while the opposite limit stays at 12.00.
    QTest::newRow("position in profit 30") << 1 << qint64(10000) << 1.2003 << 42.00 << 12.00;
    QTest::newRow("position at a loss of 30") << 1 << qint64(10000) << 1.1997 << 12.00 << 42.00;
    QTest::newRow("gold") << 27 << qint64(3) << 0.0 << 6.00 << 6.00;
    QTest::newRow("silver sold") << 26 << qint64(-125) << 0.0 << 25.00 << 25.00;
    QTest::newRow("half a minimal lot") << 1 << qint64(500) << 0.0 << 0.60 << 0.60;
    QTest::newRow("unknown instrument") << 6 << qint64(10000) << 0.0 << 12.00 << 12.00;
}

void tst_GameAccount::minimalLimits()
{
    QFETCH(int, instrument);
    QFETCH(qint64, lot);
    QFETCH(double, quote);
    QFETCH(double, minProfit);
    QFETCH(double, minLoss);

    TestWorker worker;
    main_client::CListMainclient accounts;
    main_client::CMainClient* a = NewAccount(accounts, worker);
    if (quote != 0) {
        Open(*a, "1:10:12000");
        worker.Feed(accounts, "EUR", quote);
    }
    // Start values that no row expects, so an output left unwritten fails.
    double p = -1;
    double l = -1;
    a->GetMinimalLimits(instrument, lot, p, l);
    QCOMPARE(p, minProfit);
    QCOMPARE(l, minLoss);
}

void tst_GameAccount::limitChecks_data()
{
    QTest::addColumn<double>("takeProfit");
    QTest::addColumn<double>("stopLoss");
    QTest::addColumn<bool>("accepted");

    // The deal has 10000 units, so the nearest limit allowed is 12.00: one cent less is refused,
    // the exact amount passes.
    QTest::newRow("profit limit 11.99") << 11.99 << 0.0 << false;
    QTest::newRow("profit limit 12.00") << 12.00 << 0.0 << true;
    QTest::newRow("loss limit 11.99") << 0.0 << 11.99 << false;
    QTest::newRow("loss limit 12.00") << 0.0 << 12.00 << true;
    QTest::newRow("limits of -1 are unset") << -1.0 << -1.0 << true;
    QTest::newRow("both far enough") << 30.0 << 20.0 << true;
}

void tst_GameAccount::limitChecks()
{
    QFETCH(double, takeProfit);
    QFETCH(double, stopLoss);
    QFETCH(bool, accepted);

    TestWorker worker;
    main_client::CListMainclient accounts;
    main_client::CMainClient* a = NewAccount(accounts, worker);
    CPositionNlf deal(Deal(1, 1, 12000, takeProfit, stopLoss));
    ntPositionConfirmComm c;
    bool refused = false;
    // The call throws in some rows and passes in others, so the exception is caught by hand and
    // compared with `accepted` afterwards.
    try {
        a->AddPosition(deal, c);
    } catch (const LimitException& e) {
        refused = true;
        QCOMPARE(QByteArray(e.what()), QByteArray("Set incorrect limit"));
    }
    QCOMPARE(refused, !accepted);
    QCOMPARE(a->Positions().Positions().size(), size_t(accepted ? 1 : 0));
    // A refused deal leaves no position and costs nothing; an accepted one pays its commission of
    // 4.
    QCOMPARE(a->getDepo(), accepted ? 4996.0 : 5000.0);
}

void tst_GameAccount::limitChangeRequest_data()
{
    QTest::addColumn<bool>("setTP");
    QTest::addColumn<double>("takeProfit");
    QTest::addColumn<bool>("setSL");
    QTest::addColumn<double>("stopLoss");
    QTest::addColumn<bool>("accepted");

    // An amount of 1.0 would be too close, but with both flags off it is not held against the
    // minimum, and the change is still journalled.
    QTest::newRow("nothing set") << false << 1.0 << false << 1.0 << true;
    QTest::newRow("profit limit too close") << true << 11.99 << false << 0.0 << false;
    QTest::newRow("profit limit far enough") << true << 12.0 << false << 0.0 << true;
    QTest::newRow("loss limit -1 is unset") << false << 0.0 << true << -1.0 << true;
    QTest::newRow("loss limit too close") << false << 0.0 << true << 5.0 << false;
}

void tst_GameAccount::limitChangeRequest()
{
    QFETCH(bool, setTP);
    QFETCH(double, takeProfit);
    QFETCH(bool, setSL);
    QFETCH(double, stopLoss);
    QFETCH(bool, accepted);

    TestWorker worker;
    main_client::CListMainclient accounts;
    main_client::CMainClient* a = NewAccount(accounts, worker);
    Open(*a, "1:1:12000");
    XmlMakeDealQuoteRequest r;
    r.InstrumentId = 1;
    r.Lot = 10000;
    r.IsSetTP = setTP;
    r.LimitTP = takeProfit;
    r.IsSetSL = setSL;
    r.LimitSL = stopLoss;
    Common::CSettingsIO answer(Common::CSettings::Create, QStringLiteral("Note"));
    QCOMPARE(a->ChangeLimit(r, answer), accepted);
    QCOMPARE(a->Journal().Rows().back().Text(), accepted ? QString("Limits change") : QString("New trade"));
    if (!accepted)
        return;
    QCOMPARE(Lint(Serialized(answer)), QString());
    const CPositionNlf& p = a->Positions().Positions().front();
    QCOMPARE(int(p.IsSetTP), takeProfit > 0 && setTP ? 1 : 0);
    // The answer repeats the requested amount rounded to cents even with the flag off: the first
    // row answers 1.00 while the position's IsSetTP stays 0.
    QCOMPARE(
        answer.GetAttribute<double>("LimitTP"), takeProfit > 0 ? std::round(takeProfit * 100) / 100 : 0.0);
    QCOMPARE(answer.GetAttribute("InstrumentId"), QStringLiteral("1"));
}

void tst_GameAccount::marginChecks()
{
    TestWorker worker;
    main_client::CListMainclient accounts;
    main_client::CMainClient* a = NewAccount(accounts, worker);
    // 5000 at 1:100 buys 500000 of a currency.
    QCOMPARE(a->MaxLot(1), 500000.0);
    // 50.1 hundredths are 501000 units, just beyond what the deposit covers.
    CPositionNlf tooMuch(Deal(1, 50.1f, 12000));
    ntPositionConfirmComm c;
    QVERIFY_THROWS_EXCEPTION(ShortageDepoException, a->AddPosition(tooMuch, c));
    QCOMPARE(a->getDepo(), 5000.0);
    Open(*a, "1:30:12000");
    QCOMPARE(a->getDepo(), 4880.0);

    CPositionNlf existing;
    QVERIFY(a->GetPosition(1, existing));
    // With 5 left there is hardly any margin for more. Selling 600000 against the 300000 held ends
    // at -300000, no larger than before, and passes; selling 700000 would end at -400000 and is
    // refused.
    a->ChangeDepo(5);
    CPositionNlf twice(Deal(1, -60, 12000));
    a->CheckDepoForOverPosition(twice, existing);
    CPositionNlf beyond(Deal(1, -70, 12000));
    QVERIFY_THROWS_EXCEPTION(ShortageDepoException, a->CheckDepoForOverPosition(beyond, existing));
    QVERIFY_THROWS_EXCEPTION(ShortageDepoException, a->ChangePosition(beyond, c));
    QCOMPARE(qint64(a->Positions().Positions().front().Lot), qint64(300000));
}

void tst_GameAccount::openChangeAndClose()
{
    TestWorker worker;
    main_client::CListMainclient accounts;
    main_client::CMainClient* a = NewAccount(accounts, worker);
    a->ChangeDepo(20000);
    const size_t first = a->Journal().Rows().size();
    CPositionNlf open(Deal(1, 100, 12000));
    ntPositionConfirmComm c;
    a->AddPosition(open, c);
    QCOMPARE(a->getDepo(), 19600.0);
    QCOMPARE(a->Journal().Rows().back().Entry().commission, 400.0);

    worker.Feed(accounts, "EUR", 1.1997);
    // Sells 400000 of the 1000000 at 1.2100. The gain of 4000 is not paid out but moves the rate
    // of the remaining 600000 down by 4000 / 600000 = 0.0067, to 1.1933. The deposit gets back the
    // commission of the closed part, 40 * 4 = 160.
    CPositionNlf decrease(Deal(1, -40, 12100));
    a->ChangePosition(decrease, c);
    QCOMPARE(a->getDepo(), 19760.0);

    // The floating profit of 3840 (600000 from 1.1933 at 1.1997) is carried into the new rate.
    CPositionNlf reverse(Deal(1, -150, 11997));
    a->ChangePosition(reverse, c);
    CPositionNlf held;
    QVERIFY(a->GetPosition(1, held));
    QCOMPARE(qint64(held.Lot), qint64(-900000));
    // 3840 over 900000 units is 0.0043 when rounded. A sold position carries a profit as a higher
    // rate, so 1.1997 becomes 1.2040.
    QCOMPARE(held.Rate, 12040.0);
    QCOMPARE(held.Comission, 360.0);

    // Buys the 900000 back at 1.2100: 0.0060 * 900000 is a loss of 5400, and because of the loss
    // the commission of 360 returns.
    CPositionNlf close(Deal(1, 90, 12100));
    a->DeletePosition(close, c);
    QVERIFY(!a->GetPosition(1, held));
    // The decrease is booked with -300.00, the floating result of the whole 1000000 at 1.1997. The
    // reversal is charged the new commission: 19760 - 360 = 19400.
    QCOMPARE(Journal(*a, first),
        QStringList({
            "New trade 0.00 19600.00",
            "Decreasing position amount -300.00 19600.00",
            "Total trade 0.00 19600.00",
            "Commission payback 0.00 19760.00",
            "Reverse position 3840.00 19400.00",
            "Total trade 0.00 19400.00",
            "Close position -5400.00 14000.00",
            "Commission payback 0.00 14360.00",
        }));
}

void tst_GameAccount::flatteningChangeCloses()
{
    TestWorker worker;
    main_client::CListMainclient accounts;
    main_client::CMainClient* a = NewAccount(accounts, worker);
    a->ChangeDepo(20000);
    Open(*a, "1:100:12000");
    worker.Feed(accounts, "EUR", 1.1995);
    // Sells exactly what is held, so the change ends at zero and must be booked as a close:
    // 1000000 * -0.0005 = -500, then 400 of commission back.
    CPositionNlf flat(Deal(1, -100, 11995));
    ntPositionConfirmComm c;
    a->ChangePosition(flat, c);
    QVERIFY(a->Positions().Positions().empty());
    QCOMPARE(V(c.result), -500.0);
    QCOMPARE(Journal(*a).mid(2),
        QStringList({ "Close position -500.00 19100.00", "Commission payback 0.00 19500.00" }));
}

// The close's own rate decides the payback, whatever the last quote said: the money moves by the
// confirmation's result and payback, and the journal books the same.
void tst_GameAccount::closeBooksTheConfirmedPayback_data()
{
    QTest::addColumn<double>("lastQuote");
    QTest::addColumn<int>("closeRate");
    QTest::addColumn<double>("result");
    QTest::addColumn<double>("payback");
    QTest::addColumn<QStringList>("rows");

    // The quote alone would mean a profit of 1000 and no payback; the close at 1.1990 loses 1000
    // and so returns the 400.
    QTest::newRow("in profit at the last quote, closed at a loss")
        << 1.2010 << 11990 << -1000.0 << 400.0
        << QStringList({ "Close position -1000.00 18600.00", "Commission payback 0.00 19000.00" });
    QTest::newRow("at a loss at the last quote, closed in profit")
        << 1.1990 << 12010 << 1000.0 << 0.0 << QStringList({ "Close position 1000.00 20600.00" });
}

void tst_GameAccount::closeBooksTheConfirmedPayback()
{
    QFETCH(double, lastQuote);
    QFETCH(int, closeRate);
    QFETCH(double, result);
    QFETCH(double, payback);
    QFETCH(QStringList, rows);

    TestWorker worker;
    main_client::CListMainclient accounts;
    main_client::CMainClient* a = NewAccount(accounts, worker);
    a->ChangeDepo(20000);
    Open(*a, "1:100:12000");
    worker.Feed(accounts, "EUR", lastQuote);
    const double before = a->getDepo();
    const size_t first = a->Journal().Rows().size();
    CPositionNlf close(Deal(1, -100, closeRate));
    ntPositionConfirmComm c;
    a->DeletePosition(close, c);
    QCOMPARE(V(c.result), result);
    QCOMPARE(V(c.returnedCommission), payback);
    QCOMPARE(a->getDepo() - before, result + payback);
    QCOMPARE(Journal(*a, first), rows);
}

void tst_GameAccount::deposit()
{
    TestWorker worker;
    main_client::CListMainclient accounts;
    main_client::CMainClient* a = NewAccount(accounts, worker);
    a->ChangeDepo(20000);
    // A reference into the journal's vector, which another row may invalidate, so it is read out
    // before the calls further down.
    const report::COneReportData& row = a->Journal().Rows().back();
    QCOMPARE(row.Text(), QStringLiteral("Change balance"));
    QCOMPARE(int(row.Entry().category), 1);
    QCOMPARE(row.Entry().operation, 8);
    QCOMPARE(row.Entry().lot, 15000.0);
    QCOMPARE(row.Entry().deposit, 20000.0);
    QCOMPARE(row.InstrumentId(), -1);
    a->SendChangeDepoReject();
    a->CloseDeadPosition(0);
    // Compared as a whole list, so the order counts: the change of deposit, the reject on the data
    // link, then the deposit.
    QCOMPARE(worker.Replies(),
        QStringList({ "163+214 trader",
            "160 trader data 162 \"Unable to set deposit size more than 50000\" 102", "214 trader" }));
}

void tst_GameAccount::quoteType_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("range");
    QTest::addColumn<bool>("stored");

    // In mode 1 a range of -1 stands for the actual price and a range of 5 is refused; mode 0
    // accepts the same 5.
    QTest::newRow("market range refused") << 1 << 5 << false;
    QTest::newRow("actual price") << 1 << -1 << true;
    QTest::newRow("other mode") << 0 << 5 << true;
}

void tst_GameAccount::quoteType()
{
    QFETCH(int, mode);
    QFETCH(int, range);
    QFETCH(bool, stored);

    TestWorker worker;
    main_client::CListMainclient accounts;
    main_client::CMainClient* a = NewAccount(accounts, worker);
    idsChangeTypeDeal request;
    request.processId = 42;
    request.mode = int16_t(mode);
    request.range = int16_t(range);
    idsTypeDeal answer;
    if (!stored) {
        QVERIFY_THROWS_EXCEPTION(MarketRangeException, a->ChangeQuoteType(request, answer));
        QCOMPARE(V(a->QuoteType().processId), -1);
        return;
    }
    a->ChangeQuoteType(request, answer);
    unsigned char bytes[12];
    WireRecords::Write(answer, bytes);
    // The expected record has the id 42 as 2a000000, mode and range as little-endian 16-bit
    // values, then 0 and 99. Mask and shift split the range into bytes, so -1 gives ff ff.
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(bytes), 12).toHex(),
        (QByteArray::fromHex("2a000000") + char(mode) + char(0) + char(range & 0xff)
            + char((range >> 8) & 0xff) + QByteArray::fromHex("00006300"))
            .toHex());
}

void tst_GameAccount::limitHits_data()
{
    QTest::addColumn<double>("takeProfit");
    QTest::addColumn<double>("stopLoss");
    QTest::addColumn<double>("quote");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<double>("closedPL");

    // 2 hundredths are 20000 units and cost 8, so 4992 remains; a move of 0.0001 is worth 2.00.
    const QString open = "New trade 0.00 4992.00";
    // 0.00249 * 20000 = 49.80 misses the limit that 1.20250 reaches, so the fifth decimal of a
    // quote must count in the valuation.
    QTest::newRow("profit 49.80 below 50") << 50.0 << 0.0 << 1.20249 << QStringList({ open }) << 0.0;
    QTest::newRow("profit 50.00 reaches 50")
        << 50.0 << 0.0 << 1.20250 << QStringList({ open, "Profit limit reached 50.00 5042.00" }) << 50.0;
    // The position closes at its limit, not at the quote: 0.00365 * 20000 = 73.00, yet 50.00 is
    // booked.
    QTest::newRow("profit 73.00 closes at 50")
        << 50.0 << 0.0 << 1.20365 << QStringList({ open, "Profit limit reached 50.00 5042.00" }) << 50.0;
    QTest::newRow("loss 29.80 within 30") << 0.0 << 30.0 << 1.19851 << QStringList({ open }) << 0.0;
    // A loss limit also returns the commission, in a row of its own: 4992 - 30 = 4962, then 4962 +
    // 8 = 4970.
    QTest::newRow("loss 30.00 reaches 30")
        << 0.0 << 30.0 << 1.19850
        << QStringList({ open, "Loss limit reached -30.00 4962.00", "Commission payback 0.00 4970.00" })
        << -30.0;
    QTest::newRow("loss 60.00 closes at 30")
        << 0.0 << 30.0 << 1.19700
        << QStringList({ open, "Loss limit reached -30.00 4962.00", "Commission payback 0.00 4970.00" })
        << -30.0;
}

void tst_GameAccount::limitHits()
{
    QFETCH(double, takeProfit);
    QFETCH(double, stopLoss);
    QFETCH(double, quote);
    QFETCH(QStringList, rows);
    QFETCH(double, closedPL);

    TestWorker worker;
    main_client::CListMainclient accounts;
    main_client::CMainClient* a = NewAccount(accounts, worker);
    CPositionNlf deal(Deal(1, 2, 12000, takeProfit, stopLoss));
    ntPositionConfirmComm c;
    a->AddPosition(deal, c);
    worker.Feed(accounts, "GBP", 1.5);
    QCOMPARE(a->Positions().Positions().front().Profit, 0.0);
    worker.Feed(accounts, "EUR", quote);
    QCOMPARE(Journal(*a), rows);
    // A closed position stays in the list, which is why front() can still be read after a hit.
    const CPositionNlf& p = a->Positions().Positions().front();
    QCOMPARE(p.IsOpen(), rows.size() == 1);
    QCOMPARE(p.ClosedPL, closedPL);
    QCOMPARE(int(p.HitTP), closedPL > 0 ? 1 : 0);
    QCOMPARE(int(p.HitSL), closedPL < 0 ? 1 : 0);
    QCOMPARE(worker.Replies().size(), rows.size() == 1 ? 0 : 2);
    if (rows.size() > 1) {
        const report::COneReportData& hit = a->Journal().Rows()[1];
        QCOMPARE(hit.Entry().lot, -20000.0);
        QCOMPARE(hit.Entry().commission, 0.0);
        QCOMPARE(hit.Entry().closedProfit, closedPL);
    }
}

void tst_GameAccount::marginCall_data()
{
    QTest::addColumn<QString>("deals");
    QTest::addColumn<double>("deposit");
    QTest::addColumn<QString>("quotes");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("closedPL");

    // The third quote brings the sum to 20 - 10 - 500 = -490 against a deposit of 400. Closing
    // runs from the highest profit down: 400 + 20 - 10 + 4 = 414. The last row shows the full
    // -500, but ClosedPL takes just the 414 that is left, so the deposit stops at 0 before the
    // payback of 40.
    QTest::newRow("three positions, highest profit first")
        << "1:1:12000;2:1:15000;11:10:8000" << 400.0 << "EUR 1.2020;GBP 1.4990;AUD 0.7950"
        << QStringList({ "Total losses have exceeded the size of the account 20.00 420.00",
               "Total losses have exceeded the size of the account -10.00 410.00",
               "Commission payback 0.00 414.00",
               "Total losses have exceeded the size of the account -500.00 0.00",
               "Commission payback 0.00 40.00" })
        << "20 -10 -414";
    // Closing goes by profit and not by list position: the rows equal those of the case above,
    // while ClosedPL, read in list order, now starts with -414.
    QTest::newRow("the biggest loss opened first")
        << "11:10:8000;1:1:12000;2:1:15000" << 400.0 << "EUR 1.2020;GBP 1.4990;AUD 0.7950"
        << QStringList({ "Total losses have exceeded the size of the account 20.00 420.00",
               "Total losses have exceeded the size of the account -10.00 410.00",
               "Commission payback 0.00 414.00",
               "Total losses have exceeded the size of the account -500.00 0.00",
               "Commission payback 0.00 40.00" })
        << "-414 20 -10";
    QTest::newRow("one position") << "11:10:8000" << 100.0 << "AUD 0.7950"
                                  << QStringList(
                                         { "Total losses have exceeded the size of the account -500.00 0.00",
                                             "Commission payback 0.00 40.00" })
                                  << "-100";
    // Two losses of 300 meet a deposit of 500. Equal profits must not merge into one closure: the
    // first takes 300 and returns 40, which leaves 240 for the second.
    QTest::newRow("equal profits are both closed")
        << "1:10:12000;2:10:15000" << 500.0 << "EUR 1.1970;GBP 1.4970"
        << QStringList({ "Total losses have exceeded the size of the account -300.00 200.00",
               "Commission payback 0.00 240.00",
               "Total losses have exceeded the size of the account -300.00 0.00",
               "Commission payback 0.00 40.00" })
        << "-300 -240";
}

void tst_GameAccount::marginCall()
{
    QFETCH(QString, deals);
    QFETCH(double, deposit);
    QFETCH(QString, quotes);
    QFETCH(QStringList, rows);
    QFETCH(QString, closedPL);

    TestWorker worker;
    main_client::CListMainclient accounts;
    main_client::CMainClient* a = NewAccount(accounts, worker);
    // Raised for the opening, as 100000 units need 1000 of margin, and lowered to the tested
    // deposit afterwards.
    a->ChangeDepo(20000);
    Open(*a, deals);
    a->ChangeDepo(deposit);
    const size_t from = a->Journal().Rows().size();
    Feed(worker, accounts, quotes);
    QCOMPARE(Journal(*a, from), rows);
    QStringList closed;
    for (const CPositionNlf& p : a->Positions().Positions()) {
        QVERIFY(!p.IsOpen());
        closed << QString::number(p.ClosedPL);
    }
    QCOMPARE(closed.join(' '), closedPL);
    QCOMPARE(a->getDepo(), 40.0);
    QVERIFY(worker.Replies().endsWith("userinfo trader"));
    QVERIFY(worker.Replies().contains("positions trader"));
}

void tst_GameAccount::lossCapFallsOnTheLastClosure()
{
    // A position closed earlier stays first in the list; the one open position is still the
    // last closure and takes the cap.
    TestWorker worker;
    main_client::CListMainclient accounts;
    main_client::CMainClient* a = NewAccount(accounts, worker);
    a->ChangeDepo(20000);
    // A profit limit of 12 on 10000 units is reached at 1.2012, so the next quote closes this
    // position.
    CPositionNlf limited(Deal(1, 1, 12000, 12));
    ntPositionConfirmComm c;
    a->AddPosition(limited, c);
    worker.Feed(accounts, "EUR", 1.2012);
    QVERIFY(!a->Positions().Positions().front().IsOpen());
    Open(*a, "11:10:8000");
    a->ChangeDepo(100);
    worker.Feed(accounts, "AUD", 0.7950);
    const CPositionNlf& p = a->Positions().Positions().back();
    QVERIFY(!p.IsOpen());
    // The loss of 500 is cut to the deposit of 100; the 40 of commission then comes on top of 0.
    QCOMPARE(p.ClosedPL, -100.0);
    QCOMPARE(a->getDepo(), 40.0);
    QCOMPARE(a->Journal().Rows().back().Text(), QStringLiteral("Commission payback"));
}

void tst_GameAccount::marginInputCountsOpenPositions()
{
    TestWorker worker;
    main_client::CListMainclient accounts;
    main_client::CMainClient* a = NewAccount(accounts, worker);
    a->ChangeDepo(20000);
    // The dates do not follow the order of opening, so the sequence 3, 1, 2 expected below shows
    // that the input sorts by date.
    const double dates[] = { 45000.2, 45000.3, 45000.1 };
    const int ids[] = { 1, 2, 3 };
    for (int i = 0; i < 3; ++i) {
        CPositionNlf deal(Deal(ids[i], 1, ids[i] == 3 ? 10000 : 12000));
        deal.DateLastChange = dates[i];
        ntPositionConfirmComm c;
        a->AddPosition(deal, c);
    }
    Leverage::GMLeverageInputInterface input(*a);
    input.Update();
    QCOMPARE(input.GetPositionCount(), 3);
    QCOMPARE(int(input.GetPositionInstrumentIndicator(0)), 3);
    QCOMPARE(int(input.GetPositionInstrumentIndicator(1)), 1);
    // Naming an instrument puts its position at the end, behind the others in date order.
    input.Update(3);
    QCOMPARE(int(input.GetPositionInstrumentIndicator(0)), 1);
    QCOMPARE(int(input.GetPositionInstrumentIndicator(1)), 2);
    QCOMPARE(int(input.GetPositionInstrumentIndicator(2)), 3);
    QCOMPARE(input.GetPositionLot(2), 10000.0);
    QCOMPARE(input.GetPositionLot(3), 0.0);

    // A profit limit closes the first position; the calculator then sees two.
    XmlMakeDealQuoteRequest r;
    r.InstrumentId = 1;
    r.IsSetTP = true;
    r.LimitTP = 20;
    r.Lot = 10000;
    Common::CSettingsIO answer(Common::CSettings::Create, QStringLiteral("Note"));
    QVERIFY(a->ChangeLimit(r, answer));
    // 1.2200 means a profit of 200 on 10000 units, beyond the limit of 20. The account still lists
    // three positions, but the input counts open ones and drops to two.
    worker.Feed(accounts, "EUR", 1.2200);
    QCOMPARE(a->Positions().Positions().size(), size_t(3));
    input.Update();
    QCOMPARE(input.GetPositionCount(), 2);
    QCOMPARE(input.GetStepLot(27), int64_t(1));
    QCOMPARE(input.GetStepLot(6), int64_t(1000));
    QVERIFY(!input.IsInstrumentUseLeverage(26));
    QVERIFY(input.IsInstrumentUseLeverage(6));
    QCOMPARE(input.GetMaxLotDeal(1), int64_t(50000000));
}

void tst_GameAccount::dateText_data()
{
    QTest::addColumn<double>("date");
    QTest::addColumn<QString>("text");
    QTest::newRow("none") << 0.0 << QStringLiteral("1900-01-01");
    // The expected text is made by Qt in local time and not written out, since the clock reading
    // at the epoch depends on the time zone.
    QTest::newRow("epoch") << 25569.0
                           << QDateTime::fromSecsSinceEpoch(0).toString(
                                  QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz"));
    // In C++ converting a double that the integer type cannot hold is undefined, so such dates
    // must be caught before the conversion. NaN needs care of its own, as comparisons like < and >
    // with it are false.
    QTest::newRow("far past") << -1.26828e+120 << QString();
    QTest::newRow("far future") << 1e300 << QString();
    QTest::newRow("not a number") << std::nan("") << QString();
    QTest::newRow("infinite") << HUGE_VAL << QString();
}

// Dates come from requests: one no time can name has no text, and converting it is defined.
void tst_GameAccount::dateText()
{
    QFETCH(double, date);
    QFETCH(QString, text);
    QCOMPARE(ArenaDealing::DateText(date), text);
}

// Supplies main(); the moc file is included below because the Q_OBJECT class is declared in this
// .cpp.
QTEST_MAIN(tst_GameAccount)
#include "tst_gameaccount.moc"
