// The chart and the drawing tools in a real core of this process, beside the price fixture's
// hourly bars: a trend line placed with the mouse, dragged, saved with the desk
// and restored onto a new window; drags and deletions undone through the core's undo list.

#include "common/text/fixedcopy.h"
#include "core/api/coremessages.h"
#include "core/api/corerecords.h"
#include "core/api/dataitemmessages.h"
#include "core/api/dataitemrecords.h"
#include "core/api/linestudyrecords.h"
#include "core/api/mainwindowrecords.h"
#include "core/api/undorecords.h"
#include "core/api/windowcomponentmessages.h"
#include "core/api/xmlmessages.h"
#include "core/api/xmlrecords.h"
#include "core/host/ccore.h"
#include "framework/api/frameworkmessages.h"
#include "framework/xml/cxmlworkdata.h"
#include "modules/chart/api/chartmessages.h"
#include "modules/chart/areas/crgrapharea.h"
#include "modules/chart/areas/crgraphlayer.h"
#include "modules/chart/geometry/screen.h"
#include "modules/chart/groups/crindicator.h"
#include "modules/chart/linestudy/crlinestudy.h"
#include "modules/chart/painting/layerpaintstate.h"
#include "modules/chart/timescale/crtimescale.h"
#include "modules/chart/timescale/ctimescrollbar.h"
#include "modules/chart/toolbar/graphtoolbarmodel.h"
#include "modules/chart/widget/crgraphwidget.h"
#include "modules/shell/api/windowcomponentmessages.h"
#include "testsupport/inprocesscore.h"

#include <QDomDocument>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// The price fixture's history switch.
constexpr unsigned kPushHistory = 4991;

template <class T> ZQ_WPARAM P(T* p)
{
    return reinterpret_cast<ZQ_WPARAM>(p);
}

coreNameInstrument Key()
{
    coreNameInstrument key;
    std::memset(&key, 0, sizeof key);
    const char16_t name[] = u"EURUSD";
    std::memcpy(key.name, name, sizeof name);
    Common::CopyFixed(key.type, "Bid");
    key.period = { 'I', 60, 0 };
    return key;
}

// The plug-in's studies: its class is not the one this test links, so no qobject_cast.
std::vector<CRLineStudy*> Studies(const CRPrimitive* line)
{
    std::vector<CRLineStudy*> studies;
    for (QObject* child : line->children()) {
        if (qstrcmp(child->metaObject()->className(), "CRLineStudy") == 0)
            studies.push_back(static_cast<CRLineStudy*>(child));
    }
    return studies;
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
    CRGraphWidget* CreateChart(QWidget* host);
    // EURUSD of 150 hourly bars on the window, laid out: its line, or null.
    CRPrimitive* ShowBars(CRGraphWidget* chart);
    // A trend line placed with two clicks; null unless it is the line's one complete study.
    CRLineStudy* PlaceLine(CRGraphWidget* chart, CRPrimitive* line, const QPoint& a, const QPoint& b);
    // A press on the middle of the line, a move by `bars` bars and `dy` pixels, no release:
    // where the move ended.
    QPoint Drag(CRGraphWidget* chart, const CRLineStudy* study, int bars, int dy);
    QString UndoTop() const;
    CRPrimitive* MainLine(CRGraphWidget* chart) const;
    QPoint At(CRGraphWidget* chart, int bar, double value) const;
    void Mouse(CRGraphWidget* chart, QEvent::Type type, const QPoint& p, Qt::MouseButtons buttons);
    void* StartFile(const QString& path);
    // The window's state and desk nodes, saved or loaded through the chart's interface.
    void Desk(CRGraphWidget* chart, const QString& path, bool save);

    QTemporaryDir m_prefix;
    ZqTest::InProcessCore m_core;
    void* m_chart = nullptr;
    void* m_price = nullptr;
};

void tst_ChartDrawing::initTestCase()
{
    qputenv("HOME", QFile::encodeName(m_prefix.filePath(QStringLiteral("home"))));
    m_core->folders().manager().SetPreffixData(m_prefix.path());
    QVERIFY(m_core.Load({ QStringLiteral(ZQ_PRICE_FIXTURE), QStringLiteral(ZQ_CHART_MODULE),
                            QStringLiteral(ZQ_DRAWING_MODULE) },
                &::SendMessage)
        >= 0);
    m_core.StartObjects();
    m_chart = m_core.Interface("Windowcomponent", "QUORVEL", "Graphics Vantor");
    m_price = m_core.Interface("CANDLE", "QUORVEL", "");
    QVERIFY(m_chart && m_price);
    QVERIFY(m_core.Interface("LineStudies", "QUORVEL", "zqLineStudies"));
    // Trend lines are drawn from level 3 on.
    mwiLevelChanged level { 3, 1 };
    QCOMPARE(::SendMessage(m_chart, MWI_LEVEL_CHANGED, P(&level), 0), 0);
}

