// Indicators over a chart line through a real core of this process: the price owner fixture gives
// the base instrument, the indicator fixture owns items whose placement codes it writes.

#include "api/coremessages.h"
#include "api/corerecords.h"
#include "api/dataitemmessages.h"
#include "api/dataitemrecords.h"
#include "api/eventmessages.h"
#include "api/folderrecords.h"
#include "api/levelcheck.h"
#include "api/mainwindowrecords.h"
#include "api/windowcomponentmessages.h"
#include "framework/api/frameworkmessages.h"
#include "framework/levels/propertymanager.h"
#include "modules/chart/api/chartmessages.h"
#include "modules/chart/areas/crgrapharea.h"
#include "modules/chart/areas/crgraphlayer.h"
#include "modules/chart/dialogs/cchooselayerdialog.h"
#include "modules/chart/dialogs/cselectprimitivewidget.h"
#include "modules/chart/groups/cindicatorcreator.h"
#include "modules/chart/groups/crindicator.h"
#include "modules/chart/module/clevelcheck.h"
#include "modules/chart/module/crgraphmodule.h"
#include "modules/chart/panels/indicatorpanellist.h"
#include "modules/chart/panels/indicatorpanelview.h"
#include "modules/chart/sign/cstsign.h"
#include "modules/chart/tests/corefolders.h"
#include "modules/chart/toolbar/graphtoolbarmodel.h"
#include "modules/chart/widget/crgraphwidget.h"
#include "modules/chart/widget/customevent.h"
#include "modules/indicators/api/indicatormessages.h"
#include "services/files/folders.h"
#include "testsupport/inprocesscore.h"

#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>
#include <memory>
#include <vector>

namespace {

// Message to the indicator fixture that sets how its property dialog ends: 1 accepts it, 0 cancels
// it. The setting stays until it is sent again, so init() puts it back to 1.
constexpr unsigned FIXTURE_DIALOG_ANSWER = 4992;

// One message as the modules sent it. The first parameter is kept as a bare number; if it was an
// address, what it pointed to may be gone when the test looks at it.
struct Sent
{
    unsigned message = 0;
    ZQ_WPARAM p1 = 0;
};
// Global because the hook handed to the core is a plain function that cannot carry an object.
// Tests clear it right before the step they want to count.
std::vector<Sent> g_sent;
// Holds copies of the dialog requests with the object they were sent to, so they can be read after
// the sender's record is gone.
std::vector<std::pair<void*, indShowPropertyDialog>> g_dialogs;

// Notes each message before passing it on, so a message that triggers others stands before them in
// g_sent. The result of the real core is returned unchanged.
int RecordingSend(void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    g_sent.push_back({ message, p1 });
    if (message == CORE_SHOW_PROPERTY_DIALOG && p1)
        g_dialogs.emplace_back(object, *reinterpret_cast<const indShowPropertyDialog*>(p1));
    return ZqTest::InProcessCore::Send(object, message, p1, p2);
}

// First parameters of all recorded messages of one number, in sending order. The record itself is
// not emptied.
std::vector<ZQ_WPARAM> Taken(unsigned message)
{
    std::vector<ZQ_WPARAM> out;
    for (const Sent& s : g_sent) {
        if (s.message == message)
            out.push_back(s.p1);
    }
    return out;
}

} // namespace

// The core and its modules are loaded once for all tests, while each test builds its own window
// with NewChart(). What a test changes in the shared modules, such as the level or the dialog
// answer, is set back by init() or by the test itself.
class tst_ChartIndicators : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void placement_data();
    void placement();
    void maskPicksOutputs();
    void pasteFromUndo();
    void ownPaneShares_data();
    void ownPaneShares();
    void tickBaseTakesOnlyNews_data();
    void tickBaseTakesOnlyNews();
    void propertyDialogOutsideTheLevels_data();
    void propertyDialogOutsideTheLevels();
    void toolbarButtons_data();
    void toolbarButtons();
    void hiddenWindowTakesNoButton();
    void levelCheck_data();
    void levelCheck();
    void levelTable_data();
    void levelTable();
    void delayedLevelReply();
    void captionPanels();
    void panelHiding_data();
    void panelHiding();
    void propertiesButton();
    void coreDeletionTakesThePanel();
    void coreDeletionInTickView();
    void addDpaIndicators();
    void addDpaTemplate_data();
    void addDpaTemplate();
    void templateOnSeveralLines();
    void templateWithMissingOwner();
    void deleteAreaEvent_data();
    void deleteAreaEvent();
    void reportChartKeepsTesterArea();
    void deleteLineEvent();
    void dealingIndicator_data();
    void dealingIndicator();
    void testerSigns();

private:
    // Sends 5006 with one description, answering every dialog it opens; the boxes' texts come back.
    int AddDpa(const QString& display, const QString& instrument, int kind, QStringList* boxes);
    // Posts a window event and delivers it, answering the boxes it opens; their texts come back.
    static QStringList Deliver(QWidget* window, int type, int value, void* data);
    // Writes the user's template "name.tpl"; its path comes back.
    QString WriteTemplate(const QString& name, const QByteArray& text);
    void* AddOverlay();
    // Tells the chart module the program's level. Tests that need another level than init() sets
    // call it after NewChart().
    void SetLevel(int level);
    // Returns null when a step fails, so callers wrap it in QVERIFY. Minutes of 0 make a tick
    // chart, 60 an hourly one.
    CRGraphWidget* NewChart(int minutes = 60);
    // The fixtures write one line per handled request into a file; this reads it back as a list.
    // Each test starts without the file.
    QStringList Log() const;
    // The tool bar's request reaches the window the way the module connected it.
    void Press(int button) { emit m_chart->GetToolbarModel()->CreateIndicator(button); }

    // Declared first and therefore destroyed last, so the folder outlives the core, whose data
    // prefix it is.
    QTemporaryDir m_prefix;
    ZqTest::InProcessCore m_core;
    void* m_chartInterface = nullptr;
    void* m_indicators = nullptr;
    std::unique_ptr<QWidget> m_host;
    // Owned by the chart module: it is made and deleted through window component messages, never
    // with delete.
    CRGraphWidget* m_chart = nullptr;
    // The instrument's line, used as input by the indicators the tests add.
    CRPrimitive* m_base = nullptr;
};

void tst_ChartIndicators::initTestCase()
{
    // The fixtures learn the log's path from the environment, so it is set before their libraries
    // are loaded.
    qputenv("ZQ_FIXTURE_LOG", QFile::encodeName(m_prefix.filePath(QStringLiteral("fixture.log"))));
    m_core.SetDataPrefix(m_prefix.path());
    SetTemplateFolders(
        m_core, m_prefix.filePath(QStringLiteral("home")), m_prefix.filePath(QStringLiteral("common")));
    // RecordingSend becomes the send function of the loaded modules, so what they send is
    // recorded. Messages a test sends directly with InProcessCore::Send() are not.
    QVERIFY(m_core.Load({ QStringLiteral(ZQ_PRICE_FIXTURE), QStringLiteral(ZQ_INDICATORS_FIXTURE),
                            QStringLiteral(ZQ_CHART_MODULE) },
                &RecordingSend)
        >= 0);
    m_core.StartObjects();
    m_chartInterface = m_core.Interface("Windowcomponent", "QUORVEL", "Graphics Vantor");
    m_indicators = m_core.Interface("ZQINDICATORS", "QUORVEL", "BinIndicators");
    QVERIFY(m_chartInterface);
    QVERIFY(m_indicators);
    // Every new layer asked for by name is a new one.
    CChooseLayerDialog::SetChooser(
        [](const CRGraphArea*, int, const QString&) { return std::optional<int>(-1); });
}

void tst_ChartIndicators::init()
{
    // At level 3 an indicator is added without a property dialog, which is what the tests without
    // a level of their own expect.
    SetLevel(3);
    ZqTest::InProcessCore::Send(m_indicators, FIXTURE_DIALOG_ANSWER, 1, 0);
    QFile::remove(m_prefix.filePath(QStringLiteral("fixture.log")));
    // Cleared last, because setting the level above may itself make the modules send messages.
    g_sent.clear();
    g_dialogs.clear();
}

