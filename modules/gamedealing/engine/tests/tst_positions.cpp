/*
 * Builds positions from the request forms a client can send, values them on quotes given by hand,
 * and runs them through the position list. A TestWorker comes first in each test, because
 * positions look up their instruments in its subscriptions without being handed it. Rates are held
 * in points and money limits in hundredths, so expected figures are scaled accordingly. Calls on
 * the list write their outcome back into the deal, the confirmation and the reference arguments,
 * and the tests check these along with the stored position.
 */
#include "common/settings/csettingsio.h"
#include "modules/gamedealing/engine/positions/clistpositionnlf.h"
#include "modules/gamedealing/engine/servdealingexception.h"
#include "modules/gamedealing/engine/tests/testworker.h"

#include <QRegularExpression>
#include <QtTest>

#include <cstring>
#include <limits>

namespace {
// A field of a packed record, by value.
template <class T> T V(T value)
{
    return value;
}
} // namespace

// Positions built from requests, their valuation on the replayed quotes, and the position list's
// increase, decrease, reverse and delete. Figures from expected.py.
class tst_Positions : public QObject
{
    Q_OBJECT

private slots:
    void fromDealRequest_data();
    void fromDealRequest();
    void fromFrameBytes();
    void wildFrameValues();
    void fromXmlRequest();
    void sumValue();
    void confirmationPayback_data();
    void confirmationPayback();
    void instantConfirmation();
    void unknownInstrumentThrows();
    void valuation_data();
    void valuation();
    void noQuoteKeepsProfit();
    void closedBeforeAnyQuote();
    void increase();
    void decrease_data();
    void decrease();
    void reverse();
    void deleteAtRate_data();
    void deleteAtRate();
    void deadPositions();
    void positionListPassesXmllint();
};

void tst_Positions::fromDealRequest_data()
{
    QTest::addColumn<float>("lot");
    QTest::addColumn<double>("limit");
    QTest::addColumn<qint64>("expectedLot");
    QTest::addColumn<int>("flag");
    QTest::addColumn<qint64>("value");

    // The request lot is in hundredths of a lot of 1000000 units, so 1.5 becomes 1.5 x 10000 =
    // 15000. A limit is kept in hundredths, 12.5 as 1250. The casts are needed because the values
    // must match the column types exactly.
    QTest::newRow("1.5 hundredths, limit 12.5") << 1.5f << 12.5 << qint64(15000) << 1 << qint64(1250);
    // A limit of -1 means not set: the flag is 0, yet the scaled value -100 is still stored.
    QTest::newRow("-2.25 hundredths, limit -1") << -2.25f << -1.0 << qint64(-22500) << 0 << qint64(-100);
    QTest::newRow("one lot, no limit") << 100.0f << 0.0 << qint64(1000000) << 0 << qint64(0);
    // 0.125 x 100 = 12.5 is exact in binary, so this is a true tie, and it goes to 13.
    QTest::newRow("limit 0.005 rounds away from zero") << 1.0f << 0.125 << qint64(10000) << 1 << qint64(13);
}

void tst_Positions::fromDealRequest()
{
    QFETCH(float, lot);
    QFETCH(double, limit);
    QFETCH(qint64, expectedLot);
    QFETCH(int, flag);
    QFETCH(qint64, value);

    TestWorker worker;
    // The same limit is passed for profit and loss, so one pair of expected values covers both
    // sides.
    PositionMDAddEx request = Deal(4, lot, 13000, limit, limit);
    request.commission = 2.5;
    request.date = 45000.25;
    request.subCode = 175;
    const CPositionNlf p(request);
    QCOMPARE(qint64(p.Lot), expectedLot);
    QCOMPARE(int(p.IsSetTP), flag);
    QCOMPARE(qint64(p.LimitTP), value);
    QCOMPARE(int(p.IsSetSL), flag);
    QCOMPARE(qint64(p.LimitSL), value);
    QCOMPARE(int(p.NumDigits), 2);
    QCOMPARE(p.Rate, 13000.0);
    QCOMPARE(p.Comission, 2.5);
    QCOMPARE(p.ClosedDate, 45000.25);
    QCOMPARE(int(p.SubCode), 175);
    // EUR/JPY prices through USD/JPY and carries EUR/USD as well.
    QCOMPARE(p.Instrument, worker.Subscriptions().getSubsForId(4));
    QCOMPARE(p.BaseInstrument, worker.Subscriptions().GetInstrumentForIdentifier("JPY"));
    QCOMPARE(p.StasInstrument, worker.Subscriptions().GetInstrumentForIdentifier("EUR"));
}

