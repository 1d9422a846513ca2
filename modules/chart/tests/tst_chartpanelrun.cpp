// An indicator's caption panel beside the shell's real main window, in a real core of this
// process: its properties button asks the main window for its window (3502) and the indicators
// module for the indicator's form over it (3211).

#include "api/coremessages.h"
#include "api/mainwindowmessages.h"
#include "api/windowcomponentmessages.h"
#include "core/host/ccore.h"
#include "modules/chart/areas/crgrapharea.h"
#include "modules/chart/groups/cindicatorcreator.h"
#include "modules/chart/groups/crindicator.h"
#include "modules/chart/lines/crprimitive.h"
#include "modules/chart/panels/indicatorpanellist.h"
#include "modules/chart/panels/indicatorpanelview.h"
#include "modules/chart/widget/crgraphwidget.h"
#include "modules/indicators/api/indicatormessages.h"
#include "testsupport/inprocesscore.h"

#include <QMainWindow>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <vector>

// Starts one core with four modules and the main window, then plays a press on a caption panel's
// properties button and reads the core's message log to see what was asked, of whom and with what
// record. The log ties the steps together: it is told beforehand to keep the dialog record,
// emptied just before the press and searched after it. The one test relies on initTestCase having
// loaded the modules and started the objects and the window, in that order.
class tst_ChartPanelRun : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void propertiesOverTheMainWindow();

private:
    // Declared before m_core, so it is destroyed after it: the directory the core was pointed at
    // still exists while the core goes.
    QTemporaryDir m_home;
    std::unique_ptr<ZqTest::InProcessCore> m_core;
};

void tst_ChartPanelRun::initTestCase()
{
    // Both variables are set before the core is constructed, so that whatever reads them while it
    // is built or loads modules already sees the temporary directory.
    qputenv("HOME", m_home.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", (m_home.path() + QStringLiteral("/data")).toLocal8Bit());
    m_core = std::make_unique<ZqTest::InProcessCore>();
    // The test reads this record through as() after OnProperties() has returned, so the log must
    // keep the bytes themselves, as many as the structure has.
    m_core->log().copyRecord(CORE_SHOW_PROPERTY_DIALOG, sizeof(indShowPropertyDialog));
    m_core->SetDataPrefix(m_home.filePath(QStringLiteral("prefix")));
    m_core->get()->folders().setCurrentDir();
    QCOMPARE(m_core->Load({ QStringLiteral(ZQ_SHELL_MODULE), QStringLiteral(ZQ_PRICE_FIXTURE),
                              QStringLiteral(ZQ_INDICATORS_FIXTURE), QStringLiteral(ZQ_CHART_MODULE) },
                 &ZqTest::InProcessCore::Record),
        0);
    m_core->StartObjects();
    QVERIFY(m_core->StartMainWindow());
}

void tst_ChartPanelRun::cleanupTestCase()
{
    // Qt Test calls this even when initTestCase() failed. m_core is set there before the first
    // check that can return early, so it is not null here.
    m_core->Stop();
}

void tst_ChartPanelRun::propertiesOverTheMainWindow()
{
    void* chartInterface = m_core->Interface("Windowcomponent", "QUORVEL", "Graphics Vantor");
    void* indicators = m_core->Interface("ZQINDICATORS", "QUORVEL", "BinIndicators");
    void* shell = m_core->Interface("MAINWINDOW", "QUORVEL", "quorvelMainWindow");
    QVERIFY(chartInterface && indicators && shell);
    QWidget* window = nullptr;
    // The answer comes back through the address of window. The cast below gives null both for a
    // pointer left null and for a widget that is no main window, so one check covers both.
    QCOMPARE(
        ZqTest::InProcessCore::Send(shell, MWI_GET_WINDOW_HANDLE, reinterpret_cast<ZQ_WPARAM>(&window), 0),
        0);
    QVERIFY(qobject_cast<QMainWindow*>(window));

    QWidget host;
    host.resize(500, 400);
    zqwcCreateComponent create { &host, nullptr, nullptr, 0 };
    QCOMPARE(ZqTest::InProcessCore::Send(
                 chartInterface, ZQ_WINDOW_COMPONENT_CREATE, reinterpret_cast<ZQ_WPARAM>(&create), 0),
        0);
    auto* chart = static_cast<CRGraphWidget*>(create.component);
    QVERIFY(chart);
    // The price line must come first: indicator 0 and its first primitive, fetched below, are the
    // base the overlay is created on.
    QVERIFY(chart->AddPrimaryPrimitive(u"EURUSD", "Bid", namePeriod { 'I', 60, 0 }, "QUORVEL", 3, nullptr));
    CRPrimitive* base = (*chart->GetIndicator(0))[0];
    void* item
        = CIndicatorCreator(chart).CreateIndicator(indicators, u"Overlay", base, 0, nullptr, nullptr, false);
    QVERIFY(item);
    IndicatorPanelList* panels = chart->GetArea(0)->GetIndicatorPanels();
    QCOMPARE(panels->GetCount(), 1);

    // The test itself asked for the window handle above. Left in the log, that message would be
    // counted with the button's and break the count of 2.
    m_core->log().clear();
    panels->GetPanel(0)->OnProperties();
    // The main window's window and the indicator forms the modules asked for, in order.
    std::vector<ZqTest::InProcessCore::Message> asked;
    for (const ZqTest::InProcessCore::Message& m : m_core->messages()) {
        if (m.message == MWI_GET_WINDOW_HANDLE || (m.message == CORE_SHOW_PROPERTY_DIALOG && m.p1))
            asked.push_back(m);
    }
    // A failed QCOMPARE returns from the test, so the indexing below is reached only with two
    // entries present.
    QCOMPARE(int(asked.size()), 2);
    QCOMPARE(asked[0].message, MWI_GET_WINDOW_HANDLE);
    QCOMPARE(asked[0].object, shell);
    QCOMPARE(asked[1].message, CORE_SHOW_PROPERTY_DIALOG);
    QCOMPARE(asked[1].object, indicators);
    // The packed record's fields are copied out, never bound to a reference.
    const indShowPropertyDialog dialog = asked[1].as<indShowPropertyDialog>();
    void* const owner = dialog.owner;
    QWidget* const parent = dialog.window;
    QCOMPARE(owner, item);
    QCOMPARE(parent, window);
    // The chart goes back to the module that created it while host, the window it was created in,
    // still exists.
    QCOMPARE(ZqTest::InProcessCore::Send(
                 chartInterface, ZQ_WINDOW_COMPONENT_DELETE, reinterpret_cast<ZQ_WPARAM>(chart), 0),
        0);
}

QTEST_MAIN(tst_ChartPanelRun)
#include "tst_chartpanelrun.moc"
