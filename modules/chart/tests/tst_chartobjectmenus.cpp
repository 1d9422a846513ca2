/*
 * Drives one chart on a fake core and a fixture for the drawing tools, and checks its object
 * menus, selection, property pages, renaming, messages and teardown. init() gives each test a new
 * chart with one candle line, m_main, over m_series; AddStudy() hangs drawing tools on a line.
 * Menu tests call Open() to run the slot behind an entry, then read or choose from the menu it
 * left in the chart. Other tests send module messages and compare the messages the fake core has
 * logged, so they clear that log right before the step they measure. Lines point into m_series and
 * m_other, which therefore outlive the charts.
 */
#include "api/dataitemmessages.h"
#include "api/instrumentrecords.h"
#include "api/mainwindowrecords.h"
#include "api/undomessages.h"
#include "api/windowcomponentmessages.h"
#include "common/utf16/fixedutf16.h"
#include "framework/api/frameworkmessages.h"
#include "gui/combo/contextmenu.h"
#include "modules/chart/api/chartmessages.h"
#include "modules/chart/areas/crgrapharea.h"
#include "modules/chart/areas/crgraphlayer.h"
#include "modules/chart/geometry/screen.h"
#include "modules/chart/groups/crindicator.h"
#include "modules/chart/linestudy/crlinestudy.h"
#include "modules/chart/linestudy/shapes/lsshapedata.h"
#include "modules/chart/menu/graphwidgetcontextmenu.h"
#include "modules/chart/tests/chartfixture.h"
#include "modules/chart/tests/chartseries.h"
#include "modules/chart/toolbar/crmenu.h"
#include "testsupport/fixtures/linestudiesfixture.h"

#include <QAction>
#include <QKeyEvent>
#include <QPointer>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

namespace {
// Integer division rounds the time down to a full hour: 1700000000 / 3600 is 472222, which gives
// 1699999200. Bars with a step of 3600 then start on the hour.
constexpr int64_t kStart = 1700000000 / 3600 * 3600;
} // namespace

// The chart's object menus (select, deselect, properties, time frame, new area), undo from the
// key, the property page checks, the drawing tools shown in every area, renaming to another
// instrument and the order of the window's teardown.
class tst_ChartObjectMenus : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void objectMenusListLinesAndStudies_data();
    void objectMenusListLinesAndStudies();
    void selectMenuChoosesOneObject();
    void deselectAllClearsEverySelection();
    void propertiesMenuAsksTheOwner_data();
    void propertiesMenuAsksTheOwner();
    void newAreaEntryAddsAnArea();
    void undoFromTheKey();
    void textTabAsksThePageFirst_data();
    void textTabAsksThePageFirst();
    void extendedStudiesStaySelected_data();
    void extendedStudiesStaySelected();
    void pressSelectsALineShownInEveryArea();
    void criticalPointsOfAStudy();
    void lastCandleIndicatorFollowsTheLevel();
    void renameReachesEveryGroup();
    void timeFrameMenuSwitchesTheChart();
    void teardownClosesThePageFirst();
    void selectObjectMessage_data();
    void selectObjectMessage();
    void ownerOfAnObject_data();
    void ownerOfAnObject();
    void dropLetsTheToolsGoToTheOtherChart();

private:
    // The area must exist; a test that wants area 1 calls CreateArea() first.
    CRGraphLayer* Layer(int area = 0) const { return m_chart->GetArea(area)->GetLayers().front(); }
    // The chart's slot that opens an object menu, or acts at once, by its menu text.
    bool Open(const QString& text);
    // Separators read as "-", so an expected list can state where they stand. Without a menu the
    // list is empty.
    QStringList ObjectMenuTexts() const;
    // False when there is no menu or no entry with exactly this text.
    bool ChooseFromObjectMenu(const QString& text);
    // Gives nullptr for a study that could not be created, so a test can verify the result before
    // it goes on. The shape comes from m_tools, not from kind: a vertical line needs shapeKind and
    // shapeData set beforehand.
    CRLineStudy* AddStudy(CRPrimitive* line, const char* kind);
    // Sets what the property window answers when it is asked whether its page is open.
    void PageOpen(int32_t open);

    ChartFixture m_fixture;
    // Works on the core inside m_fixture, so it is declared after it and is destroyed before it.
    std::unique_ptr<ZqTest::LineStudiesFixture> m_tools;
    QWidget m_host;
    QPointer<CRGraphWidget> m_chart;
    // Belongs to the chart and must not be used once the chart is deleted; init() sets it anew for
    // each test.
    CRPrimitive* m_main = nullptr;
    std::unique_ptr<ChartSeries> m_series;
    // Series of further lines and charts, held by pointer so that their addresses stay valid as
    // the vector grows.
    std::vector<std::unique_ptr<ChartSeries>> m_other;
};

