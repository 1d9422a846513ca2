// The news client of the real module against scripted news servers on 127.0.0.1: the order of
// its commands, history and real time, requests and bodies, failover after a refusal, and lines
// cut or joined anyhow by the network.

#include "api/coremessages.h"
#include "api/transportmessages.h"
#include "modules/news/client/newsbaseclient.h"
#include "modules/news/module/cnewsfeedmodule.h"
#include "modules/news/store/cnewsmanager.h"
#include "modules/news/store/csinglelanguagenewsmanager.h"
#include "modules/news/store/csinglenews.h"
#include "modules/news/tests/newsexports.h"
#include "modules/news/tests/newspeer.h"
#include "net/proxy/cproxysettings.h"
#include "testsupport/fakecore.h"

#include <QDir>
#include <QFile>
#include <QtTest>

using NewsfeedModule::CNewsfeedModule;
using NewsfeedModule::CSingleLanguageNewsManager;

class tst_NewsClient : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void logsInReadsHistoryThenRealTime();
    void requestsWaitForRealTime();
    void refusalMovesToTheSecondServer_data();
    void refusalMovesToTheSecondServer();
    void refusalsInARowWaitLongerEachTime();
    void splitAndJoinedLinesAreHandedOnce();
    void overLongBodyLineIsRefusedAndLogged();
    void overLongNewsLineIsPassedOverInTheNextSession();
    void bodyWithANulByteIsKeptWhole();
    void bytesOutsideTheCodePageShowAsReplacements_data();
    void bytesOutsideTheCodePageShowAsReplacements();
    void aFailingLineRestartsAndKeepsTheRequest();
    void secondStartReplacesTheThread();
    void nextSessionGetsNews();
    // Last: the module goes with the process while its link is up.
    void exitWithALiveLink();

private:
    CNewsfeedModule* module() const { return dynamic_cast<CNewsfeedModule*>(GetModule()); }
    void writeServers(quint16 first, quint16 second);
    CSingleLanguageNewsManager* open(const QString& language);
    // Greeting, login and options answered; the initial history answered with `history`, after
    // which the peer has seen `lines` lines ("STAR" the sixth).
    void logIn(NewsPeer& peer, const QByteArray& history, int lines = 6);
    int refusedLines();

    ZqTest::FakeCore m_core;
    bool m_keepStores = false;
    std::unique_ptr<NewsPeer> m_lastPeer;
};

void tst_NewsClient::initTestCase()
{
    m_core.copyRecord(CORE_OUT_TO_LOGFILE, [](ZQ_WPARAM p1, ZQ_LPARAM) {
        const auto* line = reinterpret_cast<const coreLogMessage*>(p1);
        return line && line->text ? QByteArray(line->text) : QByteArray();
    });
    QVERIFY(m_core.start<CModule>());
    QVERIFY(module() && module()->GetJobManager());
}

void tst_NewsClient::cleanup()
{
    if (!m_keepStores)
        module()->GetNewsManager()->DestroyStores();
}

void tst_NewsClient::writeServers(quint16 first, quint16 second)
{
    QDir().mkpath(m_core.folder(2));
    QFile file(m_core.folder(2) + QStringLiteral("/transport.cfg"));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(
        QStringLiteral("<File><News_Server Password=\"secret7\">"
                       "<First Address=\"127.0.0.1\" Port=\"%1\"/><Second Address=\"127.0.0.1\" Port=\"%2\"/>"
                       "</News_Server></File>")
            .arg(first)
            .arg(second)
            .toLatin1());
}

CSingleLanguageNewsManager* tst_NewsClient::open(const QString& language)
{
    return module()->GetNewsManager()->GetNewsContainer(language);
}

int tst_NewsClient::refusedLines()
{
    int refused = 0;
    for (const auto& line : m_core.take(CORE_OUT_TO_LOGFILE))
        refused += line.record.contains("a line longer than 4194304 bytes was refused") ? 1 : 0;
    return refused;
}

