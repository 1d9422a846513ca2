/*
 * Drives the server over TCP the way a client would: connect, read the greeting, log in, send
 * commands and compare the lines that come back. Before each test or data row, init() fills the
 * store with two instruments and starts the server on a new port; cleanup() undoes both. Commands
 * that carry a list end it with a line holding a single dot, and list answers run from "OK" to
 * such a dot. Live lines are triggered by posting quotes to the shared store from the test's own
 * thread.
 */
#include "modules/gameserver/server/rtserverfactory.h"
#include "modules/gameserver/store/rtcore.h"
#include "serverfixture.h"

#include <QNetworkInterface>
#include <QRegularExpression>
#include <QtTest>

// The quote and history server on 127.0.0.1 with a real client socket.
class tst_QuoteServer : public QObject
{
    Q_OBJECT

private:
    // Declared before the server, so it is destroyed after the server that was started with it.
    gms::RtCore m_store;
    ServerFixture<GameServerModule::RtServerFactory> m_server;
    quint16 m_port = 0;

    // A client past the greeting and the login.
    bool login(LineClient& client)
    {
        // The greeting has to be read here, or it would be taken for the answer to USER. When the
        // connection fails, no line is read.
        if (!client.connectTo(m_port) || client.line() != "OK Forex game RT server v1.0.1")
            return false;
        client.send("USER solvane 586");
        return client.line() == "OK";
    }

private slots:
    void init();
    void cleanup();
    void loginLine_data();
    void loginLine();
    void instrumentList();
    void subscriptionGetsLiveLines();
    void badBlockChangesNothing_data();
    void badBlockChangesNothing();
    void blocksStandAlone();
    void startedFlowIgnoresListsAndSubscriptions();
    void unsubscribingEverythingDropsTheInstrument();
    void historyIsEmpty();
    void busyPortIsReported();
    void listensOnLoopbackOnly();
    void liveLinesAndRepliesDoNotMix();
};

void tst_QuoteServer::init()
{
    // Three letters are declared but only M gets a value. Several tests rely on A being allowed
    // yet still without a value.
    m_store.createCoreInstrument(QStringLiteral("EURUSD"), QStringLiteral("Forex"), QStringLiteral("Euro"), 5,
        QStringLiteral("ABM"), { { 'M', 1.25 } });
    m_store.createCoreInstrument(QStringLiteral("USDJPY"), QStringLiteral("Forex"), QStringLiteral("Yen"), 3,
        QStringLiteral("M"), { { 'M', 150.0 } });
    m_port = FreePort();
    m_server.start(m_store, { "solvane", "586" }, m_port);
}

void tst_QuoteServer::cleanup()
{
    // The server stops first, so that it is no longer working on the store when the store is
    // emptied.
    m_server.stop();
    m_store.clear();
}

void tst_QuoteServer::loginLine_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QByteArray>("answer");
    QTest::newRow("configured login") << QByteArray("USER solvane 586") << QByteArray("OK");
    // The longer password and the longer name both start with the right one, so a comparison of
    // the beginning alone would let them in.
    QTest::newRow("longer password") << QByteArray("USER solvane 5867") << QByteArray("BAD");
    QTest::newRow("longer name") << QByteArray("USER solvanex 586") << QByteArray("BAD");
    QTest::newRow("other command") << QByteArray("LIST") << QByteArray("BAD");
}

void tst_QuoteServer::loginLine()
{
    LineClient client;
    QVERIFY(client.connectTo(m_port));
    QCOMPARE(client.line(), QByteArray("OK Forex game RT server v1.0.1"));
    // HELO is accepted before the login and gets no answer. If it had one, the first row would
    // read that line in place of its own reply or leave the rows below with a wrong one.
    client.send("HELO");
    QFETCH(QByteArray, line);
    client.send(line);
    QTEST(client.line(), "answer");
}

void tst_QuoteServer::instrumentList()
{
    LineClient client;
    QVERIFY(login(client));
    // The longer word LISTING is answered with the instrument list too.
    client.send("LISTING");
    QList<QByteArray> block = client.block();
    // Two instruments plus the opening "OK" and the closing dot make four lines. The two in the
    // middle are sorted because their order is not part of the check.
    QCOMPARE(block.size(), 4);
    QCOMPARE(block.first(), QByteArray("OK"));
    QCOMPARE(block.last(), QByteArray("."));
    QList<QByteArray> instruments = block.mid(1, 2);
    std::sort(instruments.begin(), instruments.end());
    // EURUSD shows M alone although A and B were declared as well: M is the letter that has a
    // value.
    QCOMPARE(instruments, QList<QByteArray>({ "EURUSD M Forex Euro 5", "USDJPY M Forex Yen 3" }));
}

