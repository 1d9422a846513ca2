/*
 * Checks the slider model against a fake deal whose largest lot the test chooses. initTestCase
 * loads the module on the fake core and makes the session that both cases share; each case then
 * puts its own deal and model on the stack, the deal first because the model keeps a pointer to
 * it. One case runs for several largest lots and compares marks and bounds, the other gives the
 * marks places and looks them up.
 */
#include "api/coremessages.h"
#include "framework/module/cmodule.h"
#include "modules/dealing/core/deliverers/dealinfodeliverer.h"
#include "modules/dealing/core/deliverers/lotinfodeliverer.h"
#include "modules/dealing/frontend/slider/sliderdivisionsmodel.h"
#include "modules/dealing/session/object/cidsobject.h"
#include "testsupport/fakecore.h"

#include <QAbstractItemModelTester>
#include <QtTest>

#include <memory>

namespace {

// An instrument traded in steps of 1,000 on an account whose margin allows `largest` lots.
class Deal : public IdsModule::DealInfoDeliverer, public IdsModule::LotInfoDeliverer
{
public:
    explicit Deal(double largest)
        : m_largest(largest)
    {
    }
    // The one figure that varies between the cases; the price, the step and the lot limits below
    // are fixed.
    double GetMaxDealLotForAvailableMargin() const override { return m_largest; }
    double GetBasePrice() const override { return 1.1; }
    // The deal is its own lot deliverer, so the model gets the step and the limits from the same
    // object as the margin.
    const IdsModule::LotInfoDeliverer* GetLotInfoDeliverer() const override { return this; }
    int64_t GetMinLot() const override { return 1000; }
    int64_t GetMaxLot() const override { return 10000000; }
    int64_t GetMaxLotDeal() const override { return 5000000; }
    int64_t GetStepLot() const override { return 1000; }

private:
    double m_largest;
};

// Steps of 1 up to 10, of 2 up to 20 and of 5 up to 100 make 10 + 5 + 16 = 31 marks. The place in
// this list is the row: 12 % is row 10.
const QList<int> kPercentages { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 14, 16, 18, 20, 25, 30, 35, 40, 45, 50, 55,
    60, 65, 70, 75, 80, 85, 90, 95, 100 };

} // namespace

// The slider's marks for several largest lots: percentages, lots, bold and labelled marks and the
// reachable range; then the searches the handle uses.
class tst_SliderDivisions : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void divisions_data();
    void divisions();
    void searches();

private:
    ZqTest::FakeCore m_core;
    std::unique_ptr<CIdsObject> m_session;
};

void tst_SliderDivisions::initTestCase()
{
    // Set before the load, so that a message sent to the module while it loads would find its way
    // too.
    m_core.setReceiver([](void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2) {
        return ::ReceiveMessage(object, message, p1, p2);
    });
    QVERIFY(m_core.load<CModule>());
    m_session = std::make_unique<CIdsObject>(nullptr, nullptr);
}

void tst_SliderDivisions::divisions_data()
{
    QTest::addColumn<double>("largest");
    QTest::addColumn<QList<long long>>("lots"); // at 1, 5, 12, 20, 85, 90 and 100 %
    // The lower bound is the first percentage worth a lot when the ones below it give nothing: 5 %
    // of 23,456 is 1,172.8 and makes 1,000, while 4 % is 938.24, less than one step, so the bound
    // is 5.
    QTest::addColumn<int>("minimal");
    QTest::addColumn<int>("maximal");
    QTest::addColumn<long long>("maximalLot");
    QTest::newRow("every lot positive")
        << 1000000.0 << QList<long long> { 10000, 50000, 120000, 200000, 850000, 900000, 1000000 } << -1
        << 1100 << 1000000LL;
    // The low percentages round to nothing; the top ones meet the rounded largest lot.
    QTest::newRow("small account") << 23456.0 << QList<long long> { 0, 1000, 2000, 4000, 15000, 20000, 20000 }
                                   << 5 << 1100 << 23000LL;
    // With nothing to deal the bounds cross, 1100 below and -1 above, so that no percentage lies
    // between them.
    QTest::newRow("no margin") << 0.0 << QList<long long> { 0, 0, 0, 0, 0, 0, 0 } << 1100 << -1 << 0LL;
}

