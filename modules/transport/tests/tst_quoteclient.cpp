#include "modules/transport/client/realtimeclient.h"
#include "net/job/jobmanager.h"
#include "net/socket/socketmanager.h"
#include "net/thread/mutexlocker.h"
#include "transporttestkit.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace Communication;

namespace {

// 2013-12-17 is a Tuesday.
const char kList[] = "OK\r\n"
                     "EURUSD BAM x Euro 5\r\n"
                     "GBPUSD BA x Pound 4\r\n"
                     "USDJPY m x Yen\r\n"
                     ".\r\n";
// The volume of 100 here and the 3 of the quote in kLast add up to the 103 that the first test
// expects from the registry.
const char kElst[]
    = "OK\r\n"
      "EURUSD M x 00:00:00 17/12/2013 1.1 1.2 1.0 1.15 100 09:00:00 17/12/2013 08:00:00 17/12/2013\r\n"
      ".\r\n";
// The price is written with a decimal comma, and the client has to read 1,2345 as 1.2345.
const char kLast[] = "OK\r\n"
                     "EURUSD M 10:05:00 17/12/2013 1,2345 3\r\n"
                     ".\r\n";

// The two pointers are made-up numbers that are compared and never followed. Equal n gives equal
// handles, so Subscriber(1) is 0x1001 and 0x2001 each time, and different n keeps subscribers
// apart.
CORE_OBJECT_SYSTEM Subscriber(int n)
{
    CORE_OBJECT_SYSTEM s;
    s.m_if = reinterpret_cast<void*>(static_cast<intptr_t>(0x1000 + n));
    s.m_object = reinterpret_cast<void*>(static_cast<intptr_t>(0x2000 + n));
    return s;
}

// The process's resident memory.
long ResidentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    // Gives 0 when the file cannot be opened or has no VmRSS line. A line such as "VmRSS:  2048
    // kB" loses its first six characters and the blanks, and the first word left, 2048, is the
    // result.
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}

} // namespace

class tst_QuoteClient : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<ModuleFixture> m_module;
    std::unique_ptr<WorkingThread> m_thread;
    // Both managers come from m_thread and are not deleted here. init sets them anew for each
    // test, and Connect uses them while the thread object still exists.
    JobManager* m_jobs = nullptr;
    SocketManager* m_sockets = nullptr;
    std::unique_ptr<ScriptedServer> m_server;
    boost::intrusive_ptr<RealTimeClient> m_client;
    // Read when LIST arrives, not when the server is made, so a test may replace it at any time
    // before the login.
    QByteArray m_listAnswer;

    QByteArray Answer(const QByteArray& command)
    {
        if (command.startsWith("USER "))
            return "OK\r\n";
        if (command == "LIST")
            return m_listAnswer;
        if (command == "STOP")
            return "OK\r\n";
        // Commands that carry rows arrive as one block with line breaks inside, so they are
        // matched by their beginning; commands of a single line are compared whole.
        if (command.startsWith("REQU\r\n") || command.startsWith("DROP\r\n"))
            return "OK\r\n";
        if (command == "ELST")
            return kElst;
        if (command == "LAST")
            return kLast;
        if (command.startsWith("HISN\r\n") || command.startsWith("HIST\r\n"))
            return "OK\r\nEURUSD M 10:00:01 17/12/2013 1.5 2\r\nEURUSD M 10:00:02 17/12/2013 1.6 1\r\n.\r\n";
        // OPT and STAR end up here, as does anything unknown: the answer is empty.
        return QByteArray();
    }

    // With startClient false the caller can subscribe or change the greeting before the first
    // connection is made, and must call StartClient itself.
    void Connect(bool startClient = true, ScriptedServer::Script script = {})
    {
        if (!script)
            script = [this](const QByteArray& c) { return Answer(c); };
        m_server.reset(new ScriptedServer(script));
        // The client is built and started under the thread's mutex. The server has to exist by
        // then, because its port goes into the client's address.
        MutexLocker lock(m_thread->GetMutex());
        m_client.reset(new RealTimeClient(*m_jobs, *m_sockets));
        m_client->AddServer(RemoteAddress("127.0.0.1", m_server->port()));
        if (startClient)
            m_client->StartClient();
    }

    bool Pump(std::function<bool()> condition)
    {
        // The server is stepped from the same loop that drives the client; without that step no
        // command would be answered and the condition would run into the limit of 10 seconds.
        return ZqTest::PumpUntil(*m_thread, condition, 10000, [this] {
            if (m_server)
                m_server->step();
        });
    }

    // Reaching the Working state does not mean that the opening commands have all been sent. A
    // test that needs them in the transcript, up to "STAR", has to call Settled as well.
    bool Working()
    {
        return Pump([&] { return m_client->protocolState() == RealTimeClient::Working && m_server->idle(); });
    }

    // Pumps until the server has seen the given line count and answered, then a little longer.
    bool Settled(int lines)
    {
        const bool reached = Pump([&] { return m_server->transcript.size() >= lines && m_server->idle(); });
        // The extra 100 ms give a surplus line time to arrive, so that an exact comparison of the
        // transcript fails on it instead of missing it.
        PumpFor(100);
        return reached;
    }
    void PumpFor(int ms)
    {
        // The condition never holds, so this runs for the full time. Tests use it to show that
        // nothing is sent.
        ZqTest::PumpUntil(
            *m_thread, [] { return false; }, ms,
            [this] {
                if (m_server)
                    m_server->step();
            });
    }

    std::vector<SentMessage> Take(unsigned message) { return m_module->take(message); }