void tst_NewsClient::logIn(NewsPeer& peer, const QByteArray& history, int lines)
{
    QTRY_VERIFY(peer.connected());
    peer.send("OK news server\r\n");
    QTRY_COMPARE(peer.lines().size(), 1);
    peer.send("OK\r\n");
    QTRY_COMPARE(peer.lines().size(), 2);
    peer.send("OK\r\n");
    QTRY_COMPARE(peer.lines().size(), 3);
    peer.send("OK\r\n");
    QTRY_COMPARE(peer.lines().size(), 4);
    peer.send("OK\r\n");
    QTRY_COMPARE(peer.lines().size(), 5);
    peer.send("OK\r\n" + history + ".\r\n");
    QTRY_COMPARE(peer.lines().size(), lines);
}

void tst_NewsClient::logsInReadsHistoryThenRealTime()
{
    NewsPeer peer;
    writeServers(peer.port(), peer.port());
    CSingleLanguageNewsManager* store = open(QStringLiteral("rus"));
    QVERIFY(store);
    // The display name finds the same store, whose client started once.
    QCOMPARE(open(QStringLiteral("Dow Jones (Russian)")), store);
    QTRY_VERIFY(peer.connected());
    QCOMPARE(peer.connections(), 1);
    // The client waits for the greeting: a round trip of the peer's own shows nothing came.
    QCoreApplication::processEvents();
    QVERIFY(peer.bytes().isEmpty());
    logIn(peer,
        "1001 12:30:00 15/03/2013 1 1 \xce\xe1\xe7\xee\xf0 one\r\n* 1002 12:31:00 15/03/2013 0 0 two\r\n");
    QCOMPARE(peer.lines(),
        QStringList({ "USER anonymous secret7", "OPT language=rus", "OPT charset=win-1251",
            "OPT keepalive=240", "HISN 30", "STAR" }));
    QTRY_COMPARE(store->GetNewsCount(), 2);
    const auto first = store->FindNews(1001);
    QVERIFY(first);
    QCOMPARE(first->GetTitle(), QString::fromUtf8("Обзор one"));
    QVERIFY(first->IsImportant() && first->IsHaveBody());
    peer.send("OK\r\n1003 12:32:00 15/03/2013 0 0 live\r\n");
    QTRY_COMPARE(store->GetNewsCount(), 3);
}

void tst_NewsClient::requestsWaitForRealTime()
{
    NewsPeer peer;
    writeServers(peer.port(), peer.port());
    CSingleLanguageNewsManager* store = open(QStringLiteral("eng"));
    QTRY_VERIFY(peer.connected());
    // Queued while the login runs: sent only after the history's "." and STAR.
    store->LoadHistory(5);
    logIn(peer, "7 10:00:00 01/02/2020 0 1 seven\r\n");
    QTRY_COMPARE(peer.lines().size(), 8);
    QCOMPARE(peer.lines().mid(5), QStringList({ "STAR", "STOP", "HISN 5" }));
    peer.send("OK\r\n.\r\n");
    QTRY_COMPARE(peer.lines().size(), 9);
    QCOMPARE(peer.lines().last(), QStringLiteral("STAR"));
    // A one-digit id is an id, not a marker.
    QVERIFY(store->FindNews(7));
    // One GET per call; bodies go before history.
    store->LoadHistory(3);
    store->ShowNews(7);
    store->ShowNews(7);
    QTRY_COMPARE(peer.lines().size(), 11);
    QCOMPARE(peer.lines().mid(9), QStringList({ "STOP", "GET 7" }));
    peer.send("OK\r\n0000000007\r\nfirst\\r\\nsecond\r\n.\r\n");
    QTRY_COMPARE(peer.lines().size(), 14);
    QCOMPARE(peer.lines().mid(11), QStringList({ "STAR", "STOP", "GET 7" }));
    QTRY_VERIFY(store->FindNews(7)->IsBodyLoaded());
    QCOMPARE(store->FindNews(7)->GetBody(), QStringLiteral("first\r\nsecond"));
    // A reply without a body line gives no body of the reply before.
    peer.send("OK\r\n0000000007\r\n.\r\n");
    QTRY_COMPARE(peer.lines().size(), 17);
    QCOMPARE(peer.lines().mid(14), QStringList({ "STAR", "STOP", "HISN 3" }));
}