void tst_ChartIndicators::cleanup()
{
    // The window is deleted through the module while its host still exists. With the host reset
    // first, the message would carry a pointer to a child that is already gone.
    if (m_chart)
        ZqTest::InProcessCore::Send(
            m_chartInterface, ZQ_WINDOW_COMPONENT_DELETE, reinterpret_cast<ZQ_WPARAM>(m_chart), 0);
    m_chart = nullptr;
    m_base = nullptr;
    m_host.reset();
    // No event loop runs between tests, so widgets waiting for deleteLater() are deleted here and
    // cannot show up in the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void tst_ChartIndicators::cleanupTestCase()
{
    // The chooser is static state and would otherwise outlive the tests. It answers for the chart
    // code called directly from here; the plug-in has its own copy of the class and really opens
    // its dialog, which the tests answer with timers.
    CChooseLayerDialog::SetChooser(nullptr);
    m_core.Stop();
}

// A failing check inside this helper ends the helper, not the calling test, but the test is still
// marked as failed.
void tst_ChartIndicators::SetLevel(int level)
{
    mwiLevelChanged change { level, 1 };
    QCOMPARE(ZqTest::InProcessCore::Send(
                 m_chartInterface, MWI_LEVEL_CHANGED, reinterpret_cast<ZQ_WPARAM>(&change), 0),
        0);
}

// A chart of EURUSD from the price fixture, its close line the base line.
CRGraphWidget* tst_ChartIndicators::NewChart(int minutes)
{
    m_host = std::make_unique<QWidget>();
    m_host->resize(500, 400);
    // The last field is 0 for an ordinary chart; the tests of report charts pass 1. The handler
    // writes the new window into create.component.
    zqwcCreateComponent create { m_host.get(), nullptr, nullptr, 0 };
    if (ZqTest::InProcessCore::Send(
            m_chartInterface, ZQ_WINDOW_COMPONENT_CREATE, reinterpret_cast<ZQ_WPARAM>(&create), 0)
        != 0)
        return nullptr;
    // Stored before the line is added, so cleanup() deletes the window even if the next step
    // fails.
    m_chart = static_cast<CRGraphWidget*>(create.component);
    if (!m_chart->AddPrimaryPrimitive(
            u"EURUSD", "Bid", namePeriod { 'I', minutes, 0 }, "QUORVEL", 3, nullptr))
        return nullptr;
    // Group 0 is the instrument's group and its first line the close line.
    m_base = (*m_chart->GetIndicator(0))[0];
    // Forgets the messages of building the window and its base line, so that tests count just
    // those of their own steps.
    g_sent.clear();
    return m_chart;
}

QStringList tst_ChartIndicators::Log() const
{
    QFile file(m_prefix.filePath(QStringLiteral("fixture.log")));
    // No file means that nothing was logged yet, which counts as an empty log and not as an error.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// The number in a row's name is the placement code the fixture writes. Code 1 adds a second layer
// to area 0, code 3 leaves area 0 with one layer and adds an area.
void tst_ChartIndicators::placement_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("areas");
    QTest::addColumn<int>("layersInFirst");
    QTest::addColumn<int>("area");
    QTest::addColumn<bool>("baseLayer");
    QTest::newRow("0 base line's layer") << "Overlay" << 1 << 1 << 0 << true;
    QTest::newRow("1 new layer") << "OwnLayer" << 1 << 2 << 0 << false;
    QTest::newRow("3 new area") << "OwnArea" << 2 << 1 << 1 << false;
}

// The owner's placement code decides where the output goes; the input is the base line's array.
void tst_ChartIndicators::placement()
{
    QFETCH(QString, name);
    QFETCH(int, areas);
    QFETCH(int, layersInFirst);
    QFETCH(int, area);
    QFETCH(bool, baseLayer);
    QVERIFY(NewChart());
    // -1 names no area, so no current area can influence where the output goes.
    m_chart->SetCurrentArea(-1);
    // Kept in a variable because c_str() is handed over and must stay valid during the call.
    const std::u16string text = name.toStdU16String();
    void* item = CIndicatorCreator(m_chart).CreateIndicator(
        m_indicators, text.c_str(), m_base, 0, nullptr, nullptr, false);
    QVERIFY(item);
    CRIndicator* group = m_chart->FindIndicator(item);
    QVERIFY(group);
    QVERIFY(!group->IsRoot());
    QCOMPARE(group->GetCount(), 1);
    QCOMPARE(m_chart->GetAreaCount(), areas);
    QCOMPARE(m_chart->GetArea(0)->GetLayerCount(), layersInFirst);
    CRPrimitive* line = (*group)[0];
    QCOMPARE(m_chart->FindArea(line->GetLayer()->GetArea()), area);
    QCOMPARE(line->GetLayer() == m_base->GetLayer(), baseLayer);
    QVERIFY(line->GetDpa());
    // Exactly one attach request, naming the instrument's array as the single input.
    QCOMPARE(Log().filter(QStringLiteral("ind 3046")),
        QStringList(QStringLiteral("ind 3046 %1 EURUSD").arg(name)));
    // The window subscribes once to the new item. The base line's own subscription was cleared
    // from the record by NewChart().
    QCOMPARE(int(Taken(CORE_ADD_WINDOW_COMPONENT).size()), 1);
}

void tst_ChartIndicators::maskPicksOutputs()
{
    QVERIFY(NewChart());
    // The mask has one bit per output: 5 is binary 101 and picks outputs 0 and 2 of the three.
    // With mask 0, as in placement(), the default choice applies.
    void* item = CIndicatorCreator(m_chart).CreateIndicator(
        m_indicators, u"Three", m_base, 5, nullptr, nullptr, false);
    CRIndicator* group = m_chart->FindIndicator(item);
    QVERIFY(group);
    QCOMPARE(group->GetCount(), 2);
    // A line keeps the number of its output, not its position in the group: the second line here
    // is output 2.
    QCOMPARE((*group)[0]->GetLineNumber(), 0);
    QCOMPARE((*group)[1]->GetLineNumber(), 2);
    // TypeSimpleShow 0 and 2: a line and dots, in the layer of the group's first line.
    QCOMPARE((*group)[0]->GetType(), PRIMITIVE_INDICATOR);
    QCOMPARE((*group)[1]->GetType(), PRIMITIVE_DOTS);
    QCOMPARE((*group)[1]->GetLayer(), m_base->GetLayer());
}

// A pasted item attaches no inputs; its line goes into the given layer with its external name.
void tst_ChartIndicators::pasteFromUndo()
{
    QVERIFY(NewChart());
    m_chart->SetCurrentArea(-1);
    // The target layer has to belong to the area before the item is pasted into it.
    auto* target = new CRGraphLayer(m_chart->GetArea(0), QStringLiteral("target"));
    m_chart->GetArea(0)->AddGraphLayer(target);
    void* item = CIndicatorCreator(m_chart).CreateIndicatorPasteFromUndo(
        m_indicators, u"OwnArea", m_base, nullptr, nullptr, target);
    QVERIFY(item);
    // An ordinary creation logs one 3046 line per item, so an empty list shows that no input was
    // attached.
    QVERIFY(Log().filter(QStringLiteral("ind 3046")).isEmpty());
    CRPrimitive* line = (*m_chart->FindIndicator(item))[0];
    // OwnArea alone would go to an area of its own, as placement() shows; the given layer takes
    // precedence for the line.
    QCOMPARE(line->GetLayer(), target);
    QCOMPARE(QString::fromUtf16(line->GetExData().name), QStringLiteral("OwnArea 0"));
    // The area its placement made stays empty.
    QCOMPARE(m_chart->GetAreaCount(), 2);
    // Counts no lines in the second area, since the only line went to the target layer.
    QCOMPARE(m_chart->GetAreaPrimitivesCount(m_chart->GetArea(1), true), 0);
}

// The shares of a row add up to 1 and the areas below the first are equal. For two areas before,
// the third makes 0.43 + 2 * 0.285 = 1; for five before, 0.09 + 5 * 0.182 = 1.
void tst_ChartIndicators::ownPaneShares_data()
{
    QTest::addColumn<int>("areasBefore");
    QTest::addColumn<QList<float>>("shares");
    QTest::newRow("one area") << 1 << QList<float> { 0.66f, 0.34f };
    QTest::newRow("two areas") << 2 << QList<float> { 0.43f, 0.285f, 0.285f };
    QTest::newRow("five areas") << 5 << QList<float> { 0.09f, 0.182f, 0.182f, 0.182f, 0.182f, 0.182f };
}

// An own-layer indicator with the own-pane flag opens a new area and resets the shares.
void tst_ChartIndicators::ownPaneShares()
{
    QFETCH(int, areasBefore);
    QFETCH(QList<float>, shares);
    QVERIFY(NewChart());
    // CreateArea(-1) adds one area per turn; NewChart() begins with one.
    while (m_chart->GetAreaCount() < areasBefore)
        m_chart->CreateArea(-1);
    // The last argument is the own-pane flag. Without it the OwnLayer item would become a second
    // layer in area 0, so a further area shows that the flag wins over the placement code.
    void* item
        = CIndicatorCreator(m_chart).AddSecondaryPrimitive(u"OwnLayer", m_indicators, m_base, nullptr, true);
    QVERIFY(item);
    QCOMPARE(m_chart->GetAreaCount(), shares.size());
    // The shares are floats from divisions, so they are compared within 0.001 and not exactly.
    for (int i = 0; i < shares.size(); ++i)
        QVERIFY2(qAbs(m_chart->GetArea(i)->GetHeightFraction() - shares[i]) < 0.001f,
            qPrintable(QStringLiteral("area %1: %2").arg(i).arg(m_chart->GetArea(i)->GetHeightFraction())));
    CRPrimitive* line = (*m_chart->FindIndicator(item))[0];
    // The new line is in the last area, below the ones that were there.
    QCOMPARE(m_chart->FindArea(line->GetLayer()->GetArea()), shares.size() - 1);
}

void tst_ChartIndicators::tickBaseTakesOnlyNews_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("added");
    QTest::newRow("news") << "Dow Jones (English)" << true;
    QTest::newRow("average") << "SMA" << false;
    QTest::newRow("oscillator") << "RSI" << false;
}

