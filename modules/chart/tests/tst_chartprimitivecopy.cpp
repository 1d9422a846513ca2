/*
 * Builds a chart with one candle line on a fake core and checks how that line copies, places,
 * removes and looks up its drawing tools. init() makes a fresh chart, series and main line for
 * each test, and cleanup() sends the chart its delete message. The tests add studies through one
 * helper and compare CRLineStudy::OfPrimitive() lists, whose order matters. Where the core's part
 * counts, its recorded messages are cleared first and counted afterwards.
 */
#include "api/dataitemmessages.h"
#include "api/windowcomponentmessages.h"
#include "modules/chart/areas/crgrapharea.h"
#include "modules/chart/areas/crgraphlayer.h"
#include "modules/chart/groups/crindicator.h"
#include "modules/chart/lines/crprimitive.h"
#include "modules/chart/linestudy/crlinestudy.h"
#include "modules/chart/tests/chartfixture.h"
#include "modules/chart/tests/chartseries.h"
#include "modules/chart/visitors/chartvisitors.h"
#include "testsupport/fixtures/linestudiesfixture.h"

#include <QPointer>
#include <QtTest>

#include <memory>
#include <vector>

namespace {
// Rounds down to a whole hour by integer division: 1700000000 / 3600 is 472222, which gives
// 1699999200. The bars are 3600 seconds apart, so each one starts on an hour.
constexpr int64_t kStart = 1700000000 / 3600 * 3600;

std::vector<void*> Objects(const CRPrimitive* line)
{
    // Keeps the order of the line's study list, so two equal results mean the same core objects in
    // the same places, even when the study instances differ.
    std::vector<void*> objects;
    for (const CRLineStudy* study : CRLineStudy::OfPrimitive(line))
        objects.push_back(study->GetObject());
    return objects;
}
} // namespace

// A chart line's copy and its list of hosted drawing tools, on the kit's fake core and its
// drawing-tools fixture.
class tst_ChartPrimitiveCopy : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void copyHostsItsOwnStudies();
    void viewSizes_data();
    void viewSizes();
    void addLineStudyPlacesIt_data();
    void addLineStudyPlacesIt();
    void listRemovalKeepsTheStudy();
    void deleteLineStudyTakesOnlyItsOwn();
    void safeDeleteLeavesTheCore();
    void findByHandle();

private:
    CRLineStudy* AddStudy(CRPrimitive* line, const char* kind)
    {
        // The constructor itself enters the study in the line's list, so no AddLineStudy() call
        // follows. A failed creation comes back as null for the caller's QVERIFY to catch.
        auto* study = new CRLineStudy(line, m_tools->drawingInterface(), kind);
        return study->IsCreationFailed() ? nullptr : study;
    }

    ChartFixture m_fixture;
    // Created in initTestCase() and declared after m_fixture, whose core it is built on, so it is
    // destroyed before that core.
    std::unique_ptr<ZqTest::LineStudiesFixture> m_tools;
    QWidget m_host;
    // Turns null by itself when the window is destroyed, which lets cleanup() tell whether there
    // is still a chart to delete.
    QPointer<CRGraphWidget> m_chart;
    CRPrimitive* m_main = nullptr;
    std::unique_ptr<ChartSeries> m_series;
};

void tst_ChartPrimitiveCopy::initTestCase()
{
    m_tools = std::make_unique<ZqTest::LineStudiesFixture>(m_fixture.core());
    QVERIFY(m_fixture.start());
    m_host.resize(600, 400);
}

void tst_ChartPrimitiveCopy::init()
{
    m_chart = m_fixture.create(&m_host);
    QVERIFY(m_chart);
    // Replacing the previous test's series is possible here because cleanup() has already sent the
    // delete message to the chart whose line used it.
    m_series
        = std::make_unique<ChartSeries>(QStringLiteral("EURUSD"), FlatBars(30, 1.5), 4, 'I', kStart, 3600);
    m_main = AddChartLine(
        m_chart, m_chart->GetArea(0)->GetLayers().front(), m_series.get(), PRIMITIVE_CANDLES, true);
    // Drops what the core recorded during setup, so a later count() covers the test's own calls.
    m_fixture.core().clear();
}

void tst_ChartPrimitiveCopy::cleanup()
{
    if (m_chart)
        ChartFixture::send(ZQ_WINDOW_COMPONENT_DELETE, P(m_chart.data()));
    m_fixture.core().clear();
}

