// The game and competition modes reaching chart windows through a real core of this process: the
// core's switches (3188, 3196, 3189) with the game-mode server of the terminal, the price
// fixture's bars and the real drawing tools. Every window is reset each time: drawn lines go, the
// instrument asks for ticks, the scroll bar shows ten bars; off gives a thousand bars back. The
// mode events stay with the chart module: its highlight manager never sees them.

#include "api/dataitemmessages.h"
#include "api/gamemodemessages.h"
#include "api/gamemoderecords.h"
#include "api/instrumentrecords.h"
#include "api/mainwindowrecords.h"
#include "api/modulemessages.h"
#include "common/utf16/fixedutf16.h"
#include "framework/api/frameworkmessages.h"
#include "framework/highlight/basehighlightmanager.h"
#include "modules/chart/areas/crgrapharea.h"
#include "modules/chart/areas/crgraphlayer.h"
#include "modules/chart/highlight/highlightmanager.h"
#include "modules/chart/lines/crprimitive.h"
#include "modules/chart/linestudy/crlinestudy.h"
#include "modules/chart/module/crgraphmodule.h"
#include "modules/chart/painting/layerpaintstate.h"
#include "modules/chart/tests/chartcorerun.h"
#include "modules/chart/timeframe/nativetimeframebar.h"
#include "modules/chart/timescale/ctimescrollbar.h"
#include "modules/chart/widget/crgraphwidget.h"
#include "modules/chart/widget/formmessage.h"
#include "testsupport/freeport.h"
#include "testsupport/inprocesscore.h"
#include "testsupport/serverconfig.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

// The periods the chart's renames asked for, as "EURUSD I0", from the core's log.
QStringList Renames(const ZqTest::InProcessCore& core)
{
    QStringList renames;
    for (const ZqTest::InProcessCore::Message& m : core.messages()) {
        if (m.message != CORE_RENAME_DPA || m.record.isEmpty())
            continue;
        const auto name = m.as<coreNameInstrument>();
        renames << Common::FixedUtf16Text(static_cast<const void*>(name.name), 255) + QLatin1Char(' ')
                + QLatin1Char(name.period.kind) + QString::number(name.period.lenPeriod);
    }
    return renames;
}

using ZqTest::WriteFile;

template <class T> ZQ_WPARAM P(T* p)
{
    return reinterpret_cast<ZQ_WPARAM>(p);
}

} // namespace

class tst_ChartGameModeRun : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void switchesResetEveryChart();
    void refusedRangeLeavesItsButton();

private:
    // Bars on screen, minimum, maximum, value.
    static QList<int> Range(const CRGraphWidget* chart)
    {
        const CTimeScrollBar* bar = chart->GetScrollBar();
        return { bar->GetScreenDataPoints(), bar->minimum(), bar->maximum(), bar->value() };
    }
    int ToCore(unsigned message, void* record)
    {
        return ZqTest::InProcessCore::Send(m_core.get(), message, P(record), 0);
    }

    QTemporaryDir m_prefix;
    ZqTest::InProcessCore m_core;
    std::unique_ptr<ChartCoreRun> m_run;
};

void tst_ChartGameModeRun::initTestCase()
{
    qputenv("HOME", QFile::encodeName(m_prefix.filePath(QStringLiteral("home"))));
    const QString etc = m_prefix.filePath(QStringLiteral("etc"));
    QVERIFY(QDir().mkpath(etc));
    QVERIFY(QFile::copy(QStringLiteral(ZQ_GAME_FILE), etc + QStringLiteral("/GMData.qgf")));
    QVERIFY(WriteFile(
        etc + QStringLiteral("/gm.cfg"), ZqTest::GameConfig(ZqTest::FreePort(), ZqTest::FreePort())));
    QVERIFY(WriteFile(etc + QStringLiteral("/transport.cfg"), ZqTest::TransportConfig(ZqTest::FreePort())));
    m_core.SetDataPrefix(m_prefix.path());
    m_core.log().copyRecord(CORE_RENAME_DPA, sizeof(coreNameInstrument), true);
    QVERIFY(m_core.Load({ QStringLiteral(ZQ_PRICE_FIXTURE), QStringLiteral(ZQ_CHART_MODULE),
                            QStringLiteral(ZQ_DRAWING_MODULE), QStringLiteral(ZQ_ARENA_MODULE) },
                &ZqTest::InProcessCore::Record)
        >= 0);
    m_core.StartObjects();
    m_run = std::make_unique<ChartCoreRun>(m_core);
    QVERIFY(m_run->ChartInterface() && m_run->PriceInterface());
    QVERIFY(m_core.Interface("LineStudies", "QUORVEL", "zqLineStudies"));
    mwiLevelChanged level { 3, 1 };
    QCOMPARE(ZqTest::InProcessCore::Send(m_run->ChartInterface(), MWI_LEVEL_CHANGED, P(&level), 0), 0);
}

