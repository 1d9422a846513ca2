// The chart and the drawing tools in a real core of this process, beside the price fixture's
// hourly bars: a trend line placed with the mouse, dragged, saved with the desk
// and restored onto a new window; drags and deletions undone through the core's undo list.

#include "api/coremessages.h"
#include "api/corerecords.h"
#include "api/dataitemmessages.h"
#include "api/dataitemrecords.h"
#include "api/linestudyrecords.h"
#include "api/mainwindowrecords.h"
#include "api/undorecords.h"
#include "api/windowcomponentmessages.h"
#include "core/host/ccore.h"
#include "framework/api/frameworkmessages.h"
#include "modules/chart/api/chartmessages.h"
#include "modules/chart/areas/crgrapharea.h"
#include "modules/chart/areas/crgraphlayer.h"
#include "modules/chart/groups/crindicator.h"
#include "modules/chart/linestudy/crlinestudy.h"
#include "modules/chart/painting/layerpaintstate.h"
#include "modules/chart/tests/chartcorerun.h"
#include "modules/chart/timescale/crtimescale.h"
#include "modules/chart/timescale/ctimescrollbar.h"
#include "modules/chart/toolbar/graphtoolbarmodel.h"
#include "modules/chart/widget/crgraphwidget.h"
#include "testsupport/inprocesscore.h"

#include <QDomDocument>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace {

template <class T> ZQ_WPARAM P(T* p)
{
    return reinterpret_cast<ZQ_WPARAM>(p);
}

// The objects the drawing module made, as its creation records hand them back.
std::vector<void*> g_created;

int RecordingSend(void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    const int answer = ::SendMessage(object, message, p1, p2);
    if (message == LS_CREATE_OBJECT && p1) {
        // The record is packed: its pointer is read by value.
        void* made = nullptr;
        std::memcpy(&made, reinterpret_cast<const char*>(p1) + offsetof(lsCreateRecord, object), sizeof made);
        g_created.push_back(made);
    }
    return answer;
}

} // namespace

class tst_ChartDrawing : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void placeDragSaveRestore();
    void undoOfDragAndDelete();

private:
    CRPrimitive* MainLine(CRGraphWidget* chart) const;
    // A press on the middle of the line, a move by `bars` bars and `dy` pixels, no release:
    // where the move ended.
    QPoint Drag(CRGraphWidget* chart, const CRLineStudy* study, int bars, int dy);
    QString UndoTop() const;

    QTemporaryDir m_prefix;
    ZqTest::InProcessCore m_core;
    std::unique_ptr<ChartCoreRun> m_run;
    void* m_chart = nullptr;
};

void tst_ChartDrawing::initTestCase()
{
    qputenv("HOME", QFile::encodeName(m_prefix.filePath(QStringLiteral("home"))));
    m_core->folders().manager().SetPreffixData(m_prefix.path());
    QVERIFY(m_core.Load({ QStringLiteral(ZQ_PRICE_FIXTURE), QStringLiteral(ZQ_CHART_MODULE),
                            QStringLiteral(ZQ_DRAWING_MODULE) },
                &RecordingSend)
        >= 0);
    m_core.StartObjects();
    m_run = std::make_unique<ChartCoreRun>(m_core);
    m_chart = m_run->ChartInterface();
    QVERIFY(m_chart && m_run->PriceInterface());
    QVERIFY(m_core.Interface("LineStudies", "QUORVEL", "zqLineStudies"));
    // Trend lines are drawn from level 3 on.
    mwiLevelChanged level { 3, 1 };
    QCOMPARE(::SendMessage(m_chart, MWI_LEVEL_CHANGED, P(&level), 0), 0);
}

void tst_ChartDrawing::cleanupTestCase()
{
    m_core.Stop();
}

CRPrimitive* tst_ChartDrawing::MainLine(CRGraphWidget* chart) const
{
    const CRIndicator* group = chart->GetIndicatorCount() == 1 ? chart->GetIndicator(0) : nullptr;
    return group && group->GetCount() == 1 ? (*group)[0] : nullptr;
}

