#include "modules/transport/client/commontransportclient.h"
#include "modules/transport/jobs/jobmanager.h"
#include "net/socket/zqsocketexception.h"
#include "transporttestkit.h"

#include <QtTest>
#include <ctime>

namespace {

CORE_OBJECT_SYSTEM Owner(int n)
{
    CORE_OBJECT_SYSTEM s;
    s.m_if = reinterpret_cast<void*>(static_cast<intptr_t>(0x5000 + n));
    s.m_object = reinterpret_cast<void*>(static_cast<intptr_t>(0x6000 + n));
    return s;
}

oneUnitHist& OnlyJob(transport::JobManager& jobs)
{
    return static_cast<oneUnitHist&>(*jobs.FindByName(MakeKey("EURUSD", 'M', 'I', 60)));
}

} // namespace

class tst_JobQueue : public QObject
{
    Q_OBJECT

private slots:
    void subscribeOvertakesEarlierJobs()
    {
        transport::JobManager jobs;
        jobs.AddJob(new oneUnitCommand(MakeKey("A", 'M', 'D', 0), OpDrop));
        jobs.AddJob(new oneUnitCommand(MakeKey("B", 'M', 'D', 0), OpRefresh));
        jobs.AddJob(new oneUnitCommand(MakeKey("C", 'M', 'D', 0), OpSubscribe));
        QCOMPARE(jobs.CountJobs(), 3);
        QVERIFY(jobs.HaveElstCommand());
        QCOMPARE(static_cast<oneUnitCommand*>(jobs.SetNewCurrJob())->key().name[0], u'C');
        QCOMPARE(static_cast<oneUnitCommand*>(jobs.SetNewCurrJob())->key().name[0], u'A');
        QCOMPARE(static_cast<oneUnitCommand*>(jobs.SetNewCurrJob())->key().name[0], u'B');
        QVERIFY(!jobs.SetNewCurrJob());
        QVERIFY(jobs.IsEmpty());
    }

    void historyRequestsMerge_data()
    {
        QTest::addColumn<qint64>("firstFrom");
        QTest::addColumn<qint64>("firstTo");
        QTest::addColumn<qint64>("secondFrom");
        QTest::addColumn<qint64>("secondTo");
        QTest::addColumn<int>("jobCount");
        QTest::addColumn<qint64>("from");
        QTest::addColumn<qint64>("to");
        QTest::newRow("overlapping") << 1000LL << 2000LL << 1500LL << 3000LL << 1 << 1000LL << 3000LL;
        QTest::newRow("apart") << 1000LL << 2000LL << 2500LL << 3000LL << 2 << 1000LL << 2000LL;
        QTest::newRow("up to now widens") << 1000LL << 2000LL << 1500LL << -3LL << 1 << 1000LL << -3LL;
        QTest::newRow("both up to now") << 5000LL << -3LL << 1000LL << -3LL << 1 << 1000LL << -3LL;
        QTest::newRow("past 2038") << 4102444800LL << 4102531200LL << 4102444000LL << 4102450000LL << 1
                                   << 4102444000LL << 4102531200LL;
    }
    void historyRequestsMerge()
    {
        QFETCH(qint64, firstFrom);
        QFETCH(qint64, firstTo);
        QFETCH(qint64, secondFrom);
        QFETCH(qint64, secondTo);
        const coreNameInstrument key = MakeKey("EURUSD", 'M', 'I', 60);
        transport::JobManager jobs;
        const coreDataRequest first = MakeRequest(key, firstFrom, firstTo, 0, 1);
        const coreDataRequest second = MakeRequest(key, secondFrom, secondTo, 0, 2);
        jobs.AddJobForHistory(Owner(1), &first);
        jobs.AddJobForHistory(Owner(1), &second);
        QTEST(jobs.CountHistoryJobs(), "jobCount");
        QTEST(static_cast<qint64>(OnlyJob(jobs).start()), "from");
        QTEST(static_cast<qint64>(OnlyJob(jobs).end()), "to");
    }

    void otherMinuteCountsAndOtherSeriesStayApart()
    {
        transport::JobManager jobs;
        const coreDataRequest hour = MakeRequest(MakeKey("EURUSD", 'M', 'I', 60), 1000, 2000, 0, 1);
        const coreDataRequest minute = MakeRequest(MakeKey("EURUSD", 'M', 'I', 1), 1000, 2000, 0, 1);
        jobs.AddJobForHistory(Owner(1), &hour);
        jobs.AddJobForHistory(Owner(1), &minute);
        jobs.AddJobForHistory(Owner(2), &hour);
        QCOMPARE(jobs.CountHistoryJobs(), 3);
        jobs.DelJobFromList(Owner(2), MakeKey("EURUSD", 'M', 'I', 60));
        QCOMPARE(jobs.CountHistoryJobs(), 2);
        QVERIFY(jobs.IfJobExists(MakeKey("EURUSD", 'M', 'I', 1)));
    }

