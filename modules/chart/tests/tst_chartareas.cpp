/*
 * Checks how a chart window divides itself into areas and layers: creating, sizing, deleting and
 * storing them, mapping values to pixels, switching auto-adjust modes, writing and reading XML
 * nodes, painting an empty area and listing indicators. Test functions make a fresh window through
 * Chart() on one core shared by the whole run, act on it, and compare its state and the messages
 * the core recorded. The _data functions supply the rows, and cleanup() runs after each row, so
 * nothing may carry over from one row to the next.
 */
#include "api/xmlrecords.h"
#include "framework/xml/cxmlworkdata.h"
#include "modules/chart/areas/autoadjuststate.h"
#include "modules/chart/areas/crgrapharea.h"
#include "modules/chart/areas/crgraphlayer.h"
#include "modules/chart/dialogs/cchooselayerdialog.h"
#include "modules/chart/tests/chartfixture.h"
#include "modules/indicators/api/indicatormessages.h"
#include "testsupport/serializerfile.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

#include <algorithm>
#include <cfloat>
#include <memory>

namespace {

// Lists the height shares in index order, so one comparison checks both the number of areas and
// their order.
QList<float> Fractions(const CRGraphWidget* chart)
{
    QList<float> fractions;
    for (int i = 0; i < chart->GetAreaCount(); ++i)
        fractions << chart->GetArea(i)->GetHeightFraction();
    return fractions;
}

// Adds areas until there are enough but removes none, so areas beyond the list keep their shares.
// CreateArea changes existing shares as it goes, which is why the shares are set in a second loop.
void SetFractions(CRGraphWidget* chart, const QList<float>& fractions)
{
    while (chart->GetAreaCount() < fractions.size())
        chart->CreateArea(-1);
    for (int i = 0; i < fractions.size(); ++i)
        chart->GetArea(i)->SetHeightFraction(fractions[i]);
}

// Collects the texts of the change messages that name this window, in the order they were sent;
// messages of other windows are passed over.
QStringList Milestones(ZqTest::FakeCore& core, void* window)
{
    QStringList texts;
    for (const auto& m : core.take(ZQ_WINDOW_COMPONENT_CHANGE_SHOW)) {
        if (m.object == window)
            texts << QString::fromLocal8Bit(m.as<zqwcChangeShow>().text);
    }
    return texts;
}

bool Fuzzy(const QList<float>& a, const QList<float>& b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        // qFuzzyCompare is relative to the smaller operand and useless near 0. Adding 1 to both
        // gives a nearly fixed tolerance of about 0.00001 for shares between 0 and 1.
        if (!qFuzzyCompare(1.0f + a[i], 1.0f + b[i]))
            return false;
    }
    return true;
}

} // namespace

// Qt Test runs the private slots in the order of their declaration and pairs each with the _data
// slot of the same name.
class tst_ChartAreas : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void newWindowHasOneArea();
    void createAreaSplitsItsNeighbour_data();
    void createAreaSplitsItsNeighbour();
    void createLayer_data();
    void createLayer();
    void setAreasRects_data();
    void setAreasRects();
    void resizeArea_data();
    void resizeArea();
    void deleteGraphArea_data();
    void deleteGraphArea();
    void emptyAreasAllGo();
    void tickSwitchStoresTheLowerAreas();
    void layerRange_data();
    void layerRange();
    void valueAndPixel_data();
    void valueAndPixel();
    void autoAdjustTransitions_data();
    void autoAdjustTransitions();
    void getLayer_data();
    void getLayer();
    void getLayerOfAnAreaThatLeft();
    void desktopNodesRoundTrip();
    void unknownAutoAdjustStateLoadsAsTwo();
    void objectNodesCarryTokens();
    void areaFromObjectNode_data();
    void areaFromObjectNode();
    void layerFromObjectNode_data();
    void layerFromObjectNode();
    void emptyAreaMessageAndSeparator();
    void indicatorCatalogue_data();
    void indicatorCatalogue();

private:
    CRGraphWidget* Chart();

    ChartFixture m_chart;
    QWidget m_host;
    // A QPointer, because some tests delete the window themselves; it then turns null and
    // cleanup() does not send a second delete.
    QPointer<CRGraphWidget> m_current;
};

void tst_ChartAreas::initTestCase()
{
    // Registers the record's size with the core before any window exists, since Milestones() reads
    // the records after the sending call has returned.
    m_chart.core().copyRecord(ZQ_WINDOW_COMPONENT_CHANGE_SHOW, sizeof(zqwcChangeShow));
    // A failure here keeps Qt Test from running the test functions at all.
    QVERIFY(m_chart.start());
    m_host.resize(400, 300);
    m_host.show();
}

// Runs after failed rows too, so it undoes what a test may have left behind when it returned
// early.
void tst_ChartAreas::cleanup()
{
    // The chooser set by getLayer() captures that function's locals by reference, so it must be
    // dropped once the function has returned.
    CChooseLayerDialog::SetChooser({});
    if (m_current)
        ChartFixture::send(ZQ_WINDOW_COMPONENT_DELETE, P(m_current.data()));
    m_chart.core().removePeers("ZQINDICATORS");
    // Last, so that messages sent while the window is deleted do not reach the next row.
    m_chart.core().clear();
}

// Makes the window that cleanup() will delete. Call it once per row: a second call would overwrite
// the pointer to the first window.
CRGraphWidget* tst_ChartAreas::Chart()
{
    m_current = m_chart.create(&m_host);
    return m_current;
}

void tst_ChartAreas::newWindowHasOneArea()
{
    // Cleared before the window is made, because the messages of its creation are what the last
    // check counts.
    m_chart.core().clear();
    CRGraphWidget* chart = Chart();
    QVERIFY(chart);
    QCOMPARE(chart->GetAreaCount(), 1);
    CRGraphArea* area = chart->GetArea(0);
    QCOMPARE(area->GetName(), QStringLiteral("Chart area 1"));
    QCOMPARE(area->GetHeightFraction(), 1.0f);
    QCOMPARE(area->GetIndex(), 0);
    QCOMPARE(area->parent(), chart);
    QCOMPARE(area->GetLayerCount(), 1);
    QCOMPARE(area->GetLayers().front()->GetName(), QStringLiteral("Layer 1"));
    QCOMPARE(area->GetLayers().front()->GetIndex(), 0);
    // Colours and font of an area start as copies of the chart's settings.
    QCOMPARE(area->GetProperties().backgroundColor, chart->GetBackgroundColor());
    QCOMPARE(area->GetProperties().font, chart->GetAreaFont());
    // An index outside the areas, on either side, gives null.
    QCOMPARE(chart->GetArea(1), nullptr);
    QCOMPARE(chart->GetArea(-1), nullptr);
    // The first area reports its layer alone, with no "Create area" text, unlike the areas made by
    // CreateArea().
    QCOMPARE(Milestones(m_chart.core(), m_chart.window()), QStringList { QStringLiteral("Create layer") });
}

