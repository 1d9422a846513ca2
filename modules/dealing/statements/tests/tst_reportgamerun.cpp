// The whole terminal started with --game-mode and the real modules of the default desk: after
// the game account's own login and one deal, the probe takes the statement through the window as
// a user does. The local dealing server answers the name-record request (200) with the account's
// deals; the viewer shows the account and the period's balances, and the statement goes to the
// system browser, here an xdg-open stub on PATH that records what it was given. The terminal runs
// on Xvfb, since the offscreen platform opens no documents.

#include "testsupport/gamebundle.h"

#include <QFile>
#include <QStandardPaths>
#include <QUrl>
#include <QtTest>

class tst_ReportGameRun : public QObject
{
    Q_OBJECT

private slots:
    void statementThroughTheWindow();
};

void tst_ReportGameRun::statementThroughTheWindow()
{
    TerminalBundle bundle;
    QVERIFY(bundle.isValid());
    QVERIFY(ZqTest::PrepareGameBundle(bundle, QStringLiteral(ZQ_FIXTURE_DIR),
        QStringLiteral("libReportRunProbe.so"), QStringLiteral(ZQ_GAME_FILE),
        QStringLiteral(ZQ_GAME_CONFIG)));
    // The system browser: a stub that writes down its argument.
    const QString stubs = bundle.path() + QStringLiteral("/stubs");
    const QString opened = bundle.path() + QStringLiteral("/opened.txt");
    QVERIFY(QDir().mkpath(stubs));
    QFile stub(stubs + QStringLiteral("/xdg-open"));
    QVERIFY(stub.open(QIODevice::WriteOnly));
    stub.write("#!/bin/sh\nprintf '%s\\n' \"$1\" >> \"$ZQ_OPENED_FILE\"\n");
    stub.close();
    QVERIFY(stub.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QProcessEnvironment env = ZqTest::GameRunEnvironment(bundle);
    env.insert(QStringLiteral("PATH"), stubs + QLatin1Char(':') + env.value(QStringLiteral("PATH")));
    env.insert(QStringLiteral("ZQ_OPENED_FILE"), opened);
    // A desktop of its own kind would choose its own opener.
    env.remove(QStringLiteral("XDG_CURRENT_DESKTOP"));
    env.remove(QStringLiteral("DESKTOP_SESSION"));
    env.remove(QStringLiteral("KDE_FULL_SESSION"));
    env.remove(QStringLiteral("GNOME_DESKTOP_SESSION_ID"));
    // The system's opener needs a real display: the terminal runs on Xvfb.
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("xvfb-run"));
    if (xvfb.isEmpty())
        QFAIL("xvfb-run is not installed (packages xvfb, xauth)");
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    const ZqTest::GameRun run = ZqTest::RunGameTerminal(bundle, env, xvfb,
        { QStringLiteral("-a"), QStringLiteral("-s"), QStringLiteral("-screen 0 1280x900x24"),
            bundle.terminal(), QStringLiteral("--game-mode") },
        150000);
    QVERIFY(run.started);
    const QStringList& received = run.received;
    const QString& log = run.log;
    qInfo().noquote() << received.join('\n');
    QVERIFY2(run.finished, qPrintable(log));
    QVERIFY2(received.contains(QStringLiteral("login GameMode")), qPrintable(log));
    QVERIFY2(received.contains(QStringLiteral("position added")), qPrintable(log));
    QVERIFY2(received.contains(QStringLiteral("report clicked")), qPrintable(log));
    QVERIFY2(received.contains(QStringLiteral("create clicked 1")), qPrintable(log));
    // The trade table's dealing is off while the statement is made, and on again.
    const int off = int(received.indexOf(QStringLiteral("trade table 10")));
    QVERIFY2(off >= 0, qPrintable(log));
    QVERIFY2(received.indexOf(QStringLiteral("trade table 9"), off) > off, qPrintable(log));
    QVERIFY2(received.contains(QStringLiteral("create form gone 1")), qPrintable(log));
    QCOMPARE(ZqTest::FixtureValue(received, QStringLiteral("viewer title ")),
        QStringLiteral("Transaction report"));
    QCOMPARE(ZqTest::FixtureValue(received, QStringLiteral("viewer reportTypeTitle ")),
        QStringLiteral("today, transaction time"));
    QCOMPARE(
        ZqTest::FixtureValue(received, QStringLiteral("viewer beginDateDeposit ")), QStringLiteral("5000"));
    QVERIFY2(ZqTest::FixtureValue(received, QStringLiteral("viewer accountDescription "))
            != QStringLiteral("<none>"),
        qPrintable(log));

    // The browser was given the statement file the viewer wrote, from its button.
    QVERIFY2(received.contains(QStringLiteral("browser clicked 1")), qPrintable(log));
    const QString file = ZqTest::FixtureValue(received, QStringLiteral("viewer file "));
    QFile record(opened);
    QVERIFY2(record.open(QIODevice::ReadOnly), qPrintable(log));
    const QStringList urls = QString::fromUtf8(record.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QVERIFY2(urls.contains(QUrl::fromLocalFile(file).toString()) || urls.contains(file),
        qPrintable(urls.join(' ')));
    QFile statement(file);
    QVERIFY(statement.open(QIODevice::ReadOnly));
    const QByteArray html = statement.readAll();
    // The deal's row: its instrument with the marked USD, and the BUY direction as references.
    QVERIFY2(html.contains("<b class=\"selection\">&#85;&#83;&#68;</b>"), html.constData());
    QVERIFY(html.contains("&#66;&#85;&#89;"));

    QVERIFY2(received.contains(QStringLiteral("logged out")), qPrintable(log));
    QVERIFY2(run.cleanExit, qPrintable(log));
    QVERIFY2(!run.output.contains("ERROR: AddressSanitizer") && !run.output.contains("runtime error"),
        qPrintable(log));
}

QTEST_GUILESS_MAIN(tst_ReportGameRun)
#include "tst_reportgamerun.moc"