    void queryText_data()
    {
        QTest::addColumn<char>("kind");
        QTest::addColumn<int>("minutes");
        QTest::addColumn<qint64>("from");
        QTest::addColumn<qint64>("to");
        QTest::addColumn<int>("count");
        QTest::addColumn<QByteArray>("query");
        QTest::newRow("range") << 'I' << 60 << 1387274400LL << 1387281600LL << 0
                               << QByteArray(
                                      "HIST\r\nEURUSD M H 10:00:00 17/12/2013 12:00:00 17/12/2013\r\n.\r\n");
        QTest::newRow("tick range")
            << 'I' << 0 << 1387274400LL << 1387281600LL << 0
            << QByteArray("HIST\r\nEURUSD M 10:00:00 17/12/2013 12:00:00 17/12/2013\r\n.\r\n");
        QTest::newRow("count capped")
            << 'D' << 0 << 0LL << 0LL << 5000 << QByteArray("HISN\r\nEURUSD M D 2000\r\n.\r\n");
        QTest::newRow("count at least one")
            << 'W' << 0 << 0LL << 0LL << 0 << QByteArray("HISN\r\nEURUSD M W 1\r\n.\r\n");
        QTest::newRow("tick count") << 'I' << 0 << -5LL << 100LL << 30
                                    << QByteArray("HISN\r\nEURUSD M 30\r\n.\r\n");
        QTest::newRow("year 2100")
            << 'D' << 0 << 4102444800LL << 4102531200LL << 0
            << QByteArray("HIST\r\nEURUSD M D 00:00:00 01/01/2100 00:00:00 02/01/2100\r\n.\r\n");
        QTest::newRow("no server name") << 'I' << 15 << 1387274400LL << 1387281600LL << 0 << QByteArray();
    }
    void queryText()
    {
        QFETCH(char, kind);
        QFETCH(int, minutes);
        QFETCH(qint64, from);
        QFETCH(qint64, to);
        QFETCH(int, count);
        QFETCH(QByteArray, query);
        oneUnitHist job(Owner(1), "EURUSD", "M", time_period(kind, minutes, 0), from, to, count, 0);
        char text[1000];
        QCOMPARE(job.createQuery(text, sizeof text), !query.isEmpty());
        QCOMPARE(QByteArray(text), query);
        QCOMPARE(QByteArray(job.query()), query);
    }

    void upToNowEndsADayAfterTheLastPoint()
    {
        ModuleFixture module;
        module.lastCandle.time = 1387274400;
        oneUnitHist job(
            Owner(1), "EURUSD", "M", time_period('I', 60, 0), 1387188000, oneUnitHist::UpToNow, 0, 0);
        QCOMPARE(job.getStopTime(), int64_t(1387274400 + 86400));
        module.lastCandle.time = 0;
        const int64_t now = std::time(nullptr);
        const int64_t stop = job.getStopTime();
        QVERIFY(stop >= now + 86400 && stop <= now + 86400 + 5);
    }

    void finishedJobsReachTheirSeriesOnTheGuiThread()
    {
        ModuleFixture module;
        transport::JobManager jobs;
        const coreDataRequest request = MakeRequest(MakeKey("EURUSD", 'M', 'I', 60), 100, 200, 0, 33);
        jobs.AddJobForHistory(Owner(1), &request);
        jobs.SetNewCurrJob()->setState(JobRunning);
        coreCalcDpa point {};
        point.time = 150;
        point.close = 1.5;
        QCOMPARE(jobs.AddCandleOne(point), 1);
        jobs.MarkCurrentJobDone();
        int started = 0, reports = 0;
        QVERIFY(jobs.HistoryPushClients([&](oneUnitHist&) { ++started; }, [&](bool) { ++reports; }));
        QCOMPARE(started, 0);
        QCOMPARE(reports, 2);
        QVERIFY(jobs.IsEmpty());
        QVERIFY(module.sent().empty());
        QCoreApplication::processEvents();
        std::vector<SentMessage> answers = module.take(ZQTR_ADD_HIST_DATA);
        QCOMPARE(answers.size(), size_t(1));
        QCOMPARE(answers[0].word, 33);
        QCOMPARE(answers[0].points.size(), size_t(1));
        QCOMPARE(answers[0].points[0].close, 1.5);

        // Nothing collected: a null pointer and a count of 0; points after the jobs were
        // cleared go nowhere.
        jobs.AddJobForHistory(Owner(1), &request);
        jobs.SetNewCurrJob();
        jobs.ClearJobs();
        QCOMPARE(jobs.AddCandleOne(point), 0);
        QCoreApplication::processEvents();
        answers = module.take(ZQTR_ADD_HIST_DATA);
        QCOMPARE(answers.size(), size_t(1));
        QVERIFY(answers[0].nullPoints);

        module.delivery.setEnabled(false);
        jobs.AddJobForHistory(Owner(1), &request);
        jobs.SetNewCurrJob();
        jobs.ClearJobs();
        QCoreApplication::processEvents();
        QVERIFY(module.sent().empty());
    }