void tst_ChartGameModeRun::cleanupTestCase()
{
    m_run.reset();
    m_core.Stop();
}

void tst_ChartGameModeRun::switchesResetEveryChart()
{
    QWidget firstHost;
    QWidget secondHost;
    CRGraphWidget* charts[2] = {};
    CRPrimitive* lines[2] = {};
    int index = 0;
    for (QWidget* host : { &firstHost, &secondHost }) {
        host->resize(700, 450);
        host->show();
        CRGraphWidget* chart = m_run->CreateChart(host);
        QVERIFY(chart);
        CRPrimitive* line = m_run->AddInstrument(chart, 150);
        QVERIFY(line);
        chart->UpdatePrimitivePositions();
        chart->grab();
        const LayerPaintState& state = line->GetLayer()->PaintState();
        const int a = state.firstVisible + state.barsOnScreen / 4;
        const int b = state.firstVisible + state.barsOnScreen * 3 / 4;
        QVERIFY(ChartCoreRun::PlaceTrendLine(
            chart, line, ChartCoreRun::At(chart, a, 1.18), ChartCoreRun::At(chart, b, 1.22)));
        QCOMPARE(int(ChartCoreRun::Studies(line).size()), 1);
        charts[index] = chart;
        lines[index++] = line;
    }
    charts[0]->GetScrollBar()->setRange(0, 500);
    charts[0]->GetScrollBar()->setValue(200);
    auto* module = static_cast<CRGraphModule*>(charts[0]->Context());
    const GraphGui::HighlightManager* highlight = module->GetHighlightManager();
    QVERIFY(highlight);

    m_core.log().clear();
    coreStateStartGameMode gameOn { 1 };
    QCOMPARE(ToCore(CORE_GAME_MODE_ON, &gameOn), 0);
    QCOMPARE(gameOn.state, 0);
    QVERIFY(module->IsGameMode());
    QVERIFY(!module->IsCompetitionMode());
    QVERIFY(!highlight->IsGameMode());
    QCOMPARE(Renames(m_core), (QStringList { QStringLiteral("EURUSD I0"), QStringLiteral("EURUSD I0") }));
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(Range(charts[i]), (QList<int> { 10, 0, 10, 0 }));
        QCOMPARE(charts[i]->GetArea(0)->GetTimeFrameType(), 1);
        QVERIFY(ChartCoreRun::Studies(lines[i]).empty());
    }

    // Competition after the game: the game flag goes, every chart is switched a second time.
    coreStateCompetitionMode competition {};
    QCOMPARE(ToCore(CORE_COMP_MODE_ON, &competition), 0);
    QVERIFY(!module->IsGameMode());
    QVERIFY(module->IsCompetitionMode());
    QVERIFY(!highlight->IsGameMode());
    QCOMPARE(Renames(m_core).size(), 4);
    for (const CRGraphWidget* chart : charts)
        QCOMPARE(Range(chart), (QList<int> { 10, 0, 10, 0 }));

    // Off: both flags false, a thousand bars from 0.
    QCOMPARE(ToCore(CORE_GAME_MODE_OFF, nullptr), 0);
    QVERIFY(!module->IsGameMode());
    QVERIFY(!module->IsCompetitionMode());
    for (const CRGraphWidget* chart : charts)
        QCOMPARE(Range(chart), (QList<int> { 1000, 0, 1000, 0 }));
    QCOMPARE(ToCore(CORE_COMP_MODE_OFF, nullptr), 0);
    QVERIFY(!highlight->IsGameMode());
    for (CRGraphWidget* chart : charts)
        QVERIFY(m_run->DeleteChart(chart));
}