// The index names the area to split, and the new area goes directly below it, so the answer is the
// index plus one.
void tst_ChartAreas::createAreaSplitsItsNeighbour_data()
{
    QTest::addColumn<int>("areas");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QList<float>>("fractions");
    // An index of -1 splits the last area: 1.0 becomes 0.5 and 0.5.
    QTest::newRow("at the bottom of one") << 1 << -1 << 1 << QList<float> { 0.5f, 0.5f };
    // Area 0 drops from 0.5 to 0.25 and the new area 1 gets the other 0.25; the two lower areas
    // keep theirs.
    QTest::newRow("below the first of three") << 3 << 0 << 1 << QList<float> { 0.25f, 0.25f, 0.25f, 0.25f };
    // The last area's 0.25 is split into 0.125 and 0.125, and the new area becomes number 3.
    QTest::newRow("below the last of three") << 3 << 2 << 3 << QList<float> { 0.5f, 0.25f, 0.125f, 0.125f };
    // An index past the end is refused with -1 and no share changes.
    QTest::newRow("beyond the last") << 2 << 5 << -1 << QList<float> { 0.5f, 0.5f };
}

// The new area halves its neighbour's share, is named after the new count and is recorded.
void tst_ChartAreas::createAreaSplitsItsNeighbour()
{
    QFETCH(int, areas);
    QFETCH(int, index);
    QFETCH(int, answer);
    QFETCH(QList<float>, fractions);
    CRGraphWidget* chart = Chart();
    // Three areas start with unequal shares, so that the result shows which of them was halved.
    if (areas == 3)
        SetFractions(chart, { 0.5f, 0.25f, 0.25f });
    else
        SetFractions(chart, areas == 1 ? QList<float> { 1.0f } : QList<float> { 0.5f, 0.5f });
    // The old pointers serve to prove that the answer leads to a new object and not to an old area
    // that moved.
    std::vector<CRGraphArea*> before;
    for (int i = 0; i < chart->GetAreaCount(); ++i)
        before.push_back(chart->GetArea(i));
    // SetFractions() may itself create areas, and their messages must not be counted.
    m_chart.core().clear();

    QCOMPARE(chart->CreateArea(index), answer);
    QCOMPARE(Fractions(chart), fractions);
    if (answer < 0) {
        // A refused call must leave no message either.
        QVERIFY(Milestones(m_chart.core(), m_chart.window()).isEmpty());
        return;
    }
    CRGraphArea* created = chart->GetArea(answer);
    QVERIFY(std::find(before.begin(), before.end(), created) == before.end());
    QCOMPARE(created->GetName(), QStringLiteral("Chart area %1").arg(areas + 1));
    QCOMPARE(created->GetLayerCount(), 1);
    QCOMPARE(created->GetProperties().gridColor, chart->GetGridColor());
    // The layer is reported before the area that contains it.
    QCOMPARE(Milestones(m_chart.core(), m_chart.window()),
        QStringList({ QStringLiteral("Create layer"), QStringLiteral("Create area") }));
}

// Here -1 is refused, although CreateArea() takes it to mean the last area. Index 2 is the
// boundary, being the number of areas.
void tst_ChartAreas::createLayer_data()
{
    QTest::addColumn<int>("area");
    QTest::addColumn<int>("answer");
    QTest::newRow("second area") << 1 << 1;
    QTest::newRow("first area") << 0 << 1;
    QTest::newRow("past the areas") << 5 << -1;
    QTest::newRow("one past the last") << 2 << -1;
    QTest::newRow("negative") << -1 << -1;
}

void tst_ChartAreas::createLayer()
{
    QFETCH(int, area);
    QFETCH(int, answer);
    CRGraphWidget* chart = Chart();
    chart->CreateArea(-1);
    m_chart.core().clear();
    QCOMPARE(chart->CreateLayer(area), answer);
    // Counted over all areas, so a layer added to the wrong area or by a refused call would show.
    // Two areas start with one layer each: 2 stays 2 or becomes 3.
    int layers = 0;
    for (int i = 0; i < chart->GetAreaCount(); ++i)
        layers += chart->GetArea(i)->GetLayerCount();
    QCOMPARE(layers, answer < 0 ? 2 : 3);
    if (answer >= 0) {
        // The answer is the new layer's index within its area, while its name counts from 1: index
        // 1 is "Layer 2".
        QCOMPARE(chart->GetArea(area)->GetLayers()[size_t(answer)]->GetName(), QStringLiteral("Layer 2"));
        QCOMPARE(
            Milestones(m_chart.core(), m_chart.window()), QStringList { QStringLiteral("Create layer") });
    }
}

// Each height is the share of the rectangle's height, rounded, and each top is the sum of the
// heights above it.
void tst_ChartAreas::setAreasRects_data()
{
    QTest::addColumn<QList<float>>("fractions");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QList<int>>("tops");
    QTest::addColumn<QList<int>>("heights");
    // 0.66 * 300 = 198 and 0.17 * 300 = 51, so the tops are 0, 198 and 198 + 51 = 249.
    QTest::newRow("0.66, 0.17, 0.17 in 300") << QList<float> { 0.66f, 0.17f, 0.17f } << QRect(0, 0, 400, 300)
                                             << QList<int> { 0, 198, 249 } << QList<int> { 198, 51, 51 };
    // The rectangle's own offset carries over to the area: top 10 and left 5.
    QTest::newRow("one area from row 10")
        << QList<float> { 1.0f } << QRect(5, 10, 400, 300) << QList<int> { 10 } << QList<int> { 300 };
    // 0.5 * 301 = 150.5 becomes 151 for both areas, so together they take 302 rows, one more than
    // the rectangle has.
    QTest::newRow("halves of an odd height round up") << QList<float> { 0.5f, 0.5f } << QRect(0, 0, 400, 301)
                                                      << QList<int> { 0, 151 } << QList<int> { 151, 151 };
    // Shares are not scaled up to fill the rectangle: 50 + 50 rows are used and the lower 100 stay
    // free.
    QTest::newRow("fractions short of one leave a gap")
        << QList<float> { 0.25f, 0.25f } << QRect(0, 0, 400, 200) << QList<int> { 0, 50 }
        << QList<int> { 50, 50 };
}

void tst_ChartAreas::setAreasRects()
{
    QFETCH(QList<float>, fractions);
    QFETCH(QRect, rect);
    QFETCH(QList<int>, tops);
    QFETCH(QList<int>, heights);
    CRGraphWidget* chart = Chart();
    SetFractions(chart, fractions);
    chart->SetAreasRects(rect);
    for (int i = 0; i < fractions.size(); ++i) {
        const QRect got = chart->GetArea(i)->GetRect();
        QCOMPARE(got.top(), tops[i]);
        QCOMPARE(got.height(), heights[i]);
        QCOMPARE(got.left(), rect.left());
        QCOMPARE(got.width(), rect.width());
    }
}

