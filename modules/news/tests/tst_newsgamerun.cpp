// The whole terminal started with --game-mode, with the real modules of the default desk and the
// news module: at level 2 a probe module clicks the desk's News tab, reads the replayed headlines
// as the window lists them, double-clicks the newest and reads its body window, whose text the
// local news server sent for that headline, and waits for the replay's next headline. The windows
// are grabbed into ZQ_NEWS_SHOTS when set.

#include "testsupport/gamebundle.h"

#include <QRegularExpression>
#include <QtTest>

class tst_NewsGameRun : public QObject
{
    Q_OBJECT

private slots:
    void newsTabFollowsTheReplay();
};

namespace {

// The captures of the first line matching the pattern; empty when none does.
QStringList Match(const QStringList& lines, const QString& pattern)
{
    const QRegularExpression expression(pattern);
    for (const QString& line : lines) {
        const QRegularExpressionMatch match = expression.match(line);
        if (match.hasMatch())
            return match.capturedTexts();
    }
    return {};
}

} // namespace

void tst_NewsGameRun::newsTabFollowsTheReplay()
{
    TerminalBundle bundle;
    QVERIFY(bundle.isValid());
    QVERIFY(ZqTest::PrepareGameBundle(bundle, QStringLiteral(ZQ_FIXTURE_DIR),
        QStringLiteral("libNewsRunProbe.so"), QStringLiteral(ZQ_GAME_FILE), QStringLiteral(ZQ_GAME_CONFIG)));
    QVERIFY(bundle.addModule(QStringLiteral(ZQ_NEWS_MODULE), QStringLiteral("libNewsfeedModule.so")));
    const QProcessEnvironment env = ZqTest::GameRunEnvironment(bundle);
    const ZqTest::GameRun run
        = ZqTest::RunGameTerminal(bundle, env, bundle.terminal(), { QStringLiteral("--game-mode") }, 260000);
    QVERIFY(run.started);
    const QStringList& received = run.received;
    const QString& log = run.log;
    qInfo().noquote() << received.join('\n');
    QVERIFY2(run.finished, qPrintable(log));
    QVERIFY2(received.contains(QStringLiteral("login GameMode")), qPrintable(log));

    // At level 2 the bottom frame's News tab holds the news window, shown by a click on its tab.
    QVERIFY2(!Match(received, QStringLiteral("^news window 1 tab \\d+ News$")).isEmpty(), qPrintable(log));
    QVERIFY2(received.contains(QStringLiteral("news shown 1")), qPrintable(log));
    QVERIFY2(
        !Match(received, QStringLiteral("^news rows [1-9]\\d* newest first 1$")).isEmpty(), qPrintable(log));
    const QStringList first
        = Match(received, QStringLiteral("^headline (\\d+) Market update (\\d+): EUR at (\\d\\.\\d{5})$"));
    QVERIFY2(first.size() == 4, qPrintable(log));

    // The newest headline's body window: the product's name as its title, at least 640 x 480, the
    // headline above the text the server holds for it (the game writes the price to four places).
    QVERIFY2(
        !Match(received, QStringLiteral("^body window 1 title .+ size 640x480$")).isEmpty(), qPrintable(log));
    QVERIFY2(!Match(received,
                 QStringLiteral("^body headline \\d\\d:\\d\\d \\d\\d\\.\\d\\d  Market update %1: EUR at %2$")
                     .arg(first[2], first[3]))
                  .isEmpty(),
        qPrintable(log));
    const QStringList body = Match(received,
        QStringLiteral("^body text Session note %1\\.\\|Traders watch the (\\d\\.\\d{4}) level\\.$")
            .arg(first[2]));
    QVERIFY2(body.size() == 2, qPrintable(log));
    QVERIFY2(std::abs(body[1].toDouble() - first[3].toDouble()) < 0.0001, qPrintable(log));
    QVERIFY2(received.contains(QStringLiteral("body closed 1")), qPrintable(log));

    // The replay's next headline comes in at the top.
    const QStringList grown = Match(received, QStringLiteral("^news grew 1 rows (\\d+) first (\\d+)$"));
    QVERIFY2(grown.size() == 3, qPrintable(log));
    QVERIFY(grown[2].toInt() > first[1].toInt());
    const QStringList next
        = Match(received, QStringLiteral("^headline %1 Market update (\\d+): EUR at ").arg(grown[2]));
    QVERIFY2(next.size() == 2 && next[1].toInt() > first[2].toInt(), qPrintable(log));

    QVERIFY2(received.contains(QStringLiteral("logged out")), qPrintable(log));
    QVERIFY2(run.cleanExit, qPrintable(log));
    QVERIFY2(!run.output.contains("ERROR: AddressSanitizer") && !run.output.contains("runtime error"),
        qPrintable(log));
}

QTEST_GUILESS_MAIN(tst_NewsGameRun)
#include "tst_newsgamerun.moc"