void tst_NewsClient::refusalMovesToTheSecondServer_data()
{
    QTest::addColumn<int>("step");
    QTest::newRow("greeting") << 0;
    QTest::newRow("login") << 1;
    QTest::newRow("option") << 2;
}

void tst_NewsClient::refusalMovesToTheSecondServer()
{
    QFETCH(int, step);
    NewsPeer first;
    NewsPeer second;
    writeServers(first.port(), second.port());
    open(QStringLiteral("eng"));
    QTRY_VERIFY(first.connected());
    for (int i = 0; i < step; ++i) {
        first.send("OK\r\n");
        QTRY_COMPARE(first.lines().size(), i + 1);
    }
    first.send("BAD no\r\n");
    QTRY_VERIFY(second.connected());
    CSingleLanguageNewsManager* store = open(QStringLiteral("eng"));
    QVERIFY(!store->IsConnected());
    second.send("OK\r\n");
    QTRY_COMPARE(second.lines().size(), 1);
    QVERIFY(second.lines().first().startsWith(QStringLiteral("USER ")));
    QVERIFY(!store->IsConnected());
    // The login and the options answered: connected from here.
    for (int i = 2; i <= 5; ++i) {
        second.send("OK\r\n");
        QTRY_COMPARE(second.lines().size(), i);
    }
    QTRY_VERIFY(store->IsConnected());
}

// Servers that refuse every greeting are asked in turn, each time after a longer wait, and the
// link shows as disconnected all the while: a full server is not asked again at once.
void tst_NewsClient::refusalsInARowWaitLongerEachTime()
{
    NewsPeer first;
    NewsPeer second;
    first.greeting = second.greeting = "BAD full\r\n";
    writeServers(first.port(), second.port());
    QElapsedTimer clock;
    clock.start();
    CSingleLanguageNewsManager* store = open(QStringLiteral("eng"));
    bool shownConnected = false;
    QTRY_VERIFY_WITH_TIMEOUT(
        (shownConnected |= store->IsConnected(), first.connections() + second.connections() >= 4), 30000);
    // Waits of at least 0, 1 and 3 seconds after the first three refusals.
    QVERIFY2(clock.elapsed() >= 3000, qPrintable(QStringLiteral("four tries in %1 ms").arg(clock.elapsed())));
    QVERIFY(first.connections() >= 2 && second.connections() >= 2);
    QVERIFY(!shownConnected);
}

void tst_NewsClient::splitAndJoinedLinesAreHandedOnce()
{
    NewsPeer peer;
    writeServers(peer.port(), peer.port());
    CSingleLanguageNewsManager* store = open(QStringLiteral("eng"));
    logIn(peer, "");
    peer.send("OK\r\n21 10:00:00 01/02/2020 0 0 sp");
    QTest::qWait(50);
    peer.send("lit\r\n22 10:00:01 01/02/2020 0 0 a\r\n23 10:00:02 01/02/2020 0 0 b\r\n");
    QTRY_COMPARE(store->GetNewsCount(), 3);
    QCOMPARE(store->FindNews(21)->GetTitle(), QStringLiteral("split"));
}

// A body line past the link's bound is not collected, shown or kept: the link says so in the
// log and starts again, and the next session is served.
void tst_NewsClient::overLongBodyLineIsRefusedAndLogged()
{
    NewsPeer peer;
    writeServers(peer.port(), peer.port());
    CSingleLanguageNewsManager* store = open(QStringLiteral("eng"));
    m_core.take(CORE_OUT_TO_LOGFILE);
    logIn(peer, "7 10:00:00 01/02/2020 0 1 seven\r\n");
    QTRY_VERIFY(store->FindNews(7));
    store->ShowNews(7);
    QTRY_COMPARE(peer.lines().size(), 8);
    QCOMPARE(peer.lines().mid(6), QStringList({ "STOP", "GET 7" }));
    peer.send("OK\r\n0000000007\r\n" + QByteArray(5 * 1024 * 1024, 'b') + "\r\n.\r\n");
    QTRY_COMPARE_WITH_TIMEOUT(peer.connections(), 2, 30000);
    QVERIFY(!store->FindNews(7)->IsBodyLoaded());
    QCOMPARE(refusedLines(), 1);
    logIn(peer, "");
    QTRY_VERIFY(store->IsConnected());
    // The refused body is not asked for again: real time goes on after "STAR".
    peer.send("8 10:00:01 01/02/2020 0 0 eight\r\n");
    QTRY_VERIFY(store->FindNews(8));
    QCOMPARE(peer.lines().size(), 6);
}