// An area trades height with the one directly above it. The sum of the pair stays the same and
// neither may fall below 0.03. The rows start from 0.25, 0.25 and 0.5.
void tst_ChartAreas::resizeArea_data()
{
    QTest::addColumn<int>("area");
    QTest::addColumn<float>("fraction");
    QTest::addColumn<QList<float>>("fractions");
    // 0.01 is raised to 0.03, and the area above gets the rest of the pair: 0.5 - 0.03 = 0.47.
    QTest::newRow("below the least") << 1 << 0.01f << QList<float> { 0.47f, 0.03f, 0.5f };
    QTest::newRow("within the pair") << 1 << 0.3f << QList<float> { 0.2f, 0.3f, 0.5f };
    // 0.9 exceeds the pair's 0.5, so the area stops at 0.47 and leaves 0.03 above it.
    QTest::newRow("more than the pair") << 1 << 0.9f << QList<float> { 0.03f, 0.47f, 0.5f };
    // The pair is now areas 1 and 2 with 0.75 together: 0.75 - 0.6 = 0.15 remains for area 1, and
    // area 0 is untouched.
    QTest::newRow("the last takes from the middle") << 2 << 0.6f << QList<float> { 0.25f, 0.15f, 0.6f };
    // There is no area above the first to trade with, so the call changes nothing.
    QTest::newRow("the first never moves") << 0 << 0.2f << QList<float> { 0.25f, 0.25f, 0.5f };
}

void tst_ChartAreas::resizeArea()
{
    QFETCH(int, area);
    QFETCH(float, fraction);
    QFETCH(QList<float>, fractions);
    CRGraphWidget* chart = Chart();
    SetFractions(chart, { 0.25f, 0.25f, 0.5f });
    chart->ResizeArea(chart->GetArea(area), fraction);
    // Compared with a tolerance, since the shares come from float subtraction; a failure prints
    // the share of area 1.
    QVERIFY2(Fuzzy(Fractions(chart), fractions), qPrintable(QString::number(Fractions(chart).at(1))));
}

// The share of a deleted area goes to its lower neighbour, or to the upper one if it was the last.
void tst_ChartAreas::deleteGraphArea_data()
{
    QTest::addColumn<QList<float>>("before");
    QTest::addColumn<int>("index");
    QTest::addColumn<QList<float>>("after");
    QTest::addColumn<QStringList>("names");
    // 0.5 + 0.25 = 0.75 goes to the former second area. The names stay as they were and are not
    // renumbered.
    QTest::newRow("the first gives to the second")
        << QList<float> { 0.5f, 0.25f, 0.25f } << 0 << QList<float> { 0.75f, 0.25f }
        << QStringList { "Chart area 2", "Chart area 3" };
    // The area above receives it: 0.25 + 0.25 = 0.5.
    QTest::newRow("the last gives to the one above") << QList<float> { 0.5f, 0.25f,
        0.25f } << 2 << QList<float> { 0.5f, 0.5f } << QStringList { "Chart area 1", "Chart area 2" };
    // Deleting the only area is allowed and leaves a chart without areas.
    QTest::newRow("the only area") << QList<float> { 1.0f } << 0 << QList<float> {} << QStringList {};
    // Index 2 equals the number of areas and is refused, as is a negative index below.
    QTest::newRow("past the last") << QList<float> { 0.5f, 0.5f } << 2 << QList<float> { 0.5f, 0.5f }
                                   << QStringList { "Chart area 1", "Chart area 2" };
    QTest::newRow("negative") << QList<float> { 0.5f, 0.5f } << -1 << QList<float> { 0.5f, 0.5f }
                              << QStringList { "Chart area 1", "Chart area 2" };
}

void tst_ChartAreas::deleteGraphArea()
{
    QFETCH(QList<float>, before);
    QFETCH(int, index);
    QFETCH(QList<float>, after);
    QFETCH(QStringList, names);
    CRGraphWidget* chart = Chart();
    SetFractions(chart, before);
    // For a refused index GetArea() gives null, so the pointer is null from the start; otherwise
    // it follows the area to be deleted.
    QPointer<CRGraphArea> gone(chart->GetArea(index));
    m_chart.core().clear();
    chart->DeleteGraphArea(index);
    QCOMPARE(Fractions(chart), after);
    QStringList left;
    for (int i = 0; i < chart->GetAreaCount(); ++i)
        left << chart->GetArea(i)->GetName();
    QCOMPARE(left, names);
    const bool deleted = after.size() < before.size();
    // Holds for every row: a valid index must destroy the area at once, and a refused one never
    // had an area to watch.
    QCOMPARE(gone.isNull(), true);
    // A deletion sends exactly one message, a refused one none.
    QCOMPARE(
        Milestones(m_chart.core(), m_chart.window()), deleted ? QStringList { QString() } : QStringList {});
}

// Layers without any lines do not keep an area alive, and not even the last area is spared.
void tst_ChartAreas::emptyAreasAllGo()
{
    CRGraphWidget* chart = Chart();
    SetFractions(chart, { 0.5f, 0.25f, 0.25f });
    chart->DeleteEmptyAreas();
    QCOMPARE(chart->GetAreaCount(), 0);
    // With no neighbour to split, the new area takes index 0 and the full share of 1.0.
    QCOMPARE(chart->CreateArea(-1), 0);
    QCOMPARE(Fractions(chart), QList<float> { 1.0f });
}

// Switching to ticks leaves the top area with the full height and puts the others aside without
// destroying them.
void tst_ChartAreas::tickSwitchStoresTheLowerAreas()
{
    CRGraphWidget* chart = Chart();
    SetFractions(chart, { 0.5f, 0.3f, 0.2f });
    std::vector<CRGraphArea*> areas { chart->GetArea(0), chart->GetArea(1), chart->GetArea(2) };
    chart->StoreOnSwitchToTicks();
    QCOMPARE(Fractions(chart), QList<float> { 1.0f });
    QCOMPARE(chart->GetStoredAreaCount(), 2);
    // A stored area belongs to no position in the chart, which its index of -1 shows.
    QCOMPARE(areas[1]->GetIndex(), -1);
    chart->RestoreOnSwitchFromTicks();
    // Compared exactly: the old shares are put back as they were, not computed anew.
    QCOMPARE(Fractions(chart), QList<float>({ 0.5f, 0.3f, 0.2f }));
    QCOMPARE(chart->GetStoredAreaCount(), 0);
    // The very same objects return in their old order, so pointers held across the switch remain
    // usable.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(chart->GetArea(i), areas[size_t(i)]);

    // A stored area still goes with its window.
    QPointer<CRGraphArea> stored(areas[2]);
    chart->StoreOnSwitchToTicks();
    // Deletes the window here, which also clears m_current, so cleanup() has nothing left to
    // delete.
    ChartFixture::send(ZQ_WINDOW_COMPONENT_DELETE, P(chart));
    QVERIFY(stored.isNull());
}