// One new study per study of the source, for the same objects in the same order; the source
// keeps its own.
void tst_ChartPrimitiveCopy::copyHostsItsOwnStudies()
{
    CRLineStudy* first = AddStudy(m_main, "Line");
    CRLineStudy* second = AddStudy(m_main, "Horizontal Line");
    QVERIFY(first && second);
    // Gives the list of horizontal lines an entry, so comparing it with the copy's list is more
    // than comparing two empty ones.
    m_main->AddHLine(1.25);
    // Taken before any copy exists and compared again after the copies are gone, to show that
    // their life and death leave the source's list alone.
    const std::vector<void*> objects = Objects(m_main);
    {
        CRPrimitive copy(*m_main);
        QCOMPARE(copy.GetDpa(), m_main->GetDpa());
        QCOMPARE(copy.GetHandle(), m_series->array.item);
        QCOMPARE(copy.GetType(), m_main->GetType());
        QCOMPARE(copy.GetPosSize(), m_main->GetPosSize());
        QCOMPARE(copy.GetHLines(), m_main->GetHLines());
        QCOMPARE(copy.GetUniqueId(), m_main->GetUniqueId());
        QCOMPARE(Objects(&copy), objects);
        const std::vector<CRLineStudy*> copied = CRLineStudy::OfPrimitive(&copy);
        QCOMPARE(int(copied.size()), 2);
        for (const CRLineStudy* study : copied) {
            // Each copied study must point back to the copy, not to the line it came from.
            QCOMPARE(study->GetPrimitive(), &copy);
            QVERIFY(study != first && study != second);
        }
        QCOMPARE(CRLineStudy::OfPrimitive(m_main), (std::vector<CRLineStudy*> { first, second }));
        // Assignment adds the source's objects to what the line holds.
        CRPrimitive other(*m_main);
        other = copy;
        // Two studies from the copy constructor and two more from the assignment make four.
        QCOMPARE(int(CRLineStudy::OfPrimitive(&other).size()), 4);
        // The studies of all three lines stand for the same core objects. SafeDeleteLS() drops the
        // copies' studies without telling the core to delete those objects, which m_main still
        // shows.
        copy.SafeDeleteLS();
        other.SafeDeleteLS();
    }
    QCOMPARE(Objects(m_main), objects);
}

void tst_ChartPrimitiveCopy::viewSizes_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("bytes");
    // The position in this array is the type number, so type 3 expects 8 bytes and type 6 expects
    // 255.
    const int sizes[] = { 1, 2, 4, 8, 4, 8, 255 };
    for (int type = 0; type < 7; ++type)
        QTest::addRow("type %d", type) << type << sizes[type];
    // 7 and -1 lie just outside the table on either side, and both must answer 0.
    QTest::newRow("unknown") << 7 << 0;
    QTest::newRow("negative") << -1 << 0;
}

void tst_ChartPrimitiveCopy::viewSizes()
{
    QFETCH(int, type);
    QFETCH(int, bytes);
    QCOMPARE(CRPrimitive::GetViewSize(type), bytes);
}

void tst_ChartPrimitiveCopy::addLineStudyPlacesIt_data()
{
    QTest::addColumn<int>("position");
    // The place expected in the final list of three. Two studies are there beforehand, so both 5
    // and -1 mean the end, index 2.
    QTest::addColumn<int>("index");
    QTest::newRow("first") << 0 << 0;
    QTest::newRow("middle") << 1 << 1;
    QTest::newRow("past the end") << 5 << 2;
    QTest::newRow("minus one") << -1 << 2;
}

// A study of another line moves here, before the position; one hosted here stays where it is.
void tst_ChartPrimitiveCopy::addLineStudyPlacesIt()
{
    QFETCH(int, position);
    QFETCH(int, index);
    ChartSeries other(QStringLiteral("GBPUSD"), FlatBars(30, 1.2), 4, 'I', kStart, 3600);
    CRPrimitive* second
        = AddChartLine(m_chart, m_chart->GetArea(0)->GetLayers().front(), &other, PRIMITIVE_CLOSE_LINE);
    CRLineStudy* a = AddStudy(m_main, "Line");
    CRLineStudy* b = AddStudy(m_main, "Line");
    CRLineStudy* moved = AddStudy(second, "Line");
    QVERIFY(a && b && moved);
    // With a and b hosted, position 1 gives a, moved, b; position 5 gives a, b, moved. The study
    // must also leave its former line's list, as one study has one host.
    m_main->AddLineStudy(moved, position);
    std::vector<CRLineStudy*> hosted = CRLineStudy::OfPrimitive(m_main);
    QCOMPARE(int(hosted.size()), 3);
    QCOMPARE(hosted[size_t(index)], moved);
    QCOMPARE(moved->GetPrimitive(), m_main);
    QCOMPARE(moved->GetIndex(), index);
    QVERIFY(CRLineStudy::OfPrimitive(second).empty());
    // In every row a stands at index 0 or 1, so a real move to 2 would change the order and show
    // up in the comparison.
    m_main->AddLineStudy(a, 2);
    QCOMPARE(CRLineStudy::OfPrimitive(m_main), hosted);
    // The line uses the local series, so it has to leave the chart before that series goes out of
    // scope.
    m_chart->RemovePrimitive(second);
}