// A news line past the bound restarts the link after a wait; the next session brings the same
// line again, which is then passed over where it stands, and the news around it are kept.
void tst_NewsClient::overLongNewsLineIsPassedOverInTheNextSession()
{
    NewsPeer peer;
    writeServers(peer.port(), peer.port());
    CSingleLanguageNewsManager* store = open(QStringLiteral("eng"));
    m_core.take(CORE_OUT_TO_LOGFILE);
    const QByteArray history = "1 10:00:00 01/02/2020 0 0 before\r\n* 12 10:00:01 01/02/2020 0 0 "
        + QByteArray(5 * 1024 * 1024, 't') + "\r\n13 10:00:02 01/02/2020 0 0 after\r\n";
    logIn(peer, history, 5);
    QTRY_COMPARE_WITH_TIMEOUT(peer.connections(), 2, 30000);
    QCOMPARE(refusedLines(), 1);
    logIn(peer, history);
    QTRY_VERIFY(store->FindNews(13));
    QVERIFY(store->FindNews(1));
    QVERIFY(!store->FindNews(12));
    peer.send("14 10:00:03 01/02/2020 0 0 live\r\n");
    QTRY_VERIFY(store->FindNews(14));
    QCOMPARE(peer.connections(), 2);
    QCOMPARE(refusedLines(), 0);
}

// A NUL byte inside a body is no end of it: the text after it is kept.
void tst_NewsClient::bodyWithANulByteIsKeptWhole()
{
    NewsPeer peer;
    writeServers(peer.port(), peer.port());
    CSingleLanguageNewsManager* store = open(QStringLiteral("eng"));
    logIn(peer, "7 10:00:00 01/02/2020 0 1 seven\r\n");
    QTRY_VERIFY(store->FindNews(7));
    store->ShowNews(7);
    QTRY_COMPARE(peer.lines().size(), 8);
    peer.send(QByteArray("OK\r\n0000000007\r\nbefore\0after\r\n.\r\n", 33));
    QTRY_VERIFY(store->FindNews(7)->IsBodyLoaded());
    QCOMPARE(store->FindNews(7)->GetBody(),
        QStringLiteral("before") + QChar(QChar::ReplacementCharacter) + QStringLiteral("after"));
}

// A NUL byte or a byte the connection's code page leaves undefined, in a title or a body, reads
// as the replacement character; the text around it is kept.
void tst_NewsClient::bytesOutsideTheCodePageShowAsReplacements_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    const QString r(QChar(QChar::ReplacementCharacter));
    QTest::newRow("NUL, win-1251") << "eng" << QByteArray("ab\0cd", 5) << "ab" + r + "cd";
    QTest::newRow("NUL, utf-8") << "cn_simp" << QByteArray("ab\0cd", 5) << "ab" + r + "cd";
    QTest::newRow("0x98, win-1251") << "rus" << QByteArray("ab\x98\xc0") << "ab" + r + QString::fromUtf8("А");
    QTest::newRow("0x81 and 0x9d, win-1252") << "pt"
                                             << QByteArray("a\x81"
                                                           "b\x9d\xe9")
                                             << "a" + r + "b" + r + QString::fromUtf8("é");
    QTest::newRow("a lone 0xff, utf-8") << "cn_simp" << QByteArray("ab\xff") << "ab" + r;
    QTest::newRow("a cut sequence, utf-8") << "cn_simp" << QByteArray("ab\xe4\xb8") << "ab" + r + r;
}

