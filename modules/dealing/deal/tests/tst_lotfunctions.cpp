/*
 * Checks lot rounding, percentage, default-lot, multiplier and grid functions against tables of
 * inputs and expected results. Qt Test pairs a test slot with the slot of the same name plus
 * _data, runs the latter first to fill the rows, then calls the test once per row, where QFETCH
 * reads the columns by name. The three classes in the unnamed namespace hand back what their
 * constructors were given, apart from a base price fixed at 1, so a row decides what the tested
 * function sees. They live on the stack of one call, so no state passes between rows.
 */
#include "modules/dealing/core/deliverers/dealinfodeliverer.h"
#include "modules/dealing/core/deliverers/idsinterface.h"
#include "modules/dealing/core/deliverers/lotinfodeliverer.h"
#include "modules/dealing/deal/lot/lotfunctions.h"
#include "modules/dealing/deal/lot/roundingrules.h"
#include "modules/dealing/protocol/tests/dealingtestmodule.h"

#include <QtTest>

#include <limits>

namespace {

class Lots : public IdsModule::LotInfoDeliverer
{
public:
    Lots(long long min, long long max, long long maxDeal, long long step)
        : m_min(min)
        , m_max(max)
        , m_maxDeal(maxDeal)
        , m_step(step)
    {
    }
    int64_t GetMinLot() const override { return m_min; }
    int64_t GetMaxLot() const override { return m_max; }
    int64_t GetMaxLotDeal() const override { return m_maxDeal; }
    int64_t GetStepLot() const override { return m_step; }

private:
    long long m_min, m_max, m_maxDeal, m_step;
};

class Deal : public IdsModule::DealInfoDeliverer
{
public:
    // The lots pointer is kept without ownership, so the Lots object has to outlive the Deal;
    // lotByPercent declares it first for that reason.
    Deal(double maxLot, const IdsModule::LotInfoDeliverer* lots)
        : m_maxLot(maxLot)
        , m_lots(lots)
    {
    }
    double GetMaxDealLotForAvailableMargin() const override { return m_maxLot; }
    double GetBasePrice() const override { return 1; }
    const IdsModule::LotInfoDeliverer* GetLotInfoDeliverer() const override { return m_lots; }

private:
    double m_maxLot;
    const IdsModule::LotInfoDeliverer* m_lots;
};

class Account : public IdsModule::IdsInterface
{
public:
    // One margin serves as both the deposit and the available margin, so a test using this class
    // can't tell which of the two a function reads.
    Account(double margin, long long multiplier)
        : m_margin(margin)
        , m_multiplier(multiplier)
    {
    }
    double GetUserDepo() const override { return m_margin; }
    double GetAvailableMargin() const override { return m_margin; }
    int64_t GetDefaultLotMultiplier() const override { return m_multiplier; }

private:
    double m_margin;
    long long m_multiplier;
};

} // namespace

// The lot functions and rounding rules over the values of their tables.
class tst_LotFunctions : public QObject
{
    Q_OBJECT

private slots:
    void roundingRulesTable_data();
    void roundingRulesTable();
    void roundLotByStep_data();
    void roundLotByStep();
    void mathRoundLotByStep_data();
    void mathRoundLotByStep();
    void roundLot_data();
    void roundLot();
    void lotByPercent_data();
    void lotByPercent();
    void defaultLot_data();
    void defaultLot();
    void multipliers_data();
    void multipliers();
    void grid_data();
    void grid();
};

void tst_LotFunctions::roundingRulesTable_data()
{
    // Row values must have exactly the column's type, hence the LL suffixes below: a plain int
    // streamed into a long long column makes Qt Test stop with a type mismatch.
    QTest::addColumn<long long>("step");
    QTest::addColumn<QList<long long>>("table"); // threshold, step, ...
    // For a step s the thresholds are 10s, 100s, 1000s, 10000s and 100000s, and their rounding
    // steps s, 5s, 10s, 100s and 1000s. With s = 1000 the second pair is therefore 100000 and
    // 5000.
    QTest::newRow("1000") << 1000LL
                          << QList<long long> { 10000, 1000, 100000, 5000, 1000000, 10000, 10000000, 100000,
                                 100000000, 1000000 };
    QTest::newRow("1") << 1LL << QList<long long> { 10, 1, 100, 5, 1000, 10, 10000, 100, 100000, 1000 };
    // A step of 0 yields no rules at all, rather than rules whose rounding step is 0.
    QTest::newRow("no step") << 0LL << QList<long long> {};
    // The same multiples of a step that is itself beyond 32 bits; an int anywhere in the products
    // would spoil these values.
    QTest::newRow("64-bit products") << 100000000000LL
                                     << QList<long long> { 1000000000000LL, 100000000000LL, 10000000000000LL,
                                            500000000000LL, 100000000000000LL, 1000000000000LL,
                                            1000000000000000LL, 10000000000000LL, 10000000000000000LL,
                                            100000000000000LL };
}