// Creation returns null for a refused indicator and the chart stays with the base group alone.
void tst_ChartIndicators::tickBaseTakesOnlyNews()
{
    QFETCH(QString, name);
    QFETCH(bool, added);
    QVERIFY(NewChart(0));
    QVERIFY(m_base->IsTickTimeFrame());
    const std::u16string text = name.toStdU16String();
    void* item = CIndicatorCreator(m_chart).AddSecondaryPrimitive(
        text.c_str(), m_indicators, m_base, nullptr, false);
    QCOMPARE(item != nullptr, added);
    QCOMPARE(m_chart->GetIndicatorCount(), added ? 2 : 1);
    // Refused before the core is asked for anything.
    if (!added)
        QVERIFY(Taken(CORE_CREATE_DPA_ITEM).empty());
    else
        QCOMPARE((*m_chart->FindIndicator(item))[0]->GetType(), PRIMITIVE_NEWS);
}

// Levels 3 and 5 add the indicator without asking, levels 0 and 6 open the property dialog first.
// The answer column therefore has no effect in the first two rows.
void tst_ChartIndicators::propertyDialogOutsideTheLevels_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("dialog");
    QTest::addColumn<bool>("added");
    QTest::newRow("level 3") << 3 << 0 << false << true;
    QTest::newRow("level 5") << 5 << 0 << false << true;
    QTest::newRow("level 6 accepted") << 6 << 1 << true << true;
    QTest::newRow("level 6 cancelled") << 6 << 0 << true << false;
    QTest::newRow("level 0 cancelled") << 0 << 0 << true << false;
}

void tst_ChartIndicators::propertyDialogOutsideTheLevels()
{
    QFETCH(int, level);
    QFETCH(int, answer);
    QFETCH(bool, dialog);
    QFETCH(bool, added);
    QVERIFY(NewChart());
    // The window is built at level 3 and the level is changed afterwards, so the base line is made
    // the same way in all rows.
    SetLevel(level);
    ZqTest::InProcessCore::Send(m_indicators, FIXTURE_DIALOG_ANSWER, ZQ_WPARAM(answer), 0);
    // The level change may send messages too; the counts below are for the adding alone.
    g_sent.clear();
    void* item
        = CIndicatorCreator(m_chart).AddSecondaryPrimitive(u"SMA", m_indicators, m_base, nullptr, false);
    QCOMPARE(item != nullptr, added);
    // The fixture logs 3152 when it is asked for the dialog, so its presence must match the dialog
    // column.
    QCOMPARE(Log().contains(QStringLiteral("ind 3152 SMA")), dialog);
    QCOMPARE(m_chart->GetIndicatorCount(), added ? 2 : 1);
    // Groups and lines are counted separately, so a line left behind without its group, or the
    // reverse, would show.
    std::vector<CRPrimitive*> lines;
    QCOMPARE(m_chart->GetAllPrimitives(lines, true), added ? 2 : 1);
    if (!added) {
        // The window leaves the item and the core drops it as unused.
        QCOMPARE(int(Taken(CORE_DEL_WINDOW_COMPONENT).size()), 1);
        QCOMPARE(int(Taken(CORE_CHECK_EMPTY_DATA_ITEM).size()), 1);
        QVERIFY(Log().contains(QStringLiteral("ind 3050 SMA")));
    }
}

// The button's number and the reported event number differ: button 0 reports event 7, button 6
// event 2. Indicators with a scale of their own end up in a second area, the others on the price
// area.
void tst_ChartIndicators::toolbarButtons_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("event");
    QTest::addColumn<int>("areas");
    QTest::newRow("0") << 0 << "Alligator" << 7 << 1;
    QTest::newRow("1") << 1 << "ATR" << 0 << 2;
    QTest::newRow("2") << 2 << "Ichimoku" << 6 << 1;
    QTest::newRow("3") << 3 << "MACD" << 1 << 2;
    QTest::newRow("4") << 4 << "Price Channel" << 5 << 1;
    QTest::newRow("5") << 5 << "RSI" << 4 << 2;
    QTest::newRow("6") << 6 << "SMA" << 2 << 1;
    QTest::newRow("7") << 7 << "Stochastic" << 3 << 2;
}

// At level 4 every button adds its indicator on the instrument and reports its event.
void tst_ChartIndicators::toolbarButtons()
{
    QFETCH(int, button);
    QFETCH(QString, name);
    QFETCH(int, event);
    QFETCH(int, areas);
    QVERIFY(NewChart());
    // The level is raised before the press, since the button's handler acts on the level at that
    // moment.
    SetLevel(4);
    // A hidden window ignores the buttons, as the next test shows, so the press has to wait until
    // the window is exposed.
    m_host->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_host.get()));
    g_sent.clear();
    Press(button);
    QCOMPARE(m_chart->GetIndicatorCount(), 2);
    // Group 0 is the instrument, so the added indicator is group 1.
    CRIndicator* group = m_chart->GetIndicator(1);
    QCOMPARE(Log().filter(QStringLiteral("ind 3040")), QStringList(QStringLiteral("ind 3040 ") + name));
    // The base line's key rides in the request without touching the node the owner reads.
    QVERIFY(Log().filter(QStringLiteral("ind node")).isEmpty());
    QCOMPARE(Log().filter(QStringLiteral("ind 3046")),
        QStringList(QStringLiteral("ind 3046 %1 EURUSD").arg(name)));
    QCOMPARE(m_chart->GetAreaCount(), areas);
    QVERIFY(group->GetCount() > 0);
    // One report, no more, with the event offset by 14: SMA is event 2 and arrives as 16.
    QCOMPARE(Taken(MWI_AUTO_LEVEL_SWITCH), std::vector<ZQ_WPARAM> { ZQ_WPARAM(14 + event) });
}

// Hidden, the window adds nothing and reports nothing; without an instrument it only reports.
void tst_ChartIndicators::hiddenWindowTakesNoButton()
{
    QVERIFY(NewChart());
    SetLevel(4);
    // From here to the end g_sent is not cleared, so the checks after the second press also cover
    // the first one.
    g_sent.clear();
    Press(6);
    QCOMPARE(m_chart->GetIndicatorCount(), 1);
    QVERIFY(Taken(MWI_AUTO_LEVEL_SWITCH).empty());

    // Takes the instrument off as well, so the button has no line to compute its indicator on.
    m_chart->ClearAll();
    m_host->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_host.get()));
    Press(6);
    QCOMPARE(m_chart->GetIndicatorCount(), 0);
    QVERIFY(Taken(CORE_CREATE_DPA_ITEM).empty());
    // The single entry comes from the second press and is 16, the same number SMA reports when it
    // is added.
    QCOMPARE(Taken(MWI_AUTO_LEVEL_SWITCH), std::vector<ZQ_WPARAM> { ZQ_WPARAM(14 + 2) });
}

void tst_ChartIndicators::levelCheck_data()
{
    QTest::addColumn<QString>("indicator");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("requested");
    QTest::addColumn<bool>("refused");
    // The data cover a step from 4 to 3 with an ordinary indicator, which is refused, and the same
    // step with news on a tick chart, which is not. A step up, a step from 5, or a chart with the
    // instrument alone passes too.
    QTest::newRow("average 4 to 3") << "SMA" << 60 << 4 << 3 << true;
    QTest::newRow("news only 4 to 3") << "Dow Jones (English)" << 0 << 4 << 3 << false;
    QTest::newRow("average 5 to 1") << "SMA" << 60 << 5 << 1 << false;
    QTest::newRow("average 3 to 4") << "SMA" << 60 << 3 << 4 << false;
    QTest::newRow("instrument only 4 to 1") << QString() << 60 << 4 << 1 << false;
}

// 3570 through the chart module: a refusal calls the reply with the requested level and 4.
void tst_ChartIndicators::levelCheck()
{
    QFETCH(QString, indicator);
    QFETCH(int, minutes);
    QFETCH(int, current);
    QFETCH(int, requested);
    QFETCH(bool, refused);
    QVERIFY(NewChart(minutes));
    if (!indicator.isEmpty()) {
        const std::u16string text = indicator.toStdU16String();
        QVERIFY(CIndicatorCreator(m_chart).AddSecondaryPrimitive(
            text.c_str(), m_indicators, m_base, nullptr, false));
    }
    // The replies are collected as "text|status", so one comparison covers their number, their
    // text and their status.
    QStringList replies;
    // The record below holds just the address of this callback, so the callback must live until
    // the message returns.
    LevelCheckCallback reply = [&replies](const QString& text, CallbackStatus status) {
        replies << QStringLiteral("%1|%2").arg(text).arg(int(status));
    };
    mwiCheckItemLevel record { &reply, current, requested };
    // The result is 0 for a refusal as well; the refusal is told through the callback alone.
    QCOMPARE(ZqTest::InProcessCore::Send(
                 m_chartInterface, MWI_CHECK_LEVEL_CHANGE, reinterpret_cast<ZQ_WPARAM>(&record), 0),
        0);
    // Refusing level 3 gives the translated text followed by " 3." and status 4; an allowed change
    // gives no reply at all.
    const QStringList expected = refused
        ? QStringList(m_chart->Context()->tr("G0214") + QStringLiteral(" %1.|4").arg(requested))
        : QStringList();
    QCOMPARE(replies, expected);
    if (refused) {
        // Without a reply to take the refusal the message fails.
        LevelCheckCallback empty;
        // Two ways to have no reply: a valid address of an empty callback, and a null address.
        // Both must be noticed before calling, and both make the message return 1.
        mwiCheckItemLevel bare { &empty, current, requested };
        QCOMPARE(ZqTest::InProcessCore::Send(
                     m_chartInterface, MWI_CHECK_LEVEL_CHANGE, reinterpret_cast<ZQ_WPARAM>(&bare), 0),
            1);
        mwiCheckItemLevel none { nullptr, current, requested };
        QCOMPARE(ZqTest::InProcessCore::Send(
                     m_chartInterface, MWI_CHECK_LEVEL_CHANGE, reinterpret_cast<ZQ_WPARAM>(&none), 0),
            1);
    }
}