void tst_ChartObjectMenus::initTestCase()
{
    // Put on the core before the chart module starts on it.
    m_tools = std::make_unique<ZqTest::LineStudiesFixture>(m_fixture.core());
    QVERIFY(m_fixture.start());
    m_host.resize(600, 400);
    m_host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m_host));
}

void tst_ChartObjectMenus::init()
{
    m_chart = m_fixture.create(&m_host);
    QVERIFY(m_chart);
    m_chart->resize(600, 400);
    m_chart->show();
    m_series
        = std::make_unique<ChartSeries>(QStringLiteral("EURUSD"), FlatBars(60, 1.5), 4, 'I', kStart, 3600);
    m_series->array.name.period.lenPeriod = 60;
    m_main = AddChartLine(m_chart, Layer(), m_series.get(), PRIMITIVE_CANDLES, true);
    m_chart->CreateScrollBar();
    m_chart->UpdatePrimitivePositions();
    // Each test starts with the page closed, unless it says otherwise itself.
    PageOpen(0);
    // Drops what building the chart has sent, so tests count their own messages.
    m_fixture.core().clear();
}

void tst_ChartObjectMenus::cleanup()
{
    // The teardown test has already deleted the chart; the QPointer is null then and nothing is
    // sent twice.
    if (m_chart)
        ChartFixture::send(ZQ_WINDOW_COMPONENT_DELETE, P(m_chart.data()));
    // Freed after the chart, whose lines may still point to these series.
    m_other.clear();
    // The vertical line tests change the shared shape; left as it is, it would be given to the
    // studies of the next test.
    m_tools->shapeKind = lsShapeKindLine;
    m_tools->shapeData.clear();
    m_fixture.core().clear();
}

void tst_ChartObjectMenus::PageOpen(int32_t open)
{
    // The value is captured by copy because the handler runs long after this function has
    // returned. The answer is written through p2.
    m_fixture.core().answer(m_fixture.window(), PROP_AUTOSCROLL_VALUE, [open](ZQ_WPARAM, ZQ_LPARAM p2) {
        *reinterpret_cast<int32_t*>(p2) = open;
        return 0;
    });
}

bool tst_ChartObjectMenus::Open(const QString& text)
{
    const std::map<QString, void (CRGraphWidget::*)()> menus {
        { QStringLiteral("Select"), &CRGraphWidget::OnBnClickedSelectMenu },
        { QStringLiteral("Deselect all"), &CRGraphWidget::OnBnClickedMenuUnselectAll },
        { QStringLiteral("Properties"), &CRGraphWidget::OnBnClickedPropertiesMenu },
        { QStringLiteral("Timeframe"), &CRGraphWidget::OnBnClickedTimeFrameMenu },
        { QStringLiteral("New area"), &CRGraphWidget::OnBnClickedNewAreaButton },
    };
    const auto it = menus.find(text);
    // A text that is not in the table leaves the chart alone. True means that the slot has run,
    // not that a menu has opened: "New area" acts without one.
    if (it == menus.end())
        return false;
    (m_chart.data()->*(it->second))();
    return true;
}

QStringList tst_ChartObjectMenus::ObjectMenuTexts() const
{
    QStringList texts;
    if (CRMenu* menu = m_chart->GetObjectMenu())
        for (const QAction* action : menu->actions())
            texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return texts;
}

bool tst_ChartObjectMenus::ChooseFromObjectMenu(const QString& text)
{
    CRMenu* menu = m_chart->GetObjectMenu();
    if (!menu)
        return false;
    for (QAction* action : menu->actions()) {
        if (!action->isSeparator() && action->text() == text) {
            // The menu is closed before the action runs, and the function returns right after it,
            // so the loop does not touch a menu that the choice may have replaced. Of several
            // entries with the same text the first one is chosen.
            menu->hide();
            action->trigger();
            return true;
        }
    }
    return false;
}

CRLineStudy* tst_ChartObjectMenus::AddStudy(CRPrimitive* line, const char* kind)
{
    auto* study = new CRLineStudy(line, m_tools->drawingInterface(), kind);
    return study->IsCreationFailed() ? nullptr : study;
}

