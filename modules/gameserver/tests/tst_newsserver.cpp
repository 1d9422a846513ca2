/*
 * Drives the news server over a local socket, one text line at a time. Each case gets a new store
 * with two English items and none in Russian, and a new server on a free port. A client reads the
 * greeting, logs in and sets language, charset and keep-alive in that order, and can then ask for
 * history (HISN) and bodies (GET) or switch live delivery with STAR and STOP. Cases post into the
 * store directly and watch what reaches the client.
 */
#include "modules/gameserver/news/newscore.h"
#include "modules/gameserver/server/newsserver.h"
#include "modules/gameserver/server/newsserverfactory.h"
#include "serverfixture.h"

#include <QtTest>

// The news server on 127.0.0.1 with a real client socket.
class tst_NewsServer : public QObject
{
    Q_OBJECT

private:
    // The server is started on a reference to this store, so it has to stop before the store goes.
    // Declaring the store first gives the same order on destruction.
    std::unique_ptr<gms::NewsCore> m_store;
    ServerFixture<GameServerModule::NewsServerFactory> m_server;
    quint16 m_port = 0;

    // A client led through login, language, charset and keep-alive.
    bool options(LineClient& client, const QByteArray& language, const QByteArray& charset,
        const QByteArray& keepAlive = "240")
    {
        // The greeting has to be read off first, or every later answer would be taken for the one
        // before it.
        if (!client.connectTo(m_port) || client.line() != "OK Forex game news server v0.0.1")
            return false;
        // The order is part of the protocol: a charset sent before an accepted language is
        // answered "BAD". Each line waits for its "OK" before the next is sent.
        for (const QByteArray& line : { QByteArray("USER anonymous 586"), "OPT language=" + language,
                 "OPT charset=" + charset, "OPT keepalive=" + keepAlive }) {
            client.send(line);
            if (client.line() != "OK")
                return false;
        }
        return true;
    }

private slots:
    void init();
    void cleanup();
    void loginChain_data();
    void loginChain();
    void historyAndBodies();
    void failuresAnswerBadAndKeepTheState_data();
    void failuresAnswerBadAndKeepTheState();
    void liveNewsInTheClientsCharset();
    void liveNewsOutlastStopAndComeOnce();
    void idleConnectionIsClosed();
    void keepAliveIsBounded_data();
    void keepAliveIsBounded();
};

// Runs before each case and each data row, so news numbers start again at 1 and no login carries
// over.
void tst_NewsServer::init()
{
    m_store = std::make_unique<gms::NewsCore>();
    m_store->createNewsContainer(QStringLiteral("eng"));
    m_store->createNewsContainer(QStringLiteral("rus"));
    // A history line shows the two flags in reverse: true, false here comes out as "0 1", and the
    // false, true of the next item as "1 0".
    m_store->postNews("eng", gms::RawNews(QStringLiteral("First"), QStringLiteral("Body\none"), true, false));
    m_store->postNews("eng", gms::RawNews(QStringLiteral("Second"), QString(), false, true));
    m_port = FreePort();
    m_server.start(*m_store, { "anonymous", "586" }, m_port);
}

void tst_NewsServer::cleanup()
{
    // Stops the server while the store it uses still exists.
    m_server.stop();
    m_store.reset();
}