void tst_ChartIndicators::levelTable_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("requested");
    QTest::addColumn<QString>(
        "found"); // n news, i other indicators, u unsupported drawings, h horizontal lines
    QTest::addColumn<bool>("allowed");
    // What blocks a step depends on the levels. From 2 to 1 news or horizontal lines block it,
    // while other indicators and unsupported drawings do not.
    QTest::newRow("2-1 clean") << 2 << 1 << "" << true;
    QTest::newRow("2-1 news") << 2 << 1 << "n" << false;
    QTest::newRow("2-1 lines") << 2 << 1 << "h" << false;
    QTest::newRow("2-1 indicators") << 2 << 1 << "iu" << true;
    QTest::newRow("3-1 drawings") << 3 << 1 << "u" << false;
    // From 3 to 2 unsupported drawings block the step when they are the only thing found; with a
    // horizontal line beside them it is allowed.
    QTest::newRow("3-2 drawings and a line") << 3 << 2 << "uh" << true;
    QTest::newRow("3-2 drawings alone") << 3 << 2 << "u" << false;
    QTest::newRow("3-2 line alone") << 3 << 2 << "h" << true;
    QTest::newRow("4-1 indicators") << 4 << 1 << "i" << false;
    QTest::newRow("4-1 clean") << 4 << 1 << "" << true;
    // From 4 other indicators block a step down to 1, 2 or 3. To 3 they are the only finding that
    // does: news, drawings and lines together pass.
    QTest::newRow("4-2 indicators") << 4 << 2 << "i" << false;
    QTest::newRow("4-2 drawings alone") << 4 << 2 << "u" << false;
    QTest::newRow("4-2 news and a line") << 4 << 2 << "nh" << true;
    QTest::newRow("4-3 news") << 4 << 3 << "nuh" << true;
    QTest::newRow("4-3 indicators") << 4 << 3 << "i" << false;
    // Coming from level 5, or going up, everything found is accepted.
    QTest::newRow("5-1 everything") << 5 << 1 << "niuh" << true;
    QTest::newRow("1-4 everything") << 1 << 4 << "niuh" << true;
}

void tst_ChartIndicators::levelTable()
{
    QFETCH(int, current);
    QFETCH(int, requested);
    QFETCH(QString, found);
    QFETCH(bool, allowed);
    // The decision is a static function of two levels and four flags, so no chart is needed and
    // the flags can be set in any combination.
    ChangeLevelValidateParameters parameters;
    parameters.newsShown = found.contains(QLatin1Char('n'));
    parameters.otherIndicatorsShown = found.contains(QLatin1Char('i'));
    parameters.unsupportedDrawings = found.contains(QLatin1Char('u'));
    parameters.horizontalLines = found.contains(QLatin1Char('h'));
    QCOMPARE(CLevelCheck::IsPossibleToChangeLevel(current, requested, parameters), allowed);
}

// The delayed check through the core's event: the chart agrees at once and names the level.
void tst_ChartIndicators::delayedLevelReply()
{
    QVERIFY(NewChart());
    QStringList replies;
    void* replier = nullptr;
    // This kind of callback gets a third argument, the object that answers, so that the receiver
    // of several replies can tell them apart.
    DelayedLevelCheckCallback reply = [&](const QString& text, CallbackStatus status, void* object) {
        replies << QStringLiteral("%1|%2").arg(text).arg(int(status));
        replier = object;
    };
    // The same record as for the direct check, but its reply field points to the three-argument
    // kind. The field carries no type, so sender and handler have to agree on it through the
    // event.
    mwiCheckItemLevel record { &reply, 4, 2 };
    coreGetEvents get;
    std::memset(&get, 0, sizeof get);
    // The record was filled with zeros and one byte is left out of the copy, so the name stays
    // terminated whatever its length.
    std::strncpy(get.name, ZQ_DELAY_CHANGE_LEVEL_EVENT_NAME, sizeof get.name - 1);
    QCOMPARE(
        ZqTest::InProcessCore::Send(m_core.get(), CORE_EVENT_GET, reinterpret_cast<ZQ_WPARAM>(&get), 0), 0);
    // The event carries the address of the record and its size. Emitting it runs the handlers
    // before Send() returns, which is why the reply can be checked at once.
    ZQEvent event;
    std::memset(&event, 0, sizeof event);
    event.event = get.event;
    event.code = ZQ_DELAY_CHANGE_LEVEL_EVENT;
    event.data = &record;
    event.length = int32_t(sizeof record);
    QCOMPARE(ZqTest::InProcessCore::Send(m_core.get(), CORE_EMIT_EVENT,
                 reinterpret_cast<ZQ_WPARAM>(get.event), reinterpret_cast<ZQ_LPARAM>(&event)),
        0);
    // The text names the requested level 2, and the status is 1 here, unlike the 4 of the direct
    // check.
    QCOMPARE(replies, QStringList(m_chart->Context()->tr("G0214") + QStringLiteral(" 2.|1")));
    // The context is cast to the module's class first, because with several base classes the
    // address of a base can differ from that of the whole object, and a void pointer would keep
    // the difference.
    QCOMPARE(replier, static_cast<void*>(static_cast<CRGraphModule*>(m_chart->Context())));
    // A payload without a reply reaches nothing and breaks nothing.
    mwiCheckItemLevel bare { nullptr, 4, 2 };
    event.data = &bare;
    QCOMPARE(ZqTest::InProcessCore::Send(m_core.get(), CORE_EMIT_EVENT,
                 reinterpret_cast<ZQ_WPARAM>(get.event), reinterpret_cast<ZQ_LPARAM>(&event)),
        0);
    // Still one reply: the second event added none.
    QCOMPARE(replies.size(), 1);
}

// The member functions below are defined after main() and the moc include; both need no more than
// the class declaration above.
QTEST_MAIN(tst_ChartIndicators)
#include "tst_chartindicators.moc"

void* tst_ChartIndicators::AddOverlay()
{
    // Each call makes a new item with a group of its own, even though the name is the same, and
    // places its line on the base line's layer.
    return CIndicatorCreator(m_chart).CreateIndicator(
        m_indicators, u"Overlay", m_base, 0, nullptr, nullptr, false);
}

// Indicators get one panel each, named after the group, stacked below each other at the right;
// instruments and news get none, and a deleted panel's index is never given again.
void tst_ChartIndicators::captionPanels()
{
    QVERIFY(NewChart());
    m_chart->SetCurrentArea(-1);
    CRGraphArea* area = m_chart->GetArea(0);
    // Owned by the area and asked again after each step, so the counts below are live.
    IndicatorPanelList* panels = area->GetIndicatorPanels();
    QCOMPARE(panels->GetCount(), 0);
    QVERIFY(CIndicatorCreator(m_chart).AddSecondaryPrimitive(
        u"Dow Jones (English)", m_indicators, m_base, nullptr, false));
    QCOMPARE(panels->GetCount(), 0);
    // The braces fix the order of evaluation, so items[i] belongs to panel i.
    std::vector<void*> items { AddOverlay(), AddOverlay(), AddOverlay() };
    QCOMPARE(panels->GetCount(), 3);
    // Panels are placed when the areas get their rectangles, so this has to run before the
    // positions are read, and again after panels were added or removed.
    m_chart->SetAreasRects(QRect(0, 0, 500, 300));
    const int x = 499 - 149 - m_chart->GetRightScaleWidth() - 20;
    for (int i = 0; i < 3; ++i) {
        IndicatorPanelView* panel = panels->GetPanel(i);
        QCOMPARE(panel->GetIndex(), i);
        QCOMPARE(panel->parentWidget(), m_chart);
        QCOMPARE(panel->name(), m_chart->FindIndicator(items[size_t(i)])->GetName());
        QCOMPARE(panels->GetPrimitive(i), (*m_chart->FindIndicator(items[size_t(i)]))[0]);
        // The panels stand at rows 20, 44 and 68.
        QCOMPARE(panel->pos(), QPoint(x, 20 + i * 24));
        QVERIFY(panel->isVisibleTo(m_chart));
    }
    // The delete button takes the group and its subscription along.
    const QPointer<IndicatorPanelView> second = panels->GetPanel(1);
    // OnDelete() is called on the panel itself, so the panel may not be destroyed inside the call.
    // It loses its parent at once and is deleted with the next deferred deletions.
    second->OnDelete();
    QVERIFY(!m_chart->FindIndicator(items[1]));
    QVERIFY(!second->parentWidget());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!second);
    // NewChart() cleared the record, so this is the one subscription of the deleted item.
    QCOMPARE(Taken(CORE_DEL_WINDOW_COMPONENT).size(), size_t(1));
    QCOMPARE(panels->GetCount(), 2);
    items.push_back(AddOverlay());
    QCOMPARE(panels->GetCount(), 3);
    // List position and index part from here on: positions 0, 1 and 2 hold the indexes 0, 2 and 3.
    QCOMPARE(panels->GetPanel(1)->GetIndex(), 2);
    QCOMPARE(panels->GetPanel(2)->GetIndex(), 3);
    m_chart->SetAreasRects(QRect(0, 0, 500, 300));
    // Placement follows the position in the list, not the index: 20 + 2 * 24 = 68, with no gap
    // where the deleted panel was.
    QCOMPARE(panels->GetPanel(2)->pos(), QPoint(x, 68));
    // A line that leaves another way takes its panel too.
    m_chart->RemovePrimitive((*m_chart->FindIndicator(items[0]))[0]);
    QCOMPARE(panels->GetCount(), 2);
    // The panel of the first item is gone and the one with index 2 moved to the front.
    QCOMPARE(panels->GetPanel(0)->GetIndex(), 2);
}

