/*
 * Checks the margin managers against hand-worked figures, with an in-memory account and interval
 * table in place of the real sources. Each data row builds an Account and a Table, loads the table
 * into a manager and compares one result. The account also counts its refreshes, so the tests can
 * tell which Update overload a query used. The last test covers the variant whose tiers are
 * measured in volume instead of deposit.
 */
#include "modules/dealing/leverage/cleverageinstrument.h"
#include "modules/dealing/leverage/cleveragemanager.h"
#include "modules/dealing/leverage/deprecatedleverageinstrument.h"
#include "modules/dealing/leverage/deprecatedleveragemanager.h"

#include <QtTest>

#include <map>
#include <set>
#include <vector>

namespace {

// An account view: positions in the order given, one base price and lot step for every
// instrument, and the instruments that take a fixed requirement instead of leverage.
class Account : public Leverage::CLeverageInputInterface
{
public:
    bool leverage = true;
    double price = 1.0;
    int64_t step = 1000;
    // Read only through GetSummOfAllLot; it is not derived from the positions, so a test sets it
    // by itself.
    double sumOfLots = 0;
    // Ids for which IsInstrumentUseLeverage answers false.
    std::set<int> requirement;
    std::vector<std::pair<int, double>> positions;
    int updates = 0;
    // The id of the last refresh, or -1 when that was for the whole account or none has happened.
    int lastUpdate = -1;

    bool IsLeverageEnable() const override { return leverage; }
    void Update() override
    {
        ++updates;
        lastUpdate = -1;
    }
    void Update(unsigned char id) override
    {
        ++updates;
        lastUpdate = id;
    }
    double GetBaseInstrumentPrice(int) const override { return price; }
    double GetBaseInstrumentPriceFromPosition(unsigned long) const override { return price; }
    int GetPositionCount() const override { return int(positions.size()); }
    unsigned char GetPositionInstrumentIndicator(unsigned long i) const override
    {
        return static_cast<unsigned char>(positions.at(i).first);
    }
    double GetPositionLot(unsigned long i) const override { return positions.at(i).second; }
    double GetInstrumentLot(int) const override { return 0; }
    double GetSummOfAllLot() const override { return sumOfLots; }
    bool IsInstrumentUseLeverage(int id) const override { return !requirement.count(id); }
    int64_t GetStepLot(int) const override { return step; }
    int64_t GetMaxLot(int) const override { return 0; }
    int64_t GetMaxLotDeal(int) const override { return 0; }
};

// Intervals written "id start stop leverage requirement", one per list entry.
class Table : public Leverage::CLeverageInitInterface
{
public:
    explicit Table(const QStringList& rows)
    {
        for (const QString& row : rows) {
            const QStringList f = row.split(' ');
            // A row needs all five fields, since they are read by index without a check of the
            // count.
            m_entries.push_back({ f[0].toInt(),
                Leverage::CLeverageItem(f[1].toDouble(), f[2].toDouble(), f[3].toInt(), f[4].toInt()) });
        }
    }
    std::shared_ptr<Iterator> GetIterator() const override { return std::make_shared<Walk>(m_entries); }

private:
    typedef std::vector<std::pair<int, Leverage::CLeverageItem>> Entries;
    class Walk : public Iterator
    {
    public:
        explicit Walk(const Entries& entries)
            : m_entries(entries)
        {
        }
        bool IsValid() const override { return m_at < m_entries.size(); }
        int GetCurrentInstrumentId() const override { return m_entries[m_at].first; }
        Leverage::CLeverageItem GetCurrentIntervalSettings() const override { return m_entries[m_at].second; }
        void GoToNext() override { ++m_at; }

    private:
        // A reference into the Table, so a walk must not outlive it. The temporary Table passed to
        // Initialize lives until that call returns, which is long enough.
        const Entries& m_entries;
        size_t m_at = 0;
    };
    Entries m_entries;
};

// Reads "id:lot" pairs separated by semicolons, such as "1:500000;2:1000000". Empty parts are
// skipped, so an empty text gives no positions instead of one pair without fields.
std::vector<std::pair<int, double>> Positions(const QString& text)
{
    std::vector<std::pair<int, double>> out;
    for (const QString& p : text.split(';', Qt::SkipEmptyParts)) {
        const QStringList f = p.split(':');
        out.push_back({ f[0].toInt(), f[1].toDouble() });
    }
    return out;
}

// Instruments 1 and 2 have the same tiers, 1:100 for the first 10000 of deposit and 1:50 beyond,
// but the rows of 1 come in reverse, so the results also depend on intervals being put in order.
// Instrument 26 has no leverage, only a fixed requirement of 27 and then 135.
const QStringList kTwoTiers { "1 10000 2147483647 50 0", "1 0 10000 100 0", "2 0 10000 100 0",
    "2 10000 2147483647 50 0", "26 0 300000 0 27", "26 300000 2147483647 0 135" };

} // namespace