void tst_Positions::fromFrameBytes()
{
    TestWorker worker;
    // A deal record is 43 bytes without padding: instrument, lot and rate as floats at 1 and 5,
    // limits at 9 and 17, commission at 25, date at 34 and sub code at 42.
    unsigned char deal[43] = {};
    deal[0] = 1;
    WireRecords::PutLe<float>(deal + 1, 50.0f);
    WireRecords::PutLe<float>(deal + 5, 12345.0f);
    WireRecords::PutLe<double>(deal + 9, 20.0);
    WireRecords::PutLe<double>(deal + 17, -1.0);
    WireRecords::PutLe<double>(deal + 25, 2.0);
    WireRecords::PutLe<double>(deal + 34, 45000.5);
    deal[42] = 176;
    PositionMDAddEx request;
    // One byte short must be refused before a full record is accepted.
    QVERIFY(!WireRecords::Read(deal, 42, request));
    QVERIFY(WireRecords::Read(deal, sizeof deal, request));
    CPositionNlf p(request);
    QCOMPARE(qint64(p.Lot), qint64(500000));
    QCOMPARE(p.Rate, 12345.0);
    QCOMPARE(int(p.IsSetTP), 1);
    QCOMPARE(qint64(p.LimitTP), qint64(2000));
    QCOMPARE(int(p.IsSetSL), 0);
    QCOMPARE(qint64(p.LimitSL), qint64(-100));
    QCOMPARE(int(p.SubCode), 176);

    p.Profit = -3;
    p.Comission = 2.0;
    unsigned char confirmation[67];
    // The filler makes a byte that Write skips stand out, so bytes 41 and 66 must have been
    // written as 0.
    std::memset(confirmation, 0xee, sizeof confirmation);
    WireRecords::Write(ntPositionConfirmComm(p), confirmation);
    QCOMPARE(int(confirmation[0]), 1);
    QCOMPARE(WireRecords::GetLe<int64_t>(confirmation + 1), int64_t(500000));
    QCOMPARE(WireRecords::GetLe<double>(confirmation + 9), 12345.0);
    QCOMPARE(WireRecords::GetLe<double>(confirmation + 17), 20.0);
    QCOMPARE(WireRecords::GetLe<double>(confirmation + 25), -1.0);
    QCOMPARE(WireRecords::GetLe<double>(confirmation + 33), 2.0);
    QCOMPARE(int(confirmation[41]), 0);
    QCOMPARE(WireRecords::GetLe<double>(confirmation + 42), 45000.5);
    // The loss of 3 earns the commission back, so its 2.0 appears here as well as at offset 33.
    QCOMPARE(WireRecords::GetLe<double>(confirmation + 50), 2.0);
    QCOMPARE(WireRecords::GetLe<double>(confirmation + 58), -3.0);
    QCOMPARE(int(confirmation[66]), 0);

    unsigned char exec[48] = {};
    WireRecords::PutLe<int32_t>(exec, 9);
    exec[5] = 3;
    // In this record the lot is already in units and the limits are already in hundredths, so
    // -2500000 and 4550 reach the position unscaled.
    WireRecords::PutLe<int64_t>(exec + 6, -2500000);
    WireRecords::PutLe<int32_t>(exec + 14, 10123);
    WireRecords::PutLe<int16_t>(exec + 18, -1);
    exec[29] = 1;
    WireRecords::PutLe<int64_t>(exec + 30, 4550);
    idsInstantExec instant;
    QVERIFY(WireRecords::Read(exec, sizeof exec, instant));
    QCOMPARE(V(instant.marketRange), int16_t(-1));
    const CPositionNlf q(instant, 2);
    QCOMPARE(int(q.InstrId), 3);
    QCOMPARE(qint64(q.Lot), qint64(-2500000));
    QCOMPARE(q.Rate, 10123.0);
    QCOMPARE(int(q.IsSetSL), 1);
    QCOMPARE(qint64(q.LimitSL), qint64(4550));
    QCOMPARE(q.Instrument, worker.Subscriptions().getSubsForId(3));
}