void tst_ChartIndicators::panelHiding_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("ticks");
    QTest::addColumn<bool>("switchedOn");
    QTest::addColumn<QList<bool>>("shown");
    // The panels take rows 20 to 39 and 44 to 63. An area 64 rows high ends at row 63 and shows
    // both; one 60 rows high shows the first only.
    QTest::newRow("all fit") << 300 << false << true << QList<bool> { true, true };
    // The second panel would reach row 63 of an area ending at row 59.
    QTest::newRow("second below the area") << 60 << false << true << QList<bool> { true, false };
    QTest::newRow("second ends on the last row") << 64 << false << true << QList<bool> { true, true };
    QTest::newRow("zero height") << 0 << false << true << QList<bool> { false, false };
    QTest::newRow("stored for ticks") << 300 << true << true << QList<bool> { false, false };
    QTest::newRow("switched off") << 300 << false << false << QList<bool> { false, false };
}

void tst_ChartIndicators::panelHiding()
{
    QFETCH(int, height);
    QFETCH(bool, ticks);
    QFETCH(bool, switchedOn);
    QFETCH(QList<bool>, shown);
    QVERIFY(NewChart());
    AddOverlay();
    AddOverlay();
    auto properties = m_chart->Context()->GetProvider<levels::PropertyManager>();
    QVERIFY(properties);
    // The property is kept in the module's manager and not in the chart, so the last line of this
    // test sets it back to true for the tests that follow.
    properties->SetProperty(levels::Property(6, 0, switchedOn));
    m_chart->GetArea(0)->UpdateIndicatorPanelsVisiblity();
    // The switch to ticks comes before the areas get their rectangles, so the placement step must
    // not show the panels again.
    if (ticks)
        m_chart->StoreOnSwitchToTicks();
    m_chart->SetAreasRects(QRect(0, 0, 500, height));
    IndicatorPanelList* panels = m_chart->GetArea(0)->GetIndicatorPanels();
    for (int i = 0; i < shown.size(); ++i)
        QVERIFY2(panels->GetPanel(i)->isVisibleTo(m_chart) == shown[i], qPrintable(QString::number(i)));
    // Returns the chart to its bar view, so the window is not deleted with lines still set aside.
    if (ticks)
        m_chart->RestoreOnSwitchFromTicks();
    properties->SetProperty(levels::Property(6, 0, true));
}

// The properties button asks the indicators' owner to open the dialog of the panel's item.
void tst_ChartIndicators::propertiesButton()
{
    QVERIFY(NewChart());
    AddOverlay();
    void* item = AddOverlay();
    IndicatorPanelList* panels = m_chart->GetArea(0)->GetIndicatorPanels();
    // Panel 1 belongs to the second overlay, so the item in the request tells whether the right
    // panel was used.
    panels->GetPanel(1)->OnProperties();
    QCOMPARE(g_dialogs.size(), size_t(1));
    // The request goes straight to the indicators' interface, with the item in the record's owner
    // field.
    QCOMPARE(g_dialogs[0].first, m_indicators);
    QCOMPARE(g_dialogs[0].second.owner, item);
    QCOMPARE(panels->GetCount(), 2);
}

// An item the core deletes takes its panel and lines along.
void tst_ChartIndicators::coreDeletionTakesThePanel()
{
    QVERIFY(NewChart());
    void* first = AddOverlay();
    void* second = AddOverlay();
    CRGraphArea* area = m_chart->GetArea(0);
    // Called on the area with the item's handle, this takes the whole group off the chart, and the
    // first overlay stays.
    area->DeleteIndicator(second);
    QVERIFY(!m_chart->FindIndicator(second));
    QVERIFY(m_chart->FindIndicator(first));
    QCOMPARE(area->GetIndicatorPanels()->GetCount(), 1);
    // The instrument's handle removes nothing here: two groups remain, the instrument and the
    // first overlay.
    area->DeleteIndicator(m_base->GetHandle());
    QCOMPARE(area->GetIndicatorPanels()->GetCount(), 1);
    QCOMPARE(m_chart->GetIndicatorCount(), 2);
    // Withdrawn by the core (3226), the item reaches the chart as 3227 and goes with its panel.
    CORE_OBJECT_SYSTEM withdrawn { m_indicators, first };
    // Forgets the messages of the first deletion, so the count at the end is for the withdrawn
    // item.
    g_sent.clear();
    QCOMPARE(ZqTest::InProcessCore::Send(
                 m_core.get(), CORE_DEL_INDICATOR, reinterpret_cast<ZQ_WPARAM>(&withdrawn), 0),
        0);
    QVERIFY(!m_chart->FindIndicator(first));
    QCOMPARE(area->GetIndicatorPanels()->GetCount(), 0);
    QCOMPARE(m_chart->GetIndicatorCount(), 1);
    // The window gives up its subscription although the core itself started the deletion.
    QCOMPARE(Taken(CORE_DEL_WINDOW_COMPONENT).size(), size_t(1));
}

// In the tick view the withdrawn items' lines go too, parked ones and those of a set-aside
// pane; back on bars nothing of them is left.
void tst_ChartIndicators::coreDeletionInTickView()
{
    QVERIFY(NewChart());
    m_chart->SetCurrentArea(-1);
    void* overlay = AddOverlay();
    // Its line gets an area of its own, which the tick view sets aside as a whole, while the
    // overlay's line is parked within the area that stays.
    void* own = CIndicatorCreator(m_chart).CreateIndicator(
        m_indicators, u"OwnArea", m_base, 0, nullptr, nullptr, false);
    QVERIFY(overlay && own);
    QCOMPARE(m_chart->GetAreaCount(), 2);
    // Kept because the area leaves the chart's list in the tick view and could not be reached by
    // index then.
    CRGraphArea* pane = m_chart->GetArea(1);
    QCOMPARE(pane->GetIndicatorPanels()->GetCount(), 1);
    m_chart->StoreOnSwitchToTicks();
    QCOMPARE(m_chart->GetStoredAreaCount(), 1);
    // The first item is in the set-aside area and the second in the visible one, so both places
    // are searched.
    for (void* item : { own, overlay }) {
        CORE_OBJECT_SYSTEM withdrawn { m_indicators, item };
        QCOMPARE(ZqTest::InProcessCore::Send(
                     m_core.get(), CORE_DEL_INDICATOR, reinterpret_cast<ZQ_WPARAM>(&withdrawn), 0),
            0);
        QVERIFY(!m_chart->FindIndicator(item));
    }
    // The set-aside area must have lost its panel too, or the panel would come back with the area.
    QCOMPARE(pane->GetIndicatorPanels()->GetCount(), 0);
    QCOMPARE(m_chart->GetArea(0)->GetIndicatorPanels()->GetCount(), 0);
    m_chart->RestoreOnSwitchFromTicks();
    // The set-aside area returns empty, and an empty area is removed only when asked for.
    m_chart->DeleteEmptyAreas();
    QCOMPARE(m_chart->GetAreaCount(), 1);
    QCOMPARE(m_chart->GetIndicatorCount(), 1);
    std::vector<CRPrimitive*> lines;
    QCOMPARE(m_chart->GetAllPrimitives(lines, true), 1);
    // Paints the whole window once, so drawing runs over what is left after the deletions.
    m_chart->grab();
}

int tst_ChartIndicators::AddDpa(
    const QString& display, const QString& instrument, int kind, QStringList* boxes)
{
    // The record is filled with zeros, so fields not set here are empty and the copied names stay
    // terminated.
    auto list = std::make_unique<zqwcDataSourceItem>();
    std::memset(list.get(), 0, sizeof(zqwcDataSourceItem));
    list->dataSource = m_indicators;
    const std::u16string shown = display.toStdU16String();
    // At most 254 characters are copied, which leaves a zero behind them even for a longer name.
    std::memcpy(list->reserved, shown.data(), sizeof(char16_t) * std::min<size_t>(shown.size(), 254));
    const std::u16string name = instrument.toStdU16String();
    std::memcpy(list->instrument.name, name.data(), sizeof(char16_t) * std::min<size_t>(name.size(), 254));
    // The kind is stored as raw bytes in the tail: the tests use 0 for an indicator and 5 for a
    // template.
    std::memcpy(list->tail, &kind, sizeof kind);
    zqwcDataSourceList sources { 1, list.get() };
    // A modal dialog runs its own event loop inside Send(), so the call would not return by
    // itself. The timer fires in that loop every 20 ms and accepts whatever dialog is active.
    QTimer closer;
    connect(&closer, &QTimer::timeout, [boxes] {
        // The plug-in's own layer chooser asks too; its first answer is taken.
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // Only message boxes have a text to report; other dialogs are accepted without a trace.
        if (auto* box = qobject_cast<QMessageBox*>(dialog))
            boxes->append(box->text());
        if (dialog)
            dialog->accept();
    });
    closer.start(20);
    return ZqTest::InProcessCore::Send(m_chartInterface, ZQ_WINDOW_COMPONENT_ADD_DPA,
        reinterpret_cast<ZQ_WPARAM>(m_chart), reinterpret_cast<ZQ_LPARAM>(&sources));
}

