#include "modules/chart/interaction/chartinput.h"
#include "modules/chart/tests/chartfixture.h"
#include "modules/chart/tests/chartseries.h"
#include "modules/chart/timescale/crtimescale.h"
#include "modules/chart/toolbar/graphtoolbarmodel.h"
#include "testsupport/fixtures/linestudiesfixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

// The pointer as the X server has it: "x:.. y:.." of xdotool.
QPoint PointerLocation()
{
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), { QStringLiteral("getmouselocation") });
    xdotool.waitForFinished(5000);
    const QStringList words = QString::fromUtf8(xdotool.readAllStandardOutput()).split(' ');
    QPoint at(-1, -1);
    for (const QString& word : words) {
        if (word.startsWith(QLatin1String("x:")))
            at.setX(word.mid(2).toInt());
        else if (word.startsWith(QLatin1String("y:")))
            at.setY(word.mid(2).toInt());
    }
    return at;
}

// In the child on the X server: a line is being drawn while the pointer goes into the
// value strip and below the drawing region; prints the pointer in window coordinates and the limits.
int DrawAndPushThePointer()
{
    ChartFixture fixture;
    ZqTest::LineStudiesFixture tools(fixture.core());
    if (!fixture.start())
        return 2;
    QWidget host;
    host.resize(600, 400);
    host.move(0, 0);
    CRGraphWidget* chart = fixture.create(&host);
    if (!chart)
        return 3;
    chart->resize(600, 400);
    chart->SetAutoScroll(false);
    chart->GetTimeScale()->SetAutoScrollFlag(false);
    std::vector<ChartBar> bars;
    for (int i = 0; i < 300; ++i) {
        const double v = 1.5 + 0.4 * std::sin(i / 20.0);
        bars.push_back({ v - 0.05, v + 0.1, v - 0.1, v + 0.05 });
    }
    ChartSeries series(QStringLiteral("EURUSD"), bars, 4, 'I', 1700000000 / 3600 * 3600, 3600);
    series.array.name.period.lenPeriod = 60;
    CRPrimitive* line
        = AddChartLine(chart, chart->GetArea(0)->GetLayers().front(), &series, PRIMITIVE_CANDLES, true);
    line->ClearPos();
    chart->CreateScrollBar();
    chart->GetScrollBar()->SetScreenDataPoints(100);
    chart->UpdatePrimitivePositions();
    host.show();
    if (!QTest::qWaitForWindowExposed(&host))
        return 4;
    QImage image(chart->size(), QImage::Format_RGB32);
    {
        QPainter painter(&image);
        chart->DrawAll(painter, true);
    }
    chart->GetToolbarModel()->SetCreateArbitraryLineAvailable(true);
    chart->GetToolbarModel()->SetCreateArbitraryLine(true);
    const QPoint start(200, 150);
    QTest::mousePress(chart, Qt::LeftButton, {}, start);
    if (!chart->GetInput()->GetDrawing())
        return 5;
    const int limitX = chart->width() - 2 - chart->GetRightScaleWidth();
    const int limitY = chart->height() - 41;
    // Into the value strip, then into the time strip: the chart's own painting, where no child
    // widget of the scroll bar row takes the pointer's moves.
    const auto pushTo = [&](const QPoint& target) {
        const QPoint global = chart->mapToGlobal(target);
        QProcess::execute(QStringLiteral("xdotool"),
            { QStringLiteral("mousemove"), QString::number(global.x()), QString::number(global.y()) });
        QPoint now;
        QElapsedTimer timer;
        timer.start();
        do {
            QTest::qWait(20);
            now = chart->mapFromGlobal(PointerLocation());
        } while ((now.x() > limitX || now.y() > limitY) && timer.elapsed() < 5000);
        return now;
    };
    const QPoint right = pushTo(QPoint(chart->width() - 3, 150));
    const QPoint below = pushTo(QPoint(300, chart->height() - 30));
    const QPoint at(right.x(), below.y());
    std::printf("%d %d %d %d\n", at.x(), at.y(), limitX, limitY);
    ChartFixture::send(ZQ_WINDOW_COMPONENT_DELETE, P(chart));
    return 0;
}

} // namespace

// On an X server that xvfb-run starts, the pointer stays in the drawing region while a line is
// being drawn: right of the value scale and above the time strip it is moved back.
class tst_ChartCursor : public QObject
{
    Q_OBJECT
private slots:
    void pointerStaysInTheDrawingRegion();
};

void tst_ChartCursor::pointerStaysInTheDrawingRegion()
{
    if (QStandardPaths::findExecutable(QStringLiteral("xvfb-run")).isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        QFAIL("xvfb-run and xdotool are needed (scripts/setup installs them)");
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // No OpenGL: Mesa's JIT under the sanitizers' full unwinding can dead-lock.
    environment.insert(QStringLiteral("QT_XCB_GL_INTEGRATION"), QStringLiteral("none"));
    environment.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    child.setProcessEnvironment(environment);
    child.start(QStringLiteral("xvfb-run"),
        { QStringLiteral("-a"), QCoreApplication::applicationFilePath(), QStringLiteral("--draw") });
    if (!child.waitForFinished(30000)) {
        child.kill();
        child.waitForFinished();
        QFAIL("the drawing did not finish");
    }
    QVERIFY2(child.exitCode() == 0, child.readAllStandardError().constData());
    const QStringList numbers = QString::fromUtf8(child.readAllStandardOutput()).simplified().split(' ');
    QCOMPARE(numbers.size(), 4);
    const int x = numbers[0].toInt();
    const int y = numbers[1].toInt();
    QVERIFY2(x <= numbers[2].toInt() && y <= numbers[3].toInt(), qPrintable(numbers.join(' ')));
    QVERIFY(x > 0 && y > 0);
}

int main(int argc, char** argv)
{
    if (argc == 2 && std::strcmp(argv[1], "--draw") == 0) {
        QApplication app(argc, argv);
        return DrawAndPushThePointer();
    }
    QApplication app(argc, argv);
    tst_ChartCursor test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_chartcursor.moc"