void tst_Positions::wildFrameValues()
{
    // Values no terminal sends still give a defined record.
    TestWorker worker;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Converting a NaN or an out-of-range double to an integer is undefined in C++, so the
    // position has to catch such values first. The NaN lot and the infinite limit become 0, and
    // -1e300 stops at the lowest 64-bit value.
    CPositionNlf p(Deal(1, nan, 1e30f, std::numeric_limits<double>::infinity(), -1e300));
    QCOMPARE(qint64(p.Lot), qint64(0));
    QCOMPARE(int(p.IsSetTP), 0);
    QCOMPARE(qint64(p.LimitTP), qint64(0));
    QCOMPARE(int(p.IsSetSL), 1);
    QCOMPARE(qint64(p.LimitSL), std::numeric_limits<qint64>::min());
    // The sum has the opposite sign to the lot, so the lowest lot at a rate of 1e30 drives it to
    // the upper bound. The conversions to 32 bits stop at their own maximum.
    p.Lot = std::numeric_limits<int64_t>::min();
    p.RecalcSumVal();
    QCOMPARE(qint64(p.SumVal), std::numeric_limits<qint64>::max());
    QCOMPARE(p.GetLastCalcValueToInt(), std::numeric_limits<int>::max());
    idsInstantConfirm c;
    p.FillPositionInst(c);
    QCOMPARE(V(c.rate), std::numeric_limits<int32_t>::max());
    // 3e18 x 10000 is far beyond 64 bits, so the lot stops at the maximum.
    CPositionNlf huge(Deal(1, 3e18f, 12000));
    QCOMPARE(qint64(huge.Lot), std::numeric_limits<qint64>::max());
}

void tst_Positions::fromXmlRequest()
{
    TestWorker worker;
    XmlMakeDealQuoteRequest r;
    r.InstrumentId = 1;
    r.Lot = 300000;
    r.Price = 1.23456;
    r.IsSetTP = true;
    // A profit limit of 0 overrides the flag the request sets, and so does the negative one tried
    // at the end.
    r.LimitTP = 0;
    r.IsSetSL = true;
    r.LimitSL = 15.255;
    const CPositionNlf p(r);
    QCOMPARE(int(p.IsSetTP), 0);
    QCOMPARE(qint64(p.LimitTP), qint64(0));
    QCOMPARE(int(p.IsSetSL), 1);
    QCOMPARE(qint64(p.LimitSL), qint64(1526));
    QCOMPARE(int(p.NumDigits), 4);
    // The XML price is a real quote, and 1.23456 becomes 12345.6 points. Comparing ten times the
    // rate, rounded, avoids depending on how that fraction is stored.
    QCOMPARE(qRound(p.Rate * 10), 123456);
    r.LimitTP = -3;
    QCOMPARE(int(CPositionNlf(r).IsSetTP), 0);
}

void tst_Positions::sumValue()
{
    TestWorker worker;
    idsInstantExec request;
    request.instrumentId = 1;
    request.rate = 120500;
    request.lot = 1000000;
    // SumVal is minus lot times rate in points of four digits. The 120500 comes with five digits
    // and counts as 12050, so 1000000 units give -12050000000, and a short lot turns the sign.
    QCOMPARE(qint64(CPositionNlf(request, 5).SumVal), qint64(-12050000000));
    request.lot = -1000000;
    QCOMPARE(qint64(CPositionNlf(request, 5).SumVal), qint64(12050000000));
}

void tst_Positions::confirmationPayback_data()
{
    QTest::addColumn<double>("profit");
    QTest::addColumn<double>("fixed");
    QTest::addColumn<double>("payback");

    QTest::newRow("loss") << -5.0 << 0.0 << 400.0;
    QTest::newRow("profit") << 5.0 << 0.0 << 0.0;
    QTest::newRow("nothing earned") << 0.0 << 0.0 << 400.0;
    // The payback depends on profit less the part already fixed: 5 - 8 = -3 counts as a loss, so
    // the commission is returned. Exactly zero returns it too.
    QTest::newRow("below the fixed profit") << 5.0 << 8.0 << 400.0;
}

