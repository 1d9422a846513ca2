// The whole terminal in game mode on the local servers: the game account's session closed from
// the File menu, then a login elsewhere to servers on 127.0.0.1 that refuse every connection. A
// probe module reads the chart's deal entries through its menu and the quotes table's rows at
// each stage: the replay's prices are live with the deal offered; from Close Session on no quote
// row shown is live and no chart shown offers a deal (the game's desk closes with its session).

#include "testsupport/freeport.h"
#include "testsupport/gamebundle.h"

#include <QtTest>

namespace {

// Every server of the broker's sets on 127.0.0.1, on ports nothing listens on.
QByteArray RefusingServers()
{
    auto pair = [](const char* name) {
        return QStringLiteral("<%1><First Address=\"127.0.0.1\" Port=\"%2\"/>"
                              "<Second Address=\"127.0.0.1\" Port=\"%3\"/></%1>")
            .arg(QLatin1String(name))
            .arg(ZqTest::FreePort())
            .arg(ZqTest::FreePort());
    };
    QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<File>");
    for (const char* set : { "Address_ZqV1", "Address_OrselZqV1" })
        text += QStringLiteral("<%1>%2%3</%1>").arg(QLatin1String(set), pair("RealTime"), pair("History"));
    text += pair("News_Server");
    text += QStringLiteral(
        "<MFReal><First Address=\"127.0.0.1\" PortData=\"%1\" PortDealer=\"%2\"/>"
        "<Second Address=\"127.0.0.1\" PortData=\"%3\" PortDealer=\"%4\"/></MFReal></File>\n")
                .arg(ZqTest::FreePort())
                .arg(ZqTest::FreePort())
                .arg(ZqTest::FreePort())
                .arg(ZqTest::FreePort());
    return text.toUtf8();
}

bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return QDir().mkpath(QFileInfo(path).path()) && file.open(QIODevice::WriteOnly)
        && file.write(bytes) == bytes.size();
}

} // namespace

class tst_ChartLinkRun : public QObject
{
    Q_OBJECT

private slots:
    void closedSessionOffersNoDeal();
};

void tst_ChartLinkRun::closedSessionOffersNoDeal()
{
    TerminalBundle bundle;
    QVERIFY(bundle.isValid());
    QVERIFY(ZqTest::PrepareGameBundle(bundle, QStringLiteral(ZQ_FIXTURE_DIR),
        QStringLiteral("libChartLinkProbe.so"), QStringLiteral(ZQ_GAME_FILE),
        QStringLiteral(ZQ_GAME_CONFIG)));
    const QByteArray servers = RefusingServers();
    QVERIFY(WriteFile(bundle.resources() + QStringLiteral("/etc/transport.cfg"), servers));
    QVERIFY(WriteFile(bundle.userData() + QStringLiteral("/etc/transport.cfg"), servers));
    QProcessEnvironment env = ZqTest::GameRunEnvironment(bundle);
    ZqTest::AddSanitizerOptions(env, QStringLiteral("detect_leaks=0:new_delete_type_mismatch=0"));
    const ZqTest::GameRun run
        = ZqTest::RunGameTerminal(bundle, env, bundle.terminal(), { QStringLiteral("--game-mode") }, 280000);
    QVERIFY(run.started);
    const QString& log = run.log;
    QVERIFY2(run.finished, qPrintable(log));
    const QStringList& received = run.received;
    QVERIFY2(received.contains(QStringLiteral("done")), qPrintable(log));
    QVERIFY2(received.filter(QStringLiteral("timeout")).isEmpty(), qPrintable(log));

    // The replay's prices flow: every row live, the chart's instrument offered for a deal.
    const QString rows = ZqTest::FixtureValue(received, QStringLiteral("before table "));
    const QRegularExpressionMatch before
        = QRegularExpression(QStringLiteral("^(\\d+) of (\\d+) live$")).match(rows);
    QVERIFY2(before.hasMatch() && before.captured(1) == before.captured(2) && before.captured(2).toInt() > 0,
        qPrintable(log));
    QVERIFY2(
        ZqTest::FixtureValue(received, QStringLiteral("before chart ")).contains(QStringLiteral("Deal 1")),
        qPrintable(log));

    // From Close Session on, through the failed login elsewhere: no quote row shown is live, and
    // no chart shown offers a deal or a close (the game's desk goes with its session).
    for (const QString& when : { QStringLiteral("after close"), QStringLiteral("after login") }) {
        const QRegularExpressionMatch after
            = QRegularExpression(QStringLiteral("^0 of \\d+ live$"))
                  .match(ZqTest::FixtureValue(received, when + QStringLiteral(" table ")));
        QVERIFY2(after.hasMatch(), qPrintable(when + '\n' + log));
        const QString chart = ZqTest::FixtureValue(received, when + QStringLiteral(" chart "));
        QVERIFY2(chart != QLatin1String("<none>") && !chart.contains(QStringLiteral("Deal 1"))
                && !chart.contains(QStringLiteral("Close Position 1")),
            qPrintable(when + '\n' + log));
    }
    QVERIFY2(!ZqTest::FixtureValue(received, QStringLiteral("message ")).startsWith(QStringLiteral("<none>")),
        qPrintable(log));
    QVERIFY2(run.cleanExit, qPrintable(log));
    QVERIFY2(!run.output.contains("ERROR: AddressSanitizer") && !run.output.contains("runtime error"),
        qPrintable(log));
}

QTEST_GUILESS_MAIN(tst_ChartLinkRun)
#include "tst_chartlinkrun.moc"