QPoint tst_ChartDrawing::Drag(CRGraphWidget* chart, const CRLineStudy* study, int bars, int dy)
{
    const QPoint from = study->ScreenPoint(study->GetOutPoint(0));
    const QPoint to = study->ScreenPoint(study->GetOutPoint(1));
    // On the line at its middle bar, then that many bars on.
    const int m = (study->GetPoint(0).index + study->GetPoint(1).index) / 2;
    const int x = ChartCoreRun::At(chart, m, 1.2).x();
    const QPoint middle(x, from.y() + (to.y() - from.y()) * (x - from.x()) / (to.x() - from.x()));
    ChartCoreRun::Mouse(chart, QEvent::MouseButtonPress, middle, Qt::LeftButton);
    const QPoint target(ChartCoreRun::At(chart, m + bars, 1.2).x(), middle.y() + dy);
    ChartCoreRun::Mouse(chart, QEvent::MouseMove, target, Qt::LeftButton);
    return target;
}

QString tst_ChartDrawing::UndoTop() const
{
    auto top = std::make_unique<coreUndoData>();
    std::memset(top.get(), 0, sizeof(coreUndoData));
    ::SendMessage(m_core.get(), CORE_GET_UNDO_TOP, P(top.get()), 0);
    return QString::fromUtf16(top->name);
}