    void quoteLinkStepsOnlyWhileWorking()
    {
        ModuleFixture module;
        transport::JobManager jobs;
        jobs.AddJob(new oneUnitCommand(MakeKey("A", 'M', 'D', 0), OpRefresh));
        int started = 0, drained = 0;
        auto start = [&](zqBaseJob& job) {
            ++started;
            job.setState(JobDone);
        };
        QVERIFY(!jobs.RealTimePushClients(4, start, drained));
        QCOMPARE(started, 0);
        QVERIFY(jobs.RealTimePushClients(6, start, drained));
        QCOMPARE(started, 1);
        QVERIFY(!jobs.RealTimePushClients(6, start, drained));
        QVERIFY(jobs.IsEmpty());

        jobs.AddJob(new oneUnitCommand(MakeKey("B", 'M', 'D', 0), OpSubscribe));
        jobs.AddJob(new oneUnitCommand(MakeKey("C", 'M', 'D', 0), OpDrop));
        auto failing = [](zqBaseJob&) { throw Communication::ZqSocketException("Write()"); };
        QVERIFY(!jobs.RealTimePushClients(6, failing, drained));
        QVERIFY(!jobs.IsCurrentJob());
        QCOMPARE(jobs.CountJobs(), 1);
        QVERIFY(!jobs.RealTimePushClients(6, {}, drained));
        QVERIFY(!jobs.HistoryPushClients({}, [](bool) {}));
    }

    // A write that finds the link gone ends the current job while its start still works on it.
    void startThatLosesTheLinkKeepsItsJob_data()
    {
        QTest::addColumn<bool>("history");
        QTest::addColumn<bool>("cleared");
        QTest::newRow("command, disconnect") << false << false;
        QTest::newRow("command, cleared") << false << true;
        QTest::newRow("history, disconnect") << true << false;
        QTest::newRow("history, cleared") << true << true;
    }

    void startThatLosesTheLinkKeepsItsJob()
    {
        QFETCH(bool, history);
        QFETCH(bool, cleared);
        ModuleFixture module;
        transport::JobManager jobs;
        const coreDataRequest request = MakeRequest(MakeKey("EURUSD", 'M', 'I', 60), 100, 200, 0, 33);
        if (history)
            jobs.AddJobForHistory(Owner(1), &request);
        else
            jobs.AddJob(new oneUnitCommand(MakeKey("A", 'M', 'D', 0), OpRefresh));
        int started = 0, drained = 0;
        auto start = [&](zqBaseJob& job) {
            ++started;
            if (cleared)
                jobs.ClearCurrentJob();
            else
                jobs.OnDisconnect();
            job.setState(JobDone);
        };
        if (history)
            jobs.HistoryPushClients([&](oneUnitHist& job) { start(job); }, [](bool) {});
        else
            QVERIFY(!jobs.RealTimePushClients(6, start, drained));
        QCOMPARE(started, 1);
        QVERIFY(!jobs.IsCurrentJob());
        QVERIFY(jobs.IsEmpty());
        QCoreApplication::processEvents();
    }

    void progressFigure_data()
    {
        QTest::addColumn<qint64>("received");
        QTest::addColumn<qint64>("expected");
        QTest::addColumn<int>("percent");
        QTest::newRow("nothing expected") << 5LL << 0LL << 0;
        QTest::newRow("nothing yet") << 0LL << 40LL << 0;
        QTest::newRow("fewer than 100 expected") << 3LL << 40LL << 7;
        QTest::newRow("a quarter") << 50LL << 200LL << 25;
        QTest::newRow("more than expected") << 300LL << 200LL << 100;
        QTest::newRow("negative") << -1LL << 10LL << 0;
    }
    void progressFigure()
    {
        QFETCH(qint64, received);
        QFETCH(qint64, expected);
        QTEST(CommonTransportClient::percentOf(received, expected), "percent");
    }
};

QTEST_MAIN(tst_JobQueue)
#include "tst_jobqueue.moc"
