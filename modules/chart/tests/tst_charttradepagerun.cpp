#include "testsupport/terminalbundle.h"

#include <QDomDocument>
#include <QFile>
#include <QtTest>

namespace {

// The attributes of the first element of that name in a saved file; empty when it cannot be read.
QVariantMap Attributes(const QString& path, const QString& name)
{
    QFile file(path);
    QDomDocument document;
    if (!file.open(QIODevice::ReadOnly) || !document.setContent(&file))
        return {};
    const QDomElement node = document.elementsByTagName(name).at(0).toElement();
    QVariantMap attributes;
    const QDomNamedNodeMap all = node.attributes();
    for (int i = 0; i < all.count(); ++i)
        attributes.insert(all.item(i).nodeName(), all.item(i).nodeValue());
    return attributes;
}

} // namespace

// The chart's "Chart trading" page in the real terminal, hosted by a main window that shows
// property pages: opened with the chart's properties, beside the chart's own page, a ticked box
// applied reaches the chart's desk node and,
// with "Set as default", the defaults file; closing the page takes it away.
class tst_ChartTradePageRun : public QObject
{
    Q_OBJECT
private slots:
    void pageAppliedToTheChart();
};

void tst_ChartTradePageRun::pageAppliedToTheChart()
{
    TerminalBundle bundle;
    QVERIFY(bundle.isValid());
    QVERIFY(bundle.addModule(QStringLiteral(ZQ_BUILD_DIR "/PlugIns/libChartModule2.so"), "libA_chart.so"));
    QVERIFY(bundle.addModule(
        QStringLiteral(ZQ_FIXTURE_DIR "/libChartTradePageShellFixture.so"), "libZ_shell.so"));
    QStringList env;
    const QString shot = qEnvironmentVariable("ZQ_TRADE_PAGE_SHOT");
    if (!shot.isEmpty())
        env << QStringLiteral("ZQ_TRADE_PAGE_SHOT=") + shot;
    const int exit = bundle.run(env);
    const QStringList received = bundle.received();
    const QString log = received.join('\n') + QStringLiteral("\n---\n") + QString::fromUtf8(bundle.output());
    QVERIFY2(exit == 0, qPrintable(log));
    for (const char* line :
        { "chart 1", "before 1", "open 1", "window 10041", "window 10051", "pages 2", "autoscroll 1",
            "page 1", "price box 1", "apply 0", "after 1", "close 0", "page gone 1", "done" })
        QVERIFY2(received.contains(QLatin1String(line)), qPrintable(QStringLiteral("%1\n%2").arg(line, log)));
    QVERIFY2(!received.contains(QStringLiteral("shell watchdog")), qPrintable(log));

    const QString trade = QStringLiteral("TradeData");
    QVariantMap before = Attributes(bundle.workFolder() + QStringLiteral("/before.qvd"), trade);
    const QVariantMap after = Attributes(bundle.workFolder() + QStringLiteral("/after.qvd"), trade);
    const QVariantMap defaults = Attributes(bundle.workFolder() + QStringLiteral("/etc/graph_ids.qvd"),
        QStringLiteral("GraphTradeModuleDefaultParameters"));
    QCOMPARE(before.size(), 27);
    QCOMPARE(before.value(QStringLiteral("ShowPrice")).toString(), QStringLiteral("0"));
    // The one ticked box changed one field, in the chart and in the defaults.
    before.insert(QStringLiteral("ShowPrice"), QStringLiteral("1"));
    QCOMPARE(after, before);
    QCOMPARE(defaults, after);
}

QTEST_MAIN(tst_ChartTradePageRun)
#include "tst_charttradepagerun.moc"
