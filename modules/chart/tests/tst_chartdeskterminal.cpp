// A chart's desk in the real terminal with the real indicators and drawing-tools modules: a
// main window saves a chart of three panes (the instrument with a trend line, RSI, ATR) after a
// zoom step, deletes it and loads the desk into a new chart, which saves the same state; a report
// chart that loads the desk makes no pane.

#include "testsupport/terminalbundle.h"

#include <QDomDocument>
#include <QtTest>

namespace {

// What a saved desk file holds of the chart: the "Graphic" node's panes and view, the level
// node's drawing tools.
struct Desk
{
    bool read = false;
    QString screenDataPoints;
    QStringList heights;
    // Per pane, per layer: the lines' names.
    QList<QList<QStringList>> lines;
    QStringList tools;
    QList<QStringList> points;
    // The lines' object ids in pane order and the trend line's host.
    QStringList ids;
    QStringList parents;
    QString timeFrame;
};

QDomElement Child(const QDomElement& parent, const QString& name)
{
    return parent.firstChildElement(name);
}

QList<QDomElement> Children(const QDomElement& parent, const QString& name)
{
    QList<QDomElement> out;
    for (QDomElement e = parent.firstChildElement(name); !e.isNull(); e = e.nextSiblingElement(name))
        out << e;
    return out;
}

Desk Read(const QString& path)
{
    Desk desk;
    QFile file(path);
    QDomDocument document;
    if (!file.open(QIODevice::ReadOnly) || !document.setContent(&file))
        return desk;
    const QDomElement root = document.documentElement();
    const QDomElement graphic = Child(Child(root, QStringLiteral("Chart")), QStringLiteral("Graphic"));
    desk.read = !graphic.isNull();
    desk.screenDataPoints = graphic.attribute(QStringLiteral("ScreenDataPoints"));
    for (const QDomElement& area : Children(graphic, QStringLiteral("GraphArea"))) {
        desk.heights << area.attribute(QStringLiteral("Height"));
        QList<QStringList> layers;
        for (const QDomElement& layer : Children(area, QStringLiteral("GraphLayer"))) {
            QStringList names;
            for (const QDomElement& line : Children(layer, QStringLiteral("Primitive"))) {
                names << line.attribute(QStringLiteral("Name"));
                desk.ids << line.attribute(QStringLiteral("id"));
            }
            layers << names;
        }
        desk.lines << layers;
    }
    const QDomElement level = Child(Child(root, QStringLiteral("ChartDesk")), QStringLiteral("Level4"));
    desk.timeFrame = level.attribute(QStringLiteral("TimeFrame"));
    const QDomElement studies = Child(level, QStringLiteral("LineStudyList"));
    for (const QDomElement& study : Children(studies, QStringLiteral("LineStudy"))) {
        desk.tools << study.attribute(QStringLiteral("name"));
        desk.parents << study.attribute(QStringLiteral("parent"));
        QStringList points;
        for (const QDomElement& cp : Children(Child(study, QStringLiteral("cpList")), QStringLiteral("cp")))
            points << cp.attribute(QStringLiteral("xTime")) + QLatin1Char('/')
                    + cp.attribute(QStringLiteral("y"));
        desk.points << points;
    }
    return desk;
}

} // namespace

class tst_ChartDeskTerminal : public QObject
{
    Q_OBJECT
private slots:
    void saveAndLoadThreePanes();
};