void tst_ChartObjectMenus::objectMenusListLinesAndStudies_data()
{
    // "#line" marks the place of the line's display name, which is not known until the chart
    // exists.
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QStringList>("expected");
    // The line's display name is set by the test below.
    QTest::newRow("select") << "Select" << QStringList { "#line", "Line", "-", "Alert" };
    QTest::newRow("properties") << "Properties" << QStringList { "Chart window", "-", "#line", "Line" };
}

void tst_ChartObjectMenus::objectMenusListLinesAndStudies()
{
    QFETCH(QString, entry);
    QFETCH(QStringList, expected);
    QVERIFY(AddStudy(m_main, "Line"));
    // Replaces the marker alone; the study's entry "Line" does not contain it and stays as it is.
    expected.replaceInStrings(QStringLiteral("#line"), m_main->GetDisplayName());
    QVERIFY(Open(entry));
    QCOMPARE(ObjectMenuTexts(), expected);
}

void tst_ChartObjectMenus::selectMenuChoosesOneObject()
{
    CRLineStudy* first = AddStudy(m_main, "Line");
    // Its name contains "Line" too, but ChooseFromObjectMenu() compares whole texts, so choosing
    // "Line" below hits the first study.
    CRLineStudy* second = AddStudy(m_main, "Horizontal Line");
    QVERIFY(first && second);
    QVERIFY(Open(QStringLiteral("Select")));
    QVERIFY(ChooseFromObjectMenu(m_main->GetDisplayName()));
    QVERIFY(m_main->IsSelected());
    QVERIFY(!first->IsSelected() && !second->IsSelected());

    // A study alone: the line loses its selection, a second choice takes the study's back.
    QVERIFY(Open(QStringLiteral("Select")));
    QVERIFY(ChooseFromObjectMenu(QStringLiteral("Line")));
    QVERIFY(!m_main->IsSelected());
    QVERIFY(first->IsSelected() && !second->IsSelected());
    // The selection has reached the drawing object itself, not just the chart's study.
    QVERIFY(static_cast<const ZqTest::LineStudiesFixture::Object*>(first->GetObject())->focused);
    QVERIFY(Open(QStringLiteral("Select")));
    QVERIFY(ChooseFromObjectMenu(QStringLiteral("Line")));
    // Choosing a study that is already selected takes its selection back, so the entry works as a
    // switch.
    QVERIFY(!first->IsSelected());

    QVERIFY(Open(QStringLiteral("Select")));
    // This entry stands for the studies together: both are selected, though neither was before.
    QVERIFY(ChooseFromObjectMenu(QStringLiteral("Alert")));
    QVERIFY(first->IsSelected() && second->IsSelected());
}

void tst_ChartObjectMenus::deselectAllClearsEverySelection()
{
    CRLineStudy* study = AddStudy(m_main, "Line");
    QVERIFY(study);
    m_chart->SelectAllPrimitives(true);
    m_chart->SelectAllLS(true);
    QVERIFY(m_main->IsSelected() && study->IsSelected());
    QVERIFY(Open(QStringLiteral("Deselect all")));
    QVERIFY(!m_main->IsSelected());
    QVERIFY(!study->IsSelected());
}

void tst_ChartObjectMenus::propertiesMenuAsksTheOwner_data()
{
    // The numbers are how many messages of each sort one choice sends. A line shows the properties
    // and notifies its owner, a study goes to the drawing module's dialog alone.
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("showProperties");
    QTest::addColumn<int>("notifyOwner");
    QTest::addColumn<int>("showPage");
    QTest::addColumn<int>("dialog");
    // The chart's own entry shows its page and only that one.
    QTest::newRow("chart") << "Chart window" << 1 << 0 << 1 << 0;
    QTest::newRow("line") << "#line" << 1 << 1 << 0 << 0;
    QTest::newRow("study") << "Line" << 0 << 0 << 0 << 1;
}

void tst_ChartObjectMenus::propertiesMenuAsksTheOwner()
{
    QFETCH(QString, entry);
    QFETCH(int, showProperties);
    QFETCH(int, notifyOwner);
    QFETCH(int, showPage);
    QFETCH(int, dialog);
    CRLineStudy* study = AddStudy(m_main, "Line");
    QVERIFY(study);
    // The display name is read at run time, as the data function has no chart to ask.
    if (entry == QLatin1String("#line"))
        entry = m_main->GetDisplayName();
    QVERIFY(Open(QStringLiteral("Properties")));
    // Opening the menu may send messages of its own; from here on only the choice is counted.
    m_fixture.core().clear();
    QVERIFY(ChooseFromObjectMenu(entry));
    ZqTest::FakeCore& core = m_fixture.core();
    QCOMPARE(core.count(PROP_SHOW_PROPERTIES, m_fixture.window()), showProperties);
    QCOMPARE(core.count(PROP_SHOW_PROPERTY_PAGE), showPage);
    QCOMPARE(core.count(CORE_SHOW_PROPERTY_DIALOG, m_tools->drawingInterface()), dialog);
    const std::vector<ZqTest::FakeCore::Message> notified = core.take(CORE_NOTIFY_OWNER);
    QCOMPARE(int(notified.size()), notifyOwner);
    if (notifyOwner) {
        // The owner is told which item was chosen, by the address of its series.
        QCOMPARE(reinterpret_cast<void*>(notified.front().p1), static_cast<void*>(m_series.get()));
        QVERIFY(m_main->IsSelected());
    }
}