private slots:
    void init()
    {
        m_folder.reset(new QTemporaryDir);
        m_module.reset(new ModuleFixture);
        // Each test gets an empty cache folder of its own, so no instrument list or quote stored
        // by one test can reach the next.
        m_module->state.SetCacheFolder(m_folder->path());
        m_thread.reset(new WorkingThread);
        m_jobs = m_thread->CreateManager<JobManager>();
        m_sockets = m_thread->CreateManager<SocketManager>();
        m_listAnswer = kList;
    }
    void cleanup()
    {
        // The order matters: the client is stopped and released before the thread whose managers
        // it was built with, and the folder goes last because the module's state was given its
        // path. The check covers a test that ended before it made a client.
        if (m_client)
            m_client->StopClient();
        m_client.reset();
        m_thread.reset();
        m_server.reset();
        m_module.reset();
        m_folder.reset();
    }

    void subscriptionBeforeLoginIsSentAfterTheList()
    {
        Connect(false);
        const CORE_OBJECT_SYSTEM subscriber = Subscriber(1);
        const coreNameInstrument key = MakeKey("EURUSD", 'M', 'I', 5);
        m_client->SubscribeSymbolData(&subscriber, &key);
        m_client->StartClient();
        QVERIFY(Working());
        QVERIFY(Settled(12));
        // The transcript counts lines, not commands: the OPT block takes three and the REQU block
        // with one instrument takes three, which makes 12 in all. The subscription made before the
        // login appears in REQU, after LIST.
        QCOMPARE(m_server->transcript,
            QStringList({ "USER demo ****", "LIST", "OPT", "protocol-version=0.6", ".", "STOP", "REQU",
                "EURUSD M", ".", "ELST", "LAST", "STAR" }));
        QVERIFY(m_client->protocolVersion() >= "0.6");
        QVERIFY(m_module->logs.contains("Rt - authorization ok."));
        QVERIFY(!m_module->logs.join('\n').contains("s3cret"));
        QCOMPARE(m_client->expectedAnswers(), 0);

        // Only the instruments with a middle side are listed; a missing precision gives 2.
        QCOMPARE(m_client->registry().getCount(), 2);
        QCOMPARE(m_client->registry().getPrices("EURUSD", 'M'), 5);
        // Names are found whatever their case, and the lower-case side "m" in the list counts as
        // 'M'.
        QCOMPARE(m_client->registry().getPrices("usdjpy", 'M'), 2);
        // GBPUSD has no middle side and is not counted above, yet its precision of 4 can still be
        // asked for.
        QCOMPARE(m_client->registry().getPrices("GBPUSD", 'M'), 4);
        zqtrElstData elst;
        QCOMPARE(m_client->registry().getElstData("EURUSD", 'M', elst), 0);
        QCOMPARE(elst.open, 1.1);
        QCOMPARE(elst.volume, 103.0);

        // One notice when subscribed before the list knew the instrument, one after the list.
        const std::vector<SentMessage> connects = Take(CORE_DPA_CHANGE_CONNECT);
        QCOMPARE(connects.size(), size_t(2));
        QCOMPARE(connects[0].state, 0);
        QCOMPARE(connects[1].state, 0);
        std::vector<SentMessage> quotes = Take(ZQTR_CHANGE_QUOTE);
        QCOMPARE(quotes.size(), size_t(1));
        QCOMPARE(quotes[0].handle, subscriber.m_if);
        QCOMPARE(quotes[0].object, subscriber.m_object);
        // A minute candle is stamped with its end, and the end belongs to it: a quote at exactly
        // 10:05:00 falls in the five-minute candle 10:05, not in the next one.
        QCOMPARE(quotes[0].candle.time, int64_t(1387274700)); // 10:05:00
        // The expected price goes through float because live prices have that precision by the
        // time they reach the candle; a plain 1.2345 would differ too much for QCOMPARE.
        QCOMPARE(quotes[0].candle.close, double(1.2345f));
        QCOMPARE(quotes[0].candle.volume, 3.0);
        QCOMPARE(quotes[0].key.period.lenPeriod, 5);

        // The live stream after "STAR": the same candle, then the next one.
        m_server->send("EURUSD M 10:04:59 17/12/2013 1.3 1\r\nEURUSD M 10:06:30 17/12/2013 1.24 2\r\n");
        QVERIFY(Pump([&] { return m_module->sent().size() >= 2; }));
        quotes = Take(ZQTR_CHANGE_QUOTE);
        QCOMPARE(quotes.size(), size_t(2));
        // 10:04:59 is earlier than the quote from LAST but lies in the same candle, so it raises
        // the high and adds its volume, 3 + 1 = 4. 10:06:30 is past the end and opens the candle
        // stamped 10:10.
        QCOMPARE(quotes[0].candle.time, int64_t(1387274700));
        QCOMPARE(quotes[0].candle.high, double(1.3f));
        QCOMPARE(quotes[0].candle.volume, 4.0);
        QCOMPARE(quotes[1].candle.time, int64_t(1387275000)); // 10:10:00
        QCOMPARE(quotes[1].candle.open, double(1.24f));
    }

    void versionFiveSubscribesAndDropsWithoutElst()
    {
        // mid(4) cuts off "OK" and its line break, so the rows stay the same and the first line
        // alone becomes BAD. That answer keeps the client below version 0.6.
        m_listAnswer = QByteArray("BAD\r\n") + QByteArray(kList).mid(4);
        Connect();
        QVERIFY(Working());
        QVERIFY(!(m_client->protocolVersion() >= "0.6"));
        // One line fewer than the 11 of a newer session without subscriptions, as ELST is not
        // sent.
        QVERIFY(Settled(10));
        m_server->transcript.clear();

        const CORE_OBJECT_SYSTEM first = Subscriber(1), second = Subscriber(2);
        const coreNameInstrument key = MakeKey("EURUSD", 'M', 'D', 0);
        m_client->SubscribeSymbolData(&first, &key);
        m_client->SubscribeSymbolData(&second, &key);
        QVERIFY(Settled(9));
        QCOMPARE(m_server->transcript,
            QStringList({ "STOP", "REQU", "EURUSD M", ".", "LAST", "STAR", "STOP", "LAST", "STAR" }));

        // Version 0.5 reads no second value: every quote counts 1.
        std::vector<SentMessage> quotes = Take(ZQTR_CHANGE_QUOTE);
        QVERIFY(!quotes.empty());
        // Each of the two subscriptions makes the client ask for LAST again, and both answers
        // reach the day's candle: 1 + 1 = 2, whatever volume the line names.
        QCOMPARE(quotes.back().candle.volume, 2.0);
        // Unlike a minute candle, a day candle is stamped with its start.
        QCOMPARE(quotes.back().candle.time, int64_t(1387238400)); // the day, 00:00:00

        m_server->transcript.clear();
        m_client->UnSubscribeSymbolData(&first, &key);
        // The second subscriber still needs the instrument, so the first one's leaving must send
        // nothing. DROP goes out when the last one leaves.
        PumpFor(300);
        QVERIFY(m_server->transcript.isEmpty());
        m_client->UnSubscribeSymbolData(&second, &key);
        QVERIFY(Settled(6));
        QCOMPARE(m_server->transcript, QStringList({ "STOP", "DROP", "EURUSD M", ".", "LAST", "STAR" }));
        const std::vector<SentMessage> connects = Take(CORE_DPA_CHANGE_CONNECT);
        QVERIFY(!connects.empty());
    }

    void unsubscribingOnePeriodKeepsTheInstrument()
    {
        Connect();
        QVERIFY(Working());
        QVERIFY(Settled(11));
        const CORE_OBJECT_SYSTEM subscriber = Subscriber(3);
        const coreNameInstrument minute = MakeKey("EURUSD", 'M', 'I', 1);
        const coreNameInstrument day = MakeKey("EURUSD", 'M', 'D', 0);
        m_client->SubscribeSymbolData(&subscriber, &minute);
        m_client->SubscribeSymbolData(&subscriber, &day);
        // 11 lines open the session without an instrument row. The first period adds 7, from STOP
        // to STAR with the REQU block and ELST. The second adds 4, STOP, ELST, LAST and STAR,
        // because the instrument is already requested.
        QVERIFY(Settled(11 + 7 + 4));
        m_server->transcript.clear();
        m_client->UnSubscribeSymbolData(&subscriber, &minute);
        PumpFor(300);
        QVERIFY(m_server->transcript.isEmpty());
    }

    void badGreetingSendsNoLogin()
    {
        Connect(false);
        m_server->greeting = "BAD\r\n";
        m_client->StartClient();
        // A second connection proves that the client gave up the first one, so the empty
        // transcript covers a complete refused session.
        QVERIFY(Pump([&] { return m_server->connections >= 2; }));
        QVERIFY(m_server->transcript.isEmpty());
    }

    // A server that refuses every greeting is asked again each time after a longer wait, and
    // the link shows itself as not connected all the while.
    void refusalsInARowWaitLongerEachTime()
    {
        Connect(false);
        m_server->greeting = "BAD\r\n";
        QElapsedTimer clock;
        clock.start();
        m_client->StartClient();
        bool shownConnected = false;
        QVERIFY(ZqTest::PumpUntil(
            *m_thread,
            [&] {
                // Sampled on every turn of the loop, since a status of 2 that showed up for a
                // moment between two tries would be gone by the end.
                shownConnected |= m_client->GetConnectionStatus() == 2;
                return m_server->connections >= 4;
            },
            30000, [this] { m_server->step(); }));
        // Waits of at least 0, 1 and 3 seconds after the first three refusals.
        QVERIFY2(
            clock.elapsed() >= 3000, qPrintable(QStringLiteral("four tries in %1 ms").arg(clock.elapsed())));
        QVERIFY(!shownConnected);
        QVERIFY(m_server->transcript.isEmpty());
    }

    void badLoginFailsTheLink()
    {
        Connect(
            true, [](const QByteArray& c) -> QByteArray { return c.startsWith("USER ") ? "BAD\r\n" : ""; });
        QVERIFY(Pump([&] { return m_server->connections >= 2; }));
        QVERIFY(!m_server->transcript.contains("LIST"));
        QCOMPARE(m_server->transcript.first(), QString("USER demo ****"));
    }

    void tickHistoryRunsAsOneJob()
    {
        Connect();
        QVERIFY(Working());
        // Logged in: the link shows itself connected.
        QCOMPARE(m_client->GetConnectionStatus(), 2);
        QVERIFY(Settled(11));
        m_server->transcript.clear();
        const CORE_OBJECT_SYSTEM owner = Subscriber(4);
        const coreNameInstrument ticks = MakeKey("EURUSD", 'M', 'I', 0);
        // The count of 5000 is more than one request may ask for: the server sees 2000. The last
        // argument, 77, comes back as the word of the answer.
        const coreDataRequest request = MakeRequest(ticks, 0, 0, 5000, 77);
        m_client->addJobForHist(owner, &request);
        // The same request again while the first is pending adds neither a second HISN nor a
        // second answer.
        m_client->addJobForHist(owner, &request);
        // Sent as it stands, the line break in this name would start a command line of its own.
        // The request is answered with null points, and none of it reaches the server.
        const coreNameInstrument unknown = MakeKey("EURUSD\r\nDROP", 'M', 'I', 0);
        const coreDataRequest injected = MakeRequest(unknown, 0, 0, 10, 78);
        m_client->addJobForHist(owner, &injected);
        QVERIFY(Pump([&] { return m_module->sent().size() >= 2 && m_server->idle(); }));
        QCOMPARE(m_server->transcript, QStringList({ "STOP", "HISN", "EURUSD M 2000", "." }));
        std::vector<SentMessage> answers = Take(ZQTR_ADD_HIST_DATA);
        QCOMPARE(answers.size(), size_t(2));
        QCOMPARE(answers[0].word, 77);
        QCOMPARE(answers[0].points.size(), size_t(2));
        QCOMPARE(answers[0].points[1].time, int64_t(1387274402));
        QCOMPARE(answers[0].points[1].close, 1.6);
        QCOMPARE(answers[1].word, 78);
        QVERIFY(answers[1].nullPoints);
    }

    void disconnectStopsQuotesAndReconnectResubscribes()
    {
        Connect();
        const CORE_OBJECT_SYSTEM subscriber = Subscriber(5);
        const coreNameInstrument key = MakeKey("EURUSD", 'M', 'I', 5);
        QVERIFY(Working());
        m_client->SubscribeSymbolData(&subscriber, &key);
        QVERIFY(Settled(11 + 7));
        // Clears away the notices of the first session, so that the front one below is the one
        // caused by the lost connection.
        Take(CORE_DPA_CHANGE_CONNECT);
        m_server->transcript.clear();
        m_server->dropConnection();
        // The state alone is not enough: it can still read Working before the client has noticed
        // the loss. The connection count shows that the new session is meant.
        QVERIFY(Pump([&] {
            return m_server->connections == 2 && m_client->protocolState() == RealTimeClient::Working;
        }));
        QVERIFY(Settled(12));
        // The five lines before these are USER, LIST and the OPT block.
        QCOMPARE(m_server->transcript.mid(5, 4), QStringList({ "STOP", "REQU", "EURUSD M", "." }));
        const std::vector<SentMessage> connects = Take(CORE_DPA_CHANGE_CONNECT);
        QVERIFY(connects.size() >= 2);
        QCOMPARE(connects.front().state, 1);
        QCOMPARE(connects.back().state, 0);
    }

    void listSubscriberHearsOfTheList()
    {
        Connect();
        const CORE_OBJECT_SYSTEM early = Subscriber(6), late = Subscriber(7);
        // Nothing has been pumped since Connect, so this subscriber is registered before the list
        // arrives, while the late one below joins when the list is already there. Each gets
        // exactly one notice.
        m_client->SubscribeSymbolList(&early);
        QVERIFY(Working());
        QVERIFY(Pump([this] { return !m_module->sent().empty(); }));
        std::vector<SentMessage> notices = Take(ZQTR_LIST_INSTRUMENT_CHANGED);
        QCOMPARE(notices.size(), size_t(1));
        QCOMPARE(notices[0].handle, early.m_if);
        m_client->SubscribeSymbolList(&late);
        QVERIFY(Pump([this] { return !m_module->sent().empty(); }));
        notices = Take(ZQTR_LIST_INSTRUMENT_CHANGED);
        QCOMPARE(notices.size(), size_t(1));
        QCOMPARE(notices[0].handle, late.m_if);
    }

    // A server whose line never ends, or ends past the bound: the line is dropped with a log line,
    // the link starts again after a wait that grows each time, and the client's memory stays
    // bounded all the while.
    void overLongLineRestartsTheLinkAfterAGrowingWait_data()
    {
        QTest::addColumn<bool>("endless");
        QTest::newRow("a line that never ends") << true;
        QTest::newRow("a line past the bound every second") << false;
    }
    void overLongLineRestartsTheLinkAfterAGrowingWait()
    {
        QFETCH(bool, endless);
        Connect();
        m_server->maxPiece = 0;
        QVERIFY(Working());
        const QByteArray piece(1024 * 1024, 'x');
        // The client keeps at most the bound and a read; the rest is the allocators' (a
        // sanitizer's quarantine among them). Unbounded, the endless line passes it in seconds.
        const long boundKiB = 512 * 1024;
        const long before = ResidentKiB();
        long peak = before;
        int fedFor = 0;
        QElapsedTimer sinceLine;
        QElapsedTimer clock;
        clock.start();
        // Up to four sessions: three refusals.
        const bool reached = ZqTest::PumpUntil(
            *m_thread, [&] { return m_server->connections >= 4 || peak - before >= boundKiB; }, 60000,
            [&] {
                peak = std::max(peak, ResidentKiB());
                // Once the session is through its start, up to "STAR".
                const bool working = m_client->protocolState() == RealTimeClient::Working
                    && !m_server->transcript.isEmpty() && m_server->transcript.last() == "STAR";
                // Data is sent in a running session once the server has nothing left to do. The
                // server lives in this same process, so a backlog on its side would count as
                // memory of the client.
                if (!m_server->connected() || !working || !m_server->idle()) {
                    m_server->step();
                    return;
                }
                if (endless) {
                    m_server->send(piece);
                } else if (fedFor != m_server->connections || sinceLine.elapsed() >= 1000) {
                    // 4 * 1024 * 1024 + 1 is 4194305, one byte past the bound named in the log
                    // line.
                    m_server->send(QByteArray(4 * 1024 * 1024 + 1, 'x') + "\r\n");
                    sinceLine.start();
                }
                fedFor = m_server->connections;
                m_server->step();
            });
        // Checked first because the loop also stops early when memory grows too far; in that case
        // the connection count would tell nothing of the cause.
        QVERIFY2(peak - before < boundKiB, qPrintable(QStringLiteral("%1 KiB more").arg(peak - before)));
        QVERIFY2(reached, qPrintable(QString::number(m_server->connections)));
        // Waits of 1, 2 and 4 seconds, each counted in whole seconds.
        QVERIFY2(clock.elapsed() >= 4000, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(m_module->logs.filter("a line longer than 4194304 bytes was refused").size(), 3);
        // The next session that behaves is served.
        QVERIFY(Working());
    }

    void quotesArriveOnTheGuiThreadFromARunningWorker()
    {
        Connect(false);
        const CORE_OBJECT_SYSTEM subscriber = Subscriber(8);
        const coreNameInstrument key = MakeKey("EURUSD", 'M', 'I', 5);
        m_client->SubscribeSymbolData(&subscriber, &key);
        m_server->maxPiece = 0;
        m_thread->Start();
        {
            // The worker is already running, so the client may be touched only under its mutex.
            // The block ends before the loop below; holding the lock there would keep the worker
            // from its work.
            MutexLocker lock(m_thread->GetMutex());
            m_client->StartClient();
        }
        QElapsedTimer timer;
        timer.start();
        auto quoted = [this] {
            for (const SentMessage& m : m_module->sent())
                if (m.message == ZQTR_CHANGE_QUOTE)
                    return true;
            return false;
        };
        // The server has no thread of its own and is stepped here, while processEvents lets the
        // messages handed over by the worker arrive on this thread.
        while (!quoted() && timer.elapsed() < 20000) {
            m_server->step();
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        std::vector<SentMessage> quotes = Take(ZQTR_CHANGE_QUOTE);
        QCOMPARE(quotes.size(), size_t(1));
        QCOMPARE(quotes[0].thread, QCoreApplication::instance()->thread());
        {
            MutexLocker lock(m_thread->GetMutex());
            // The client is stopped while the worker still runs, and the lock is released before
            // the thread is told to stop. cleanup calls StopClient once more, which must do no
            // harm.
            m_client->StopClient();
        }
        m_thread->Stop();
        // Waits without a practical limit, so that cleanup does not take the objects apart under a
        // running thread.
        m_thread->Wait(ULONG_MAX);
    }
};

QTEST_MAIN(tst_QuoteClient)
#include "tst_quoteclient.moc"