void tst_ChartDeskTerminal::saveAndLoadThreePanes()
{
    TerminalBundle bundle;
    QVERIFY(bundle.isValid());
    QVERIFY(bundle.addModule(QStringLiteral(ZQ_PRICE_FIXTURE), "libA_price.so"));
    QVERIFY(bundle.addModule(
        QStringLiteral(ZQ_BUILD_DIR "/PlugIns/libStudyCalcModule.so"), "libB_indicators.so"));
    QVERIFY(bundle.addModule(QStringLiteral(ZQ_BUILD_DIR "/PlugIns/libChartModule2.so"), "libC_chart.so"));
    QVERIFY(bundle.addModule(QStringLiteral(ZQ_BUILD_DIR "/PlugIns/libDrawingModule.so"), "libD_drawing.so"));
    QVERIFY(bundle.addModule(QStringLiteral(ZQ_FIXTURE_DIR "/libChartDeskShellFixture.so"), "libZ_shell.so"));
    const int exit = bundle.run();
    const QStringList received = bundle.received();
    const QString log = received.join('\n') + QStringLiteral("\n---\n") + QString::fromUtf8(bundle.output());
    QVERIFY2(exit == 0, qPrintable(log));
    for (const char* line : { "interfaces 1", "instrument 0", "hourly 1", "indicators 1", "armed 1",
             "placed 1", "saved 1", "restored 1", "report 1", "done" })
        QVERIFY2(received.contains(QLatin1String(line)), qPrintable(QStringLiteral("%1\n%2").arg(line, log)));
    QVERIFY2(!received.contains(QStringLiteral("shell watchdog")), qPrintable(log));

    const QString folder = bundle.workFolder() + QLatin1Char('/');
    const Desk saved = Read(folder + QStringLiteral("saved.qvd"));
    const Desk restored = Read(folder + QStringLiteral("restored.qvd"));
    QVERIFY(saved.read && restored.read);
    // Three panes of one line each, the trend line on the instrument.
    QCOMPARE(saved.lines.size(), 3);
    for (const QList<QStringList>& layers : saved.lines) {
        int count = 0;
        for (const QStringList& names : layers)
            count += int(names.size());
        QVERIFY2(count >= 1, qPrintable(log));
    }
    QCOMPARE(saved.tools, QStringList { QStringLiteral("Line") });
    QCOMPARE(saved.points.front().size(), 2);
    QVERIFY(!saved.screenDataPoints.isEmpty());

    // The new chart brings back the panes, their shares, layers, lines, zoom and the tool.
    QCOMPARE(restored.heights, saved.heights);
    QCOMPARE(restored.lines, saved.lines);
    QCOMPARE(restored.screenDataPoints, saved.screenDataPoints);
    QCOMPARE(restored.tools, saved.tools);
    QCOMPARE(restored.points, saved.points);
    // A line's object id is the number of the chart's lines when it was made: the lines come back
    // under the ids the desk names, in this run and after a restart.
    QCOMPARE(saved.ids, (QStringList { "0", "1", "2" }));
    QCOMPARE(restored.ids, saved.ids);
    QCOMPARE(restored.parents, saved.parents);
    QCOMPARE(saved.parents, QStringList { "0" });

    // A report chart's first desk save drops its empty pane; loading the desk makes none.
    const Desk before = Read(folder + QStringLiteral("report-before.qvd"));
    const Desk after = Read(folder + QStringLiteral("report-after.qvd"));
    QVERIFY(before.read && after.read);
    QCOMPARE(before.lines.size(), 1);
    QCOMPARE(after.lines.size(), 0);
    QCOMPARE(after.screenDataPoints, saved.screenDataPoints);

    // The terminal started again loads the desk into a new chart.
    QFile::remove(bundle.recordFile());
    QCOMPARE(bundle.run({ QStringLiteral("ZQ_CHART_DESK_RELOAD=1") }), 0);
    QVERIFY2(
        bundle.received().contains(QStringLiteral("reloaded 1")), qPrintable(bundle.received().join('\n')));
    const Desk reloaded = Read(folder + QStringLiteral("reloaded.qvd"));
    QVERIFY(reloaded.read);
    QCOMPARE(reloaded.lines, saved.lines);
    QCOMPARE(reloaded.ids, saved.ids);
    QCOMPARE(reloaded.parents, saved.parents);
    // In the tick view the indicator panes are set aside; the desk saved there still has them.
    QVERIFY2(bundle.received().contains(QStringLiteral("ticks 1")), qPrintable(bundle.received().join('\n')));
    const Desk ticks = Read(folder + QStringLiteral("ticks.qvd"));
    QVERIFY(ticks.read);
    QCOMPARE(ticks.timeFrame, QStringLiteral("0"));
    QCOMPARE(ticks.lines.size(), saved.lines.size());
    QCOMPARE(ticks.ids, saved.ids);
    QCOMPARE(ticks.tools, saved.tools);
}

QTEST_MAIN(tst_ChartDeskTerminal)
#include "tst_chartdeskterminal.moc"