void tst_ChartObjectMenus::newAreaEntryAddsAnArea()
{
    QCOMPARE(m_chart->GetAreaCount(), 1);
    QVERIFY(Open(QStringLiteral("New area")));
    QCOMPARE(m_chart->GetAreaCount(), 2);
}

void tst_ChartObjectMenus::undoFromTheKey()
{
    QTest::keyClick(m_chart, Qt::Key_Z, Qt::ControlModifier);
    const std::vector<ZqTest::FakeCore::Message> undone = m_fixture.core().take(CORE_DO_UNDO);
    // Exactly one undo is sent, with both parameters zero. The expected value is a size_t because
    // QCOMPARE wants the same type on both sides.
    QCOMPARE(undone.size(), size_t(1));
    QCOMPARE(undone.front().p1, ZQ_WPARAM(0));
    QCOMPARE(undone.front().p2, ZQ_LPARAM(0));
}

void tst_ChartObjectMenus::textTabAsksThePageFirst_data()
{
    QTest::addColumn<int>("open");
    QTest::addColumn<int>("shown");
    QTest::addColumn<int>("refreshed");
    QTest::newRow("closed page is shown") << 0 << 1 << 0;
    QTest::newRow("open page is left") << 1 << 0 << 0;
}

// The text tab asks for the page only while it is closed; the check on its own refreshes the
// chart's page only while it is open.
void tst_ChartObjectMenus::textTabAsksThePageFirst()
{
    QFETCH(int, open);
    QFETCH(int, shown);
    PageOpen(open);
    m_chart->OnTextTabProperty();
    // The page's state is asked for once, whether it is open or closed.
    QCOMPARE(m_fixture.core().count(PROP_AUTOSCROLL_VALUE), 1);
    QCOMPARE(m_fixture.core().count(PROP_SHOW_PROPERTY_PAGE), shown);
    // Separates the two checks, so the page shown by the text tab is not counted against the
    // second one.
    m_fixture.core().clear();
    m_chart->ShowPropertyIfNeed();
    QCOMPARE(m_fixture.core().count(PROP_SHOW_PROPERTY_PAGE), 0);
    // The state serves as the expected count: 1 refresh for an open page, 0 for a closed one.
    QCOMPARE(m_fixture.core().count(PROP_REFRESH_PROPERTY_PAGE), open);
}

void tst_ChartObjectMenus::extendedStudiesStaySelected_data()
{
    QTest::addColumn<bool>("keepExtended");
    QTest::newRow("kept") << true;
    QTest::newRow("dropped") << false;
}

// A vertical line shown in every area, on a line of the second area, beside a plain line there.
void tst_ChartObjectMenus::extendedStudiesStaySelected()
{
    QFETCH(bool, keepExtended);
    QVERIFY(m_chart->CreateArea(-1) >= 0);
    m_other.push_back(
        std::make_unique<ChartSeries>(QStringLiteral("GBPUSD"), FlatBars(60, 1.2), 4, 'I', kStart, 3600));
    CRPrimitive* lower = AddChartLine(m_chart, Layer(1), m_other.back().get(), PRIMITIVE_CLOSE_LINE, true);
    // Made before the shape is changed below, so it stays a plain line while the next study
    // becomes a vertical one.
    CRLineStudy* plain = AddStudy(lower, "Line");
    lsShapeVLine vertical {};
    vertical.allAreas = 1;
    m_tools->shapeKind = lsShapeKindVLine;
    // The fixture takes the shape as raw bytes; they are copied, so the local record need not
    // outlive the call.
    m_tools->shapeData.assign(
        reinterpret_cast<const char*>(&vertical), reinterpret_cast<const char*>(&vertical) + sizeof vertical);
    CRLineStudy* everywhere = AddStudy(lower, "Vertical Line");
    QVERIFY(plain && everywhere);
    everywhere->Update(1, 1);
    QVERIFY(everywhere->IsExtendToAllAreas());
    QVERIFY(!plain->IsExtendToAllAreas());
    // The plain line is on the same chart line but is not listed.
    QCOMPARE(m_chart->GetAllExtendLineStudies(), std::vector<CRLineStudy*> { everywhere });

    plain->SetSelected(true);
    everywhere->SetSelected(true);
    lower->SetSelected(true);
    // Clears the selection outside the first area. The flag decides about studies shown in every
    // area: they keep their selection when it is true and lose it like the others when it is
    // false.
    m_chart->RemoveMultipleAreasSelect(m_chart->GetArea(0), keepExtended);
    QVERIFY(!lower->IsSelected());
    QVERIFY(!plain->IsSelected());
    QCOMPARE(everywhere->IsSelected(), keepExtended);
}

