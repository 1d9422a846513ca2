/*
 * Runs a HistoryClient against a scripted server on the local machine and checks the commands it
 * sends, the bars it delivers and how it copes with a broken link or damaged data. A test queues a
 * job with Request and then pumps, which drives the working thread and steps the server; the
 * server asks Answer for its replies. Those come from m_login, m_list and m_answer, so a test
 * changes them before it queues the job. Results arrive as ZQTR_ADD_HIST_DATA messages in the
 * module fixture, where Delivered counts them and Answers fetches them.
 */
#include "modules/transport/client/historyclient.h"
#include "net/job/jobmanager.h"
#include "net/socket/socketmanager.h"
#include "net/thread/mutexlocker.h"
#include "transporttestkit.h"

#include <QtTest>

using namespace Communication;

namespace {

// The letters after the name are the sides: BM gives EURUSD two nodes and B gives GBPUSD one,
// while the malformed line adds none, which makes three nodes in all.
const char kList[] = "OK\r\n"
                     "EURUSD BM x Euro 5\r\n"
                     "GBPUSD B x Pound 4\r\n"
                     "MALFORMED\r\n"
                     ".\r\n";
const char kPeriods[] = "OK\r\n"
                        "EURUSD B H 00:00:00 01/01/2010\r\n"
                        "KM EURUSD B D 00:00:00 01/01/2000\r\n"
                        "EURUSD B M7 00:00:00 01/01/2010\r\n"
                        ".\r\n";
// 10:00 to 12:00 on Tuesday 2013-12-17.
const int64_t kFrom = 1387274400;
const int64_t kTo = 1387281600;
// The line the client has to send for kFrom to kTo: 60 minutes become H, and each moment is
// written time first, then date, in UTC.
const char kQuery[] = "EURUSD M H 10:00:00 17/12/2013 12:00:00 17/12/2013";

// Builds n hourly bars that can be told apart: bar i has the close 1.(10 + i) and the volume i +
// 1, so Bars(3) ends at 12:00:00 with close 1.12 and volume 3. The hours stay valid as long as
// firstHour + n is at most 24. The end line is left out, so a test can add it, delay it or
// compress it.
QByteArray Bars(int n, int firstHour = 10)
{
    QByteArray out;
    for (int i = 0; i < n; ++i)
        out += QByteArray("EURUSD M H ") + QByteArray::number(firstHour + i).rightJustified(2, '0')
            + ":00:00 17/12/2013 1.1 1.2 1.0 1." + QByteArray::number(10 + i) + " "
            + QByteArray::number(i + 1) + "\r\n";
    return out;
}

// The addresses are made up and differ for each n. They serve to recognise the requester in an
// answer and must not be dereferenced.
CORE_OBJECT_SYSTEM Owner(int n)
{
    CORE_OBJECT_SYSTEM s;
    s.m_if = reinterpret_cast<void*>(static_cast<intptr_t>(0x3000 + n));
    s.m_object = reinterpret_cast<void*>(static_cast<intptr_t>(0x4000 + n));
    return s;
}

} // namespace