// In game mode a click on another range button brings up the week-end notice and changes
// nothing: the button that was checked stays checked and the clicked one is not, also when the
// buttons were rebuilt by a level change after the chart had started to follow them.
void tst_ChartGameModeRun::refusedRangeLeavesItsButton()
{
    QWidget host;
    host.resize(700, 450);
    host.show();
    CRGraphWidget* chart = m_run->CreateChart(&host);
    QVERIFY(chart);
    QVERIFY(m_run->AddInstrument(chart, 150));
    chart->UpdatePrimitivePositions();
    chart->grab();
    QVERIFY(chart->GetScrollBar());
    mwiLevelChanged level { 2, 3 };
    QCOMPARE(ZqTest::InProcessCore::Send(m_run->ChartInterface(), MWI_LEVEL_CHANGED, P(&level), 0), 0);
    chart->ShowTimeframeBar(true);
    NativeTimeframeBar* bar = chart->GetTimeframeBar();
    QVERIFY(bar);
    QCOMPARE(bar->GetButtonGroup()->buttons().size(), 6);
    QTRY_VERIFY(bar->isVisible());
    // The bar may build its buttons anew: each is found by its timeframe. The buttons are the
    // loaded module's, whose classes are not this program's: their type is read as a property.
    const auto typeOf = [](const QAbstractButton* b) {
        return TimeframeModel::TimeframeTypes(b->property("Type").toInt());
    };
    const auto button = [bar, typeOf](TimeframeModel::TimeframeTypes type) -> QAbstractButton* {
        for (QAbstractButton* b : bar->GetButtonGroup()->buttons())
            if (typeOf(b) == type)
                return b;
        return nullptr;
    };
    // Out of game mode a click switches the chart to the day.
    const TimeframeModel::TimeframeTypes before = TimeframeModel::TimeframeType_EDay;
    QVERIFY(button(before));
    QTest::mouseClick(button(before), Qt::LeftButton);
    QTRY_COMPARE(chart->GetScrollBar()->GetCheckedButtonTimeFrame(), int(before));
    QCOMPARE(bar->GetModel()->GetTimeframe(), before);
    coreStateStartGameMode gameOn { 1 };
    QCOMPARE(ToCore(CORE_GAME_MODE_ON, &gameOn), 0);
    QVERIFY(button(before) && button(before)->isChecked());
    QList<TimeframeModel::TimeframeTypes> types;
    for (QAbstractButton* b : bar->GetButtonGroup()->buttons())
        types << typeOf(b);

    auto* module = static_cast<CRGraphModule*>(chart->Context());
    for (TimeframeModel::TimeframeTypes type : types) {
        if (type == before)
            continue;
        QString shown;
        QTimer closer;
        closer.setInterval(20);
        connect(&closer, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* form = modal ? modal->findChild<GraphGui::FormMessage*>() : nullptr) {
                shown = form->GetText();
                form->CloseForm();
            }
        });
        closer.start();
        QVERIFY(button(type));
        const QString name = button(type)->text();
        QTest::mouseClick(button(type), Qt::LeftButton);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        closer.stop();
        QVERIFY2(button(type) && !button(type)->isChecked(), qPrintable(name));
        QVERIFY2(button(before) && button(before)->isChecked(), qPrintable(name));
        QCOMPARE(bar->GetModel()->GetTimeframe(), before);
        QCOMPARE(chart->GetScrollBar()->GetCheckedButtonTimeFrame(), int(before));
        QCOMPARE(shown, module->tr(QStringLiteral("gr0059")));
    }
    QCOMPARE(ToCore(CORE_GAME_MODE_OFF, nullptr), 0);
    QVERIFY(m_run->DeleteChart(chart));
}

QTEST_MAIN(tst_ChartGameModeRun)
#include "tst_chartgamemoderun.moc"