// The fraction is a part of the current height of the range. All rows start from 1.0 to 2.0, whose
// height is 1, so 0.1 means 0.1.
void tst_ChartAreas::layerRange_data()
{
    QTest::addColumn<QString>("op");
    QTest::addColumn<double>("fraction");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    // A positive fraction lowers both ends, 1 - 0.1 and 2 - 0.1, and keeps the height.
    QTest::newRow("translate up") << "Translate" << 0.1 << 0.9 << 1.9;
    QTest::newRow("translate down") << "Translate" << -0.25 << 1.25 << 2.25;
    // Each end moves inwards by the fraction, to 1.1 and 1.9, so the height shrinks by twice that:
    // from 1 to 0.8. A negative fraction moves both ends outwards.
    QTest::newRow("scale narrows") << "Scale" << 0.1 << 1.1 << 1.9;
    QTest::newRow("scale widens") << "Scale" << -0.1 << 0.9 << 2.1;
}

void tst_ChartAreas::layerRange()
{
    QFETCH(QString, op);
    QFETCH(double, fraction);
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    CRGraphLayer* layer = Chart()->GetArea(0)->GetLayers().front();
    // A new layer starts with an inverted range, the maximum below the minimum. The minimum and
    // maximum taken with a first value are then that value itself.
    QCOMPARE(layer->GetValueMax(), -double(FLT_MAX));
    QCOMPARE(layer->GetValueMin(), double(FLT_MAX));
    layer->SetValueRange(1.0, 2.0);
    if (op == QLatin1String("Scale"))
        layer->Scale(fraction);
    else
        layer->Translate(fraction);
    QVERIFY(qFuzzyCompare(layer->GetValueMin(), minimum));
    QVERIFY(qFuzzyCompare(layer->GetValueMax(), maximum));
}

// Each row checks both directions, value to row and point to value. The row is 110 minus the
// scaled distance from the minimum.
void tst_ChartAreas::valueAndPixel_data()
{
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("y");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<double>("read");
    // Rows 10 to 109: scale 100 / (max - min) makes the top row the maximum.
    QTest::newRow("minimum is one below the bottom") << 1.0 << 2.0 << 1.0 << 110 << QPoint(5, 109) << 1.01;
    QTest::newRow("maximum is the top row") << 1.0 << 2.0 << 2.0 << 10 << QPoint(5, 10) << 2.0;
    // 0.5 * 100 = 50 rows above 110 gives row 60, and row 60 reads back as 1 + 50 / 100.
    QTest::newRow("half way") << 1.0 << 2.0 << 1.5 << 60 << QPoint(5, 60) << 1.5;
    // 0.006 * 100 = 0.6 rows; adding a half and truncating gives 1, hence row 109.
    QTest::newRow("half a pixel rounds up") << 1.0 << 2.0 << 1.006 << 109 << QPoint(5, 100) << 1.1;
    // -0.007 * 100 + 0.5 = -0.2 truncates to 0, so the row is 110, where rounding down would give
    // 111. The point lies outside the rectangle and reads 0.
    QTest::newRow("below the minimum truncates toward zero")
        << 1.0 << 2.0 << 0.993 << 110 << QPoint(0, 0) << 0.0;
    // Floats near 65000 are about 0.004 apart, so a price passed through a float would miss the
    // tolerance of 1e-9.
    QTest::newRow("five-digit prices keep double precision")
        << 65000.0 << 65001.0 << 65000.12 << 98 << QPoint(5, 98) << 65000.12;
    // Column 500 is beyond the 100 columns, so the valid row does not help.
    QTest::newRow("outside the rectangle reads 0") << 1.0 << 2.0 << 1.5 << 60 << QPoint(500, 60) << 0.0;
    // A flat range scales without end: its value sits on the bottom row, any other far off.
    QTest::newRow("flat range, its value") << 1.0 << 1.0 << 1.0 << 110 << QPoint(5, 60) << 1.0;
    // The distance is infinite here, yet the row comes out as a fixed 16777216 above the top or,
    // in the next row, below. Any point reads 1.0, as 50 rows divided by an infinite scale are 0.
    QTest::newRow("flat range, a value above") << 1.0 << 1.0 << 1.5 << -(1 << 24) << QPoint(5, 60) << 1.0;
    QTest::newRow("flat range, a value below") << 1.0 << 1.0 << 0.5 << (1 << 24) << QPoint(5, 60) << 1.0;
}

void tst_ChartAreas::valueAndPixel()
{
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    QFETCH(double, value);
    QFETCH(int, y);
    QFETCH(QPoint, point);
    QFETCH(double, read);
    CRGraphLayer* layer = Chart()->GetArea(0)->GetLayers().front();
    const QRect rect(0, 10, 100, 100);
    layer->SetRect(rect);
    layer->SetValueRange(minimum, maximum);
    // QRect::bottom() is the last row inside, so 109 + 1 - 10 = 100 rows. A flat range divides by
    // 0.0, which gives an infinite scale.
    layer->SetScale((rect.bottom() + 1 - rect.top()) / (maximum - minimum));
    QCOMPARE(layer->CalcY(value), y);
    QVERIFY2(qAbs(layer->GetValueByPoint(point) - read) < 1e-9,
        qPrintable(QString::number(layer->GetValueByPoint(point), 'f', 10)));
    // Limited to points inside, because GetValueByPoint() answers 0 outside, while CalcPrice()
    // gets just a row and cannot tell the column.
    if (rect.contains(point))
        QCOMPARE(layer->CalcPrice(point.y()), layer->GetValueByPoint(point));
}