void tst_NewsClient::bytesOutsideTheCodePageShowAsReplacements()
{
    QFETCH(QString, language);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    NewsPeer peer;
    writeServers(peer.port(), peer.port());
    CSingleLanguageNewsManager* store = open(language);
    logIn(peer, "7 10:00:00 01/02/2020 0 1 title " + bytes + "\r\n");
    QTRY_VERIFY(store->FindNews(7));
    QCOMPARE(store->FindNews(7)->GetTitle(), "title " + text);
    store->ShowNews(7);
    QTRY_COMPARE(peer.lines().size(), 8);
    peer.send("OK\r\n0000000007\r\nbody " + bytes + "\r\n.\r\n");
    QTRY_VERIFY(store->FindNews(7)->IsBodyLoaded());
    QCOMPARE(store->FindNews(7)->GetBody(), "body " + text);
}

void tst_NewsClient::aFailingLineRestartsAndKeepsTheRequest()
{
    NewsPeer peer;
    writeServers(peer.port(), peer.port());
    CSingleLanguageNewsManager* store = open(QStringLiteral("eng"));
    logIn(peer, "");
    store->LoadHistory(4);
    QTRY_COMPARE(peer.lines().size(), 8);
    // A BAD line followed by a good one in the same read still restarts.
    peer.drop();
    QTRY_COMPARE(peer.connections(), 2);
    logIn(peer, "");
    QTRY_COMPARE(peer.lines().size(), 8);
    QCOMPARE(peer.lines().mid(6), QStringList({ "STOP", "HISN 4" }));
    peer.send("OK\r\nBAD\r\nOK\r\n");
    QTRY_COMPARE(peer.connections(), 3);
}

void tst_NewsClient::secondStartReplacesTheThread()
{
    NewsPeer first;
    writeServers(first.port(), first.port());
    open(QStringLiteral("eng"));
    QTRY_VERIFY(first.connected());
    QCOMPARE(::ReceiveMessage(nullptr, CORE_START_MODULE, 0, 0), 0);
    // The stores of the old thread went with it; the new thread serves new ones.
    QVERIFY(module()->GetNewsManager()->GetStores().empty());
    QTRY_VERIFY(!first.connected());
    NewsPeer second;
    writeServers(second.port(), second.port());
    CSingleLanguageNewsManager* store = open(QStringLiteral("eng"));
    logIn(second, "5 10:00:00 01/02/2020 0 0 after restart\r\n");
    QTRY_COMPARE(store->GetNewsCount(), 1);
}

void tst_NewsClient::nextSessionGetsNews()
{
    NewsPeer first;
    writeServers(first.port(), first.port());
    CSingleLanguageNewsManager* store = open(QStringLiteral("eng"));
    logIn(first, "1 10:00:00 01/02/2020 0 0 first session\r\n");
    QTRY_COMPARE(store->GetNewsCount(), 1);
    QCOMPARE(::ReceiveMessage(nullptr, CORE_MWINDOW_SESSION_CLOSE, 0, 0), 0);
    QTRY_VERIFY(module()->GetNewsManager()->GetStores().empty());
    QTRY_VERIFY(!first.connected());
    NewsPeer second;
    writeServers(second.port(), second.port());
    store = open(QStringLiteral("eng"));
    logIn(second, "2 10:00:00 01/02/2020 0 0 second session\r\n");
    QTRY_COMPARE(store->GetNewsCount(), 1);
    QCOMPARE(store->FindNews(2)->GetTitle(), QStringLiteral("second session"));
}

void tst_NewsClient::exitWithALiveLink()
{
    m_lastPeer = std::make_unique<NewsPeer>();
    writeServers(m_lastPeer->port(), m_lastPeer->port());
    CSingleLanguageNewsManager* store = open(QStringLiteral("eng"));
    logIn(*m_lastPeer, "9 10:00:00 01/02/2020 0 0 kept\r\n");
    QTRY_COMPARE(store->GetNewsCount(), 1);
    m_keepStores = true;
}

QTEST_MAIN(tst_NewsClient)
#include "tst_newsclient.moc"
