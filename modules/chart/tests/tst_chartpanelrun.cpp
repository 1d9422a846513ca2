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

namespace {

struct Asked
{
    void* object = nullptr;
    unsigned message = 0;
    indShowPropertyDialog dialog {};
};
std::vector<Asked> g_asked;

// The main window's window and the indicator forms the modules ask for, in order.
int RecordingSend(void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    if (message == MWI_GET_WINDOW_HANDLE || (message == CORE_SHOW_PROPERTY_DIALOG && p1)) {
        Asked asked { object, message, {} };
        if (message == CORE_SHOW_PROPERTY_DIALOG)
            asked.dialog = *reinterpret_cast<const indShowPropertyDialog*>(p1);
        g_asked.push_back(asked);
    }
    return ZqTest::InProcessCore::Send(object, message, p1, p2);
}

} // namespace

class tst_ChartPanelRun : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void propertiesOverTheMainWindow();

private:
    QTemporaryDir m_home;
    std::unique_ptr<ZqTest::InProcessCore> m_core;
};

void tst_ChartPanelRun::initTestCase()
{
    qputenv("HOME", m_home.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", (m_home.path() + QStringLiteral("/data")).toLocal8Bit());
    m_core = std::make_unique<ZqTest::InProcessCore>();
    m_core->SetDataPrefix(m_home.filePath(QStringLiteral("prefix")));
    m_core->get()->folders().setCurrentDir();
    QCOMPARE(m_core->Load({ QStringLiteral(ZQ_SHELL_MODULE), QStringLiteral(ZQ_PRICE_FIXTURE),
                              QStringLiteral(ZQ_INDICATORS_FIXTURE), QStringLiteral(ZQ_CHART_MODULE) },
                 &RecordingSend),
        0);
    m_core->StartObjects();
    QVERIFY(m_core->StartMainWindow());
}

void tst_ChartPanelRun::cleanupTestCase()
{
    m_core->Stop();
}

void tst_ChartPanelRun::propertiesOverTheMainWindow()
{
    void* chartInterface = m_core->Interface("Windowcomponent", "QUORVEL", "Graphics Vantor");
    void* indicators = m_core->Interface("ZQINDICATORS", "QUORVEL", "BinIndicators");
    void* shell = m_core->Interface("MAINWINDOW", "QUORVEL", "quorvelMainWindow");
    QVERIFY(chartInterface && indicators && shell);
    QWidget* window = nullptr;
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
    QVERIFY(chart->AddPrimaryPrimitive(u"EURUSD", "Bid", namePeriod { 'I', 60, 0 }, "QUORVEL", 3, nullptr));
    CRPrimitive* base = (*chart->GetIndicator(0))[0];
    void* item
        = CIndicatorCreator(chart).CreateIndicator(indicators, u"Overlay", base, 0, nullptr, nullptr, false);
    QVERIFY(item);
    IndicatorPanelList* panels = chart->GetArea(0)->GetIndicatorPanels();
    QCOMPARE(panels->GetCount(), 1);

    g_asked.clear();
    panels->GetPanel(0)->OnProperties();
    QCOMPARE(int(g_asked.size()), 2);
    QCOMPARE(g_asked[0].message, MWI_GET_WINDOW_HANDLE);
    QCOMPARE(g_asked[0].object, shell);
    QCOMPARE(g_asked[1].message, CORE_SHOW_PROPERTY_DIALOG);
    QCOMPARE(g_asked[1].object, indicators);
    QCOMPARE(g_asked[1].dialog.owner, item);
    QCOMPARE(g_asked[1].dialog.window, window);
    QCOMPARE(ZqTest::InProcessCore::Send(
                 chartInterface, ZQ_WINDOW_COMPONENT_DELETE, reinterpret_cast<ZQ_WPARAM>(chart), 0),
        0);
}

QTEST_MAIN(tst_ChartPanelRun)
#include "tst_chartpanelrun.moc"
