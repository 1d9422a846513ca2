// The system tester's lines with the real drawing tools in a core of this process, beside the
// price fixture's hourly bars and the indicators fixture: a deal line drawn, replaced and removed
// by a new tester series; the event line's kind is not one the drawing tools make.

#include "api/coremessages.h"
#include "api/dataitemmessages.h"
#include "api/dataitemrecords.h"
#include "api/mainwindowrecords.h"
#include "api/windowcomponentmessages.h"
#include "core/host/ccore.h"
#include "framework/api/frameworkmessages.h"
#include "modules/chart/api/chartmessages.h"
#include "modules/chart/groups/cindicatorcreator.h"
#include "modules/chart/groups/crindicator.h"
#include "modules/chart/lines/crprimitive.h"
#include "modules/chart/linestudy/crlinestudy.h"
#include "modules/chart/tests/chartcorerun.h"
#include "modules/chart/widget/crgraphwidget.h"
#include "testsupport/inprocesscore.h"

#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

template <class T> ZQ_WPARAM P(T* p)
{
    return reinterpret_cast<ZQ_WPARAM>(p);
}

} // namespace

class tst_ChartStLinesRun : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void dealLineWithTheDrawingTools();

private:
    int ToChart(unsigned message, QWidget* chart, const void* record) const
    {
        return ZqTest::InProcessCore::Send(m_chart, message, P(chart), reinterpret_cast<ZQ_LPARAM>(record));
    }
    // The objects the core keeps with the line's item.
    int ListedStudies(const CRPrimitive* line) const;

    QTemporaryDir m_prefix;
    ZqTest::InProcessCore m_core;
    std::unique_ptr<ChartCoreRun> m_run;
    void* m_chart = nullptr;
    void* m_indicators = nullptr;
};

void tst_ChartStLinesRun::initTestCase()
{
    qputenv("HOME", QFile::encodeName(m_prefix.filePath(QStringLiteral("home"))));
    m_core->folders().manager().SetPreffixData(m_prefix.path());
    QVERIFY(m_core.Load({ QStringLiteral(ZQ_PRICE_FIXTURE), QStringLiteral(ZQ_INDICATORS_FIXTURE),
                            QStringLiteral(ZQ_CHART_MODULE), QStringLiteral(ZQ_DRAWING_MODULE) },
                &::SendMessage)
        >= 0);
    m_core.StartObjects();
    m_run = std::make_unique<ChartCoreRun>(m_core);
    m_chart = m_run->ChartInterface();
    m_indicators = m_core.Interface("ZQINDICATORS", "QUORVEL", "BinIndicators");
    QVERIFY(m_chart && m_run->PriceInterface() && m_indicators);
    QVERIFY(m_core.Interface("LineStudies", "QUORVEL", "zqLineStudies"));
    mwiLevelChanged level { 3, 1 };
    QCOMPARE(::SendMessage(m_chart, MWI_LEVEL_CHANGED, P(&level), 0), 0);
}

void tst_ChartStLinesRun::cleanupTestCase()
{
    m_core.Stop();
}

int tst_ChartStLinesRun::ListedStudies(const CRPrimitive* line) const
{
    coreLsCountForDpa count { line->GetDpa(), 0, 0 };
    ::SendMessage(m_core.get(), CORE_GET_COUNT_LS, P(line->GetIndicator()->GetHandle()),
        reinterpret_cast<ZQ_LPARAM>(&count));
    return count.count;
}