// Mode 1 follows switching on, 2 is the starting mode and follows switching off, and 4 follows a
// drag on the scale. The modes list what must hold after each event.
void tst_ChartAreas::autoAdjustTransitions_data()
{
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QList<int>>("modes");
    QTest::newRow("new layer") << QStringList {} << QList<int> {};
    QTest::newRow("toolbar on, off") << QStringList { "on", "off" } << QList<int> { 1, 2 };
    QTest::newRow("toolbar on twice signals once") << QStringList { "on", "on" } << QList<int> { 1, 1 };
    // Switching off does not release a dragged scale: mode 4 stays.
    QTest::newRow("fixed stays off") << QStringList { "drag", "off" } << QList<int> { 4, 4 };
    // Switching on does, and leads from 4 to 1.
    QTest::newRow("fixed turns on") << QStringList { "drag", "on" } << QList<int> { 4, 1 };
    // Reset gives 2 from mode 1 as well as from mode 4.
    QTest::newRow("reset always gives 2")
        << QStringList { "on", "reset", "drag", "reset" } << QList<int> { 1, 2, 4, 2 };
    // Without a drag to undo, a double click turns 1 into 2 and leaves 2 as it is.
    QTest::newRow("double click of a toolbar mode")
        << QStringList { "on", "double", "double" } << QList<int> { 1, 2, 2 };
    // The second drag must not store mode 4 over the remembered 1, or the double click would
    // return to 4.
    QTest::newRow("two drags remember the first")
        << QStringList { "on", "drag", "drag", "double" } << QList<int> { 1, 4, 4, 1 };
    // Mode 4 set directly stores no earlier mode, so the double click falls back to 2.
    QTest::newRow("desktop load") << QStringList { "load4", "double" } << QList<int> { 4, 2 };
}

// Each event is what the toolbar, a value scale or the window does to a layer.
void tst_ChartAreas::autoAdjustTransitions()
{
    QFETCH(QStringList, events);
    QFETCH(QList<int>, modes);
    CRGraphLayer* layer = Chart()->GetArea(0)->GetLayers().front();
    std::shared_ptr<Graph::AutoAdjustState> state = layer->GetAutoAdjustState();
    QCOMPARE(state->Get(), 2);
    // The spy must exist before the first event, or its signal would be missed.
    QSignalSpy changes(state.get(), &Graph::AutoAdjustState::autoAdjustStateChanged);
    int expectedSignals = 0;
    int previous = 2;
    for (int i = 0; i < events.size(); ++i) {
        const QString& event = events[i];
        if (event == QLatin1String("on"))
            layer->UpdateAutoAdjustState(true);
        else if (event == QLatin1String("off"))
            layer->UpdateAutoAdjustState(false);
        else if (event == QLatin1String("drag"))
            state->Store();
        else if (event == QLatin1String("double"))
            state->Restore();
        else if (event == QLatin1String("reset"))
            layer->ResetAutoScaleAdjust();
        else if (event == QLatin1String("load4"))
            state->Set(4);
        QCOMPARE(state->Get(), modes[i]);
        // A signal is due only when the mode differs from the one before. The modes 1, 4, 4, 1
        // after the initial 2 give three signals, not four.
        if (modes[i] != previous)
            ++expectedSignals;
        previous = modes[i];
    }
    QCOMPARE(changes.count(), expectedSignals);
}

void tst_ChartAreas::getLayer_data()
{
    QTest::addColumn<int>("layers");
    QTest::addColumn<int>("answer"); // the chooser's row; -2 cancels
    QTest::addColumn<bool>("asked");
    QTest::addColumn<int>("chosen"); // the layer's index; -1 is null
    QTest::addColumn<int>("after");
    // With a single empty layer there is nothing to choose, so the chooser must not be called.
    QTest::newRow("one empty layer without a dialog") << 1 << -2 << false << 0 << 1;
    QTest::newRow("two layers, cancelled") << 2 << -2 << true << -1 << 2;
    QTest::newRow("two layers, the second") << 2 << 1 << true << 1 << 2;
    // Both -1 and the number of layers stand for the new-layer row: a layer is appended at index 2
    // and the area then has three.
    QTest::newRow("new-layer row by -1") << 2 << -1 << true << 2 << 3;
    QTest::newRow("new-layer row by the count") << 2 << 2 << true << 2 << 3;
    // Any row beyond that is treated like a cancel: null is returned and no layer is added.
    QTest::newRow("a row past the new-layer row") << 2 << 7 << true << -1 << 2;
}

// Replaces the dialog with a function that returns the row's answer, so that no window opens and
// waits.
void tst_ChartAreas::getLayer()
{
    QFETCH(int, layers);
    QFETCH(int, answer);
    QFETCH(bool, asked);
    QFETCH(int, chosen);
    QFETCH(int, after);
    CRGraphWidget* chart = Chart();
    if (layers == 2)
        chart->CreateLayer(0);
    CRGraphArea* area = chart->GetArea(0);
    int calls = 0;
    CChooseLayerDialog::SetChooser(
        [&](const CRGraphArea* on, int row, const QString& name) -> std::optional<int> {
            ++calls;
            // The area, the preselected row and the name must arrive unchanged. Otherwise the
            // function cancels, and the checks on the chosen layer fail.
            if (on != area || row != 1 || name != QLatin1String("EURUSD"))
                return std::nullopt;
            return answer == -2 ? std::nullopt : std::optional<int>(answer);
        });
    CRGraphLayer* layer = area->GetLayer(1, QStringLiteral("EURUSD"));
    QCOMPARE(calls, asked ? 1 : 0);
    QCOMPARE(layer ? layer->GetIndex() : -1, chosen);
    QCOMPARE(area->GetLayerCount(), after);
    if (after == 3)
        QCOMPARE(layer->GetName(), QStringLiteral("Layer 3"));
}

// The dialog is modal: an area deleted while it is open takes no new layer.
void tst_ChartAreas::getLayerOfAnAreaThatLeft()
{
    // The switch to ticks takes the area out of the chart before GetLayer() is called but keeps
    // the object alive, so that its layers can still be counted afterwards.
    CRGraphWidget* chart = Chart();
    chart->CreateArea(-1);
    // The second layer is needed: with one empty layer the chooser would not be asked at all.
    chart->CreateLayer(1);
    CRGraphArea* area = chart->GetArea(1);
    chart->StoreOnSwitchToTicks();
    // The answer -1 would append a layer to an area still in the chart, as the rows of getLayer()
    // show.
    CChooseLayerDialog::SetChooser(
        [](const CRGraphArea*, int, const QString&) { return std::optional<int>(-1); });
    QCOMPARE(area->GetLayer(0, QString()), nullptr);
    QCOMPARE(area->GetLayerCount(), 2);
}