void tst_ChartDrawing::placeDragSaveRestore()
{
    QWidget host;
    host.resize(700, 450);
    host.show();
    CRGraphWidget* chart = m_run->CreateChart(&host);
    QVERIFY(chart);

    // 150 hourly bars up to the current hour.
    CRPrimitive* line = m_run->AddInstrument(chart, 150);
    QVERIFY(line);

    QCOMPARE(line->GetPointCount(), 150);
    const int64_t hour = QDateTime::currentSecsSinceEpoch() / 3600 * 3600;
    const auto barTime = [hour](int i) { return int64_t(hour - 3600 * (149 - i)); };
    chart->UpdatePrimitivePositions();
    chart->grab();

    // The window's tool bar model arms the trend line; two clicks place it.
    const CRGraphLayer* layer = chart->GetArea(0)->GetLayers().front();
    const int first = layer->PaintState().firstVisible;
    const int shown = layer->PaintState().barsOnScreen;
    // A quarter and three quarters into the screen, five bars to spare for the drag.
    const int a = first + shown / 4;
    const int b = first + shown * 3 / 4;
    QVERIFY2(shown >= 40 && b + 5 < line->GetPointCount(),
        qPrintable(QStringLiteral("%1 + %2").arg(first).arg(shown)));
    CRLineStudy* study = ChartCoreRun::PlaceTrendLine(
        chart, line, ChartCoreRun::At(chart, a, 1.18), ChartCoreRun::At(chart, b, 1.22));
    QVERIFY(study);
    QCOMPARE(int(ChartCoreRun::Studies(line).size()), 1);
    QVERIFY(study->IsComplete());
    QCOMPARE(study->GetKind(), QByteArray("Line"));
    QVERIFY(!chart->GetToolbarModel()->GetCreateArbitraryLine());
    coreLsCountForDpa count { line->GetDpa(), 0, 0 };
    ::SendMessage(m_core.get(), CORE_GET_COUNT_LS, P(line->GetIndicator()->GetHandle()),
        reinterpret_cast<ZQ_LPARAM>(&count));
    QCOMPARE(count.count, 1);
    QCOMPARE(+study->GetOutPoint(0).time, barTime(a));
    QCOMPARE(+study->GetOutPoint(1).time, barTime(b));

    // A drag of the whole line by five bars: both points five hours on.
    // On the line at the middle bar, then at the bar five on.
    const int m = (a + b) / 2;
    const QPoint from = study->ScreenPoint(study->GetOutPoint(0));
    const QPoint to = study->ScreenPoint(study->GetOutPoint(1));
    const int x = ChartCoreRun::At(chart, m, 1.2).x();
    const QPoint middle(x, from.y() + (to.y() - from.y()) * (x - from.x()) / (to.x() - from.x()));
    const QPoint target(ChartCoreRun::At(chart, m + 5, 1.2).x(), middle.y() - 20);
    ChartCoreRun::Mouse(chart, QEvent::MouseButtonPress, middle, Qt::LeftButton);
    QCOMPARE(study->GetMovingPoint(), -1);
    ChartCoreRun::Mouse(chart, QEvent::MouseMove, target, Qt::LeftButton);
    ChartCoreRun::Mouse(chart, QEvent::MouseButtonRelease, target, Qt::NoButton);
    QCOMPARE(study->GetChangedDrags(), 1);
    const lsPointShape moved[2] = { study->GetPoint(0), study->GetPoint(1) };
    // The module computed the line from the moved points.
    QCOMPARE(+study->GetOutPoint(0).time, +moved[0].time);
    QCOMPARE(+study->GetOutPoint(1).time, +moved[1].time);
    QCOMPARE(+moved[0].time, barTime(a) + 5 * 3600);
    QCOMPARE(+moved[1].time, barTime(b) + 5 * 3600);
    const QImage shot = chart->grab().toImage();
    if (qEnvironmentVariableIsSet("ZQ_CHART_SHOT"))
        shot.save(qEnvironmentVariable("ZQ_CHART_SHOT"));

    // The desk keeps the line with the window, and the core keeps the object with the item.
    const QString path = m_prefix.filePath(QStringLiteral("desktop.qvd"));
    QVERIFY(m_run->Desk(chart, path, true));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QDomDocument document;
    QVERIFY(document.setContent(&file));
    const QDomNodeList studies = document.elementsByTagName(QStringLiteral("LineStudy"));
    QCOMPARE(studies.count(), 1);
    const QDomElement saved = studies.at(0).toElement();
    QCOMPARE(saved.attribute(QStringLiteral("name")), QStringLiteral("Line"));
    QCOMPARE(saved.attribute(QStringLiteral("parent")).toInt(), line->GetObjectId());
    const QDomNodeList points = saved.elementsByTagName(QStringLiteral("cp"));
    QCOMPARE(points.count(), 2);
    QCOMPARE(points.at(1).toElement().attribute(QStringLiteral("xTime")).toLongLong(), qint64(moved[1].time));
    const QDomNodeList level = document.elementsByTagName(QStringLiteral("Level3"));
    QCOMPARE(level.count(), 1);
    // The desk file keeps blanks as "&nbsp;" texts.
    QCOMPARE(level.at(0)
                 .toElement()
                 .attribute(QStringLiteral("IdList"))
                 .replace(QStringLiteral("&nbsp;"), QStringLiteral(" ")),
        QStringLiteral("%1 %2 ").arg(line->GetObjectId()).arg(study->GetUniqueId()));
    // The state node's line carries the object the core keeps with the item.
    const QDomNodeList owned = document.elementsByTagName(QStringLiteral("Chart"))
                                   .at(0)
                                   .toElement()
                                   .elementsByTagName(QStringLiteral("LsForDataPointArray"));
    QCOMPARE(owned.count(), 1);
    QCOMPARE(owned.at(0).toElement().attribute(QStringLiteral("NameLs")), QStringLiteral("Line"));

    QVERIFY(m_run->DeleteChart(chart));
    CRGraphWidget* restored = m_run->CreateChart(&host);
    QVERIFY(restored);
    QVERIFY(m_run->Desk(restored, path, false));
    CRPrimitive* again = MainLine(restored);
    QVERIFY(again);
    const std::vector<CRLineStudy*> back = ChartCoreRun::Studies(again);
    QCOMPARE(int(back.size()), 1);
    QCOMPARE(back.front()->GetKind(), QByteArray("Line"));
    QCOMPARE(back.front()->GetPointCount(), 2);
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(+back.front()->GetPoint(i).time, +moved[i].time);
        QVERIFY(std::abs(back.front()->GetPoint(i).value - moved[i].value) < 1e-6);
    }
    QVERIFY(m_run->DeleteChart(restored));
}