// Several lines in one packet are handled in order; live lines carry the subscribed letters.
void tst_QuoteServer::subscriptionGetsLiveLines()
{
    LineClient client;
    QVERIFY(login(client));
    // Two lines for the same instrument add up, so the subscription ends as A, B and M. The last
    // dot needs no line end because send() adds it.
    client.send("REQU\r\nEURUSD AB\r\nEURUSD M\r\n.");
    QCOMPARE(client.line(), QByteArray("OK"));
    client.send("LAST");
    const QList<QByteArray> last = client.block();
    // One value line stands between "OK" and the dot, since A and B have no value yet.
    QCOMPARE(last.size(), 3);
    QVERIFY(last[1].startsWith("EURUSD M "));
    client.send("STAR");
    // Lines are handled in order: once the history answer is in, the flow is started.
    client.send("HIST\r\n.");
    QCOMPARE(client.block(), QList<QByteArray>({ "OK", "." }));
    // The store is updated on this thread, as the module does on the GUI thread.
    m_store.postQuotes("EURUSD", { { 'M', 1.5 }, { 'A', 1.4 } });
    // One post with two letters gives two lines, A before M, although M comes first in the call.
    const QByteArray a = client.line();
    const QByteArray m = client.line();
    QVERIFY2(a.startsWith("EURUSD A ") && a.endsWith(" 1.400000"), a);
    QVERIFY2(m.startsWith("EURUSD M ") && m.endsWith(" 1.500000"), m);
    // The five words are the name, the letter, the time, the date and the value.
    QCOMPARE(a.split(' ').size(), 5);
    client.send("STOP");
    QCOMPARE(client.line(), QByteArray("OK"));
    m_store.postQuotes("EURUSD", { { 'M', 1.6 } });
    // The "OK" to STOP has already been read, so a line arriving now could only come from the
    // quote posted after it.
    QVERIFY(client.silentFor(300));
}

void tst_QuoteServer::badBlockChangesNothing_data()
{
    QTest::addColumn<QByteArray>("block");
    // Every block starts with the valid line EURUSD M. An empty LAST afterwards therefore shows
    // that the good line before the bad one was not kept either.
    QTest::newRow("unknown instrument") << QByteArray("REQU\r\nEURUSD M\r\nGBPUSD M\r\n.");
    QTest::newRow("unknown letter") << QByteArray("REQU\r\nEURUSD M\r\nUSDJPY X\r\n.");
    // USDJPY was created with M alone, so A is a known letter that this instrument lacks.
    QTest::newRow("letter not offered") << QByteArray("REQU\r\nEURUSD M\r\nUSDJPY A\r\n.");
    // Inside a block HELO counts as an entry like any other and is not skipped as a command.
    QTest::newRow("HELO as a name") << QByteArray("REQU\r\nEURUSD M\r\nHELO\r\n.");
}

// A block is checked before its "OK": a bad one answers "BAD", subscribes nothing and leaves
// the connection ready for the next command.
void tst_QuoteServer::badBlockChangesNothing()
{
    QFETCH(QByteArray, block);
    LineClient client;
    QVERIFY(login(client));
    client.send(block);
    QCOMPARE(client.line(), QByteArray("BAD"));
    client.send("LAST");
    QCOMPARE(client.block(), QList<QByteArray>({ "OK", "." }));
}

// A refused block leaves nothing behind that would spoil the next one. Dropping a subscription
// that is already gone is still answered with "OK".
void tst_QuoteServer::blocksStandAlone()
{
    LineClient client;
    QVERIFY(login(client));
    client.send("REQU\r\nGBPUSD M\r\n.");
    QCOMPARE(client.line(), QByteArray("BAD"));
    client.send("REQU\r\nUSDJPY M\r\n.");
    QCOMPARE(client.line(), QByteArray("OK"));
    client.send("DROP\r\nUSDJPY M\r\n.");
    QCOMPARE(client.line(), QByteArray("OK"));
    client.send("DROP\r\nUSDJPY M\r\n.");
    QCOMPARE(client.line(), QByteArray("OK"));
}

void tst_QuoteServer::startedFlowIgnoresListsAndSubscriptions()
{
    LineClient client;
    QVERIFY(login(client));
    client.send("STAR");
    client.send("LIST");
    client.send("LAST");
    client.send("ELST");
    // Neither STAR nor the three list commands may answer while the flow is started, so the client
    // must see no line at all.
    QVERIFY(client.silentFor(400));
    // The block gets its "OK" but is not applied: after STOP the list of last values is still
    // empty.
    client.send("REQU\r\nEURUSD M\r\n.");
    QCOMPARE(client.line(), QByteArray("OK"));
    client.send("STOP");
    QCOMPARE(client.line(), QByteArray("OK"));
    client.send("LAST");
    QCOMPARE(client.block(), QList<QByteArray>({ "OK", "." }));
}