// A press in the first area on a vertical line of the second area that is shown in every area
// selects that line.
void tst_ChartObjectMenus::pressSelectsALineShownInEveryArea()
{
    QVERIFY(m_chart->CreateArea(-1) >= 0);
    // The areas are laid out again so that both have a rectangle; the press below needs a point
    // inside the first one.
    m_chart->SetAreasRects(m_chart->GetChartRect());
    m_other.push_back(
        std::make_unique<ChartSeries>(QStringLiteral("GBPUSD"), FlatBars(60, 1.2), 4, 'I', kStart, 3600));
    CRPrimitive* lower = AddChartLine(m_chart, Layer(1), m_other.back().get(), PRIMITIVE_CLOSE_LINE, true);
    lsShapeVLine vertical {};
    vertical.time = int32_t(kStart + 3600 * 30);
    // Agrees with the time above: bar 30 of 60 starts 30 steps of 3600 after kStart.
    vertical.index = 30;
    vertical.allAreas = 1;
    m_tools->shapeKind = lsShapeKindVLine;
    m_tools->shapeData.assign(
        reinterpret_cast<const char*>(&vertical), reinterpret_cast<const char*>(&vertical) + sizeof vertical);
    CRLineStudy* everywhere = AddStudy(lower, "Vertical Line");
    QVERIFY(everywhere);
    everywhere->Update(1, 1);
    m_chart->UpdatePrimitivePositions();
    // Paints the chart at once, so the hit tests below work on a chart that has been drawn.
    m_chart->grab();
    // The position is cut to a whole pixel, since a mouse event is given one. It is reckoned from
    // the lower area's line, which owns the study.
    const int x = int(std::trunc(
        Screen::Detail::GetScreenX(lower, everywhere->View(), vertical.time, vertical.offset, false)));
    const QRect upper = Layer(0)->GetRect();
    QVERIFY(upper.contains(QPoint(x, upper.center().y())));
    // Half way up the first area, where the study's own area does not reach: a hit here is
    // possible because the line runs through every area.
    const QPoint p(x, upper.center().y());
    QVERIFY(everywhere->PtInLS(p));
    // Twenty pixels aside there is no hit, so the study does not simply claim the whole area.
    QVERIFY(!everywhere->PtInLS(QPoint(x + 20, upper.center().y())));
    // As in Qt's own events, the left button counts as held during the press and no longer during
    // the release. sendEvent() delivers both before it returns, so the selection can be checked
    // right away.
    for (QEvent::Type type : { QEvent::MouseButtonPress, QEvent::MouseButtonRelease }) {
        QMouseEvent event(type, p, m_chart->mapToGlobal(p), Qt::LeftButton,
            type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, {});
        QCoreApplication::sendEvent(m_chart, &event);
    }
    QVERIFY(everywhere->IsSelected());
    QVERIFY(!lower->IsSelected());
}

void tst_ChartObjectMenus::criticalPointsOfAStudy()
{
    CRLineStudy* study = AddStudy(m_main, "Line");
    QVERIFY(study);
    study->RestorePoint(0, 1, kStart + 3600 * 10, 1.4);
    study->RestorePoint(1, 1, kStart + 3600 * 20, 1.6);
    study->Update(1, 2);
    m_chart->UpdatePrimitivePositions();
    // No real result is -1 here, so a field that is not filled in shows up in the comparisons.
    CRLineStudy::CRITICAL_POINT point { -1, -1, -1, -1 };
    study->GetCriticalPoints(&point);
    // The record mixes the two points: time and x come from the earlier one (hour 10, 1.4), value
    // and y from the higher one (hour 20, 1.6). It describes the left and upper edge of the study,
    // not a point on it.
    QCOMPARE(point.time, int(kStart + 3600 * 10));
    QCOMPARE(point.value, 1.6);
    QCOMPARE(point.x, double(study->ScreenPoint(study->GetOutPoint(0)).x()));
    QCOMPARE(point.y, double(study->ScreenPoint(study->GetOutPoint(1)).y()));
    // The first free index is one past the last candle: both follow from the number of positions
    // of the line.
    QCOMPARE(study->GetFirstFreeSapceIndex(), m_main->GetPosSize());
    QCOMPARE(study->GetLastScreenCandleIndex(), m_main->GetPosSize() - 1);
    // A hidden line leaves the record as it is.
    m_main->SetVisible(false);
    CRLineStudy::CRITICAL_POINT untouched { -1, -1, -1, -1 };
    study->GetCriticalPoints(&untouched);
    // Checked by one field that was preset to -1.
    QCOMPARE(untouched.time, -1);
    m_main->SetVisible(true);
}