void tst_ChartDrawing::undoOfDragAndDelete()
{
    QWidget host;
    host.resize(700, 450);
    host.show();
    CRGraphWidget* chart = m_run->CreateChart(&host);
    QVERIFY(chart);
    CRPrimitive* line = m_run->AddInstrument(chart, 150);
    QVERIFY(line);
    chart->UpdatePrimitivePositions();
    chart->grab();
    const LayerPaintState& view = chart->GetArea(0)->GetLayers().front()->PaintState();
    const int a = view.firstVisible + view.barsOnScreen / 4;
    const int b = view.firstVisible + view.barsOnScreen * 3 / 4;
    CRLineStudy* study = ChartCoreRun::PlaceTrendLine(
        chart, line, ChartCoreRun::At(chart, a, 1.18), ChartCoreRun::At(chart, b, 1.22));
    QVERIFY(study);
    const auto points = [](const CRLineStudy* s) {
        QList<QPair<qint64, double>> out;
        for (int i = 0; i < s->GetPointCount(); ++i)
            out << qMakePair(qint64(s->GetPoint(i).time), std::round(s->GetPoint(i).value * 1e6) / 1e6);
        return out;
    };
    const auto placed = points(study);
    QCOMPARE(placed.size(), 2);
    int32_t records = 0;
    ::SendMessage(m_core.get(), CORE_GET_UNDO_COUNT, P(&records), 0);

    // While the line is dragged its ghost stays where the press found it.
    QPoint end = Drag(chart, study, 5, -20);
    QVERIFY(study->GetGhost());
    QCOMPARE(points(study->GetGhost()), placed);
    QVERIFY(points(study) != placed);
    ChartCoreRun::Mouse(chart, QEvent::MouseButtonRelease, end, Qt::NoButton);
    QVERIFY(!study->GetGhost() && !study->GetSnapshot());
    int32_t now = 0;
    ::SendMessage(m_core.get(), CORE_GET_UNDO_COUNT, P(&now), 0);
    QCOMPARE(now, records + 1);
    const QString moveName = UndoTop();
    QVERIFY(!moveName.isEmpty());
    ::SendMessage(m_core.get(), CORE_DO_UNDO, 0, 0);
    QCOMPARE(points(study), placed);
    // The module computed the line from the points put back.
    QCOMPARE(+study->GetOutPoint(1).time, +study->GetPoint(1).time);

    // A press and release that move nothing record nothing.
    end = Drag(chart, study, 0, 0);
    ChartCoreRun::Mouse(chart, QEvent::MouseButtonRelease, end, Qt::NoButton);
    ::SendMessage(m_core.get(), CORE_GET_UNDO_COUNT, P(&now), 0);
    QCOMPARE(now, records);

    end = Drag(chart, study, 3, 0);
    ChartCoreRun::Mouse(chart, QEvent::MouseButtonRelease, end, Qt::NoButton);
    const auto moved = points(study);
    QCOMPARE(moved[0].first, placed[0].first + 3 * 3600);
    QVERIFY(study->IsSelected());
    QTest::keyClick(chart, Qt::Key_Delete);
    QVERIFY(ChartCoreRun::Studies(line).empty());
    QVERIFY(UndoTop() != moveName);
    g_created.clear();
    ::SendMessage(m_core.get(), CORE_DO_UNDO, 0, 0);
    const std::vector<CRLineStudy*> back = ChartCoreRun::Studies(line);
    QCOMPARE(int(back.size()), 1);
    // A new object of the drawing module, which may sit at the freed one's address.
    QCOMPARE(int(g_created.size()), 1);
    QCOMPARE(g_created.front(), back.front()->GetObject());
    QCOMPARE(back.front()->GetKind(), QByteArray("Line"));
    QCOMPARE(points(back.front()), moved);
    coreLsCountForDpa count { line->GetDpa(), 0, 0 };
    ::SendMessage(m_core.get(), CORE_GET_COUNT_LS, P(line->GetIndicator()->GetHandle()),
        reinterpret_cast<ZQ_LPARAM>(&count));
    QCOMPARE(count.count, 1);

    // The drag's record names the object the undo made.
    QCOMPARE(UndoTop(), moveName);
    ::SendMessage(m_core.get(), CORE_DO_UNDO, 0, 0);
    QCOMPARE(points(back.front()), placed);
    QVERIFY(m_run->DeleteChart(chart));
}

QTEST_MAIN(tst_ChartDrawing)
#include "tst_chartdrawing.moc"