void tst_LotFunctions::roundingRulesTable()
{
    QFETCH(long long, step);
    QFETCH(QList<long long>, table);
    const IdsModule::RoundingRules rules(step, 123);
    // The rules are flattened into threshold, step, threshold, step, so one comparison covers
    // their values, order and number.
    QList<long long> got;
    for (const auto& rule : rules.Rules())
        got << rule.threshold << rule.step;
    QCOMPARE(got, table);

    // No rule reaches the largest long long, so the lookup must report false and leave the output
    // argument alone. The preset -7 is not a step in these tables, which makes any write to it
    // visible.
    long long found = -7;
    QCOMPARE(rules.GetRoundStep(std::numeric_limits<long long>::max(), found), false);
    QCOMPARE(found, -7LL);
}

void tst_LotFunctions::roundLotByStep_data()
{
    QTest::addColumn<bool>("source");
    QTest::addColumn<long long>("step");
    QTest::addColumn<long long>("lot");
    QTest::addColumn<long long>("expected");
    QTest::newRow("down") << true << 1000LL << 2999LL << 2000LL;
    QTest::newRow("negative toward zero") << true << 1000LL << -2999LL << -2000LL;
    QTest::newRow("zero") << true << 1000LL << 0LL << 0LL;
    // A null source falls back to a step of 1000, so 2999 becomes 2000. The step column has no
    // effect here because the Lots object is not passed on.
    QTest::newRow("no source") << false << 0LL << 2999LL << 2000LL;
    // A present source with step 0 differs from a null one: the lot stays 2999 instead of being
    // rounded by 1000.
    QTest::newRow("step 0 is no step") << true << 0LL << 2999LL << 2999LL;
}

void tst_LotFunctions::roundLotByStep()
{
    QFETCH(bool, source);
    QFETCH(long long, step);
    QFETCH(long long, lot);
    QFETCH(long long, expected);
    const Lots lots(0, 0, 0, step);
    QCOMPARE(RoundLotByStep(source ? &lots : nullptr, lot), expected);
}

void tst_LotFunctions::mathRoundLotByStep_data()
{
    QTest::addColumn<long long>("step");
    QTest::addColumn<double>("lot");
    QTest::addColumn<long long>("expected");
    // The expected values agree with adding half a step and cutting toward zero: 1500 + 500 = 2000
    // stays 2000, while 1499.99 + 500 = 1999.99 drops to 1000.
    QTest::newRow("half up") << 1000LL << 1500.0 << 2000LL;
    QTest::newRow("below half") << 1000LL << 1499.99 << 1000LL;
    QTest::newRow("half up, not to even") << 1000LL << 2500.0 << 3000LL;
    QTest::newRow("exact") << 1000LL << 3000.0 << 3000LL;
    // Adding half a step gives -1700 + 500 = -1200, which is cut toward zero to -1000; rounding to
    // the nearest step would give -2000.
    QTest::newRow("negative toward zero") << 1000LL << -1700.0 << -1000LL;
    QTest::newRow("step 0 rounds to whole units") << 0LL << 1234.5 << 1235LL;
}

void tst_LotFunctions::mathRoundLotByStep()
{
    QFETCH(long long, step);
    QFETCH(double, lot);
    QFETCH(long long, expected);
    const Lots lots(0, 0, 0, step);
    QCOMPARE(MathRoundLotByStep(&lots, lot), expected);
}

void tst_LotFunctions::roundLot_data()
{
    QTest::addColumn<long long>("step");
    QTest::addColumn<long long>("lot");
    QTest::addColumn<long long>("expected");
    QTest::newRow("rule 1") << 1000LL << 9999LL << 9000LL;
    QTest::newRow("threshold included") << 1000LL << 10000LL << 10000LL;
    // One unit above the first threshold the step grows from 1000 to 5000, so 10001 is cut to
    // 10000. Likewise 234567 falls under the third rule with step 10000 and gives 230000.
    QTest::newRow("rule 2") << 1000LL << 10001LL << 10000LL;
    QTest::newRow("rule 3") << 1000LL << 234567LL << 230000LL;
    QTest::newRow("rule 4") << 1000LL << 9876543LL << 9800000LL;
    QTest::newRow("rule 5") << 1000LL << 99999999LL << 99000000LL;
    // Past the last threshold of 100000000 no rule applies, and the lot comes back unrounded.
    QTest::newRow("above every rule") << 1000LL << 100000001LL << 100000001LL;
    QTest::newRow("negative") << 1000LL << -5LL << 0LL;
    QTest::newRow("step 0 unchanged") << 0LL << 1234LL << 1234LL;
}