// Writes three areas with one, two and three layers to a file, checks it with xmllint, reads it
// into a second window and compares the two.
void tst_ChartAreas::desktopNodesRoundTrip()
{
    CRGraphWidget* chart = Chart();
    SetFractions(chart, { 0.5f, 0.3f, 0.2f });
    chart->CreateLayer(1);
    chart->CreateLayer(2);
    chart->CreateLayer(2);
    const int modes[] = { 1, 2, 4 };
    int n = 0;
    for (int i = 0; i < 3; ++i) {
        CRGraphArea* area = chart->GetArea(i);
        // The name contains characters that XML must escape; written raw, they would break the
        // file and fail the xmllint check.
        area->SetName(QStringLiteral("pane <%1> & \"x\"").arg(i));
        CRGraphArea::Properties properties = area->GetProperties();
        properties.backgroundColor = 0x102030u + unsigned(i);
        properties.gridColor = 0x405060u;
        properties.textColor = 0xA0B0C0u;
        properties.font = QFont(QStringLiteral("DejaVu Sans"), 9 + i);
        area->SetProperties(properties);
        for (CRGraphLayer* layer : area->GetLayers()) {
            // n numbers the six layers across the areas, so each has a range of its own: layer 1
            // gets 1.25 to 11.75.
            layer->SetValueRange(1.25 * n, 1.25 * n + 10.5);
            layer->GetAutoAdjustState()->Set(modes[n % 3]);
            // Set to show that this name is not restored; the reading side expects a numbered one.
            layer->SetName(QStringLiteral("renamed"));
            ++n;
        }
    }
    const QString path = m_chart.core().root() + QStringLiteral("/areas.xml");
    {
        // The inner scope destroys the file object before xmllint and the second window open the
        // same path.
        ZqTest::SerializerFile file(m_chart.core(), path);
        QVERIFY(file.isOpen());
        std::unique_ptr<CXMLWorkData> root = file.node("Graphic");
        for (int i = 0; i < 3; ++i) {
            std::unique_ptr<CXMLWorkData> node(root->createNode("GraphArea", 1));
            QVERIFY(node);
            // The flag selects the direction: false writes the node, true reads it.
            chart->GetArea(i)->Serialize(node.get(), false);
        }
    }
    QProcess lint;
    lint.start(QStringLiteral("xmllint"), { QStringLiteral("--noout"), path });
    // Also fails if xmllint is not installed, since a process that never started cannot finish.
    QVERIFY(lint.waitForFinished(10000));
    QCOMPARE(lint.exitCode(), 0);

    CRGraphWidget* other = m_chart.create(&m_host);
    QPointer<CRGraphWidget> guard(other);
    // The second window starts with other shares and one layer per area, so matching values can
    // only come from the file.
    SetFractions(other, { 0.4f, 0.3f, 0.3f });
    {
        ZqTest::SerializerFile file(m_chart.core(), path);
        std::unique_ptr<CXMLWorkData> root = file.node("Graphic");
        root->readParameters();
        int i = 0;
        for (std::unique_ptr<CXMLWorkData> node(root->getFirstNode("GraphArea")); node;
             node.reset(root->getNextNode()))
            other->GetArea(i++)->Serialize(node.get(), true);
        QCOMPARE(i, 3);
    }
    n = 0;
    for (int i = 0; i < 3; ++i) {
        const CRGraphArea* saved = chart->GetArea(i);
        const CRGraphArea* read = other->GetArea(i);
        QCOMPARE(read->GetName(), saved->GetName());
        QCOMPARE(read->GetHeightFraction(), saved->GetHeightFraction());
        // The saved colours have no alpha byte. QColor(QRgb) makes them opaque, so 0x102030 is
        // expected back as 0xFF102030.
        QCOMPARE(read->GetProperties().backgroundColor,
            QColor(QRgb(saved->GetProperties().backgroundColor)).rgb());
        QCOMPARE(read->GetProperties().gridColor, QColor(QRgb(0x405060u)).rgb());
        QCOMPARE(read->GetProperties().textColor, QColor(QRgb(0xA0B0C0u)).rgb());
        QCOMPARE(read->GetProperties().font.family(), QStringLiteral("DejaVu Sans"));
        QCOMPARE(read->GetProperties().font.pointSize(), 9 + i);
        QCOMPARE(read->GetLayerCount(), saved->GetLayerCount());
        for (int j = 0; j < read->GetLayerCount(); ++j) {
            const CRGraphLayer* layer = read->GetLayers()[size_t(j)];
            // Read layers are named by index from 0, whereas layers made in a window count from 1.
            QCOMPARE(layer->GetName(), QStringLiteral("Layer %1").arg(j));
            // The expected limits pass through float, the precision in which the node keeps them.
            QCOMPARE(layer->GetValueMin(), double(float(1.25 * n)));
            QCOMPARE(layer->GetValueMax(), double(float(1.25 * n + 10.5)));
            QCOMPARE(layer->GetAutoAdjustState()->Get(), modes[n % 3]);
            ++n;
        }
    }
    // m_current follows the first window only, so the second must be deleted here.
    ChartFixture::send(ZQ_WINDOW_COMPONENT_DELETE, P(other));
    QVERIFY(guard.isNull());
}

void tst_ChartAreas::unknownAutoAdjustStateLoadsAsTwo()
{
    CRGraphLayer* layer = Chart()->GetArea(0)->GetLayers().front();
    // Mode 4 comes first, so that a load that merely ignored the unknown 3 would leave 4 and fail.
    layer->GetAutoAdjustState()->Set(4);
    const QString path = m_chart.core().root() + QStringLiteral("/layer.xml");
    // 3 and 0 are no known modes and load as 2; the final 1 shows that a known mode is still taken
    // from the node.
    for (int written : { 3, 0, 1 }) {
        ZqTest::SerializerFile file(m_chart.core(), path);
        std::unique_ptr<CXMLWorkData> root = file.node("GraphLayer");
        root->writeInteger("AutoAdjustState", written);
        root->writeParameters();
        layer->Serialize(root.get(), true);
        QCOMPARE(layer->GetAutoAdjustState()->Get(), written == 1 ? 1 : 2);
    }
}

// No address reaches a node: each area and layer carries a token of its own.
void tst_ChartAreas::objectNodesCarryTokens()
{
    CRGraphWidget* chart = Chart();
    chart->CreateArea(-1);
    chart->CreateLayer(1);
    CRGraphArea* area = chart->GetArea(1);
    // Both corners are inclusive: rows 150 to 299 make a height of 150, and columns 0 to 399 a
    // width of 400.
    area->SetRect(QRect(QPoint(0, 150), QPoint(399, 299)));
    ZqTest::SerializerFile file(m_chart.core(), m_chart.core().root() + QStringLiteral("/objects.xml"));
    std::unique_ptr<CXMLWorkData> root = file.node("CopyPaste");
    QVERIFY(area->ToXml(root.get()));
    QVERIFY(area->GetLayers()[1]->ToXml(root.get()));
    root->readParameters();
    std::vector<int> tokens;
    int nodes = 0;
    for (std::unique_ptr<CXMLWorkData> node(root->getFirstNode("Node")); node;
         node.reset(root->getNextNode())) {
        node->readParameters();
        // The default of -1 makes a missing handle fail the check. Read as 64 bits, an address
        // written by mistake would not be cut to a small number and pass.
        const qint64 handle = node->readInt64("ObjHandle", -1);
        QVERIFY(handle > 0 && handle < 1000000);
        tokens.push_back(int(handle));
        // Nodes come back in the order written: the area first, with type 4, then its layer with
        // type 3.
        if (nodes++ == 0) {
            QCOMPARE(node->readInteger("ObjectType", -1), 4);
            QCOMPARE(node->readInteger("nIndex", -1), 1);
            QCOMPARE(node->readInteger("y", -1), 150);
            QCOMPARE(node->readInteger("height", -1), 150);
            QCOMPARE(node->readInteger("width", -1), 400);
            QCOMPARE(node->readFloat("fHeight", -1), 0.5f);
        } else {
            QCOMPARE(node->readInteger("ObjectType", -1), 3);
            QCOMPARE(node->readInteger("nIndex", -1), 1);
            QCOMPARE(node->readInteger("nArea", -1), 1);
        }
    }
    QCOMPARE(nodes, 2);
    QCOMPARE(tokens[0], area->GetToken());
    QCOMPARE(tokens[1], area->GetLayers()[1]->GetToken());
    QVERIFY(tokens[0] != tokens[1]);
    // Tokens must differ between two areas as well, not just between an area and its layer.
    QVERIFY(area->GetToken() != chart->GetArea(0)->GetToken());
}