// The fixture holds one client, one server and one working thread per test row. Nothing moves
// unless a test pumps, so the state between two pumps can be checked without a race against the
// server.
class tst_HistoryClient : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ModuleFixture> m_module;
    std::unique_ptr<WorkingThread> m_thread;
    JobManager* m_jobs = nullptr;
    SocketManager* m_sockets = nullptr;
    std::unique_ptr<ScriptedServer> m_server;
    boost::intrusive_ptr<HistoryClient> m_client;
    QByteArray m_login = "OK\r\n";
    QByteArray m_list = kList;
    // Receives the number of the query, counted from 1 over all connections of a test, so a script
    // can answer a repeated query differently from the first.
    std::function<QByteArray(int)> m_answer;
    int m_queries = 0;

    // The command text comes without its last line end, hence the exact matches for LIST and INT
    // EURUSD; commands of several lines are known by their first line. A command outside the
    // script gets an empty reply.
    QByteArray Answer(const QByteArray& command)
    {
        if (command.startsWith("USER "))
            return m_login;
        if (command.startsWith("OPT\r\n"))
            return "OK\r\n";
        if (command == "LIST")
            return m_list;
        if (command == "INT EURUSD")
            return kPeriods;
        if (command.startsWith("HIST\r\n") || command.startsWith("HISN\r\n"))
            return m_answer(++m_queries);
        return QByteArray();
    }

    void Make()
    {
        // The server comes first because the client needs its port.
        m_server.reset(new ScriptedServer([this](const QByteArray& c) { return Answer(c); }));
        // The client is built and given its address under the working thread's mutex, since it is
        // tied to managers that belong to that thread.
        MutexLocker lock(m_thread->GetMutex());
        m_client.reset(new HistoryClient(*m_jobs, *m_sockets));
        m_client->AddServer(RemoteAddress("127.0.0.1", m_server->port()));
    }

    // Returns whether the condition came true within the time. The server is stepped from the same
    // loop, so waiting for the client without Pump would leave its commands unanswered.
    bool Pump(std::function<bool()> condition, int ms = 10000)
    {
        return ZqTest::PumpUntil(*m_thread, condition, ms, [this] {
            if (m_server)
                m_server->step();
        });
    }
    void PumpFor(int ms)
    {
        // The condition is never true, so the full time passes; this is how tests show that
        // something does not happen.
        Pump([] { return false; }, ms);
    }

    // The word comes back unchanged in the answer, which lets a test match answers to requests.
    void Request(int owner, int64_t from, int64_t to, int word)
    {
        const coreNameInstrument key = MakeKey("EURUSD", 'M', 'I', 60);
        const coreDataRequest request = MakeRequest(key, from, to, 0, word);
        m_client->addJobForHist(Owner(owner), &request);
    }

    std::vector<SentMessage> Answers() { return m_module->take(ZQTR_ADD_HIST_DATA); }
    bool Delivered(size_t n)
    {
        // Counts in sent() without taking anything, so the messages are still there for Answers.
        // It waits for at least n; a test that needs an exact number checks the size afterwards.
        return Pump([&] {
            size_t count = 0;
            for (const SentMessage& m : m_module->sent())
                count += m.message == ZQTR_ADD_HIST_DATA;
            return count >= n;
        });
    }

