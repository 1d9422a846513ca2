/*
 * Runs news, quote and dealing links against two TCP servers on the loopback address and checks
 * how they connect, fail over, return, keep alive and stop. A test builds a link on the managers
 * of a WorkingThread that is not running and then pumps those managers itself, so the link's work
 * happens inside the test's own waits. Timeouts are not waited for: a watchdog job's control time
 * is moved into the past and a later pass fires it. The last test does start the worker, and from
 * then on shares the link with it under the worker's mutex.
 */
#include "linkclients.h"
#include "net/job/jobmanager.h"
#include "net/socket/czqsocket.h"
#include "net/socket/socket.h"
#include "net/socket/socketmanager.h"
#include "net/thread/mutexlocker.h"
#include "net/thread/workingthread.h"
#include "testsupport/pumpuntil.h"
#include "unusedport.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>
#include <ctime>
#include <memory>
#include <thread>

using namespace Communication;

namespace {
long long Now()
{
    // Whole seconds: the difference of two calls can be off by nearly a second, which the checks
    // built on it leave room for.
    return static_cast<long long>(std::time(nullptr));
}

// Pulls a watchdog's control time into the past, as if its time had run out.
void Expire(Job* job)
{
    job->SetControlTime(Now() - 2);
}

// Takes a window, not an exact time, because seconds pass between arming and checking. With 30
// seconds armed at clock 100 the job is due at 130: checked at 101 it has 29 left and passes,
// checked at 103 it has 27 left and fails. An inactive job fails whatever its time, and a null job
// must not be passed.
bool ArmedAbout(const Job* job, int seconds)
{
    const long long due = job->GetControlTime() - Now();
    return job->IsActive() && due >= seconds - 2 && due <= seconds;
}
} // namespace

// Qt Test runs the private slots as tests, with init before and cleanup after each test function
// and each data row. Helpers therefore stay outside the slots section, or they would be run as
// tests too.
class tst_ServerLink : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<WorkingThread> m_thread;
    // Both managers come from m_thread and are used only while it exists; nothing here deletes
    // them directly.
    JobManager* m_jobs = nullptr;
    SocketManager* m_sockets = nullptr;
    std::unique_ptr<QTcpServer> m_first;
    std::unique_ptr<QTcpServer> m_second;
    // The ports are kept apart from the servers, since a QTcpServer that has been closed reports
    // port 0 and some tests close the first server before they build the link.
    quint16 m_firstPort = 0;
    quint16 m_secondPort = 0;

    // The order of the AddServer calls is the order in which the link walks the servers. The link
    // comes back unstarted, so a test can still set its greeting. With secondServer false a
    // restart has nowhere to go but the same address.
    template <class Link> boost::intrusive_ptr<Link> MakeLink(bool secondServer = true)
    {
        boost::intrusive_ptr<Link> link(new Link(*m_jobs, *m_sockets));
        link->AddServer(RemoteAddress("127.0.0.1", m_firstPort));
        if (secondServer)
            link->AddServer(RemoteAddress("127.0.0.1", m_secondPort));
        return link;
    }

    // Returns null when no connection comes in time, so callers check the result before use. The
    // socket is a child of the server and goes with it if a test ends early; deleting it sooner is
    // allowed.
    QTcpSocket* Accept(QTcpServer& server)
    {
        if (!ZqTest::PumpUntil(*m_thread, [&] { return server.hasPendingConnections(); }))
            return nullptr;
        return server.nextPendingConnection();
    }

    QByteArray ReadUntil(QTcpSocket* peer, int size)
    {
        // The bytes are gathered inside the condition, so a timeout still returns what did arrive
        // and the caller's comparison shows it. The result can be longer than size, as each round
        // takes whatever is there.
        QByteArray got;
        ZqTest::PumpUntil(*m_thread, [&] {
            got += peer->readAll();
            return got.size() >= size;
        });
        return got;
    }