void tst_ChartPrimitiveCopy::listRemovalKeepsTheStudy()
{
    CRLineStudy* first = AddStudy(m_main, "Line");
    CRLineStudy* second = AddStudy(m_main, "Line");
    QVERIFY(first && second);
    // With two studies the valid indexes are 0 and 1. Index 2 returns null and removes nothing.
    QCOMPARE(m_main->DeleteLineStudyFromList(2), nullptr);
    // The study leaves the list but is not destroyed; the caller now owns it, and the smart
    // pointer deletes it at the end of the test.
    std::unique_ptr<CRLineStudy> taken(m_main->DeleteLineStudyFromList(0));
    QCOMPARE(taken.get(), first);
    QCOMPARE(CRLineStudy::OfPrimitive(m_main), std::vector<CRLineStudy*> { second });
    // Its destructor still reaches the core through its line.
    taken->SetReleased();
}

// A study of the line goes and the core forgets it; one the line does not host stays.
void tst_ChartPrimitiveCopy::deleteLineStudyTakesOnlyItsOwn()
{
    ChartSeries other(QStringLiteral("GBPUSD"), FlatBars(30, 1.2), 4, 'I', kStart, 3600);
    CRPrimitive* second
        = AddChartLine(m_chart, m_chart->GetArea(0)->GetLayers().front(), &other, PRIMITIVE_CLOSE_LINE);
    CRLineStudy* first = AddStudy(m_main, "Line");
    CRLineStudy* kept = AddStudy(m_main, "Line");
    // A guarded pointer turns null if the study is deleted, so the check after the call can tell a
    // refusal from a deletion without touching freed memory.
    QPointer<CRLineStudy> foreign = AddStudy(second, "Line");
    QVERIFY(first && kept && foreign);
    m_fixture.core().clear();
    m_main->DeleteLineStudy(foreign.data());
    QVERIFY(foreign);
    // The overload that takes an index ignores one beyond the list, here 5 with two studies
    // hosted.
    m_main->DeleteLineStudy(5);
    QCOMPARE(int(CRLineStudy::OfPrimitive(m_main).size()), 2);
    m_main->DeleteLineStudy(first);
    QCOMPARE(CRLineStudy::OfPrimitive(m_main), std::vector<CRLineStudy*> { kept });
    // One message for three calls: the foreign study and the bad index must not reach the core.
    QCOMPARE(m_fixture.core().count(CORE_DEL_LS), 1);
    m_chart->RemovePrimitive(second);
}

// Every study goes, last first, and the core's list is not asked to forget them.
void tst_ChartPrimitiveCopy::safeDeleteLeavesTheCore()
{
    QVERIFY(AddStudy(m_main, "Line"));
    QVERIFY(AddStudy(m_main, "Line"));
    m_fixture.core().clear();
    m_main->SafeDeleteLS();
    QVERIFY(CRLineStudy::OfPrimitive(m_main).empty());
    QCOMPARE(m_fixture.core().count(CORE_DEL_LS), 0);
    QCOMPARE(m_fixture.core().count(LS_DELETE_OBJECT), 0);
}

void tst_ChartPrimitiveCopy::findByHandle()
{
    // A second line with another handle makes the visitor choose, rather than simply collect
    // whatever the chart holds.
    ChartSeries other(QStringLiteral("GBPUSD"), FlatBars(30, 1.2), 4, 'I', kStart, 3600);
    CRPrimitive* second
        = AddChartLine(m_chart, m_chart->GetArea(0)->GetLayers().front(), &other, PRIMITIVE_CLOSE_LINE);
    Graph::FindByHandle visitor { m_series->array.item, {} };
    Graph::WalkPrimitives(m_chart.data(), visitor);
    QCOMPARE(visitor.primitives, std::vector<CRPrimitive*> { m_main });
    // A null handle must match no line at all.
    Graph::FindByHandle none { nullptr, {} };
    Graph::WalkPrimitives(m_chart.data(), none);
    QVERIFY(none.primitives.empty());
    m_chart->RemovePrimitive(second);
}

// The Q_OBJECT class is defined in a source file, so moc's output is included below its
// definition.
QTEST_MAIN(tst_ChartPrimitiveCopy)
#include "tst_chartprimitivecopy.moc"