// Valid indexes run from 0 to the number of areas, where the new area is appended. Unlike in
// CreateArea(), -1 is refused.
void tst_ChartAreas::areaFromObjectNode_data()
{
    QTest::addColumn<int>("areas");
    QTest::addColumn<int>("index"); // -2 leaves "nIndex" out
    QTest::addColumn<bool>("made");
    QTest::newRow("between two areas") << 2 << 1 << true;
    QTest::newRow("after two areas") << 2 << 2 << true;
    QTest::newRow("into an empty chart") << 0 << 0 << true;
    QTest::newRow("past the end") << 2 << 3 << false;
    QTest::newRow("negative") << 2 << -1 << false;
    QTest::newRow("without an index") << 2 << -2 << false;
}

void tst_ChartAreas::areaFromObjectNode()
{
    QFETCH(int, areas);
    QFETCH(int, index);
    QFETCH(bool, made);
    CRGraphWidget* chart = Chart();
    // A window starts with one area, so removing it gives 0 and adding one gives 2, the two counts
    // the rows use.
    if (areas == 0)
        chart->DeleteGraphArea(0);
    else
        chart->CreateArea(-1);
    ZqTest::SerializerFile file(m_chart.core(), m_chart.core().root() + QStringLiteral("/area.xml"));
    std::unique_ptr<CXMLWorkData> node = file.node("Node");
    // Leaving the parameter out must be refused and not be taken as index 0.
    if (index != -2)
        node->writeInteger("nIndex", index);
    node->writeInteger("BackgroundColor", int(0xFF112233u));
    node->writeParameters();

    CRGraphArea* area = CRGraphArea::FromXml(chart, node.get());
    QCOMPARE(area != nullptr, made);
    if (!made) {
        QCOMPARE(chart->GetAreaCount(), areas);
        // The refused rows all start with two areas, whose shares must still be halves.
        QCOMPARE(Fractions(chart), QList<float>({ 0.5f, 0.5f }));
        return;
    }
    QCOMPARE(chart->GetAreaCount(), areas + 1);
    QCOMPARE(chart->GetArea(index), area);
    QCOMPARE(area->GetName(), QStringLiteral("Chart area %1").arg(areas + 1));
    QCOMPARE(area->GetLayerCount(), 1);
    QCOMPARE(area->GetProperties().backgroundColor, 0xFF112233u);
    // An area from a node does not halve a neighbour; all areas are levelled instead. Two areas
    // plus one give a third each.
    const float share = 1.0f / float(areas + 1);
    for (float f : Fractions(chart))
        QCOMPARE(f, share);
}

// Area 1 holds two layers beforehand. Index -1 or 2 appends, 0 pushes the others back, and 3 is
// refused.
void tst_ChartAreas::layerFromObjectNode_data()
{
    QTest::addColumn<int>("area"); // -2 leaves "nArea" out
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("position"); // -1: none made
    QTest::newRow("appended by -1") << 1 << -1 << 2;
    QTest::newRow("inserted first") << 1 << 0 << 0;
    QTest::newRow("at the count") << 1 << 2 << 2;
    QTest::newRow("past the count") << 1 << 3 << -1;
    QTest::newRow("no such area") << 2 << 0 << -1;
    QTest::newRow("without an area") << -2 << 0 << -1;
}

void tst_ChartAreas::layerFromObjectNode()
{
    QFETCH(int, area);
    QFETCH(int, index);
    QFETCH(int, position);
    CRGraphWidget* chart = Chart();
    chart->CreateArea(-1);
    chart->CreateLayer(1);
    ZqTest::SerializerFile file(m_chart.core(), m_chart.core().root() + QStringLiteral("/layer.xml"));
    std::unique_ptr<CXMLWorkData> node = file.node("Node");
    if (area != -2)
        node->writeInteger("nArea", area);
    node->writeInteger("nIndex", index);
    node->writeParameters();
    CRGraphLayer* layer = CRGraphLayer::FromXml(chart, node.get());
    QCOMPARE(layer ? layer->GetIndex() : -1, position);
    QCOMPARE(chart->GetArea(1)->GetLayerCount(), position < 0 ? 2 : 3);
    // Area 0 must never gain a layer: a missing or unknown area is not replaced by the first one.
    QCOMPARE(chart->GetArea(0)->GetLayerCount(), 1);
    if (layer)
        QCOMPARE(layer->GetArea(), chart->GetArea(1));
}