void tst_Positions::confirmationPayback()
{
    QFETCH(double, profit);
    QFETCH(double, fixed);
    QFETCH(double, payback);

    TestWorker worker;
    CPositionNlf p(Deal(1, 100, 12000, 20, 10));
    p.Profit = profit;
    p.FixedPL = fixed;
    p.Comission = 400;
    const ntPositionConfirmComm c = p;
    QCOMPARE(V(c.returnedCommission), payback);
    QCOMPARE(V(c.result), profit);
    QCOMPARE(V(c.takeProfit), 20.0);
    QCOMPARE(V(c.stopLoss), 10.0);
    QCOMPARE(V(c.lot), int64_t(1000000));
}

void tst_Positions::instantConfirmation()
{
    TestWorker worker;
    idsInstantExec request;
    request.instrumentId = 3;
    request.lot = -2000000;
    request.rate = 10150;
    request.takeProfitSet = 1;
    request.takeProfit = 5000;
    CPositionNlf p(request, 2);
    p.Comission = 800;
    p.Profit = -12.5;
    idsInstantConfirm c;
    // The process id is set by the caller, and FillPositionInst must leave it as it is.
    c.processId = 77;
    p.FillPositionInst(c);
    unsigned char bytes[76];
    WireRecords::Write(c, bytes);
    idsInstantConfirm back;
    QVERIFY(WireRecords::Read(bytes, sizeof bytes, back));
    QCOMPARE(V(back.processId), 77);
    QCOMPARE(int(back.instrumentId), 3);
    QCOMPARE(V(back.lot), int64_t(-2000000));
    QCOMPARE(V(back.rate), 10150);
    QCOMPARE(int(back.takeProfitSet), 1);
    QCOMPARE(V(back.takeProfit), int64_t(5000));
    QCOMPARE(V(back.commission), 800.0);
    // The result is negative, so the whole commission of 800 is also reported as returned.
    QCOMPARE(V(back.returnedCommission), 800.0);
    QCOMPARE(V(back.result), -12.5);
    QCOMPARE(V(back.sumValue), p.SumVal);
    QCOMPARE(V(back.date), p.DateLastChange);
}

void tst_Positions::unknownInstrumentThrows()
{
    TestWorker worker;
    // Instrument 6 has no subscription in the worker's list, and the constructor throws instead of
    // leaving a position without an instrument.
    QVERIFY_THROWS_EXCEPTION(IdsException, CPositionNlf(Deal(6, 100, 12000)));
}

void tst_Positions::valuation_data()
{
    QTest::addColumn<int>("instrument");
    QTest::addColumn<qint64>("lot");
    QTest::addColumn<float>("rate");
    QTest::addColumn<double>("price");
    QTest::addColumn<QString>("base");
    QTest::addColumn<double>("basePrice");
    QTest::addColumn<double>("profit");

    // Profit is lot x (price - opening rate) turned into dollars. Here 1000000 x 0.0050 = 5000 is
    // in dollars already.
    QTest::newRow("EUR/USD long") << 1 << qint64(1000000) << 12000.0f << 1.2050 << "" << 0.0 << 5000.00;
    QTest::newRow("EUR/USD short") << 1 << qint64(-1000000) << 12000.0f << 1.2050 << "" << 0.0 << -5000.00;
    // A gain of 1000000 yen is divided by the pair's own price: 1000000 / 101 = 9900.99.
    QTest::newRow("USD/JPY long") << 3 << qint64(1000000) << 10000.0f << 101.00 << "" << 0.0 << 9900.99;
    QTest::newRow("EUR/JPY long") << 4 << qint64(1000000) << 13000.0f << 131.00 << "JPY" << 100.00
                                  << 10000.00;
    // A cross needs a second rate: -500000 x -0.0050 = 2500 francs, and 2500 / 0.9000 = 2777.78.
    QTest::newRow("EUR/CHF short") << 5 << qint64(-500000) << 11000.0f << 1.0950 << "CHF" << 0.9000
                                   << 2777.78;
    QTest::newRow("GBP/USD half a point")
        << 2 << qint64(250000) << 15000.0f << 1.49995 << "" << 0.0 << -12.50;
    QTest::newRow("USD/CHF short") << 0 << qint64(-1000000) << 9000.0f << 0.9123 << "" << 0.0 << -13482.41;
    // Gold has two digits, so 130000 stands for 1300.00 and 3 x 12.50 = 37.50.
    QTest::newRow("gold") << 27 << qint64(3) << 130000.0f << 1312.50 << "" << 0.0 << 37.50;
}