// The margin calculator: tiers of bound deposit shared by consecutive positions, the default
// calculator's thresholds, and the largest lot that free deposit buys.
class tst_MarginCalculator : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for
    // the slot of the same name.
    void usedDeposit_data();
    void usedDeposit();
    void maxLot_data();
    void maxLot();
    void freeDepositNeverBelowZero();
    void settingsFollowLeverageSwitch();
    void volumeTiers();
};

void tst_MarginCalculator::usedDeposit_data()
{
    QTest::addColumn<QStringList>("table");
    QTest::addColumn<bool>("leverage");
    QTest::addColumn<QString>("positions");
    QTest::addColumn<double>("deposit");
    QTest::addColumn<double>("used");

    // 10000 is 1000000 at 1:100; the two rows after it expect 1:20, so the limit of 200000 itself
    // belongs to the higher band.
    QTest::newRow("default below 200000") << QStringList() << true << "1:1000000" << 100000.0 << 10000.0;
    QTest::newRow("default from 250000") << QStringList() << true << "1:1000000" << 250000.0 << 50000.0;
    QTest::newRow("default at exactly 200000") << QStringList() << true << "1:1000000" << 200000.0 << 50000.0;
    QTest::newRow("sold lot counts by size") << QStringList() << true << "1:-1000000" << 100000.0 << 10000.0;
    // The first 1000000 binds 10000 at 1:100 and fills the tier; the other 500000 binds 10000 at
    // 1:50.
    QTest::newRow("one lot crosses a tier") << kTwoTiers << true << "1:1500000" << 5000.0 << 20000.0;
    QTest::newRow("lot within the first tier") << kTwoTiers << true << "1:500000" << 5000.0 << 5000.0;
    // The first position binds 5000 and leaves 5000 of the tier. The second uses that for 500000
    // of its lot and binds 10000 for the remaining 500000 at 1:50, which makes 20000.
    QTest::newRow("second position continues the axis")
        << kTwoTiers << true << "1:500000;2:1000000" << 5000.0 << 20000.0;
    // 500 is half a step of 1000, so half of the requirement of 27 is bound.
    QTest::newRow("fixed requirement per step") << kTwoTiers << true << "26:500" << 5000.0 << 13.5;
    // Instrument 3 takes 10000 from the default calculator. Instrument 1 still binds only 5000,
    // which shows that the default position did not move the axis into the second tier.
    QTest::newRow("instrument without intervals")
        << kTwoTiers << true << "3:1000000;1:500000" << 5000.0 << 15000.0;
    QTest::newRow("leverage disabled uses the default")
        << kTwoTiers << false << "1:1500000" << 5000.0 << 15000.0;
    QTest::newRow("no position") << kTwoTiers << true << "" << 5000.0 << 0.0;
}

void tst_MarginCalculator::usedDeposit()
{
    QFETCH(QStringList, table);
    QFETCH(bool, leverage);
    QFETCH(QString, positions);
    QFETCH(double, deposit);
    QFETCH(double, used);

    auto account = std::make_shared<Account>();
    account->leverage = leverage;
    account->step = 1000;
    account->requirement = { 26 };
    account->positions = Positions(positions);
    Leverage::CLeverageManager manager(account);
    manager.Initialize(Table(table));
    // The overload without an id must refresh the whole account and the one with an id just that
    // instrument. Both give the same sum, as refreshing this account changes no figures, and the
    // count of 2 proves one refresh per query.
    QCOMPARE(manager.GetUsedDeposit(deposit), used);
    QCOMPARE(account->lastUpdate, -1);
    QCOMPARE(manager.GetUsedDeposit(deposit, 7), used);
    QCOMPARE(account->lastUpdate, 7);
    QCOMPARE(account->updates, 2);
}

void tst_MarginCalculator::maxLot_data()
{
    QTest::addColumn<QStringList>("table");
    QTest::addColumn<QString>("positions");
    QTest::addColumn<int>("instrument");
    QTest::addColumn<double>("deposit");
    QTest::addColumn<double>("lot");

    QTest::newRow("default, free 50000") << QStringList() << "" << 1 << 50000.0 << 5000000.0;
    // 1200000 binds 60000 at 1:20, which leaves 150000. The answer is 150000 times 20: free and
    // used together reach 210000, while free alone would fall in the 1:100 band.
    QTest::newRow("default, free 150000 used 60000")
        << QStringList() << "1:1200000" << 1 << 210000.0 << 3000000.0;
    // 10000 buys 1000000 at 1:100 and the remaining 5000 buys 250000 at 1:50.
    QTest::newRow("two tiers, free 15000") << kTwoTiers << "" << 1 << 15000.0 << 1250000.0;
    QTest::newRow("two tiers, used 5000 by another instrument")
        << kTwoTiers << "2:500000" << 1 << 15000.0 << 500000.0 + 250000.0;
    // 2700 pays the requirement of 27 a hundred times, and each time buys a step of 50.
    QTest::newRow("requirement, free 2700") << kTwoTiers << "" << 26 << 2700.0 << 5000.0;
    QTest::newRow("deposit below used deposit") << kTwoTiers << "1:1500000" << 1 << 5000.0 << 0.0;
    // The only tier ends at 10000 and gives 1000000; the other 5000 of free deposit has no
    // interval to buy from.
    QTest::newRow("beyond the last interval buys nothing")
        << QStringList({ "1 0 10000 100 0" }) << "" << 1 << 15000.0 << 1000000.0;
}