// The fixture's level offers the last-candle indicator: the label comes on; the switch is an undo milestone
// by its name.
void tst_ChartObjectMenus::lastCandleIndicatorFollowsTheLevel()
{
    // Switched off first, so the label seen below is the work of the click.
    m_chart->SetLastValueLabel(false);
    // Has the core keep a copy of the record, because as() reads it after the call that sent it
    // has returned.
    m_fixture.core().copyRecord(ZQ_WINDOW_COMPONENT_CHANGE_SHOW, sizeof(zqwcChangeShow));
    m_chart->OnBnClickedLastCandleIndicator();
    QVERIFY(m_chart->IsLastValueLabel());
    const std::vector<ZqTest::FakeCore::Message> milestones
        = m_fixture.core().take(ZQ_WINDOW_COMPONENT_CHANGE_SHOW);
    QCOMPARE(int(milestones.size()), 1);
    QCOMPARE(QByteArray(milestones.front().as<zqwcChangeShow>().text), QByteArray("Last candle indicator"));
}

// Every group is asked for the new instrument; no name, or a window of no chart, is refused.
void tst_ChartObjectMenus::renameReachesEveryGroup()
{
    m_other.push_back(
        std::make_unique<ChartSeries>(QStringLiteral("USDJPY"), FlatBars(60, 110.0), 2, 'I', kStart, 3600));
    // A second group beside the candles, so that the chart has more than one to rename.
    AddChartLine(m_chart, Layer(), m_other.back().get(), PRIMITIVE_INDICATOR, false);
    auto name = std::make_unique<coreNameInstrument>();
    std::memset(static_cast<void*>(name.get()), 0, sizeof *name);
    Common::SetFixedUtf16Text(name->name, QStringLiteral("GBPUSD"));
    // Three bytes without a terminator; the record was zeroed above, which ends the string.
    std::memcpy(name->type, "Bid", 3);
    name->period = { 'I', 60, 0 };
    // The item travels in p1 and the new name as a record, which is copied so that it can be
    // compared later.
    m_fixture.core().copyRecord(CORE_RENAME_DPA, sizeof(coreNameInstrument), true);
    QCOMPARE(ChartFixture::send(ZQ_WINDOW_COMPONENT_RENAME_DPA, P(m_chart.data()), ZQ_LPARAM(name.get())), 0);
    const std::vector<ZqTest::FakeCore::Message> renamed = m_fixture.core().take(CORE_RENAME_DPA);
    QCOMPARE(int(renamed.size()), 2);
    // The groups are asked in the order they were added: the candles, then the indicator.
    QCOMPARE(reinterpret_cast<void*>(renamed[0].p1), static_cast<void*>(m_series.get()));
    QCOMPARE(reinterpret_cast<void*>(renamed[1].p1), static_cast<void*>(m_other.back().get()));
    for (const ZqTest::FakeCore::Message& message : renamed) {
        const auto sent = message.as<coreNameInstrument>();
        QCOMPARE(Common::FixedUtf16Text(sent.name), QStringLiteral("GBPUSD"));
        QCOMPARE(QByteArray(sent.type), QByteArray("Bid"));
    }
    QCOMPARE(ChartFixture::send(ZQ_WINDOW_COMPONENT_RENAME_DPA, P(m_chart.data()), 0), 1);
    QCOMPARE(ChartFixture::send(ZQ_WINDOW_COMPONENT_RENAME_DPA, P(&m_host), ZQ_LPARAM(name.get())), 1);
    // take() has emptied the log of the two good messages, so a zero means that neither refused
    // call has reached a group.
    QCOMPARE(m_fixture.core().count(CORE_RENAME_DPA), 0);
}