void tst_Positions::valuation()
{
    QFETCH(int, instrument);
    QFETCH(qint64, lot);
    QFETCH(float, rate);
    QFETCH(double, price);
    QFETCH(QString, base);
    QFETCH(double, basePrice);
    QFETCH(double, profit);

    TestWorker worker;
    if (!base.isEmpty())
        worker.Quote(base, basePrice);
    CPositionNlf p(Deal(instrument, 0, rate));
    // Set directly in units, since the request's lot would be multiplied by 10000.
    p.Lot = lot;
    worker.Quote(worker.Subscriptions().getSubsForId(instrument)->GetInstrument()->GetIdentifier(), price);
    // Starting from true shows that CalculatProfit clears the flag itself.
    bool changed = true;
    p.CalculatProfit(changed);
    QVERIFY(!changed);
    QCOMPARE(p.Profit, profit);
    QCOMPARE(p.LastPrice, price);
}

void tst_Positions::noQuoteKeepsProfit()
{
    TestWorker worker;
    CPositionNlf cross(Deal(4, 100, 13000));
    cross.Profit = 12.34;
    bool changed = false;
    cross.CalculatProfit(changed);
    QCOMPARE(cross.Profit, 12.34);
    // The pair's own quote alone updates LastPrice, but the profit can't be converted to dollars
    // until the yen rate arrives, so the old figure stays.
    worker.Quote("EURJPY", 131.00);
    cross.CalculatProfit(changed);
    QCOMPARE(cross.Profit, 12.34);
    QCOMPARE(cross.LastPrice, 131.00);
    worker.Quote("JPY", 100.00);
    cross.CalculatProfit(changed);
    QCOMPARE(cross.Profit, 10000.00);
}

void tst_Positions::closedBeforeAnyQuote()
{
    TestWorker worker;
    CPositionNlf p(Deal(1, 100, 12345));
    p.SetDeadPositionForLimitProfit();
    // With no quote to close at, the opening rate serves as the closing rate.
    QCOMPARE(p.ClosedRate, 12345.0);
    QCOMPARE(p.ClosedId, 1);
    QCOMPARE(int(p.HitTP), 1);
    CPositionNlf q(Deal(1, 100, 12345));
    worker.Quote("EUR", 1.23456);
    bool changed = false;
    q.CalculatProfit(changed);
    q.SetDeadPositionFormMrginCall(-17.006);
    // 1.23456 is 12345.6 points and closes at the whole point 12346. A margin call is marked by
    // ClosedId 2 and sets neither limit flag.
    QCOMPARE(q.ClosedRate, 12346.0);
    QCOMPARE(q.ClosedId, 2);
    QCOMPARE(q.ClosedPL, -17.01);
    QCOMPARE(int(q.HitTP) + int(q.HitSL), 0);
}

void tst_Positions::increase()
{
    TestWorker worker;
    CListPositionNlf list;
    CPositionNlf open(Deal(1, 100, 12000));
    ntPositionConfirmComm c;
    list.AddPosition(open, c);
    QCOMPARE(open.Comission, 400.0);
    QCOMPARE(V(c.commission), 400.0);
    QCOMPARE(V(c.returnedCommission), 0.0);

    CPositionNlf deal(Deal(1, 100, 12100));
    // The output arguments start with values the call must not leave behind, so a skipped
    // assignment shows up.
    TypeUpdatePosOperation type = Reverse;
    double oldFixed = -1;
    double newFixed = -1;
    list.ChangePosition(deal, type, c, oldFixed, newFixed);
    QCOMPARE(type, SameDirection);
    QCOMPARE(deal.Comission, 400.0);
    QCOMPARE(V(c.commission), 400.0);
    // The confirmation describes the new deal alone, while the list holds the merged position.
    QCOMPARE(V(c.lot), int64_t(1000000));
    QCOMPARE(V(c.rate), 12100.0);
    const CPositionNlf& p = list.Positions().front();
    // The rates are averaged by lot, (12000 + 12100) / 2 = 12050, and the sum follows as -(2000000
    // x 12050).
    QCOMPARE(p.Rate, 12050.0);
    QCOMPARE(qint64(p.Lot), qint64(2000000));
    QCOMPARE(p.Comission, 800.0);
    QCOMPARE(qint64(p.SumVal), qint64(-24100000000));
    QCOMPARE(newFixed, 0.0);
}