void tst_ChartDrawing::cleanupTestCase()
{
    m_core.Stop();
}

CRGraphWidget* tst_ChartDrawing::CreateChart(QWidget* host)
{
    zqwcCreateComponent create { host, nullptr, nullptr, 0 };
    if (::SendMessage(m_chart, ZQ_WINDOW_COMPONENT_CREATE, P(&create), 0) != 0)
        return nullptr;
    auto* chart = static_cast<CRGraphWidget*>(create.component);
    chart->resize(host->size());
    ::SendMessage(m_chart, ZQ_WINDOW_COMPONENT_TAKE_FOCUS, P(chart), 0);
    return chart;
}

CRPrimitive* tst_ChartDrawing::MainLine(CRGraphWidget* chart) const
{
    const CRIndicator* group = chart->GetIndicatorCount() == 1 ? chart->GetIndicator(0) : nullptr;
    return group && group->GetCount() == 1 ? (*group)[0] : nullptr;
}

QPoint tst_ChartDrawing::At(CRGraphWidget* chart, int bar, double value) const
{
    const CRGraphLayer* layer = chart->GetArea(0)->GetLayers().front();
    const LayerPaintState& s = layer->PaintState();
    const Screen::BarView view { s.barWidth, s.firstVisible, s.barsOnScreen };
    return QPoint(int(Screen::Detail::BarX(layer, view, bar)), layer->CalcY(value));
}

void tst_ChartDrawing::Mouse(
    CRGraphWidget* chart, QEvent::Type type, const QPoint& p, Qt::MouseButtons buttons)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, p, chart->mapToGlobal(p), button, buttons, {});
    QCoreApplication::sendEvent(chart, &event);
}

CRPrimitive* tst_ChartDrawing::ShowBars(CRGraphWidget* chart)
{
    // 150 hourly bars up to the current hour on every item of the price fixture.
    if (::SendMessage(m_price, kPushHistory, 0, 150) != 0)
        return nullptr;
    auto source = std::make_unique<zqwcDataSourceItem>();
    std::memset(source.get(), 0, sizeof(zqwcDataSourceItem));
    source->dataSource = m_price;
    source->instrument = Key();
    zqwcDataSourceList list { 1, source.get() };
    if (::SendMessage(m_chart, ZQ_WINDOW_COMPONENT_ADD_MDPA, P(chart), reinterpret_cast<ZQ_LPARAM>(&list))
        != 0)
        return nullptr;
    CRPrimitive* line = MainLine(chart);
    if (!line || line->GetPointCount() != 150)
        return nullptr;
    chart->UpdatePrimitivePositions();
    chart->grab();
    return line;
}

CRLineStudy* tst_ChartDrawing::PlaceLine(
    CRGraphWidget* chart, CRPrimitive* line, const QPoint& a, const QPoint& b)
{
    // The window's tool bar model arms the trend line.
    chart->GetToolbarModel()->SetCreateArbitraryLineAvailable(true);
    chart->GetToolbarModel()->SetCreateArbitraryLine(true);
    Mouse(chart, QEvent::MouseButtonPress, a, Qt::LeftButton);
    Mouse(chart, QEvent::MouseButtonRelease, a, Qt::NoButton);
    Mouse(chart, QEvent::MouseMove, b, Qt::NoButton);
    Mouse(chart, QEvent::MouseButtonPress, b, Qt::LeftButton);
    Mouse(chart, QEvent::MouseButtonRelease, b, Qt::NoButton);
    const std::vector<CRLineStudy*> placed = Studies(line);
    return placed.size() == 1 && placed.front()->IsComplete() ? placed.front() : nullptr;
}