// Indicator descriptions go onto the chart's lines; a chart without lines takes none.
void tst_ChartIndicators::addDpaIndicators()
{
    QVERIFY(NewChart());
    QStringList boxes;
    QCOMPARE(AddDpa(QString(), QStringLiteral("Overlay"), 0, &boxes), 0);
    QCOMPARE(m_chart->GetIndicatorCount(), 2);
    QVERIFY(!m_chart->GetIndicator(1)->IsRoot());
    QCOMPARE(
        Log().filter(QStringLiteral("ind 3046")), QStringList(QStringLiteral("ind 3046 Overlay EURUSD")));
    // Without a base line the same request still returns 0, but adds nothing and shows no box.
    m_chart->ClearAll();
    QCOMPARE(AddDpa(QString(), QStringLiteral("Overlay"), 0, &boxes), 0);
    QCOMPARE(m_chart->GetIndicatorCount(), 0);
    QVERIFY(boxes.isEmpty());
}

// In the paths @own, @common and @outside stand for folders known at run time. The box column
// holds the key of the translated text and, after a blank, the path it is to name.
void tst_ChartIndicators::addDpaTemplate_data()
{
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("instrument");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<bool>("empty");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("applied");
    QTest::addColumn<QString>("box");
    const QString none;
    QTest::newRow("template folder") << "own" << none << 60 << false << 0 << true << none;
    QTest::newRow("common folder only") << "common" << none << 60 << false << 0 << true << none;
    QTest::newRow("path in the template folder")
        << none << "@own/own.tpl" << 60 << false << 0 << true << none;
    QTest::newRow("empty chart") << "own" << none << 60 << true << 1 << false << "G0185";
    // A tick chart refuses the template with a box and still answers 0, unlike the other refusals
    // here, which answer 1.
    QTest::newRow("tick line") << "own" << none << 0 << false << 0 << false << "G0212";
    // A name found in neither folder is reported with its path in the common folder.
    QTest::newRow("missing") << "gone" << none << 60 << false << 1 << false << "G0203 @common/gone.tpl";
    QTest::newRow("path outside the folders")
        << none << "@outside/own.tpl" << 60 << false << 1 << false << "G0203 @outside/own.tpl";
    // The text of this path begins with the template folder but leads out of it, so comparing
    // beginnings would let it pass; the real location has to be checked.
    QTest::newRow("outside through ..") << none << "@own/../../outside/own.tpl" << 60 << false << 1 << false
                                        << "G0203 @own/../../outside/own.tpl";
    QTest::newRow("not a template") << none << "@own/own.txt" << 60 << false << 1 << false
                                    << "G0203 @own/own.txt";
}

// 5006 with a template description: the file is found by name in the user's or the common
// template folder, or named by path, and read only when it really lies in one of them.
void tst_ChartIndicators::addDpaTemplate()
{
    QFETCH(QString, display);
    QFETCH(QString, instrument);
    QFETCH(int, minutes);
    QFETCH(bool, empty);
    QFETCH(int, answer);
    QFETCH(bool, applied);
    QFETCH(QString, box);
    QVERIFY(NewChart(minutes));
    void* core = m_chart->Context()->GetCoreHandle();
    const QString own = Common::GetPathByFolderType(&ZqTest::InProcessCore::Send, core, ZqFoldTemplate);
    const QString common
        = Common::GetPathByFolderType(&ZqTest::InProcessCore::Send, core, ZqFoldCommTemplate);
    const QString outside = m_prefix.filePath(QStringLiteral("outside"));
    // Were both folders the same, the row for the common folder would prove nothing about the
    // second lookup.
    QVERIFY2(
        !own.isEmpty() && !common.isEmpty() && own != common, qPrintable(own + QLatin1Char(' ') + common));
    // The template sets nothing but a background colour, so whether it was applied can be read
    // from one value: 3170352 is 0x306030.
    const QByteArray look = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                            "<IndicatorTemplates AreasBackgroundColor=\"3170352\"/>\n";
    // All four files hold the same valid template, so a refusal can only come from the place or
    // the extension and not from the contents.
    for (const QString& file :
        { own + "/own.tpl", own + "/own.txt", common + "/common.tpl", outside + "/own.tpl" }) {
        QVERIFY(QDir().mkpath(QFileInfo(file).path()));
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(look);
    }
    const auto expand = [&](QString text) {
        return text.replace(QStringLiteral("@own"), own)
            .replace(QStringLiteral("@common"), common)
            .replace(QStringLiteral("@outside"), outside);
    };
    if (empty)
        m_chart->ClearAll();
    // Taken after a possible ClearAll(), so the comparison below sees just what the template
    // request changed.
    const QRgb before = m_chart->GetBackgroundColor();
    QStringList boxes;
    QCOMPARE(AddDpa(display, expand(instrument), 5, &boxes), answer);
    QCOMPARE(m_chart->GetBackgroundColor() == 0x306030u, applied);
    if (!applied)
        QCOMPARE(m_chart->GetBackgroundColor(), before);
    QStringList expected;
    if (!box.isEmpty()) {
        // The first word is the key and everything after the first blank the path, so a path that
        // has blanks itself stays whole.
        const QString key = box.section(QLatin1Char(' '), 0, 0);
        const QString text = m_chart->Context()->tr(key.toLatin1().constData());
        // G0203 alone has a place for the path; the other texts are used as they are.
        expected << (key == QStringLiteral("G0203") ? text.arg(expand(box.section(QLatin1Char(' '), 1)))
                                                    : text);
    }
    QCOMPARE(boxes, expected);
}

// Needs the chart made by NewChart(), because the folder is asked from the chart's core. An empty
// result means the file could not be written completely.
QString tst_ChartIndicators::WriteTemplate(const QString& name, const QByteArray& text)
{
    const QString own = Common::GetPathByFolderType(
        &ZqTest::InProcessCore::Send, m_chart->Context()->GetCoreHandle(), ZqFoldTemplate);
    const QString path = own + QLatin1Char('/') + name + QStringLiteral(".tpl");
    QDir().mkpath(own);
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(text) != text.size())
        return QString();
    // The file is closed when the function returns, so the module finds the whole text when it
    // reads the path.
    return path;
}

namespace {
// Visible select-object panels; the plug-in's class is not the test's copy, so go by its name.
int ShownPanels()
{
    int count = 0;
    // allWidgets() covers the widgets of all loaded modules in this process, so panels made by the
    // plug-in are found without knowing their parent.
    for (QWidget* widget : QApplication::allWidgets())
        count += widget->isVisible()
            && qstrcmp(widget->metaObject()->className(), "CSelectPrimitiveWidget") == 0;
    return count;
}
} // namespace

// With two lines on the chart the user chooses one on the panel, which opens once; the template
// is applied only when the choice is confirmed.
void tst_ChartIndicators::templateOnSeveralLines()
{
    QVERIFY(NewChart());
    // The second line is what makes the choice necessary; with the base line alone a template
    // applies at once.
    QVERIFY(CIndicatorCreator(m_chart).CreateIndicator(
        m_indicators, u"Overlay", m_base, 0, nullptr, nullptr, false));
    QVERIFY(!WriteTemplate(QStringLiteral("choose"),
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<IndicatorTemplates "
        "AreasBackgroundColor=\"3170352\"/>\n")
                 .isEmpty());
    // The host has to be shown, as a panel inside a hidden window would not count as visible.
    m_host->show();
    const QRgb before = m_chart->GetBackgroundColor();
    QStringList boxes;
    QCOMPARE(AddDpa(QStringLiteral("choose"), QString(), 5, &boxes), 0);
    CSelectPrimitiveWidget* panel = m_chart->GetSelectPanel();
    QVERIFY(panel);
    QCOMPARE(ShownPanels(), 1);
    // Opening the panel must not change the chart yet: the request returns 0 before the template
    // is applied.
    QCOMPARE(m_chart->GetBackgroundColor(), before);
    // A second request while the panel is open returns 0 as well and reuses the same panel.
    QCOMPARE(AddDpa(QStringLiteral("choose"), QString(), 5, &boxes), 0);
    QCOMPARE(m_chart->GetSelectPanel(), panel);
    QCOMPARE(ShownPanels(), 1);
    QCOMPARE(m_chart->GetBackgroundColor(), before);
    QVERIFY(panel->GetComboBox()->count() >= 2);
    // The click confirms the preselected entry, closes the panel and applies the template, in that
    // order or not, but all before click() returns.
    panel->GetSelectButton()->click();
    QVERIFY(!m_chart->GetSelectPanel());
    QCOMPARE(ShownPanels(), 0);
    QCOMPARE(m_chart->GetBackgroundColor(), 0x306030u);
    QVERIFY(boxes.isEmpty());
}