void tst_Positions::decrease_data()
{
    QTest::addColumn<double>("quote");
    QTest::addColumn<double>("profit");
    QTest::addColumn<double>("dealCommission");
    QTest::addColumn<double>("payback");
    QTest::addColumn<double>("kept");

    // The result is the profit of the whole open position at the current quote, not of the closed
    // part at the deal's rate: 1000000 x 0.0010 = 1000.
    QTest::newRow("in profit, commission dropped") << 1.2010 << 1000.0 << 0.0 << 0.0 << 0.0;
    // At a loss the commission is split by lot: 40 of 100 hundredths give back 160 of the 400, and
    // 240 stays with the position.
    QTest::newRow("at a loss, commission paid back") << 1.1997 << -300.0 << -160.0 << 160.0 << 240.0;
}

void tst_Positions::decrease()
{
    QFETCH(double, quote);
    QFETCH(double, profit);
    QFETCH(double, dealCommission);
    QFETCH(double, payback);
    QFETCH(double, kept);

    TestWorker worker;
    CListPositionNlf list;
    CPositionNlf open(Deal(1, 100, 12000));
    ntPositionConfirmComm c;
    list.AddPosition(open, c);
    worker.Quote("EUR", quote);

    CPositionNlf deal(Deal(1, -40, 12100));
    TypeUpdatePosOperation type = SameDirection;
    double oldFixed = -1;
    double newFixed = -1;
    list.ChangePosition(deal, type, c, oldFixed, newFixed);
    QCOMPARE(type, Decrease);
    QCOMPARE(deal.Comission, dealCommission);
    QCOMPARE(V(c.returnedCommission), payback);
    QCOMPARE(V(c.commission), 0.0);
    QCOMPARE(V(c.result), profit);
    QCOMPARE(oldFixed, 0.0);
    QCOMPARE(newFixed, profit);
    const CPositionNlf& p = list.Positions().front();
    // The remaining rate balances the sums: (1000000 x 12000 - 400000 x 12100) / 600000 = 11933.3,
    // kept as the whole point 11933.
    QCOMPARE(p.Rate, 11933.0);
    QCOMPARE(qint64(p.Lot), qint64(600000));
    QCOMPARE(p.Comission, kept);
    QCOMPARE(p.FixedPL, profit);
}

void tst_Positions::reverse()
{
    TestWorker worker;
    CListPositionNlf list;
    CPositionNlf open(Deal(1, 100, 12000));
    ntPositionConfirmComm c;
    list.AddPosition(open, c);
    worker.Quote("EUR", 1.1997);

    CPositionNlf deal(Deal(1, -150, 12100, 25));
    CPositionNlf current;
    // GetTypeOperation only classifies the deal and copies the open position into current. The
    // list still holds its 100 hundredths when ChangePosition runs.
    QCOMPARE(list.GetTypeOperation(deal, current), Reverse);
    QCOMPARE(qint64(current.Lot), qint64(1000000));
    TypeUpdatePosOperation type = SameDirection;
    double oldFixed = 0;
    double newFixed = 0;
    list.ChangePosition(deal, type, c, oldFixed, newFixed);
    QCOMPARE(type, Reverse);
    // Only the 50 hundredths beyond the old position are charged, 200. The old 400 is returned in
    // full because that position closes 300 down.
    QCOMPARE(deal.Comission, 200.0);
    QCOMPARE(V(c.commission), 200.0);
    QCOMPARE(V(c.returnedCommission), 400.0);
    QCOMPARE(V(c.takeProfit), 25.0);
    const CPositionNlf& p = list.Positions().front();
    QCOMPARE(qint64(p.Lot), qint64(-500000));
    // By the same balance of sums, (12000000000 - 18150000000) / -500000 = 12300.
    QCOMPARE(p.Rate, 12300.0);
    QCOMPARE(p.Comission, 200.0);
    QCOMPARE(p.FixedPL, -300.0);
    QCOMPARE(int(p.IsSetTP), 1);
    QCOMPARE(qint64(p.LimitTP), qint64(2500));
}