QPoint tst_ChartDrawing::Drag(CRGraphWidget* chart, const CRLineStudy* study, int bars, int dy)
{
    const QPoint from = study->ScreenPoint(study->GetOutPoint(0));
    const QPoint to = study->ScreenPoint(study->GetOutPoint(1));
    // On the line at its middle bar, then that many bars on.
    const int m = (study->GetPoint(0).index + study->GetPoint(1).index) / 2;
    const int x = At(chart, m, 1.2).x();
    const QPoint middle(x, from.y() + (to.y() - from.y()) * (x - from.x()) / (to.x() - from.x()));
    Mouse(chart, QEvent::MouseButtonPress, middle, Qt::LeftButton);
    const QPoint target(At(chart, m + bars, 1.2).x(), middle.y() + dy);
    Mouse(chart, QEvent::MouseMove, target, Qt::LeftButton);
    return target;
}

QString tst_ChartDrawing::UndoTop() const
{
    auto top = std::make_unique<coreUndoData>();
    std::memset(top.get(), 0, sizeof(coreUndoData));
    ::SendMessage(m_core.get(), CORE_GET_UNDO_TOP, P(top.get()), 0);
    return QString::fromUtf16(top->name);
}

void* tst_ChartDrawing::StartFile(const QString& path)
{
    coreSzCreate record;
    std::memset(&record, 0, sizeof record);
    std::memcpy(record.path, path.utf16(), size_t(path.size()) * sizeof(char16_t));
    return ::SendMessage(m_core.get(), CORE_SZ_START, P(&record), 0) == 0 ? record.serializer : nullptr;
}

void tst_ChartDrawing::Desk(CRGraphWidget* chart, const QString& path, bool save)
{
    void* serializer = StartFile(path);
    QVERIFY(serializer);
    {
        CXMLWorkData root(m_core.get(), serializer, "Desktop", &::SendMessage);
        for (const auto& [name, message] :
            { std::make_pair("Chart", save ? CORE_SAVE_REQUEST : CORE_LOAD_REQUEST),
                std::make_pair("ChartDesk", save ? CORE_SAVE_DESKTOP : CORE_LOAD_DESKTOP) }) {
            std::unique_ptr<CXMLWorkData> node(save ? root.createNode(name, 0) : root.getFirstNode(name));
            QVERIFY(node);
            coreSzNode reference {};
            node->fillNodeData(reference);
            QCOMPARE(::SendMessage(m_chart, message, P(chart), reinterpret_cast<ZQ_LPARAM>(&reference)), 0);
        }
        if (save)
            root.writeParameters();
    }
    QCOMPARE(::SendMessage(m_core.get(), CORE_SZ_STOP, P(serializer), 0), 0);
}