private slots:
    // Runs before each test function and each data row. The script fields are set back here
    // because the one test object serves them all, and both managers must exist before Make passes
    // them to the client.
    void init()
    {
        m_module.reset(new ModuleFixture);
        m_thread.reset(new WorkingThread);
        m_jobs = m_thread->CreateManager<JobManager>();
        m_sockets = m_thread->CreateManager<SocketManager>();
        m_login = "OK\r\n";
        m_list = kList;
        m_queries = 0;
        m_answer = [](int) { return QByteArray("OK\r\n") + Bars(2) + ".\r\n"; };
        Make();
    }
    void cleanup()
    {
        // The client holds references to managers made by the thread, so it is let go before the
        // thread. The server and the module fixture go last, as the client may still use them
        // while it shuts down.
        m_client.reset();
        m_thread.reset();
        m_server.reset();
        m_module.reset();
    }

    void staysClosedWithoutJobs()
    {
        // Without a job there must be no connection at all, not even one that closes again; status
        // 3 is what the client reports in that idle state.
        PumpFor(300);
        QCOMPARE(m_server->connections, 0);
        QCOMPARE(m_client->GetConnectionStatus(), 3);
    }

    void oneJobRunsTheSessionAndCloses_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::newRow("plain lines") << QByteArray("OK\r\n") + Bars(3) + ".\r\n";
        // The end line may be packed in the stream or follow it as plain text; in both forms it
        // has to be found and end the answer.
        QTest::newRow("bzip2 stream with the end line") << QByteArray("OK\r\n") + Bzip2(Bars(3) + ".\r\n");
        QTest::newRow("bzip2 stream, end line after it") << QByteArray("OK\r\n") + Bzip2(Bars(3)) + ".\r\n";
    }
    void oneJobRunsTheSessionAndCloses()
    {
        QFETCH(QByteArray, answer);
        m_answer = [answer](int) { return answer; };
        Request(1, kFrom, kTo, 41);
        // The status changes as soon as the job is queued, before any pumping has let the client
        // connect.
        QCOMPARE(m_client->GetConnectionStatus(), 0);
        QVERIFY(Delivered(1));
        // With its job list empty the client closes by itself, and both ends must notice.
        QVERIFY(Pump([&] { return !m_server->connected() && !m_client->IsConnected(); }));
        // Fixes the order of a session: login, options, instrument list, periods, then the query.
        // Periods are asked for one name only although the list has two.
        QCOMPARE(m_server->transcript,
            QStringList({ "USER demo ****", "OPT", "keepalive=1200", ".", "LIST", "INT EURUSD", "HIST",
                kQuery, "." }));
        QCOMPARE(m_server->connections, 1);
        QCOMPARE(m_client->GetConnectionStatus(), 3);
        QVERIFY(m_module->logs.contains("Hist - authorization ok."));
        // The password must not reach the log in any line, which is why the lines are joined
        // before the search.
        QVERIFY(!m_module->logs.join('\n').contains("s3cret"));

        const std::vector<SentMessage> answers = Answers();
        QCOMPARE(answers.size(), size_t(1));
        QCOMPARE(answers[0].handle, Owner(1).m_if);
        QCOMPARE(answers[0].object, Owner(1).m_object);
        QCOMPARE(answers[0].word, 41);
        QCOMPARE(answers[0].key.period.lenPeriod, 60);
        QCOMPARE(answers[0].points.size(), size_t(3));
        QCOMPARE(answers[0].points[2].time, int64_t(1387281600));
        QCOMPARE(answers[0].points[2].close, 1.12);
        QCOMPARE(answers[0].points[2].volume, 3.0);

        // The list made one node per side; the period answer reached every node, the
        // two-part name and the unknown period notwithstanding.
        QCOMPARE(m_client->registry().getCount(), 3);
        const coreNameInstrument day = MakeKey("GBPUSD", 'B', 'D', 0);
        const coreNameInstrument hour = MakeKey("EURUSD", 'M', 'I', 60);
        const coreNameInstrument seven = MakeKey("EURUSD", 'M', 'I', 7);
        QVERIFY(m_client->hasSubscribedSymbol(&day));
        QVERIFY(m_client->hasSubscribedSymbol(&hour));
        QVERIFY(!m_client->hasSubscribedSymbol(&seven));
    }

    void largeCompressedAnswerArrivesWhole()
    {
        // All bars share one time, so the volume, counted from 1, is what shows a loss. Getting
        // 40000 points back also shows that bars of equal time are not merged.
        QByteArray bars;
        for (int i = 1; i <= 40000; ++i)
            bars += "EURUSD M H 10:00:00 17/12/2013 1.1 1.2 1.0 1.15 " + QByteArray::number(i) + "\r\n";
        const QByteArray answer = "OK\r\n" + Bzip2(bars + ".\r\n");
        // Captured by reference to spare a copy; the array lives until the end of the test, and
        // init replaces the function before the next one.
        m_answer = [&answer](int) { return answer; };
        m_server->maxPiece = 4096;
        Request(1, kFrom, kTo, 1);
        QVERIFY(Delivered(1));
        const std::vector<SentMessage> answers = Answers();
        QCOMPARE(answers[0].points.size(), size_t(40000));
        QCOMPARE(answers[0].points.back().volume, 40000.0);
    }

    // Bar lines off the server's plain form read as the general field and number reading
    // reads them; a line whose time cannot be read is dropped.
    void barLinesInOtherFormsReadAsBefore_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<bool>("kept");
        QTest::addColumn<double>("open");
        QTest::addColumn<double>("volume");
        const QByteArray at = "EURUSD M H 10:00:00 17/12/2013 ";
        QTest::newRow("plain") << at + "1.1 1.2 1.0 1.15 7\r\n" << true << 1.1 << 7.0;
        QTest::newRow("line feed only") << at + "1.1 1.2 1.0 1.15 7\n" << true << 1.1 << 7.0;
        QTest::newRow("double blanks")
            << QByteArray("EURUSD  M H 10:00:00  17/12/2013  1.1  1.2 1.0 1.15  7\r\n") << true << 1.1 << 7.0;
        QTest::newRow("comma") << at + "1,1 1.2 1.0 1.15 7\r\n" << true << 1.1 << 7.0;
        QTest::newRow("exponent") << at + "11e-1 1.2 1.0 1.15 7\r\n" << true << 1.1 << 7.0;
        // Sixteen significant digits, one more than a double is sure to keep from decimal text, so
        // the value must match the compiler's own reading of the literal to the last bit.
        QTest::newRow("sixteen digits") << at + "1.234567890123456 1.2 1.0 1.15 7\r\n"
                                        << true << 1.234567890123456 << 7.0;
        QTest::newRow("no volume") << at + "1.1 1.2 1.0 1.15\r\n" << true << 1.1 << 0.0;
        // Only the first 119 characters of a number are read: the 1 after 120 zeros is not.
        QTest::newRow("long zero run") << at + "1.1 1.2 1.0 1.15 " + QByteArray(120, '0') + "1\r\n"
                                       << true << 1.1 << 0.0;
        // The hour has one digit, which makes the field seven characters long instead of eight.
        QTest::newRow("time field too short")
            << QByteArray("EURUSD M H 1:00:00 17/12/2013 1.1 1.2 1.0 1.15 7\r\n") << false << 0.0 << 0.0;
    }
    void barLinesInOtherFormsReadAsBefore()
    {
        QFETCH(QByteArray, line);
        QFETCH(bool, kept);
        QFETCH(double, open);
        QFETCH(double, volume);
        // The bar at 11:00 after the tested line shows that reading goes on: a kept line gives two
        // points, a dropped one leaves just this bar.
        const QByteArray answer = "OK\r\n" + line + Bars(1, 11) + ".\r\n";
        m_answer = [answer](int) { return answer; };
        Request(1, kFrom, kTo, 1);
        QVERIFY(Delivered(1));
        const std::vector<SentMessage> answers = Answers();
        QCOMPARE(answers[0].points.size(), size_t(kept ? 2 : 1));
        if (!kept)
            return;
        QCOMPARE(answers[0].points[0].time, int64_t(1387274400));
        QCOMPARE(answers[0].points[0].open, open);
        QCOMPARE(answers[0].points[0].high, 1.2);
        QCOMPARE(answers[0].points[0].volume, volume);
    }

    void secondQueryWaitsForTheFirstBlock()
    {
        m_answer = [](int n) -> QByteArray {
            // The first answer stops after one bar without the end line, so the client must take
            // it as unfinished.
            if (n == 1)
                return "OK\r\n" + Bars(1);
            return "OK\r\n" + Bars(1, 13) + ".\r\n";
        };
        Request(1, kFrom, kTo, 1);
        Request(2, kFrom, kTo, 2);
        // Nine transcript lines are a full session up to the dot that closes the first query.
        QVERIFY(Pump([&] { return m_server->transcript.size() >= 9 && m_server->idle(); }));
        // Gives the client time to send the second query too early, which the count below would
        // reveal.
        PumpFor(200);
        QCOMPARE(m_server->transcript.count("HIST"), 1);
        // The end line completes the first answer with bars of 10:00 and 11:00 and frees the
        // client for the second query, on the same connection.
        m_server->send(Bars(1, 11) + ".\r\n");
        QVERIFY(Delivered(2));
        QCOMPARE(m_server->transcript.count("HIST"), 2);
        QCOMPARE(m_server->connections, 1);
        const std::vector<SentMessage> answers = Answers();
        QCOMPARE(answers[0].word, 1);
        QCOMPARE(answers[0].points.size(), size_t(2));
        QCOMPARE(answers[1].word, 2);
        QCOMPARE(answers[1].points.size(), size_t(1));
        // This is 13:00, an hour past the end of the range asked for: the client passes on what
        // the server sends.
        QCOMPARE(answers[1].points[0].time, int64_t(1387285200));
    }

    void refusedLoginFailsTheLink()
    {
        m_login = "BAD\r\n";
        Request(1, kFrom, kTo, 1);
        // A second connection proves that the client treated the refusal as a failed link and
        // tried again. The job stays queued and nobody gets an answer meanwhile.
        QVERIFY(Pump([&] { return m_server->connections >= 2; }));
        QVERIFY(!m_server->transcript.contains("LIST"));
        QVERIFY(!m_server->transcript.contains("HIST"));
        QVERIFY(Answers().empty());
        QVERIFY(!m_client->IsEmptyJobList());
        QVERIFY(m_module->logs.contains("Hist : HistoryClient::autoRizate - Bad"));
    }

    void emptyListAsksNoPeriodsAndRunsNoJob()
    {
        m_list = "OK\r\n.\r\n";
        Request(1, kFrom, kTo, 1);
        QVERIFY(Pump([&] { return m_server->transcript.contains("LIST") && m_server->idle(); }));
        PumpFor(300);
        QCOMPARE(m_server->transcript.last(), QString("LIST"));
        // The client has moved on to the period stage, but with no instrument to ask about it
        // sends nothing more, and the queued job is left waiting instead of being answered as
        // unknown.
        QCOMPARE(m_client->protocolState(), int(HistoryClient::PeriodQuery));
        QVERIFY(Answers().empty());
    }

    void disconnectDuringAQueryDeliversWhatCame()
    {
        // Any later query gets an answer without bars, so the two points delivered below can only
        // be those received before the break.
        m_answer = [&](int n) -> QByteArray { return n == 1 ? "OK\r\n" + Bars(2) : "OK\r\n.\r\n"; };
        Request(1, kFrom, kTo, 9);
        QVERIFY(Pump([&] { return m_server->transcript.size() >= 9 && m_server->idle(); }));
        PumpFor(100);
        m_server->dropConnection();
        QVERIFY(Delivered(1));
        const std::vector<SentMessage> answers = Answers();
        QCOMPARE(answers[0].word, 9);
        QCOMPARE(answers[0].points.size(), size_t(2));
        // The client connected again before the answer was seen, and the bars it already had
        // outlived the change of connection.
        QCOMPARE(m_server->connections, 2);
    }

    // A stream longer than a piece is unpacked on a thread of its own; damage late in it fails
    // the link all the same, and the query brings the bars read before.
    void damagedStreamFailsTheLink_data()
    {
        QTest::addColumn<int>("bars");
        QTest::addColumn<int>("damage");
        QTest::newRow("short stream") << 50 << 50;
        QTest::newRow("long stream, damage in a late piece") << 40000 << 90;
    }
    void damagedStreamFailsTheLink()
    {
        QFETCH(int, bars);
        QFETCH(int, damage);
        QByteArray text;
        for (int i = 1; i <= bars; ++i)
            text += "EURUSD M H 10:00:00 17/12/2013 1.1 1.2 1.0 1.15 " + QByteArray::number(i) + "\r\n";
        QByteArray broken = Bzip2(text + ".\r\n");
        // Places the damage at a percentage of the packed size: for 1000 bytes and 90 it hits byte
        // 900. The product is formed in 64 bits so it cannot overflow.
        const int at = static_cast<int>(int64_t(broken.size()) * damage / 100);
        // The exclusive or with a nonzero value changes the byte whatever it was.
        broken[at] = static_cast<char>(broken[at] ^ 0x5a);
        m_answer
            = [&](int n) -> QByteArray { return n == 1 ? "OK\r\n" + broken : "OK\r\n" + Bars(1) + ".\r\n"; };
        m_server->maxPiece = 4096;
        Request(1, kFrom, kTo, 5);
        QVERIFY(Delivered(1));
        QVERIFY(m_server->connections >= 2);
        // The damage may be reported under either of two texts, depending on where it is noticed,
        // so one of them is enough.
        QVERIFY(m_module->logs.contains("Compressed answer - Bad")
            || m_module->logs.contains("Hist : compressed data - Bad"));
        const std::vector<SentMessage> answers = Answers();
        QCOMPARE(answers[0].word, 5);
        // libbz2 knows a block is damaged only at its end, so the bars of the blocks before it
        // come in order, and a line of the damaged block's text may follow them.
        size_t inOrder = 0;
        // Counts the leading bars whose volumes run 1, 2, 3 and so on; the first gap or stray
        // value ends the run.
        while (inOrder < answers[0].points.size() && answers[0].points[inOrder].volume == double(inOrder + 1))
            ++inOrder;
        QVERIFY(inOrder + 1 >= answers[0].points.size());
        QVERIFY(inOrder < size_t(bars));
        // The long text is about 2.2 million bytes, more than two bzip2 blocks, so damage at 90
        // percent must leave at least half the bars. The short stream may lose all its bars and is
        // exempt.
        QVERIFY(bars < 1000 || inOrder >= size_t(bars / 2));
    }

    void unknownInstrumentIsNeverQueried_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("not listed") << "XAUUSD";
        // Sent as it stands, this name would split the query into two lines and the server would
        // read the rest as a command.
        QTest::newRow("line break") << "EURUSD\r\nLIST";
        QTest::newRow("control character") << "EUR\tUSD";
    }
    void unknownInstrumentIsNeverQueried()
    {
        QFETCH(QString, name);
        const coreNameInstrument key = MakeKey(name.toLatin1().constData(), 'M', 'I', 60);
        const coreDataRequest request = MakeRequest(key, kFrom, kTo, 0, 3);
        m_client->addJobForHist(Owner(1), &request);
        QVERIFY(Delivered(1));
        QVERIFY(!m_server->transcript.contains("HIST"));
        const std::vector<SentMessage> answers = Answers();
        // The requester is not left waiting: it gets an answer with its own word and a null
        // pointer in place of points.
        QVERIFY(answers[0].nullPoints);
        QCOMPARE(answers[0].word, 3);
    }
};

QTEST_MAIN(tst_HistoryClient)
#include "tst_historyclient.moc"