void tst_ChartStLinesRun::dealLineWithTheDrawingTools()
{
    QWidget host;
    host.resize(700, 450);
    host.show();
    zqwcCreateComponent create { &host, nullptr, nullptr, ZQWC_MODE_REPORT };
    QCOMPARE(::SendMessage(m_chart, ZQ_WINDOW_COMPONENT_CREATE, P(&create), 0), 0);
    auto* report = static_cast<CRGraphWidget*>(create.component);
    QVERIFY(report && report->IsReportChart());
    report->resize(host.size());
    CRPrimitive* line = m_run->AddInstrument(report, 150);
    QVERIFY(line);
    report->UpdatePrimitivePositions();
    report->grab();
    const int64_t hour = QDateTime::currentSecsSinceEpoch() / 3600 * 3600;
    const auto barTime = [hour](int i) { return int32_t(hour - 3600 * (149 - i)); };

    // The drawing tools have no vertical line: the event line is refused and nothing is drawn.
    const stEventLine event { barTime(80) };
    QCOMPARE(ToChart(ZQ_WINDOW_COMPONENT_CREATE_ST_EVENT_LINE, report, &event), 1);
    QVERIFY(ChartCoreRun::Studies(line).empty());
    QVERIFY(!report->GetStLine());

    const stDealLine deal { barTime(60), 1.18f, barTime(100), 1.22f };
    QCOMPARE(ToChart(ZQ_WINDOW_COMPONENT_CREATE_ST_DEAL_LINE, report, &deal), 0);
    std::vector<CRLineStudy*> studies = ChartCoreRun::Studies(line);
    QCOMPARE(int(studies.size()), 1);
    const CRLineStudy* drawn = studies.front();
    QCOMPARE(report->GetStLine(), drawn);
    QCOMPARE(drawn->GetKind(), QByteArray("Line"));
    QVERIFY(drawn->IsComplete());
    // The drawing tools computed the line from the tester's points.
    QCOMPARE(drawn->GetPointCount(), 2);
    QCOMPARE(+drawn->GetOutPoint(0).time, int64_t(barTime(60)));
    QCOMPARE(+drawn->GetOutPoint(1).time, int64_t(barTime(100)));
    QCOMPARE(+drawn->GetOutPoint(0).index, 60);
    QCOMPARE(+drawn->GetOutPoint(1).index, 100);
    QVERIFY(std::abs(drawn->GetOutPoint(0).value - double(1.18f)) < 1e-9);
    QVERIFY(std::abs(drawn->GetOutPoint(1).value - double(1.22f)) < 1e-9);
    QCOMPARE(ListedStudies(line), 1);

    // A second deal line takes the first one's place, in the chart and in the core.
    const stDealLine next { barTime(110), 1.2f, barTime(140), 1.19f };
    QCOMPARE(ToChart(ZQ_WINDOW_COMPONENT_CREATE_ST_DEAL_LINE, report, &next), 0);
    studies = ChartCoreRun::Studies(line);
    QCOMPARE(int(studies.size()), 1);
    QCOMPARE(report->GetStLine(), studies.front());
    QCOMPARE(+studies.front()->GetOutPoint(0).time, int64_t(barTime(110)));
    QCOMPARE(ListedStudies(line), 1);

    // A new tester series clears the line. The plug-in's own layer chooser asks where the
    // series goes; its first answer is taken.
    QWidget plainHost;
    CRGraphWidget* plain = m_run->CreateChart(&plainHost);
    QVERIFY(plain);
    CRPrimitive* base = m_run->AddInstrument(plain, 150);
    QVERIFY(base);
    void* series = CIndicatorCreator(plain).CreateIndicator(
        m_indicators, u"OwnArea", base, 0, nullptr, nullptr, false);
    QVERIFY(series);
    QTimer chooser;
    connect(&chooser, &QTimer::timeout, [] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            dialog->accept();
    });
    chooser.start(20);
    QCOMPARE(ToChart(ZQ_WINDOW_COMPONENT_ST_CREATE_INDICATOR_SIGN, report, series), 0);
    chooser.stop();
    QVERIFY(report->FindIndicator(series));
    QVERIFY(ChartCoreRun::Studies(line).empty());
    QVERIFY(!report->GetStLine());
    QCOMPARE(ListedStudies(line), 0);
    QCOMPARE(ToChart(ZQ_WINDOW_COMPONENT_CLEAR_ST_LINE, report, nullptr), 0);

    QVERIFY(m_run->DeleteChart(plain));
    QVERIFY(m_run->DeleteChart(report));
}

QTEST_MAIN(tst_ChartStLinesRun)
#include "tst_chartstlinesrun.moc"