// An indicator whose owner module is not loaded is left out; the rest applies and the user is told.
void tst_ChartIndicators::templateWithMissingOwner()
{
    QVERIFY(NewChart());
    // One instrument with one indicator below it. The indicator names the provider NOBODY, which
    // none of the loaded modules has, so its owner cannot be found.
    const QByteArray text
        = "<IndicatorTemplates AreasBackgroundColor=\"3170352\"><PrimitiveTree>"
          "<Primitive hHandle=\"-1412567295\" bInstrument=\"1\"><HandleInfo/><Data/>"
          "<Primitive nAreaIndex=\"0\" nLayerIndex=\"0\" hHandle=\"4661\" hIndHandle=\"4661\" "
          "bInstrument=\"0\">"
          "<HandleInfo sNameInterface.nameIntreface=\"ZQINDICATORS\" sNameInterface.nameProvider=\"NOBODY\" "
          "sNameInterface.nameObject=\"BinIndicators\" sNameInstrument.m_szNameSymbol=\"Overlay\" "
          "sPrimName=\"\"/>"
          "<Data/></Primitive></Primitive></PrimitiveTree></IndicatorTemplates>";
    QVERIFY(!WriteTemplate(QStringLiteral("orphan"), text).isEmpty());
    QStringList boxes;
    QCOMPARE(AddDpa(QStringLiteral("orphan"), QString(), 5, &boxes), 0);
    // The colour was applied and just the instrument's group exists, so the rest of the template
    // did not fail with the indicator.
    QCOMPARE(m_chart->GetBackgroundColor(), 0x306030u);
    QCOMPARE(m_chart->GetIndicatorCount(), 1);
    QCOMPARE(boxes, QStringList(m_chart->Context()->tr("G0211")));
    // The mark is taken back once the user was told, so it cannot raise the box again for the next
    // template.
    QVERIFY(!m_chart->IsMissingModule());
    // A template that applies whole shows nothing.
    boxes.clear();
    // The colour is one higher than before. This template names no indicator, so no owner has to
    // be found.
    QVERIFY(!WriteTemplate(QStringLiteral("whole"), "<IndicatorTemplates AreasBackgroundColor=\"3170353\"/>")
                 .isEmpty());
    QCOMPARE(AddDpa(QStringLiteral("whole"), QString(), 5, &boxes), 0);
    QVERIFY(boxes.isEmpty());
}

QStringList tst_ChartIndicators::Deliver(QWidget* window, int type, int value, void* data)
{
    QStringList boxes;
    QTimer closer;
    connect(&closer, &QTimer::timeout, [&boxes] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (auto* box = qobject_cast<QMessageBox*>(dialog))
            boxes.append(box->text());
        if (dialog)
            dialog->accept();
    });
    closer.start(20);
    // The event must be made with new, because the queue takes it over and deletes it after
    // delivery.
    QCoreApplication::postEvent(window, new CustomEvent(type, value, data));
    // Delivers the waiting events of this type to this window at once. Boxes opened by the handler
    // run inside this call and are closed by the timer.
    QCoreApplication::sendPostedEvents(window, type);
    return boxes;
}

// The areas begin with 0.5, 0.25 and 0.25. Deleting the first gives its 0.5 to the second, 0.25 +
// 0.5 = 0.75; deleting the last gives 0.25 + 0.25 = 0.5 to the middle one. An index outside 0 to 2
// changes nothing.
void tst_ChartIndicators::deleteAreaEvent_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QList<float>>("shares");
    QTest::newRow("first goes to the second") << 0 << QList<float> { 0.75f, 0.25f };
    QTest::newRow("middle goes to the one above") << 1 << QList<float> { 0.75f, 0.25f };
    QTest::newRow("last goes to the one above") << 2 << QList<float> { 0.5f, 0.5f };
    QTest::newRow("past the end") << 3 << QList<float> { 0.5f, 0.25f, 0.25f };
    QTest::newRow("negative") << -1 << QList<float> { 0.5f, 0.25f, 0.25f };
}

// An area's delete request: its lines go with it and its share goes to a neighbour.
void tst_ChartIndicators::deleteAreaEvent()
{
    QFETCH(int, index);
    QFETCH(QList<float>, shares);
    QVERIFY(NewChart());
    void* instrument = m_base->GetHandle();
    // Reset before each creation, so that no current area can influence where the next item goes.
    m_chart->SetCurrentArea(-1);
    void* second = CIndicatorCreator(m_chart).CreateIndicator(
        m_indicators, u"OwnArea", m_base, 0, nullptr, nullptr, false);
    m_chart->SetCurrentArea(-1);
    void* third = CIndicatorCreator(m_chart).CreateIndicator(
        m_indicators, u"OwnArea", m_base, 0, nullptr, nullptr, false);
    QVERIFY(second && third);
    QCOMPARE(m_chart->GetAreaCount(), 3);
    const float before[] = { 0.5f, 0.25f, 0.25f };
    // Set by hand after the areas exist, because creating an area may change the shares.
    for (int i = 0; i < 3; ++i)
        m_chart->GetArea(i)->SetHeightFraction(before[i]);
    QVERIFY(Deliver(m_chart, 1002, index, nullptr).isEmpty());
    QCOMPARE(m_chart->GetAreaCount(), shares.size());
    for (int i = 0; i < shares.size(); ++i)
        QVERIFY2(qAbs(m_chart->GetArea(i)->GetHeightFraction() - shares[i]) < 0.001f,
            qPrintable(QStringLiteral("area %1: %2").arg(i).arg(m_chart->GetArea(i)->GetHeightFraction())));
    // In the order of the areas, so groups[index] is the group whose area goes. Whether the others
    // survive is checked only when the index names no area.
    void* const groups[] = { instrument, second, third };
    for (int i = 0; i < 3; ++i) {
        if (i == index)
            QVERIFY(!m_chart->FindIndicator(groups[i]));
        else if (index < 0 || index > 2)
            QVERIFY(m_chart->FindIndicator(groups[i]));
    }
}

// The area that holds a tester's series stays on a report chart; the user is told why.
void tst_ChartIndicators::reportChartKeepsTesterArea()
{
    QVERIFY(NewChart());
    void* instrument = m_base->GetHandle();
    QWidget host;
    // The last field of 1 asks for a report chart, which is a second window beside the one that
    // supplied the instrument.
    zqwcCreateComponent create { &host, nullptr, nullptr, 1 };
    QCOMPARE(ZqTest::InProcessCore::Send(
                 m_chartInterface, ZQ_WINDOW_COMPONENT_CREATE, reinterpret_cast<ZQ_WPARAM>(&create), 0),
        0);
    auto* report = static_cast<CRGraphWidget*>(create.component);
    QTimer chooser;
    connect(&chooser, &QTimer::timeout, [] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            dialog->accept();
    });
    chooser.start(20);
    QCOMPARE(ZqTest::InProcessCore::Send(m_chartInterface, ZQ_WINDOW_COMPONENT_ST_CREATE_SYMBOL_SIGN,
                 reinterpret_cast<ZQ_WPARAM>(report), reinterpret_cast<ZQ_LPARAM>(instrument)),
        0);
    // Stopped before the box is awaited: this timer would accept it without noting its text, and
    // Deliver() could return an empty list.
    chooser.stop();
    report->CreateArea(-1);
    QCOMPARE(report->GetAreaCount(), 2);
    // Area 0 holds the tester's instrument, so the request ends in a box, and the area and its
    // line stay.
    QCOMPARE(Deliver(report, 1002, 0, nullptr), QStringList(report->Context()->tr("G0145")));
    QCOMPARE(report->GetAreaCount(), 2);
    QVERIFY(report->FindIndicator(instrument));
    // An area without the tester's lines goes as on any chart.
    QVERIFY(Deliver(report, 1002, 1, nullptr).isEmpty());
    QCOMPARE(report->GetAreaCount(), 1);
    // The host is a local widget, so the report is deleted through the module before the host
    // leaves the scope.
    ZqTest::InProcessCore::Send(
        m_chartInterface, ZQ_WINDOW_COMPONENT_DELETE, reinterpret_cast<ZQ_WPARAM>(report), 0);
}

// A line's delete request takes an indicator line off; a pointer that names no line of the
// chart, or a type the window ignores, changes nothing.
void tst_ChartIndicators::deleteLineEvent()
{
    QVERIFY(NewChart());
    void* item = CIndicatorCreator(m_chart).CreateIndicator(
        m_indicators, u"OwnLayer", m_base, 0, nullptr, nullptr, false);
    QVERIFY(item);
    CRPrimitive* line = (*m_chart->FindIndicator(item))[0];
    QCOMPARE(m_chart->GetArea(0)->GetLayerCount(), 2);
    // An address that is no line at all: the window can look it up among its own lines but must
    // not read through it.
    int stranger = 0;
    Deliver(m_chart, 1003, 0, &stranger);
    // Type 1006 carries a valid line here, so it is the type and not the pointer that makes the
    // window ignore it.
    Deliver(m_chart, 1006, 0, line);
    QVERIFY(m_chart->FindIndicator(item));
    Deliver(m_chart, 1003, 0, line);
    QVERIFY(!m_chart->FindIndicator(item));
    QVERIFY(m_chart->FindIndicator(m_base->GetHandle()));
    // The line was the only one in its layer, and the emptied layer goes with it.
    QCOMPARE(m_chart->GetArea(0)->GetLayerCount(), 1);
}