void tst_LotFunctions::roundLot()
{
    QFETCH(long long, step);
    QFETCH(long long, lot);
    QFETCH(long long, expected);
    // The largest deal lot of 10000000 is no cap for RoundLot: the "rule 5" row expects 99000000.
    const Lots lots(0, 0, 10000000, step);
    QCOMPARE(RoundLot(&lots, lot), expected);
    // A null source behaves like a step of 1000, so only the rows with that step can share their
    // expected value with it.
    if (step == 1000)
        QCOMPARE(RoundLot(nullptr, lot), expected);
}

void tst_LotFunctions::lotByPercent_data()
{
    QTest::addColumn<long long>("step");
    QTest::addColumn<double>("maxLot");
    QTest::addColumn<int>("percent");
    QTest::addColumn<long long>("expected");
    // Half of 33333.7 is 16666.85, which lies between the thresholds 10000 and 100000 and is cut
    // by step 5000 to 15000.
    QTest::newRow("half, rule 2") << 1000LL << 33333.7 << 50 << 15000LL;
    QTest::newRow("all") << 1000LL << 7777.0 << 100 << 7000LL;
    QTest::newRow("none") << 1000LL << 7777.0 << 0 << 0LL;
    // A maximum that is not a finite number must give 0, because converting NaN or infinity to an
    // integer has no defined result.
    QTest::newRow("unknown price") << 1000LL << std::numeric_limits<double>::quiet_NaN() << 50 << 0LL;
    QTest::newRow("infinite") << 1000LL << std::numeric_limits<double>::infinity() << 50 << 0LL;
    // Without a step only the fraction is dropped: 16666.85 becomes 16666.
    QTest::newRow("step 0") << 0LL << 33333.7 << 50 << 16666LL;
}

void tst_LotFunctions::lotByPercent()
{
    QFETCH(long long, step);
    QFETCH(double, maxLot);
    QFETCH(int, percent);
    QFETCH(long long, expected);
    const Lots lots(0, 0, 10000000, step);
    const Deal deal(maxLot, &lots);
    QCOMPARE(GetLotValueByPercent(&lots, &deal, percent), expected);
    // The shorter overload gets no lot source of its own; the deal returns the same Lots object,
    // so both calls must agree.
    QCOMPARE(GetLotValueByPercent(&deal, percent), expected);
}

void tst_LotFunctions::defaultLot_data()
{
    QTest::addColumn<long long>("minLot");
    QTest::addColumn<long long>("multiplier");
    QTest::addColumn<bool>("session");
    QTest::addColumn<long long>("expected");
    QTest::newRow("three minimum lots") << 1000LL << 3LL << true << 3000LL;
    // 100 minimum lots would be 100000, above the limit of 50000 that the test sets for both the
    // largest lot and the largest deal lot.
    QTest::newRow("capped") << 1000LL << 100LL << true << 50000LL;
    // A multiplier of -1 is not applied; the result is the plain minimum lot, as it is with a null
    // session.
    QTest::newRow("no multiplier") << 1000LL << -1LL << true << 1000LL;
    QTest::newRow("no session") << 1000LL << 3LL << false << 1000LL;
}

void tst_LotFunctions::defaultLot()
{
    QFETCH(long long, minLot);
    QFETCH(long long, multiplier);
    QFETCH(bool, session);
    QFETCH(long long, expected);
    const Lots lots(minLot, 50000, 50000, 1000);
    const Account account(100, multiplier);
    QCOMPARE(GetDefaultLotValue(session ? &account : nullptr, &lots), expected);
    // Without lot information there is no minimum to start from, so the result is 0 even with a
    // valid account.
    QCOMPARE(GetDefaultLotValue(&account, nullptr), 0LL);
}