void tst_Positions::deleteAtRate_data()
{
    QTest::addColumn<float>("rate");
    QTest::addColumn<double>("profit");
    QTest::addColumn<double>("payback");

    // No quote is fed, so the deal's own rate decides: 1000000 x -0.0005 = -500.
    QTest::newRow("at a loss") << 11995.0f << -500.0 << 400.0;
    QTest::newRow("in profit") << 12005.0f << 500.0 << 0.0;
}

void tst_Positions::deleteAtRate()
{
    QFETCH(float, rate);
    QFETCH(double, profit);
    QFETCH(double, payback);

    TestWorker worker;
    CListPositionNlf list;
    CPositionNlf open(Deal(1, 100, 12000));
    ntPositionConfirmComm c;
    list.AddPosition(open, c);
    CPositionNlf other(Deal(3, 100, 10000));
    list.AddPosition(other, c);

    CPositionNlf deal(Deal(1, -100, rate));
    double realised = 0;
    QVERIFY(list.DeletePosition(deal, realised, c));
    QCOMPARE(realised, profit);
    QCOMPARE(V(c.result), profit);
    QCOMPARE(V(c.returnedCommission), payback);
    QCOMPARE(deal.Comission, 400.0);
    QCOMPARE(list.Positions().size(), size_t(1));
    QCOMPARE(int(list.Positions().front().InstrId), 3);
    // The position is gone, so a second delete reports false and must not touch the one for
    // instrument 3.
    QVERIFY(!list.DeletePosition(deal, realised, c));
    QCOMPARE(list.Positions().size(), size_t(1));
}

void tst_Positions::deadPositions()
{
    TestWorker worker;
    CListPositionNlf list;
    CPositionNlf open(Deal(1, 100, 12000));
    ntPositionConfirmComm c;
    list.AddPosition(open, c);
    // The position was never marked closed, so the call must leave it at index 0.
    list.DeleteDeadPosition(0);
    QCOMPARE(list.Positions().size(), size_t(1));
    QCOMPARE(list.FindOpen(1), 0);
}

void tst_Positions::positionListPassesXmllint()
{
    TestWorker worker;
    CListPositionNlf list;
    CPositionNlf open(Deal(1, 100, 12000, 50));
    ntPositionConfirmComm c;
    list.AddPosition(open, c);
    CPositionNlf gold(Deal(27, 300, 130000));
    list.AddPosition(gold, c);
    Common::CSettingsIO tree(Common::CSettings::Create, QStringLiteral("Note"));
    list.FillPositionListXml(tree);
    const QString xml = Serialized(tree);
    QCOMPARE(Lint(xml), QString());
    // The space after the name keeps a longer element name, such as one for the whole list, out of
    // the count.
    QCOMPARE(xml.count(QStringLiteral("<PositionsItem ")), 2);
    // The pattern stays inside one tag, and the closing quote after the 1 rules out ids that
    // merely begin with it.
    const QString first = QRegularExpression(QStringLiteral("<PositionsItem [^>]*InstrId=\"1\"[^>]*>"))
                              .match(xml)
                              .captured(0);
    for (const char* attribute :
        { "Lot=\"1000000\"", "Price=\"12000\"", "NumDigits=\"4\"", "LimitTP=\"5000\"", "LimitSL=\"0\"",
            "HitTP=\"0\"", "HitSL=\"0\"", "Comission=\"400\"", "ClosedId=\"0\"", "ClosedRate=\"0\"",
            "ClosedPL=\"0\"", "ClosedDate=\"1900-01-01\"", "FixedPL=\"0\"", "SumVal=\"-12000000000\"",
            "SumComiss=\"400\"", "SumSwapComis=\"0\"", "RateBaseVal=\"1\"" })
        QVERIFY2(first.contains(QLatin1String(" ") + attribute), attribute);
    // The time of the change varies between runs, so only its format is checked, with the
    // milliseconds fixed at zero.
    QVERIFY(QRegularExpression(
        QStringLiteral("DateLastChange=\"\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.000\""))
                .match(first)
                .hasMatch());
}

QTEST_MAIN(tst_Positions)
#include "tst_positions.moc"