void tst_NewsServer::loginChain_data()
{
    QTest::addColumn<QList<QByteArray>>("lines");
    QTest::addColumn<QList<QByteArray>>("answers");
    // HELO is answered at each stage and does not move the login on.
    QTest::newRow("helo everywhere") << QList<QByteArray>({ "HELO", "USER anonymous 586", "HELO",
        "OPT language=eng", "HELO" }) << QList<QByteArray>({ "OK", "OK", "OK", "OK", "OK" });
    // The password must match as a whole: 5866 merely begins with the right one. The failed try
    // leaves the connection open for another.
    QTest::newRow("longer password") << QList<QByteArray>({ "USER anonymous 5866", "USER anonymous 586" })
                                     << QList<QByteArray>({ "BAD", "OK" });
    // After the refused language the server still waits for one, so the charset is refused too,
    // until "rus" is accepted.
    QTest::newRow("language outside the set") << QList<QByteArray>(
        { "USER anonymous 586", "OPT language=de", "OPT charset=utf-8", "OPT language=rus" })
                                              << QList<QByteArray>({ "OK", "BAD", "BAD", "OK" });
    // The option's name is checked strictly, while the command word OPTX still passes as OPT.
    QTest::newRow("option name checked")
        << QList<QByteArray>({ "USER anonymous 586", "OPT lang=eng", "OPTX language=eng" })
        << QList<QByteArray>({ "OK", "BAD", "OK" });
    // A refused value does not end its stage: the next attempt at the same option is accepted.
    QTest::newRow("charset and keep-alive") << QList<QByteArray>({ "USER anonymous 586", "OPT language=eng",
        "OPT charset=koi8", "OPT charset=utf-8", "OPT keepalive=abc", "OPT keepalive=60" })
                                            << QList<QByteArray>({ "OK", "OK", "BAD", "OK", "BAD", "OK" });
}

void tst_NewsServer::loginChain()
{
    QFETCH(QList<QByteArray>, lines);
    QFETCH(QList<QByteArray>, answers);
    LineClient client;
    QVERIFY(client.connectTo(m_port));
    QCOMPARE(client.line(), QByteArray("OK Forex game news server v0.0.1"));
    // Answers are gathered and compared as a list, so a failure shows how far the chain got.
    QList<QByteArray> got;
    for (const QByteArray& line : lines) {
        client.send(line);
        got << client.line();
    }
    QCOMPARE(got, answers);
}

void tst_NewsServer::historyAndBodies()
{
    LineClient client;
    QVERIFY(options(client, "eng", "utf-8"));
    client.send("HISN 5");
    const QList<QByteArray> history = client.block();
    // Two items exist although five were asked for: "OK", two lines with the newest first, and the
    // closing ".".
    QCOMPARE(history.size(), 4);
    QCOMPARE(history[0], QByteArray("OK"));
    QVERIFY2(history[1].startsWith("0000000002 ") && history[1].endsWith(" 1 0 Second"), history[1]);
    QVERIFY2(history[2].startsWith("0000000001 ") && history[2].endsWith(" 0 1 First"), history[2]);
    // The number may be sent without its padding, and comes back with ten digits. The body's line
    // break is sent as a backslash and an n, which keeps the body on one line.
    client.send("GET 1");
    QCOMPARE(client.block(), QList<QByteArray>({ "OK", "0000000001", "Body\\none", "." }));
}

void tst_NewsServer::failuresAnswerBadAndKeepTheState_data()
{
    QTest::addColumn<QByteArray>("language");
    QTest::addColumn<QList<QByteArray>>("lines");
    QTest::addColumn<QList<QByteArray>>("answers");
    QTest::newRow("history count not a number")
        << QByteArray("eng") << QList<QByteArray>({ "HISN x", "HISN 1" })
        << QList<QByteArray>({ "BAD", "OK" });
    // "pt" is accepted as a language at login, but init() made no container for it, so the history
    // request is what fails.
    QTest::newRow("language without news")
        << QByteArray("pt") << QList<QByteArray>({ "HISN 1" }) << QList<QByteArray>({ "BAD" });
    // Refused numbers do no harm to the following request. Item 2 has no text and is still
    // answered "OK".
    QTest::newRow("unknown body") << QByteArray("eng")
                                  << QList<QByteArray>({ "HISN 0", "GET 99", "GET x", "GET 2" })
                                  << QList<QByteArray>({ "OK", "BAD", "BAD", "OK" });
    // GET is refused between STAR and STOP and works again afterwards.
    QTest::newRow("get while live") << QByteArray("eng")
                                    << QList<QByteArray>({ "HISN 0", "STAR", "GET 1", "STOP", "GET 1" })
                                    << QList<QByteArray>({ "OK", "OK", "BAD", "OK", "OK" });
}