void tst_ChartDrawing::placeDragSaveRestore()
{
    QWidget host;
    host.resize(700, 450);
    host.show();
    CRGraphWidget* chart = CreateChart(&host);
    QVERIFY(chart);

    CRPrimitive* line = ShowBars(chart);
    QVERIFY(line);
    const int64_t hour = QDateTime::currentSecsSinceEpoch() / 3600 * 3600;
    const auto barTime = [hour](int i) { return int64_t(hour - 3600 * (149 - i)); };
    const CRGraphLayer* layer = chart->GetArea(0)->GetLayers().front();
    const int first = layer->PaintState().firstVisible;
    const int shown = layer->PaintState().barsOnScreen;
    // A quarter and three quarters into the screen, five bars to spare for the drag.
    const int a = first + shown / 4;
    const int b = first + shown * 3 / 4;
    QVERIFY2(shown >= 40 && b + 5 < line->GetPointCount(),
        qPrintable(QStringLiteral("%1 + %2").arg(first).arg(shown)));
    const QPoint pa = At(chart, a, 1.18);
    const QPoint pb = At(chart, b, 1.22);
    CRLineStudy* study = PlaceLine(chart, line, pa, pb);
    QVERIFY(study);
    QCOMPARE(study->GetKind(), QByteArray("Line"));
    QVERIFY(!chart->GetToolbarModel()->GetCreateArbitraryLine());
    coreLsCountForDpa count { line->GetDpa(), 0, 0 };
    ::SendMessage(m_core.get(), CORE_GET_COUNT_LS, P(line->GetIndicator()->GetHandle()),
        reinterpret_cast<ZQ_LPARAM>(&count));
    QCOMPARE(count.count, 1);
    QCOMPARE(+study->GetOutPoint(0).time, barTime(a));
    QCOMPARE(+study->GetOutPoint(1).time, barTime(b));

    // A drag of the whole line by five bars: both points five hours on.
    const QPoint target = Drag(chart, study, 5, -20);
    QCOMPARE(study->GetMovingPoint(), -1);
    Mouse(chart, QEvent::MouseButtonRelease, target, Qt::NoButton);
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
    Desk(chart, path, true);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QDomDocument document;
    QVERIFY(document.setContent(&file));
    const QDomNodeList studies = document.elementsByTagName(QStringLiteral("LineStudy"));
    QCOMPARE(studies.count(), 1);
    const QDomElement saved = studies.at(0).toElement();
    QCOMPARE(saved.attribute(QStringLiteral("name")), QStringLiteral("Line"));
    QCOMPARE(saved.attribute(QStringLiteral("parent")).toInt(), line->GetUniqueId());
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
        QStringLiteral("%1 %2 ").arg(line->GetUniqueId()).arg(study->GetUniqueId()));
    // The state node's line carries the object the core keeps with the item.
    const QDomNodeList owned = document.elementsByTagName(QStringLiteral("Chart"))
                                   .at(0)
                                   .toElement()
                                   .elementsByTagName(QStringLiteral("LsForDataPointArray"));
    QCOMPARE(owned.count(), 1);
    QCOMPARE(owned.at(0).toElement().attribute(QStringLiteral("NameLs")), QStringLiteral("Line"));

    QCOMPARE(::SendMessage(m_chart, ZQ_WINDOW_COMPONENT_DELETE, P(chart), 0), 0);
    CRGraphWidget* restored = CreateChart(&host);
    QVERIFY(restored);
    Desk(restored, path, false);
    CRPrimitive* again = MainLine(restored);
    QVERIFY(again);
    const std::vector<CRLineStudy*> back = Studies(again);
    QCOMPARE(int(back.size()), 1);
    QCOMPARE(back.front()->GetKind(), QByteArray("Line"));
    QCOMPARE(back.front()->GetPointCount(), 2);
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(+back.front()->GetPoint(i).time, +moved[i].time);
        QVERIFY(std::abs(back.front()->GetPoint(i).value - moved[i].value) < 1e-6);
    }
    QCOMPARE(::SendMessage(m_chart, ZQ_WINDOW_COMPONENT_DELETE, P(restored), 0), 0);
}

// A drag is undone to the points of the press; a deleted line comes back with its points, and the
// drag before the deletion then moves the object the undo made.
void tst_ChartDrawing::undoOfDragAndDelete()
{
    QWidget host;
    host.resize(700, 450);
    host.show();
    CRGraphWidget* chart = CreateChart(&host);
    QVERIFY(chart);
    CRPrimitive* line = ShowBars(chart);
    QVERIFY(line);
    const LayerPaintState& view = chart->GetArea(0)->GetLayers().front()->PaintState();
    const int a = view.firstVisible + view.barsOnScreen / 4;
    const int b = view.firstVisible + view.barsOnScreen * 3 / 4;
    CRLineStudy* study = PlaceLine(chart, line, At(chart, a, 1.18), At(chart, b, 1.22));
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
    Mouse(chart, QEvent::MouseButtonRelease, end, Qt::NoButton);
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
    Mouse(chart, QEvent::MouseButtonRelease, end, Qt::NoButton);
    ::SendMessage(m_core.get(), CORE_GET_UNDO_COUNT, P(&now), 0);
    QCOMPARE(now, records);

    end = Drag(chart, study, 3, 0);
    Mouse(chart, QEvent::MouseButtonRelease, end, Qt::NoButton);
    const auto moved = points(study);
    QCOMPARE(moved[0].first, placed[0].first + 3 * 3600);
    void* old = study->GetObject();
    QVERIFY(study->IsSelected());
    QTest::keyClick(chart, Qt::Key_Delete);
    QVERIFY(Studies(line).empty());
    QVERIFY(UndoTop() != moveName);
    ::SendMessage(m_core.get(), CORE_DO_UNDO, 0, 0);
    const std::vector<CRLineStudy*> back = Studies(line);
    QCOMPARE(int(back.size()), 1);
    QVERIFY(back.front()->GetObject() != old);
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
    QCOMPARE(::SendMessage(m_chart, ZQ_WINDOW_COMPONENT_DELETE, P(chart), 0), 0);
}

QTEST_MAIN(tst_ChartDrawing)
#include "tst_chartdrawing.moc"
