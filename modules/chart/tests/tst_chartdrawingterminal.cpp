// The chart and the drawing tools in the real terminal, beside a main window that arms the trend
// line with the chart's tool bar, places and drags a line with the mouse, and saves and restores
// the chart's desk: the drag is one milestone the main window hears, and the restored chart keeps
// the dragged line.

#include "testsupport/terminalbundle.h"

#include <QDomDocument>
#include <QtTest>

namespace {

struct Point
{
    qint64 time = 0;
    double value = 0;
};

// The points of every "LineStudy" of a saved desk file, with its kind name.
struct Saved
{
    bool read = false;
    QStringList kinds;
    QList<QList<Point>> points;
};

Saved Read(const QString& path)
{
    Saved saved;
    QFile file(path);
    QDomDocument document;
    if (!file.open(QIODevice::ReadOnly) || !document.setContent(&file))
        return saved;
    saved.read = true;
    const QDomNodeList studies = document.elementsByTagName(QStringLiteral("LineStudy"));
    for (int i = 0; i < studies.count(); ++i) {
        const QDomElement study = studies.at(i).toElement();
        saved.kinds << study.attribute(QStringLiteral("name"));
        QList<Point> points;
        const QDomNodeList cps = study.elementsByTagName(QStringLiteral("cp"));
        for (int k = 0; k < cps.count(); ++k) {
            const QDomElement cp = cps.at(k).toElement();
            points.append({ cp.attribute(QStringLiteral("xTime")).toLongLong(),
                cp.attribute(QStringLiteral("y")).toDouble() });
        }
        saved.points << points;
    }
    return saved;
}

} // namespace

class tst_ChartDrawingTerminal : public QObject
{
    Q_OBJECT
private slots:
    void placeDragSaveRestore();
};

void tst_ChartDrawingTerminal::placeDragSaveRestore()
{
    TerminalBundle bundle;
    QVERIFY(bundle.isValid());
    QVERIFY(bundle.addModule(QStringLiteral(ZQ_PRICE_FIXTURE), "libA_price.so"));
    QVERIFY(bundle.addModule(QStringLiteral(ZQ_BUILD_DIR "/PlugIns/libChartModule2.so"), "libB_chart.so"));
    QVERIFY(bundle.addModule(QStringLiteral(ZQ_BUILD_DIR "/PlugIns/libDrawingModule.so"), "libC_drawing.so"));
    QVERIFY(
        bundle.addModule(QStringLiteral(ZQ_FIXTURE_DIR "/libChartDrawingShellFixture.so"), "libZ_shell.so"));
    const int exit = bundle.run();
    const QStringList received = bundle.received();
    const QString log = received.join('\n') + QStringLiteral("\n---\n") + QString::fromUtf8(bundle.output());
    QVERIFY2(exit == 0, qPrintable(log));
    for (const char* line : { "interfaces 1", "instrument 0", "hourly 1", "button 1", "armed 1", "disarmed 1",
             "placed 1", "dragged 1", "restored 1", "done" })
        QVERIFY2(received.contains(QLatin1String(line)), qPrintable(QStringLiteral("%1\n%2").arg(line, log)));
    QVERIFY2(!received.contains(QStringLiteral("shell watchdog")), qPrintable(log));

    // The drag, one move, marks one milestone; saving and restoring mark none.
    const int placed = int(received.indexOf(QStringLiteral("placed 1")));
    const int dragged = int(received.indexOf(QStringLiteral("dragged 1")));
    const QString change = QStringLiteral("milestone Change CP");
    QCOMPARE(received.mid(placed, dragged - placed).count(change), 1);
    QCOMPARE(received.mid(dragged).count(change), 0);

    const Saved before = Read(bundle.workFolder() + QStringLiteral("/placed.qvd"));
    const Saved after = Read(bundle.workFolder() + QStringLiteral("/dragged.qvd"));
    const Saved back = Read(bundle.workFolder() + QStringLiteral("/restored.qvd"));
    QVERIFY(before.read && after.read && back.read);
    for (const Saved* saved : { &before, &after, &back }) {
        QCOMPARE(saved->kinds, QStringList { QStringLiteral("Line") });
        QCOMPARE(saved->points.front().size(), 2);
    }
    // Both points moved on by the same whole number of hours, and up.
    const qint64 shift = after.points[0][0].time - before.points[0][0].time;
    QVERIFY2(shift > 0 && shift % 3600 == 0, qPrintable(QString::number(shift)));
    QCOMPARE(after.points[0][1].time - before.points[0][1].time, shift);
    QVERIFY(after.points[0][0].value > before.points[0][0].value);
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(back.points[0][i].time, after.points[0][i].time);
        QVERIFY(qAbs(back.points[0][i].value - after.points[0][i].value) < 1e-6);
    }
}

QTEST_MAIN(tst_ChartDrawingTerminal)
#include "tst_chartdrawingterminal.moc"