// At level 4 the menu offers the time-frame bar's nine buttons; a choice switches the chart.
void tst_ChartObjectMenus::timeFrameMenuSwitchesTheChart()
{
    mwiLevelChanged change { 4, 1 };
    QCOMPARE(ChartFixture::send(MWI_LEVEL_CHANGED, P(&change)), 0);
    QVERIFY(Open(QStringLiteral("Timeframe")));
    QCOMPARE(ObjectMenuTexts(),
        (QStringList { "tick", "1 min", "5 min", "10 min", "1 hour", "3 hours", "day", "month", "year" }));
    m_fixture.core().clear();
    QVERIFY(ChooseFromObjectMenu(QStringLiteral("day")));
    // Counted from zero in the list above: tick is 0, 1 hour is 4, 3 hours is 5, day is 6.
    QCOMPARE(m_chart->GetCheckedTimeframe(), 6);
    // The new time frame is asked for as a rename of the item.
    QVERIFY(m_fixture.core().count(CORE_RENAME_DPA) >= 1);
}

void tst_ChartObjectMenus::teardownClosesThePageFirst()
{
    QVERIFY(m_chart->CreateArea(-1) >= 0);
    QVERIFY(m_chart->CreateArea(-1) >= 0);
    QCOMPARE(m_chart->GetAreaCount(), 3);
    // Noted while the chart lives. After the deletion it is compared as a number and not followed.
    const ZQ_WPARAM page = P(&m_chart->page());
    m_fixture.core().clear();
    QCOMPARE(ChartFixture::send(ZQ_WINDOW_COMPONENT_DELETE, P(m_chart.data())), 0);
    // The QPointer has turned null, so the window was destroyed within the message and not later.
    QVERIFY(!m_chart);
    // The module drops the window's undo records, then the window's page goes before its areas.
    const std::vector<ZqTest::FakeCore::Message> sent = m_fixture.core().messages();
    // Guards the indexed reads below.
    QVERIFY(sent.size() >= 2);
    QCOMPARE(sent[0].message, CORE_ERASE_UNDO_FOR_ROOT);
    QCOMPARE(sent[1].message, PROP_PAGE_CLOSED);
    QCOMPARE(sent[1].object, m_fixture.window());
    QCOMPARE(sent[1].p1, page);
    // The trade display page closes on its own.
    QCOMPARE(std::count_if(sent.begin(), sent.end(),
                 [page](const ZqTest::FakeCore::Message& m) {
                     return m.message == PROP_PAGE_CLOSED && m.p1 == page;
                 }),
        1);
}

void tst_ChartObjectMenus::selectObjectMessage_data()
{
    // The object is given by a word, as the handles do not exist before the test has built its
    // charts.
    QTest::addColumn<QString>("object");
    QTest::addColumn<bool>("ownWindow");
    QTest::addColumn<int>("found");
    QTest::newRow("a drawing object of the chart") << "study" << true << 1;
    QTest::newRow("a drawing object of another chart") << "other" << true << 0;
    QTest::newRow("the chart's line") << "line" << true << 0;
    QTest::newRow("a window that is not a chart") << "study" << false << 0;
}

// 5024 makes the drawing object the only selected object of every chart; an object the window
// does not host leaves every selection as it was.
void tst_ChartObjectMenus::selectObjectMessage()
{
    QFETCH(QString, object);
    QFETCH(bool, ownWindow);
    QFETCH(int, found);
    CRLineStudy* study = AddStudy(m_main, "Line");
    QWidget otherHost;
    CRGraphWidget* other = m_fixture.create(&otherHost);
    QVERIFY(study && other);
    // Kept in m_other and not on the stack, so it outlives the second chart, which is deleted at
    // the end of the test.
    m_other.push_back(
        std::make_unique<ChartSeries>(QStringLiteral("GBPUSD"), FlatBars(60, 1.2), 4, 'I', kStart, 3600));
    CRPrimitive* otherLine = AddChartLine(
        other, other->GetArea(0)->GetLayers().front(), m_other.back().get(), PRIMITIVE_CANDLES, true);
    CRLineStudy* otherStudy = AddStudy(otherLine, "Line");
    QVERIFY(otherStudy);
    // Everything but the wanted study is selected, so a success has to change all four states and
    // a refusal none.
    m_main->SetSelected(true);
    otherLine->SetSelected(true);
    otherStudy->SetSelected(true);
    // The line's handle is its series: an object of this chart, but no drawing object, and so not
    // found.
    void* handle = object == QLatin1String("study") ? study->GetObject()
        : object == QLatin1String("other")          ? otherStudy->GetObject()
                                                    : static_cast<void*>(m_series.get());
    // Starts at neither 0 nor 1, so both results prove that the module has written the field.
    zqwcSelectObject request { m_tools->drawingInterface(), handle, 0xff };
    QWidget stranger;
    // The call answers 0 even when nothing is found; the result is in the record.
    QCOMPARE(ChartFixture::send(ZQ_WINDOW_COMPONENT_SELECT_OBJ, ownWindow ? P(m_chart.data()) : P(&stranger),
                 ZQ_LPARAM(&request)),
        0);
    QCOMPARE(int(request.found), found);
    // With found at 1 the study is selected and the other three are cleared, on the second chart
    // too. With 0 the study stays unselected and the three keep their selection.
    QCOMPARE(study->IsSelected(), found == 1);
    QCOMPARE(m_main->IsSelected(), found == 0);
    QCOMPARE(otherLine->IsSelected(), found == 0);
    QCOMPARE(otherStudy->IsSelected(), found == 0);
    ChartFixture::send(ZQ_WINDOW_COMPONENT_DELETE, P(other));
}