void tst_LotFunctions::multipliers_data()
{
    QTest::addColumn<double>("margin");
    QTest::addColumn<long long>("lot");
    QTest::addColumn<int>("expected");
    QTest::newRow("whole") << 1000.0 << 2000LL << 2;
    // The lot is divided by the margin and rounded up: 2100 / 1000 = 2.1 gives 3. A margin of 0
    // must give 0 instead of a division by zero.
    QTest::newRow("rounded up") << 1000.0 << 2100LL << 3;
    QTest::newRow("no free margin") << 0.0 << 2100LL << 0;
}

void tst_LotFunctions::multipliers()
{
    QFETCH(double, margin);
    QFETCH(long long, lot);
    QFETCH(int, expected);
    const Account account(margin, 1);
    QCOMPARE(GetMultiplier(&account, lot), expected);

    QCOMPARE(RoundMultiplierToRight(2.0), 2);
    QCOMPARE(RoundMultiplierToRight(2.1), 3);
    // This is not a plain ceiling, which would give -2: the fraction is cut first, -2.5 to -2, and
    // then 1 is added. A whole value such as 2.0 gets no addition.
    QCOMPARE(RoundMultiplierToRight(-2.5), -1);

    const Lots minimum(1000, 0, 0, 0);
    const Lots noMinimum(0, 0, 0, 0);
    // 5500 / 1000 is cut to 5. A minimum of 0 can't divide, so the value itself comes back,
    // whereas a null source gives 0.
    QCOMPARE(GetDefaultLotMultuplier(5500, &minimum), 5LL);
    QCOMPARE(GetDefaultLotMultuplier(5500, &noMinimum), 5500LL);
    QCOMPARE(GetDefaultLotMultuplier(5500, nullptr), 0LL);
}

void tst_LotFunctions::grid_data()
{
    QTest::addColumn<QList<int>>("divisions");
    QTest::addColumn<QList<int>>("steps");
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("left");
    const QList<int> d { 1, 10, 100 };
    const QList<int> s { 1, 10, 50 };
    // The grid starts at the first division and advances by that division's step until it lands on
    // the next one: 1, 2, ... 10, 20, ... 100. For 14.5 the neighbours are 20 and 10.
    QTest::newRow("between points") << d << s << 14.5 << 20 << 10;
    // The right neighbour lies strictly above x, while the left one may equal it, so 20 gives 30
    // and 20.
    QTest::newRow("on a point") << d << s << 20.0 << 30 << 20;
    QTest::newRow("first steps") << d << s << 3.5 << 4 << 3;
    QTest::newRow("on a division point") << d << s << 10.0 << 20 << 10;
    // Outside the grid both functions clamp to the nearest end, here 1 and further down 100.
    QTest::newRow("below the grid") << d << s << 0.5 << 1 << 1;
    QTest::newRow("at the last point") << d << s << 100.0 << 100 << 100;
    QTest::newRow("above the grid") << d << s << 250.0 << 100 << 100;
    // 15 is jumped over, so the step stays 10 up to the end.
    QTest::newRow("jumped division point")
        << QList<int> { 0, 15, 40 } << QList<int> { 10, 1, 1 } << 21.0 << 30 << 20;
    // Arrays of different length, empty arrays and a step of 0 give -1. A walk with step 0 would
    // never move on.
    QTest::newRow("sizes differ") << d << QList<int> { 1, 10 } << 14.5 << -1 << -1;
    QTest::newRow("empty") << QList<int> {} << QList<int> {} << 14.5 << -1 << -1;
    QTest::newRow("step 0") << d << QList<int> { 0, 10, 50 } << 14.5 << -1 << -1;
}

void tst_LotFunctions::grid()
{
    QFETCH(QList<int>, divisions);
    QFETCH(QList<int>, steps);
    QFETCH(double, x);
    QFETCH(int, right);
    QFETCH(int, left);
    QCOMPARE(GetMultiplierForRightDivision(
                 x, divisions.data(), int(divisions.size()), steps.data(), int(steps.size())),
        right);
    QCOMPARE(RoundMultiplierToLeftWithStepImpl(
                 x, divisions.data(), int(divisions.size()), steps.data(), int(steps.size())),
        left);
    // In the rows with shorter lists the count of 3 exceeds the array that is passed, so the
    // functions must reject the null pointer before reading any element.
    QCOMPARE(GetMultiplierForRightDivision(x, nullptr, 3, steps.data(), 3), -1);
    QCOMPARE(RoundMultiplierToLeftWithStepImpl(x, divisions.data(), 3, nullptr, 3), -1);
}

// The guiless main creates a QCoreApplication, so the tests need no display. The moc file is
// included below because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(tst_LotFunctions)
#include "tst_lotfunctions.moc"