void tst_QuoteServer::unsubscribingEverythingDropsTheInstrument()
{
    LineClient client;
    QVERIFY(login(client));
    client.send("REQU\r\nEURUSD AM\r\n.");
    QCOMPARE(client.line(), QByteArray("OK"));
    client.send("DROP\r\nEURUSD A\r\n.");
    QCOMPARE(client.line(), QByteArray("OK"));
    client.send("ELST");
    // With A dropped, M keeps the instrument subscribed, so one line stands between "OK" and the
    // dot.
    QCOMPARE(client.block().size(), 3);
    client.send("DROP\r\nEURUSD M\r\n.");
    QCOMPARE(client.line(), QByteArray("OK"));
    client.send("LAST");
    QCOMPARE(client.block(), QList<QByteArray>({ "OK", "." }));
}

void tst_QuoteServer::historyIsEmpty()
{
    LineClient client;
    QVERIFY(login(client));
    // The lines inside the block do not matter: even "more", which does not look like a request,
    // leads to the same empty answer.
    client.send("HIST\r\nEURUSD 1 2\r\nmore\r\n.");
    QCOMPARE(client.block(), QList<QByteArray>({ "OK", "." }));
    client.send("HISN\r\n.");
    QCOMPARE(client.block(), QList<QByteArray>({ "OK", "." }));
    client.send("OPT\r\nzip=1\r\n.");
    QCOMPARE(client.line(), QByteArray("OK"));
}

void tst_QuoteServer::busyPortIsReported()
{
    QTcpServer occupier;
    // Port 0 lets the system pick a free port, which the occupier then holds while the second
    // server tries to use it.
    QVERIFY(occupier.listen(QHostAddress::LocalHost, 0));
    ServerFixture<GameServerModule::RtServerFactory> second;
    second.start(m_store, { "solvane", "586" }, occupier.serverPort());
    // The report does not have to be there when start() returns, so it is polled for up to five
    // seconds.
    QTRY_COMPARE_WITH_TIMEOUT(second.busyPort(), int(occupier.serverPort()), 5000);
}

void tst_QuoteServer::listensOnLoopbackOnly()
{
    QHostAddress outside;
    for (const QHostAddress& address : QNetworkInterface::allAddresses()) {
        if (address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback())
            outside = address;
    }
    // Without a second address there is nothing to try, and the test is skipped rather than
    // passed.
    if (outside.isNull())
        QSKIP("no address other than the loopback");
    LineClient local;
    // Connecting over the loopback first proves that the server is up, so the failure below is not
    // caused by a server that is not running.
    QVERIFY(local.connectTo(m_port));
    QTcpSocket remote;
    remote.connectToHost(outside, m_port);
    // A refused connection and one that gets no reply within two seconds both count as not
    // listening.
    QVERIFY(!remote.waitForConnected(2000));
}

// Live lines written for the GUI thread and replies written on the working thread never cut
// into each other.
void tst_QuoteServer::liveLinesAndRepliesDoNotMix()
{
    LineClient client;
    QVERIFY(login(client));
    // The block and STAR share one packet. STAR has no reply, so a single "OK" is due for both.
    client.send("REQU\r\nEURUSD M\r\n.\r\nSTAR");
    QCOMPARE(client.line(), QByteArray("OK"));
    QByteArray requests;
    for (int i = 0; i < 200; ++i)
        requests += "HIST\r\n.\r\n";
    // The last line end is cut off because send() adds one. The 200 requests bring 400 reply
    // lines, an "OK" and a dot each.
    client.send(requests.chopped(2));
    // Lines are handled in order: once the first reply is back, STAR has taken effect and
    // every quote posted from here on goes out.
    QCOMPARE(client.line(), QByteArray("OK"));
    // The values run from 1.000 to 1.499, so they keep the single digit before the point that the
    // pattern asks for.
    for (int i = 0; i < 500; ++i)
        m_store.postQuotes("EURUSD", { { 'M', 1.0 + i / 1000.0 } });
    const QRegularExpression quote(
        QStringLiteral("^EURUSD M \\d\\d:\\d\\d:\\d\\d \\d\\d/\\d\\d/\\d{4} \\d\\.\\d{6}$"));
    // Starts at 1 because the first "OK" was read above, before the quotes were posted.
    int replies = 1;
    int quotes = 0;
    while (replies < 400 || quotes < 500) {
        const QByteArray line = client.line();
        QVERIFY2(!line.isNull(), "the stream stopped");
        // A line that was cut or joined with another matches neither form and fails the test with
        // its own text.
        if (line == "OK" || line == ".")
            ++replies;
        else if (quote.match(QString::fromLatin1(line)).hasMatch())
            ++quotes;
        else
            QFAIL(line.constData());
    }
    // The loop ends once both totals are reached, so these checks catch surplus lines of one kind
    // that came in while the other was still short.
    QCOMPARE(replies, 400);
    QCOMPARE(quotes, 500);
}

QTEST_GUILESS_MAIN(tst_QuoteServer)
#include "tst_quoteserver.moc"