// The entry is an index in the time frame box. The dialog can be cancelled at two points, and
// either gives the answer 1; at the second one the period was already passed on.
void tst_ChartIndicators::dealingIndicator_data()
{
    QTest::addColumn<int>("entry"); // -1 cancels the time frame
    QTest::addColumn<int>("propertyAnswer");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("period");
    QTest::newRow("one hour") << 3 << 1 << 0 << "I60";
    QTest::newRow("five minutes") << 1 << 1 << 0 << "I5";
    QTest::newRow("a week") << 6 << 1 << 0 << "W1";
    QTest::newRow("time frame cancelled") << -1 << 1 << 1 << QString();
    QTest::newRow("properties cancelled") << 3 << 0 << 1 << "I60";
}

// 12001: the user picks the time frame, the provider names the instruments; they join the
// chart, each becomes an input, and each output gets an area of its own.
void tst_ChartIndicators::dealingIndicator()
{
    QFETCH(int, entry);
    QFETCH(int, propertyAnswer);
    QFETCH(int, answer);
    QFETCH(QString, period);
    QVERIFY(NewChart());
    ZqTest::InProcessCore::Send(m_indicators, FIXTURE_DIALOG_ANSWER, propertyAnswer, 0);
    auto record = std::make_unique<coreDemandsIndicator>();
    std::memset(record.get(), 0, sizeof(coreDemandsIndicator));
    // The size of the literal includes its closing zero.
    std::memcpy(record->name.name, u"Deals", sizeof(u"Deals"));
    QStringList forms;
    QTimer picker;
    // Notes the class of each dialog and the state of its box before changing it, so the default
    // is seen and not the test's choice.
    connect(&picker, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        forms << QString::fromLatin1(dialog->metaObject()->className());
        auto* combo = dialog->findChild<QComboBox*>();
        if (combo)
            forms << QString::number(combo->count()) << QString::number(combo->currentIndex());
        if (entry < 0) {
            dialog->reject();
            return;
        }
        if (combo)
            combo->setCurrentIndex(entry);
        dialog->accept();
    });
    picker.start(20);
    QCOMPARE(ZqTest::InProcessCore::Send(m_chartInterface, GRAPH_CREATE_DEALING_INDICATOR,
                 reinterpret_cast<ZQ_WPARAM>(m_chart), reinterpret_cast<ZQ_LPARAM>(record.get())),
        answer);
    picker.stop();
    // One dialog in all, offering nine entries with number 3 preselected. The property dialog is
    // answered inside the fixture and opens no window.
    QCOMPARE(forms, (QStringList { "TimeFrameForm", "9", "3" }));
    const QStringList log = Log();
    // Cancelled at the time frame, nothing has been asked from the core or the provider yet.
    if (entry < 0) {
        QVERIFY(Taken(CORE_CREATE_DPA_ITEM).empty());
        QVERIFY(log.filter(QStringLiteral("ind ")).isEmpty());
        return;
    }
    QCOMPARE(
        log.filter(QStringLiteral("ind period")), QStringList(QStringLiteral("ind period Deals ") + period));
    QCOMPARE(log.filter(QStringLiteral("hist 12002")), QStringList(QStringLiteral("hist 12002 1 2")));
    // Both instruments become inputs of the one item, in the order the provider named them.
    QCOMPARE(
        log.filter(QStringLiteral("ind 3046")), QStringList(QStringLiteral("ind 3046 Deals EURUSD,GBPUSD")));
    // The chart's own instrument stays; the provider's second one joins it.
    std::vector<CRPrimitive*> lines;
    m_chart->GetAllPrimitives(lines, true);
    QStringList names;
    // Root groups are the instruments; the indicator's own lines are left out of the list.
    for (const CRPrimitive* line : lines)
        if (line->GetIndicator()->IsRoot())
            names << QString::fromUtf16(line->GetDpa()->name.name);
    // Checked before the answer is looked at: the second instrument joins the chart even if the
    // properties are cancelled afterwards.
    QCOMPARE(names, (QStringList { "EURUSD", "GBPUSD" }));
    // The handler writes the item it created into the record. After a cancelled dialog the chart
    // has no group for it.
    CRIndicator* group = m_chart->FindIndicator(record->item);
    QCOMPARE(group != nullptr, answer == 0);
    if (!group) {
        // The item was created before its properties were refused, so the core is asked to drop
        // it.
        QVERIFY(!Taken(CORE_CHECK_EMPTY_DATA_ITEM).empty());
        return;
    }
    QVERIFY(!group->IsRoot());
    QCOMPARE(m_chart->GetAreaCount(), 2);
    // Output 0 is in area 0 and output 1 in area 1.
    for (int i = 0; i < 2; ++i)
        QCOMPARE(m_chart->FindArea((*group)[i]->GetLayer()->GetArea()), i);
}

// A tester puts its instrument and a series on a report chart and takes them off again.
void tst_ChartIndicators::testerSigns()
{
    QVERIFY(NewChart());
    void* instrument = m_base->GetHandle();
    // Made on the ordinary chart; the report chart gets the same item, not a new one.
    void* series = CIndicatorCreator(m_chart).CreateIndicator(
        m_indicators, u"OwnArea", m_base, 0, nullptr, nullptr, false);
    QVERIFY(series);
    QWidget host;
    zqwcCreateComponent create { &host, nullptr, nullptr, 1 };
    QCOMPARE(ZqTest::InProcessCore::Send(
                 m_chartInterface, ZQ_WINDOW_COMPONENT_CREATE, reinterpret_cast<ZQ_WPARAM>(&create), 0),
        0);
    auto* report = static_cast<CRGraphWidget*>(create.component);
    QVERIFY(report->IsReportChart());
    // The plug-in's own layer chooser asks where the series goes; its first answer is taken.
    QTimer chooser;
    connect(&chooser, &QTimer::timeout, [] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            dialog->accept();
    });
    chooser.start(20);
    // The three tester messages share one shape: window first, item second.
    const auto send = [&](unsigned message, QWidget* window, void* item) {
        return ZqTest::InProcessCore::Send(m_chartInterface, message, reinterpret_cast<ZQ_WPARAM>(window),
            reinterpret_cast<ZQ_LPARAM>(item));
    };
    // A plain widget is no chart window, so each of the three messages must refuse it with 1 and
    // leave it alone.
    QWidget foreign;
    for (unsigned message : { ZQ_WINDOW_COMPONENT_ST_CREATE_SYMBOL_SIGN,
             ZQ_WINDOW_COMPONENT_ST_CREATE_INDICATOR_SIGN, ZQ_WINDOW_COMPONENT_ST_DESTROY_SIGN })
        QCOMPARE(send(message, &foreign, instrument), 1);

    QCOMPARE(send(ZQ_WINDOW_COMPONENT_ST_CREATE_SYMBOL_SIGN, report, instrument), 0);
    CRIndicator* symbol = report->FindIndicator(instrument);
    QVERIFY(symbol);
    QVERIFY(symbol->IsRoot());
    CRPrimitive* line = (*symbol)[0];
    // The line is marked as the tester's, and such a line may not be deleted by the user; the
    // tester's own message below still takes it off.
    QVERIFY(line->IsSysTester());
    QVERIFY(!CStSign::MayBeDeleted(line));
    QCOMPARE(report->GetAreaCount(), 1);
    QCOMPARE(line->GetLayer()->GetArea(), report->GetArea(0));
    // The instrument uses the layer that is already there instead of adding one.
    QCOMPARE(report->GetArea(0)->GetLayerCount(), 1);

    QCOMPARE(send(ZQ_WINDOW_COMPONENT_ST_CREATE_INDICATOR_SIGN, report, series), 0);
    CRIndicator* added = report->FindIndicator(series);
    QVERIFY(added);
    QVERIFY(!added->IsRoot());
    QVERIFY((*added)[0]->IsSysTester());
    QCOMPARE(report->GetIndicatorCount(), 2);

    g_sent.clear();
    QCOMPARE(send(ZQ_WINDOW_COMPONENT_ST_DESTROY_SIGN, report, series), 0);
    QVERIFY(!report->FindIndicator(series));
    QVERIFY(report->FindIndicator(instrument));
    // An item the report does not have is no error: the answer is 0 and the instrument stays.
    QCOMPARE(send(ZQ_WINDOW_COMPONENT_ST_DESTROY_SIGN, report, &foreign), 0);
    QCOMPARE(report->GetIndicatorCount(), 1);
    // The instrument takes the indicators computed on it along, and the core is asked to drop
    // the items no one uses.
    QCOMPARE(send(ZQ_WINDOW_COMPONENT_ST_CREATE_INDICATOR_SIGN, report, series), 0);
    QCOMPARE(report->GetIndicatorCount(), 2);
    // Cleared again so that the count below covers this one removal.
    g_sent.clear();
    QCOMPARE(send(ZQ_WINDOW_COMPONENT_ST_DESTROY_SIGN, report, instrument), 0);
    QCOMPARE(report->GetIndicatorCount(), 0);
    // One request for the two items that left.
    QCOMPARE(Taken(CORE_CHECK_EMPTY_DATA_ITEM).size(), size_t(1));
    // The last area stays even though no line is left in it.
    QCOMPARE(report->GetAreaCount(), 1);
    // The chart the items came from keeps them.
    QVERIFY(m_chart->FindIndicator(series));
    // The report must go before its host, which is a local widget of this test; m_chart is left to
    // cleanup().
    QCOMPARE(ZqTest::InProcessCore::Send(
                 m_chartInterface, ZQ_WINDOW_COMPONENT_DELETE, reinterpret_cast<ZQ_WPARAM>(report), 0),
        0);
}