// The first line of every answer; blocks after an "OK" are skipped.
void tst_NewsServer::failuresAnswerBadAndKeepTheState()
{
    QFETCH(QByteArray, language);
    QFETCH(QList<QByteArray>, lines);
    LineClient client;
    QVERIFY(options(client, language, "utf-8"));
    QList<QByteArray> got;
    for (const QByteArray& line : lines) {
        client.send(line);
        const QByteArray answer = client.line();
        got << answer;
        // The rest of the block has to be read here, or its lines would be taken for the answers
        // to the next commands.
        if (answer == "OK" && (line.startsWith("HISN") || line.startsWith("GET")))
            client.block();
    }
    QTEST(got, "answers");
}

void tst_NewsServer::liveNewsInTheClientsCharset()
{
    LineClient client;
    QVERIFY(options(client, "rus", "win-1251"));
    client.send("HISN 0");
    // Russian has no news yet, so the block is empty. The first item posted below gets number 1,
    // as numbering runs per language.
    QCOMPARE(client.block(), QList<QByteArray>({ "OK", "." }));
    client.send("STAR");
    QCOMPARE(client.line(), QByteArray("OK"));
    m_store->postNews("rus", gms::RawNews(QStringLiteral("Курс"), QString(), false, false));
    // Windows-1251 has no Chinese characters. The item still uses up number 2, so the client sees
    // 1 and then 3.
    m_store->postNews("rus", gms::RawNews(QStringLiteral("汇率"), QString(), false, false));
    m_store->postNews("rus", gms::RawNews(QStringLiteral("Итог"), QString(), false, false));
    const QByteArray first = client.line();
    QVERIFY2(first.startsWith("0000000001 ") && first.endsWith(" 0 0 \xCA\xF3\xF0\xF1"), first);
    // A title the charset cannot carry is left out for this client.
    QVERIFY(client.line().startsWith("0000000003 "));
}

void tst_NewsServer::liveNewsOutlastStopAndComeOnce()
{
    LineClient client;
    QVERIFY(options(client, "eng", "utf-8"));
    client.send("HISN 0");
    client.block();
    // Two rounds of STAR and STOP: the item posted afterwards must still arrive, and a repeated
    // STAR must not make it arrive twice.
    for (const QByteArray& line :
        { QByteArray("STAR"), QByteArray("STOP"), QByteArray("STAR"), QByteArray("STOP") }) {
        client.send(line);
        QCOMPARE(client.line(), QByteArray("OK"));
    }
    m_store->postNews("eng", gms::RawNews(QStringLiteral("Third"), QString(), false, false));
    QVERIFY(client.line().endsWith(" Third"));
    // Silence for 300 ms after the first copy shows that no second one follows.
    QVERIFY(client.silentFor(300));
}

void tst_NewsServer::idleConnectionIsClosed()
{
    LineClient client;
    // Zero does not switch the limit off: KeepAliveLimit makes it 1 second. The ten seconds
    // allowed below leave slack for a slow machine.
    QVERIFY(options(client, "eng", "utf-8", "0"));
    QVERIFY(client.closedWithin(10000));
}

void tst_NewsServer::keepAliveIsBounded_data()
{
    QTest::addColumn<unsigned>("asked");
    QTest::addColumn<unsigned>("limit");
    QTest::newRow("zero") << 0u << 1u;
    QTest::newRow("the default") << 240u << 240u;
    QTest::newRow("an hour") << 3600u << 3600u;
    // Values are held between 1 and 3600 seconds, so 999999999, more than 31 years, becomes one
    // hour.
    QTest::newRow("years") << 999999999u << 3600u;
}

void tst_NewsServer::keepAliveIsBounded()
{
    QFETCH(unsigned, asked);
    // The limit is a static function, so its bounds can be checked directly instead of by waiting
    // for connections to time out.
    QTEST(GameServerModule::NewsServer::KeepAliveLimit(asked), "limit");
}

QTEST_GUILESS_MAIN(tst_NewsServer)
#include "tst_newsserver.moc"