void tst_MarginCalculator::maxLot()
{
    QFETCH(QStringList, table);
    QFETCH(QString, positions);
    QFETCH(int, instrument);
    QFETCH(double, deposit);
    QFETCH(double, lot);

    auto account = std::make_shared<Account>();
    account->step = 1000;
    account->requirement = { 26 };
    account->positions = Positions(positions);
    Leverage::CLeverageManager manager(account);
    manager.Initialize(Table(table));
    // Changed after Initialize, so the expected 5000 needs the step to be read at the time of the
    // query; a step of 1000 would give 100000.
    if (instrument == 26)
        account->step = 50;
    QCOMPARE(manager.GetInstrumentMaxLot(instrument, deposit), lot);
    QCOMPARE(account->lastUpdate, instrument);
}

void tst_MarginCalculator::freeDepositNeverBelowZero()
{
    auto account = std::make_shared<Account>();
    account->positions = Positions("1:1000000");
    Leverage::CLeverageManager manager(account);
    // The position binds 10000, more than the deposit of 5000, so the difference of -5000 is
    // reported as 0.
    QCOMPARE(manager.GetFreeDeposit(5000.0), 0.0);
    QCOMPARE(manager.GetFreeDeposit(100000.0), 90000.0);
}

void tst_MarginCalculator::settingsFollowLeverageSwitch()
{
    auto account = std::make_shared<Account>();
    Leverage::CLeverageManager manager(account);
    manager.Initialize(Table(kTwoTiers));
    QVERIFY(manager.IsExistMarginRequirementsSettings(1));
    QVERIFY(!manager.IsExistMarginRequirementsSettings(3));
    // The switch is asked for on each query, so it hides the intervals without a new Initialize.
    // Loading an empty table, further down, removes them for good.
    account->leverage = false;
    QVERIFY(!manager.IsExistMarginRequirementsSettings(1));
    account->leverage = true;
    manager.Initialize(Table(QStringList()));
    QVERIFY(!manager.IsExistMarginRequirementsSettings(1));
}

void tst_MarginCalculator::volumeTiers()
{
    // Volume 150000 over [0, 100000) at 1:100 and [100000, ...) at 1:50.
    Leverage::DeprecatedLeverageInstrument tiers(1);
    // The upper interval is added first on purpose of order: the figures below hold only if the
    // calculator starts from the lower one.
    tiers.AddLeverage(Leverage::CLeverageItem(100000, 2147483647.0, 50, 0));
    tiers.AddLeverage(Leverage::CLeverageItem(0, 100000, 100, 0));
    double axis = 0;
    // 100000 binds 1000 at 1:100 and the other 50000 binds 1000 at 1:50. The axis ends at 150000
    // because here it counts volume, not deposit.
    QCOMPARE(tiers.GetMinDeposit(150000, 0, axis), 2000.0);
    QCOMPARE(axis, 150000.0);
    // 1000 buys the first 100000 and the 500 left buys 25000 at 1:50.
    QCOMPARE(tiers.GetMaxLot(1500, 0), 125000.0);

    auto account = std::make_shared<Account>();
    account->price = 2.0;
    account->sumOfLots = 0.05;
    account->positions = Positions("1:75000");
    Leverage::DeprecatedLeverageManager manager(account);
    manager.Initialize(Table({ "1 0 100000 100 0", "1 100000 2147483647 50 0" }));
    // A lot of 75000 at price 2 is a volume of 150000, which binds the same 2000 as above.
    QCOMPARE(manager.GetUsedDeposit(0), 2000.0);
    // Free 3000 over price 2 from the volume of the lot total (50000): 50000 more at 1:100 up to
    // 100000, then the 1000 left at 1:50.
    QCOMPARE(manager.GetInstrumentMaxLot(1, 5000.0), 50000.0 + 50000.0);
}

QTEST_MAIN(tst_MarginCalculator)
#include "tst_margincalculator.moc"
