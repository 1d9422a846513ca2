// The game and competition modes in the real terminal, beside a main window that draws a trend
// line on each of two charts and asks the core for game mode on, competition mode on and game
// mode off: each switch reaches every chart, whose drawings go, whose instrument is renamed to
// ticks (3130 to the price owner) by game mode, and whose time scroll bar, scrolled by the user
// between the first two switches, shows 0-10 at 0 in both modes and 0-1000 at 0 after them.

#include "testsupport/freeport.h"
#include "testsupport/serverconfig.h"
#include "testsupport/terminalbundle.h"

#include <QDir>
#include <QDomDocument>
#include <QtTest>

namespace {

// The "LineStudy" nodes of a saved desk file and its first line's period ("I60"); -1 and an
// empty period when it cannot be read.
struct Saved
{
    int drawings = -1;
    QString period;
};

Saved Read(const QString& path)
{
    QFile file(path);
    QDomDocument document;
    if (!file.open(QIODevice::ReadOnly) || !document.setContent(&file))
        return {};
    const QDomElement line = document.elementsByTagName(QStringLiteral("Primitive")).at(0).toElement();
    return { document.elementsByTagName(QStringLiteral("LineStudy")).count(),
        line.attribute(QStringLiteral("FDPAperiod")) + line.attribute(QStringLiteral("FDPAlenPeriod")) };
}

bool Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

class tst_ChartGameModeTerminal : public QObject
{
    Q_OBJECT
private slots:
    void switchesResetEveryChart();
};

void tst_ChartGameModeTerminal::switchesResetEveryChart()
{
    TerminalBundle bundle;
    QVERIFY(bundle.isValid());
    QVERIFY(bundle.addModule(QStringLiteral(ZQ_PRICE_FIXTURE), "libA_price.so"));
    QVERIFY(bundle.addModule(QStringLiteral(ZQ_BUILD_DIR "/PlugIns/libChartModule2.so"), "libB_chart.so"));
    QVERIFY(bundle.addModule(QStringLiteral(ZQ_BUILD_DIR "/PlugIns/libDrawingModule.so"), "libC_drawing.so"));
    QVERIFY(bundle.addModule(QStringLiteral(ZQ_BUILD_DIR "/PlugIns/libArenaModule.so"), "libD_arena.so"));
    QVERIFY(
        bundle.addModule(QStringLiteral(ZQ_FIXTURE_DIR "/libChartGameModeShellFixture.so"), "libZ_shell.so"));
    const QString etc = bundle.resources() + QStringLiteral("/etc");
    QVERIFY(QDir().mkpath(etc));
    QVERIFY(QFile::copy(QStringLiteral(ZQ_GAME_FILE), etc + QStringLiteral("/GMData.qgf")));
    QVERIFY(
        Write(etc + QStringLiteral("/gm.cfg"), ZqTest::GameConfig(ZqTest::FreePort(), ZqTest::FreePort())));
    QVERIFY(Write(etc + QStringLiteral("/transport.cfg"), ZqTest::TransportConfig(ZqTest::FreePort())));

    const int exit = bundle.run();
    const QStringList received = bundle.received();
    const QString log = received.join('\n') + QStringLiteral("\n---\n") + QString::fromUtf8(bundle.output());
    QVERIFY2(exit == 0, qPrintable(log));
    QVERIFY2(!received.contains(QStringLiteral("shell watchdog")), qPrintable(log));
    QVERIFY2(received.count(QStringLiteral("chart added 0 hourly 1 button 1")) == 2, qPrintable(log));
    for (const char* line : { "interfaces 1", "game on 0 state 0", "competition on 0", "game off 0", "done" })
        QVERIFY2(received.contains(QLatin1String(line)), qPrintable(QStringLiteral("%1\n%2").arg(line, log)));

    // Each chart's scroll bar, drawings and line period at each step; off leaves the line on ticks.
    const struct
    {
        const char* step;
        const char* range;
        int drawings;
        const char* period;
    } steps[] = { { "drawn", nullptr, 1, "I60" }, { "game", "range 0-10 at 0", 0, "I0" },
        { "competition", "range 0-10 at 0", 0, "I0" }, { "off", "range 0-1000 at 0", 0, "I0" } };
    for (const auto& step : steps) {
        for (int chart = 0; chart < 2; ++chart) {
            const QString prefix = QStringLiteral("step %1 %2 ").arg(QLatin1String(step.step)).arg(chart);
            const QStringList lines = received.filter(prefix);
            QVERIFY2(lines.size() == 1 && lines.front().endsWith(QLatin1String(" saved 1")),
                qPrintable(prefix + QLatin1Char('\n') + log));
            if (step.range)
                QVERIFY2(
                    lines.front().startsWith(prefix + QLatin1String(step.range)), qPrintable(lines.front()));
            const QString file = QStringLiteral("%1/%2-%3.qvd")
                                     .arg(bundle.workFolder(), QLatin1String(step.step))
                                     .arg(chart);
            const Saved saved = Read(file);
            QVERIFY2(saved.drawings == step.drawings, qPrintable(prefix + QString::number(saved.drawings)));
            QCOMPARE(saved.period, QLatin1String(step.period));
        }
    }

    // Game mode renames both charts' instrument to ticks. The charts ask again in competition
    // mode, but the core passes a rename to the owner only when the name changes; off renames none.
    const auto renames = [&](const char* from, const char* to) {
        const int a = int(received.indexOf(QLatin1String(from)));
        const int b = int(received.indexOf(QLatin1String(to)));
        return a < 0 || b < a ? -1 : int(received.mid(a, b - a).filter(QStringLiteral("price 3130 ")).size());
    };
    QCOMPARE(renames("switch game on", "game on 0 state 0"), 2);
    QCOMPARE(renames("switch competition on", "competition on 0"), 0);
    QCOMPARE(renames("switch off", "game off 0"), 0);
}

QTEST_MAIN(tst_ChartGameModeTerminal)
#include "tst_chartgamemodeterminal.moc"