void tst_ChartObjectMenus::ownerOfAnObject_data()
{
    QTest::addColumn<QString>("object");
    QTest::addColumn<int>("answer");
    QTest::newRow("the chart itself") << "chart" << 0;
    QTest::newRow("the item of its line") << "line" << 0;
    QTest::newRow("a drawing object it hosts") << "study" << 0;
    QTest::newRow("anything else") << "stranger" << 1;
}

// 5025 names the chart that is the object, shows its item or hosts its drawing object.
void tst_ChartObjectMenus::ownerOfAnObject()
{
    QFETCH(QString, object);
    QFETCH(int, answer);
    QWidget firstHost;
    // A second chart that hosts none of the objects, so the module has to pick the right one.
    CRGraphWidget* first = m_fixture.create(&firstHost);
    QVERIFY(first);
    CRLineStudy* study = AddStudy(m_main, "Line");
    QVERIFY(study);
    // The address of a local variable serves as a handle that no chart can know.
    int stranger = 0;
    void* handle = object == QLatin1String("chart") ? static_cast<void*>(m_chart.data())
        : object == QLatin1String("line")           ? static_cast<void*>(m_series.get())
        : object == QLatin1String("study")          ? study->GetObject()
                                                    : static_cast<void*>(&stranger);
    // Both owner fields start as null, so after a refusal they show that nothing was written.
    zqwcGetOwnerForObj request { m_tools->drawingInterface(), handle, nullptr, nullptr };
    QCOMPARE(ChartFixture::send(ZQ_WINDOW_COMPONENT_GET_OWNER_FOR_OBJ, P(&request)), answer);
    QCOMPARE(request.ownerObject, answer == 0 ? static_cast<void*>(m_chart.data()) : nullptr);
    QCOMPARE(request.ownerInterface, answer == 0 ? ChartFixture::module()->GetModuleInterface() : nullptr);
    ChartFixture::send(ZQ_WINDOW_COMPONENT_DELETE, P(first));
}

// The chart a line was dragged from drops its drawing tools without asking the drawing module or
// the core to forget them: the chart the line went to hosts them now.
void tst_ChartObjectMenus::dropLetsTheToolsGoToTheOtherChart()
{
    QVERIFY(AddStudy(m_main, "Line"));
    QVERIFY(AddStudy(m_main, "Horizontal Line"));
    // Creating the studies has sent messages as well; only those of the drop count.
    m_fixture.core().clear();
    zqDNDStruct dnd;
    std::memset(&dnd, 0, sizeof dnd);
    // 16 bytes, the length of the text without its terminator, which the zeroed record supplies.
    std::memcpy(dnd.kind, "tavrin/primitive", 16);
    // Names the dragged line by its data array.
    dnd.array = m_main->GetDpa();
    QCOMPARE(ChartFixture::send(ZQ_WINDOW_COMPONENT_DND_ACCEPT, P(m_chart.data()), ZQ_LPARAM(&dnd)), 0);
    std::vector<CRPrimitive*> lines;
    // The line has left the chart, and with it the studies that hung on it.
    QCOMPARE(m_chart->GetAllPrimitives(lines, true), 0);
    // A delete sent here would take the drawing objects away from the chart that has just received
    // them.
    QCOMPARE(m_fixture.core().count(LS_DELETE_OBJECT), 0);
    QCOMPARE(m_fixture.core().count(CORE_DEL_LS), 0);
}

QTEST_MAIN(tst_ChartObjectMenus)
#include "tst_chartobjectmenus.moc"