void tst_SliderDivisions::divisions()
{
    QFETCH(double, largest);
    Deal deal(largest);
    Model::SliderDivisionsModel model(m_session.get(), &deal);
    // The tester checks the model's consistency when it is attached and again on the changes the
    // model signals, which covers the Recalculate at the end.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model.GetDivisionsCount(), 31);
    QList<int> percentages;
    QList<int> bold;
    QList<int> titled;
    for (int row = 0; row < model.GetDivisionsCount(); ++row) {
        const QModelIndex index = model.index(row);
        percentages << model.GetMultiplier(row);
        if (index.data(Model::SliderDivisionsModel::IsBoldRole).toBool()) {
            bold << model.GetMultiplier(row);
            QVERIFY(index.data(Model::SliderDivisionsModel::IsLotValueTitleVisibleRole).toBool());
        }
        // Kept apart from the bold list because the mark at 1 % is bold but has no percentage
        // title.
        if (index.data(Model::SliderDivisionsModel::IsMultiplierTitleVisibleRole).toBool())
            titled << model.GetMultiplier(row);
        QVERIFY(!model.GetIsEnabled(row));
    }
    QCOMPARE(percentages, kPercentages);
    QCOMPARE(bold, (QList<int> { 1, 5, 10, 20, 50, 75, 100 }));
    QCOMPARE(titled, (QList<int> { 5, 10, 20, 50, 75, 100 }));
    QCOMPARE(model.index(0).data(Model::SliderDivisionsModel::TitlesAlignmentRole).toInt(), 0);
    QCOMPARE(model.index(1).data(Model::SliderDivisionsModel::TitlesAlignmentRole).toInt(), 1);
    QCOMPARE(model.index(30).data(Model::SliderDivisionsModel::TitlesAlignmentRole).toInt(), 2);
    QFETCH(QList<long long>, lots);
    QList<long long> shown;
    // Looking the rows up by percentage keeps the expected lots readable without counting rows.
    for (int percent : { 1, 5, 12, 20, 85, 90, 100 })
        shown << model.GetLotValue(model.FindExactDivisionByMultiplier(percent));
    QCOMPARE(shown, lots);
    QTEST(model.minimalMultiplier(), "minimal");
    QTEST(model.maximalMultiplier(), "maximal");
    QTEST(model.maximalLotValue(), "maximalLot");
    QCOMPARE(model.minimalLotValue(), 1000LL);
    // Out of range rows and roles answer nothing.
    QVERIFY(!model.index(0).data(Qt::DisplayRole).isValid());
    QVERIFY(!model.setData(model.index(0), 1, Qt::DisplayRole));
    QCOMPARE(model.GetLotValue(31), 0LL);
    QCOMPARE(model.GetLotValue(-1), 0LL);
    // Recalculating gives the same marks again.
    model.Recalculate();
    // A count still at 31 shows that the old marks were replaced and not added to.
    QCOMPARE(model.GetDivisionsCount(), 31);
}

void tst_SliderDivisions::searches()
{
    Deal deal(1000000.0);
    Model::SliderDivisionsModel model(m_session.get(), &deal);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // The view placed the marks 10 px apart.
    for (int row = 0; row < model.GetDivisionsCount(); ++row) {
        model.SetXPosition(row, 10.0 * row);
        model.SetXExtent(row, 1);
    }
    // Waiting instead of checking at once lets a model that reports its changes later, from the
    // event loop, pass as well.
    QTRY_VERIFY(!changed.isEmpty());
    QCOMPARE(model.GetXPosition(3), 30.0);
    QCOMPARE(model.GetXExtent(3), 1);
    // 21.4 is 1.4 away from the mark at 20 and still hits it; 25.0 is 5 away from both neighbours
    // and hits none.
    QCOMPARE(model.FindExactDivisionByXPosition(21.4), 2);
    QCOMPARE(model.FindExactDivisionByXPosition(25.0), -1);
    // Places beyond the ends are held to the first and the last mark.
    QCOMPARE(model.FindNearestDivisionByXPosition(-5), 0);
    QCOMPARE(model.FindNearestDivisionByXPosition(14), 1);
    // Halfway goes to the right.
    QCOMPARE(model.FindNearestDivisionByXPosition(15), 2);
    QCOMPARE(model.FindNearestDivisionByXPosition(900), 30);
    QCOMPARE(model.FindExactDivisionByMultiplier(11), -1);
    QCOMPARE(model.FindNearestRightDivisionByMultiplier(11), 10);
    QCOMPARE(model.FindNearestRightDivisionByMultiplier(-1), 0);
    // The bounds -1 and 1100 are valid input for the searches: they lead to the first and the last
    // row, so a bound can be passed in as it is.
    QCOMPARE(model.FindNearestRightDivisionByMultiplier(1100), 30);
    QCOMPARE(model.FindNearestLeftDivisionByMultiplier(11), 9);
    QCOMPARE(model.FindNearestLeftDivisionByMultiplier(0), -1);
    QCOMPARE(model.FindNearestLeftDivisionByMultiplier(1100), 30);
    // 115,000 lies between 100,000 at 10 % and 120,000 at 12 %, so the answer is row 10. A lot
    // above the largest gives the last row.
    QCOMPARE(model.FindNearestRightDivisionByLotValue(115000), 10);
    QCOMPARE(model.FindNearestRightDivisionByLotValue(1), 0);
    QCOMPARE(model.FindNearestRightDivisionByLotValue(5000000), 30);
    QCOMPARE(model.GetBoldDivisionsCount(), 7);
}

QTEST_MAIN(tst_SliderDivisions)
#include "tst_sliderdivisions.moc"