// The message sits on a box that reaches 15 pixels left of and above the text, 5 pixels right
// of it and ends 5 pixels above its bottom row; two grid rows separate the area from the one above.
void tst_ChartAreas::emptyAreaMessageAndSeparator()
{
    CRGraphWidget* chart = Chart();
    CRGraphArea* area = chart->GetArea(0);
    // Pure colours tell the parts apart by pixel: green for the box, blue for the grid rows and
    // red for the text, on an image filled with white.
    CRGraphArea::Properties properties = area->GetProperties();
    properties.backgroundColor = 0x00FF00;
    properties.gridColor = 0x0000FF;
    properties.textColor = 0xFF0000;
    area->SetProperties(properties);
    // Columns 20 to 379 and rows 40 to 259: 360 wide and 220 high, used in the calculation below.
    const QRect rect(QPoint(20, 40), QPoint(379, 259));
    area->SetRect(rect);

    QImage image(400, 300, QImage::Format_RGB32);
    image.fill(Qt::white);
    QFont font;
    {
        QPainter painter(&image);
        area->Draw(painter, false);
        // Draw() leaves its font set on the painter; the text is measured again with it, so no
        // font size is assumed here.
        font = painter.font();
    }
    QCOMPARE(area->GetRect(), rect);
    const QString text = QStringLiteral("Choose the data source of the chart");
    QImage probe(1, 1, QImage::Format_RGB32);
    QPainter measure(&probe);
    measure.setFont(font);
    const QRect bounds = measure.boundingRect(rect, Qt::AlignLeft | Qt::AlignTop, text);
    measure.end();
    // The text is centred across, but its top, not its middle, lies on the middle row, 40 + 110 =
    // 150.
    const int tl = 20 + 360 / 2 - bounds.width() / 2;
    const int tt = 40 + 220 / 2;
    // For a text of 100 by 20, tl is 150: the box spans columns 135 to 254 and rows 135 to 164.
    const QRect box(
        QPoint(tl - 15, tt - 15), QPoint(tl + bounds.width() - 1 + 5, tt + bounds.height() - 1 - 5));

    const QRgb green = qRgb(0, 255, 0);
    const QRgb white = qRgb(255, 255, 255);
    // Each edge is pinned from both sides: the corner pixels are green and the pixels just beyond
    // are still white.
    QCOMPARE(image.pixel(box.topLeft()), green);
    QCOMPARE(image.pixel(box.topRight()), green);
    QCOMPARE(image.pixel(box.bottomLeft()), green);
    QCOMPARE(image.pixel(box.left() + 3, box.top() + 3), green);
    QCOMPARE(image.pixel(box.left() - 1, box.top()), white);
    QCOMPARE(image.pixel(box.left(), box.top() - 1), white);
    QCOMPARE(image.pixel(box.right() + 1, box.top()), white);
    QCOMPARE(image.pixel(box.left(), box.bottom() + 1), white);
    // Counts strongly red pixels over the text's rectangle. The limits leave out the blended edges
    // of letters, and the low minimum of 20 avoids depending on glyph shapes.
    int red = 0;
    for (int y = tt; y < tt + bounds.height(); ++y) {
        for (int x = tl; x < tl + bounds.width(); ++x)
            red += qRed(image.pixel(x, y)) > 200 && qGreen(image.pixel(x, y)) < 100 ? 1 : 0;
    }
    QVERIFY(red > 20);
    // Runs from column 19 to 379, so it also shows that the separator begins at least one column
    // left of the area.
    for (int x = 19; x <= 380; x += 30) {
        QCOMPARE(image.pixel(x, 40), qRgb(0, 0, 255));
        QCOMPARE(image.pixel(x, 41), qRgb(0, 0, 255));
    }
    // White below the separator: an empty area paints its box but does not fill its whole
    // background.
    QCOMPARE(image.pixel(200, 43), white);
    QCOMPARE(image.pixel(16, 40), white);

    // While a desktop is read nothing is painted.
    QImage untouched(400, 300, QImage::Format_RGB32);
    untouched.fill(Qt::white);
    ZqTest::SerializerFile file(m_chart.core(), m_chart.core().root() + QStringLiteral("/desk.xml"));
    std::unique_ptr<CXMLWorkData> root = file.node("Desk");
    coreSzNode node {};
    root->fillNodeData(node);
    QCOMPARE(ChartFixture::send(CORE_LOAD_DESKTOP, P(chart), reinterpret_cast<ZQ_LPARAM>(&node)), 0);
    // The window stays in the loading state after the message has returned, so the paint below
    // happens during the load.
    QVERIFY(chart->IsLoading());
    {
        QPainter painter(&untouched);
        area->Draw(painter, false);
    }
    // This pixel lies on the separator's first row and would be blue if anything had been painted.
    QCOMPARE(untouched.pixel(200, 40), white);
}

void tst_ChartAreas::indicatorCatalogue_data()
{
    QTest::addColumn<int>("interfaces");
    QTest::addColumn<int>("entries");
    QTest::newRow("no indicators module") << 0 << 0;
    QTest::newRow("one module with three") << 1 << 3;
    QTest::newRow("a module without entries") << 1 << 0;
    // Two modules with two entries each must give a list of four.
    QTest::newRow("two modules") << 2 << 2;
}

void tst_ChartAreas::indicatorCatalogue()
{
    QFETCH(int, interfaces);
    QFETCH(int, entries);
    std::vector<void*> peers;
    for (int i = 0; i < interfaces; ++i) {
        // The modules are registered before the window is created, because the list is expected to
        // be filled right after that.
        void* peer = m_chart.core().addPeer("ZQINDICATORS", "QUORVEL", "BinIndicators");
        peers.push_back(peer);
        // Values are captured by copy, since the answers are called after this loop has ended.
        m_chart.core().answer(peer, IND_GET_COUNT_INDICATORS, [entries](ZQ_WPARAM p1, ZQ_LPARAM) {
            *reinterpret_cast<int32_t*>(p1) = entries;
            return 0;
        });
        m_chart.core().answer(peer, IND_GET_LIST_INDICATORS, [entries, i](ZQ_WPARAM p1, ZQ_LPARAM) {
            auto* list = reinterpret_cast<indListIndicators*>(p1);
            // The count field works both ways: it arrives as the capacity of the list and returns
            // as the number of entries written.
            const int32_t capacity = list->count;
            // Never writes more than the caller has room for.
            const int n = std::min(capacity, entries);
            for (int j = 0; j < n; ++j) {
                Common::SetFixedUtf16Text(list->list[j].name, QStringLiteral("ind %1.%2").arg(i).arg(j));
                list->list[j].group = j % 4;
            }
            list->count = n;
            return 0;
        });
    }
    CRGraphWidget* chart = Chart();
    const std::vector<GlobalIndicator>& list = chart->GetGlobalIndicators();
    QCOMPARE(int(list.size()), interfaces * entries);
    for (size_t k = 0; k < list.size(); ++k) {
        // Entries are grouped by module in order of registration: with two entries each, k = 3 is
        // module 1, entry 1. Without entries the list is empty and this division is not reached.
        const int i = int(k) / entries;
        const int j = int(k) % entries;
        QCOMPARE(list[k].interfaceHandle, peers[size_t(i)]);
        QCOMPARE(Common::FixedUtf16Text(list[k].entry.name), QStringLiteral("ind %1.%2").arg(i).arg(j));
        QCOMPARE(list[k].entry.group, j % 4);
    }
    // A rebuild replaces the list instead of adding to it, so with the modules gone it ends up
    // empty.
    m_chart.core().removePeers("ZQINDICATORS");
    chart->CreateGlobalIndicatorsList();
    QVERIFY(chart->GetGlobalIndicators().empty());
}

// Creates the QApplication that widgets need. The moc output is included below because the
// Q_OBJECT class is declared in a source file.
QTEST_MAIN(tst_ChartAreas)
#include "tst_chartareas.moc"