private slots:
    void init()
    {
        m_thread.reset(new WorkingThread);
        m_jobs = m_thread->CreateManager<JobManager>();
        m_sockets = m_thread->CreateManager<SocketManager>();
        m_first.reset(new QTcpServer);
        m_second.reset(new QTcpServer);
        // Port 0 lets the system pick a free port, so parallel runs do not collide.
        QVERIFY(m_first->listen(QHostAddress::LocalHost, 0));
        QVERIFY(m_second->listen(QHostAddress::LocalHost, 0));
        m_firstPort = m_first->serverPort();
        m_secondPort = m_second->serverPort();
    }
    void cleanup()
    {
        // The worker goes before the servers. The links are locals of the tests, so the tests' own
        // pointers to them are released before the managers they were built on.
        m_thread.reset();
        m_first.reset();
        m_second.reset();
    }

    // Sends one 46-byte block 45 times, cut after byte 1, 2 and so on up to 45, so the cut falls
    // once inside each line and each line end. The line with the single dot closes a block and is
    // not part of its text; the empty line shows up as the two bars in a row.
    void exchangesBlocksSplitAtEveryByte()
    {
        auto link = MakeLink<NewsLink>(false);
        link->greeting = "LOGIN demo\r\n";
        link->StartClient();
        QTcpSocket* peer = Accept(*m_first);
        QVERIFY(peer);
        QVERIFY(ZqTest::PumpUntil(*m_thread, [&] { return link->connects == 1; }));
        QCOMPARE(ReadUntil(peer, 12), QByteArray("LOGIN demo\r\n"));

        const QByteArray block = "QUOTE EUR/USD 1.1012\r\n\r\nQUOTE GBP/USD 1.2\r\n.\r\n";
        for (int cut = 1; cut < block.size(); ++cut) {
            const int before = link->bytesRead;
            peer->write(block.left(cut));
            peer->flush();
            // The first piece must have been read before the second is written, or TCP could
            // deliver both together and the cut would test nothing.
            QVERIFY(ZqTest::PumpUntil(*m_thread, [&] { return link->bytesRead == before + cut; }));
            peer->write(block.mid(cut));
            peer->flush();
            // The list starts empty and the cuts start at 1, so after cut number n exactly n
            // blocks are expected.
            QVERIFY(ZqTest::PumpUntil(*m_thread, [&] { return link->blocks.size() == cut; }));
            QCOMPARE(link->blocks.last(), QString("QUOTE EUR/USD 1.1012||QUOTE GBP/USD 1.2"));
        }
        QCOMPARE(link->connects, 1);
        QVERIFY(link->errors.isEmpty());

        // A failing line handler does not take the link down.
        peer->write("THROW\r\nAFTER\r\n.\r\n");
        peer->flush();
        // Waits on bytes, not blocks, because a failing handler promises no particular block. The
        // loop sent 45 times 46 bytes, 2070 in all, and this message adds 17.
        QVERIFY(ZqTest::PumpUntil(
            *m_thread, [&] { return link->bytesRead >= 17 + (block.size() * (block.size() - 1)); }));
        QVERIFY(link->IsConnected());
        peer->write("AGAIN\r\n.\r\n");
        peer->flush();
        // Read before the next pump, so the new bytes cannot have been counted yet, and whatever
        // the failed message left in the list does not matter.
        const int blocksBefore = link->blocks.size();
        QVERIFY(ZqTest::PumpUntil(*m_thread, [&] { return link->blocks.size() == blocksBefore + 1; }));
        QCOMPARE(link->blocks.last(), QString("AGAIN"));
        // Stopped before the peer goes, so that the link does not take the peer's end for a lost
        // server and connect again.
        link->StopClient();
        delete peer;
    }

    void refusedFirstServerFailsOverToSecond()
    {
        const quint16 first = m_firstPort;
        // Loopback refuses a connect to a closed port at once, so the failover comes from the
        // error and not from the connect watchdog.
        m_first->close();
        auto link = MakeLink<NewsLink>();
        link->StartClient();
        QTcpSocket* peer = Accept(*m_second);
        QVERIFY(peer);
        QVERIFY(ZqTest::PumpUntil(*m_thread, [&] { return link->connects == 1; }));
        QCOMPARE(link->connectedPort, int(m_second->serverPort()));
        QVERIFY(!link->IsUsingFirstServer());
        // The return job runs only away from the first server: it is armed here, and off again
        // once the link is back.
        QVERIFY(ArmedAbout(link->ReturnJob(), ClientNews::ReturnSeconds));

        // The first server is back: once the return time is up the link goes back to it.
        QVERIFY(m_first->listen(QHostAddress::LocalHost, first));
        Expire(link->ReturnJob());
        QTcpSocket* back = Accept(*m_first);
        QVERIFY(back);
        QVERIFY(ZqTest::PumpUntil(*m_thread, [&] { return link->connects == 2; }));
        QCOMPARE(link->connectedPort, int(first));
        QVERIFY(link->IsUsingFirstServer());
        QVERIFY(!link->ReturnJob()->IsActive());
        delete peer;
        delete back;
    }

    void serverKilledMidSessionFailsOver()
    {
        auto link = MakeLink<QuoteLink>();
        link->StartClient();
        QTcpSocket* peer = Accept(*m_first);
        QVERIFY(peer);
        QVERIFY(ZqTest::PumpUntil(*m_thread, [&] { return link->connects == 1; }));
        QVERIFY(!link->ReturnJob()->IsActive());
        peer->write("Q 1\r\n.\r\n");
        peer->flush();
        QVERIFY(ZqTest::PumpUntil(*m_thread, [&] { return link->blocks.size() == 1; }));

        // Closing the listener leaves an accepted connection open, so the session has to be
        // aborted as well before the first server is really gone.
        m_first->close();
        peer->abort();
        delete peer;
        QTcpSocket* second = Accept(*m_second);
        QVERIFY(second);
        QVERIFY(ZqTest::PumpUntil(*m_thread, [&] { return link->connects == 2; }));
        QCOMPARE(link->connectedPort, int(m_second->serverPort()));
        QVERIFY(ArmedAbout(link->ReturnJob(), ClientZqdRT::ReturnSeconds));
        second->write("Q 2\r\n.\r\n");
        second->flush();
        QVERIFY(ZqTest::PumpUntil(*m_thread, [&] { return link->blocks.size() == 2; }));

        // The first server is still down at the return: the walk goes on to the second again.
        Expire(link->ReturnJob());
        QTcpSocket* again = Accept(*m_second);
        QVERIFY(again);
        // The refused try at the first server is not counted: 1 is the first server, 2 the second,
        // 3 the second again.
        QVERIFY(ZqTest::PumpUntil(*m_thread, [&] { return link->connects == 3; }));
        QCOMPARE(link->connectedPort, int(m_second->serverPort()));
        delete second;
        delete again;
    }

    void watchdogsAreArmedOnConnect_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("news") << 0;
        QTest::newRow("quote") << 1;
        QTest::newRow("dealing") << 2;
    }
    void watchdogsAreArmedOnConnect()
    {
        QFETCH(int, kind);
        const quint16 first = m_firstPort;
        // With the first server closed the link ends up on the second, the one case in which the
        // return job is armed too.
        m_first->close();
        boost::intrusive_ptr<Client> client;
        std::function<int()> connects;
        // The three link classes are reached through these two functions, which also hold a
        // reference to the link. The index means connect 0, data 1, hello 2, return 3, history 4;
        // the order must be the same in the three branches and in the checks below.
        std::function<Job*(int)> job;
        QByteArray keepAlive = "HELO\r\n";
        int returnSeconds = ClientNews::ReturnSeconds;
        if (kind == 0) {
            auto link = MakeLink<NewsLink>();
            client = link;
            connects = [link] { return link->connects; };
            job = [link](int which) {
                Job* jobs[] = { link->ConnectJob(), link->DataJob(), link->HelloJob(), link->ReturnJob(),
                    link->HistoryJob() };
                return jobs[which];
            };
        } else if (kind == 1) {
            auto link = MakeLink<QuoteLink>();
            client = link;
            connects = [link] { return link->connects; };
            job = [link](int which) {
                Job* jobs[] = { link->ConnectJob(), link->DataJob(), link->HelloJob(), link->ReturnJob(),
                    link->HistoryJob() };
                return jobs[which];
            };
        } else {
            auto link = MakeLink<DealingLink>();
            client = link;
            connects = [link] { return link->connects; };
            job = [link](int which) {
                Job* jobs[] = { link->ConnectJob(), link->DataJob(), link->HelloJob(), link->ReturnJob(),
                    link->HistoryJob() };
                return jobs[which];
            };
            // The length is given because the second byte is zero and would end the literal after
            // its first letter.
            keepAlive = QByteArray("P\0\1\r\n", 5);
            returnSeconds = ClientDealing::ReturnSeconds;
        }
        client->StartClient();
        // Checked before any pumping: StartClient itself arms the connect watchdog, and the
        // connect event turns it off.
        QVERIFY(ArmedAbout(job(0), ServerLinkClient::ConnectSeconds));
        QTcpSocket* peer = Accept(*m_second);
        QVERIFY(peer);
        QVERIFY(ZqTest::PumpUntil(*m_thread, [&] { return connects() == 1; }));
        QVERIFY(!job(0)->IsActive());
        QVERIFY(ArmedAbout(job(2), ServerLinkClient::HelloSeconds));
        QVERIFY(ArmedAbout(job(3), returnSeconds));
        if (kind == 2) {
            // A dealing link answers null for these two jobs, so they may be compared with null
            // but not passed to ArmedAbout or Expire.
            QVERIFY(!job(1));
            QVERIFY(!job(4));
        } else {
            QVERIFY(ArmedAbout(job(1), ServerLinkClient::DataSeconds));
            QVERIFY(job(4)->IsActive());
        }

        // The keep-alive goes out when due and is armed again.
        Expire(job(2));
        // Nothing has been read from the peer before this, so equality also shows that the
        // keep-alive is the first thing the link sent.
        QCOMPARE(ReadUntil(peer, keepAlive.size()), keepAlive);
        QVERIFY(ArmedAbout(job(2), ServerLinkClient::HelloSeconds));

        // No data in time: the news and quote links reconnect, the next address being the
        // first server again.
        if (kind != 2) {
            QVERIFY(m_first->listen(QHostAddress::LocalHost, first));
            Expire(job(1));
            QTcpSocket* next = Accept(*m_first);
            QVERIFY(next);
            QVERIFY(ZqTest::PumpUntil(*m_thread, [&] { return connects() == 2; }));
            delete next;
        }
        client->StopClient();
        delete peer;
    }

    void connectWatchdogRestartsASilentConnect()
    {
        auto link = MakeLink<NewsLink>(false);
        link->StartClient();
        // Nothing has been polled yet: the connect is pending when the watchdog fires.
        const int pending = link->GetSocket()->GetSocketHandle();
        QVERIFY(pending != -1);
        Expire(link->ConnectJob());
        // The restart closes the pending connect and its start job opens the next one in the
        // same pass.
        m_jobs->Do();
        // The start job is off again because it has already run. The new descriptor is not
        // compared with the old one, since the system may hand out the same number twice.
        QVERIFY(!link->StartJob()->IsActive());
        QVERIFY(ArmedAbout(link->ConnectJob(), ServerLinkClient::ConnectSeconds));
        QVERIFY(link->GetSocket()->GetZqSocket().IsValid());
        QVERIFY(ZqTest::PumpUntil(*m_thread, [&] { return link->connects == 1; }));
    }

    void stopDuringPendingConnect()
    {
        auto link = MakeLink<NewsLink>();
        link->StartClient();
        link->StopClient();
        // A news link has all seven jobs, so none of the pointers is null here, unlike with a
        // dealing link.
        for (Job* job : { link->ConnectJob(), link->StartJob(), link->StopJob(), link->DataJob(),
                 link->ReturnJob(), link->HistoryJob(), link->HelloJob() })
            QVERIFY(!job->IsActive());
        QVERIFY(!link->GetSocket()->GetZqSocket().IsValid());
        // Ten passes over at least 50 ms give a late event of the abandoned connect time to show
        // itself.
        for (int i = 0; i < 10; ++i) {
            m_thread->DoManagersWork();
            QTest::qWait(5);
        }
        QCOMPARE(link->connects, 0);
        QVERIFY(!link->GetSocket()->GetZqSocket().IsValid());
        // A hook that runs after the stop finds the link not working and stops again.
        link->WaitConnectFinish();
        QVERIFY(!link->StartJob()->IsActive());
    }

    void historyListRunsFromCreation()
    {
        auto quote = MakeLink<QuoteLink>(false);
        auto news = MakeLink<NewsLink>(false);
        m_jobs->Do();
        m_jobs->Do();
        // Neither link was started. Two passes give two runs, so the quote link's job is due again
        // in each pass, while the news link's does not run by itself.
        QCOMPARE(quote->historyRuns, 2);
        QCOMPARE(news->historyRuns, 0);
        QVERIFY(quote->HistoryListJob()->IsActive());
    }

    void stoppingTheWorkerJoinsIt()
    {
        boost::intrusive_ptr<NewsLink> link;
        {
            // The link is set up under the worker's mutex; once the worker runs, the state it
            // changes, such as blocks, is read under that mutex too.
            MutexLocker lock(m_thread->GetMutex());
            link = MakeLink<NewsLink>(false);
            link->greeting = "HI\r\n";
            link->StartClient();
        }
        m_thread->Start();
        // From here on the worker drives the managers. The QTRY macros run just the test's own
        // event loop; pumping the managers as well would work on them from two threads.
        QTRY_VERIFY(m_first->hasPendingConnections());
        QTcpSocket* peer = m_first->nextPendingConnection();
        QTRY_COMPARE(peer->bytesAvailable(), qint64(4));
        peer->write("A\r\n.\r\n");
        peer->flush();
        // The lambda is called again at each try and gives the lock back in between, so the worker
        // can get on with its pass.
        QTRY_VERIFY([&] {
            MutexLocker lock(m_thread->GetMutex());
            return link->blocks == QStringList { "A" };
        }());
        // Several threads write to the link while the worker runs: every line arrives whole
        // and in its writer's order.
        peer->readAll();
        // The greeting had been counted but not read; dropping it just now makes the newline count
        // start with the writers' lines.
        const int writers = 4;
        const int lines = 300;
        std::vector<std::thread> threads;
        for (int w = 0; w < writers; ++w) {
            // The writers take no lock, so whole lines rest on Write itself. The number w is
            // copied because the loop goes on changing it; the link outlives the joins below.
            threads.emplace_back([&link, w] {
                for (int n = 0; n < lines; ++n)
                    link->Write(QString("W%1 %2 %3\r\n").arg(w).arg(n).arg(QString(200, QChar('a' + w))));
            });
        }
        // No check may stand between start and join: a failed check returns from the test, and
        // destroying a thread that can still be joined ends the program.
        for (std::thread& thread : threads)
            thread.join();
        QByteArray got;
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                got += peer->readAll();
                return got.count('\n') >= writers * lines;
            }(),
            10000);
        std::vector<int> next(writers, 0);
        for (const QByteArray& line : got.split('\n')) {
            if (line.isEmpty())
                continue;
            const QList<QByteArray> fields = line.trimmed().split(' ');
            QCOMPARE(fields.size(), 3);
            const int w = fields[0].mid(1).toInt();
            // Each writer has its own counter, so lines of different writers may mix freely, but a
            // lost, doubled or swapped line of one writer fails here.
            QCOMPARE(fields[1].toInt(), next[w]++);
            QCOMPARE(fields[2], QByteArray(200, char('a' + w)));
        }
        QCOMPARE(next, std::vector<int>(writers, lines));

        // Stop asks and Wait joins. Once Wait has answered true the link can be looked at without
        // the mutex.
        m_thread->Stop();
        QVERIFY(m_thread->Wait(5000));
        QVERIFY(!m_thread->IsRunning());
        // The stop closed the connection.
        QTRY_VERIFY(peer->state() == QAbstractSocket::UnconnectedState || peer->waitForDisconnected(100));
        QVERIFY(!link->GetSocket()->GetZqSocket().IsValid());
        delete peer;
        // The link was built on the thread's managers, so it is released before them; cleanup then
        // finds no thread left to delete.
        link.reset();
        m_thread.reset();
    }
};

// Gives the tests an event loop without needing a display, which the Qt sockets on the server side
// depend on.
QTEST_GUILESS_MAIN(tst_ServerLink)
#include "tst_serverlink.moc"
