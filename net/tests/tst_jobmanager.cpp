#include "net/job/job.h"
#include "net/job/jobmanager.h"
#include "net/job/jobsubject.h"
#include "net/thread/workingthread.h"

#include <QtTest>
#include <boost/intrusive_ptr.hpp>
#include <ctime>
#include <stdexcept>
#include <vector>

using namespace Communication;

namespace {
std::vector<std::string> g_log;
void KeepLog(coreLogMsgType, coreLogMsgLevel, const std::string& text)
{
    g_log.push_back(text);
}

class Subject : public JobSubject
{
public:
    using JobSubject::JobSubject;
    ~Subject() override { ++*destroyed; }
    void Start() override { }
    void Stop() override { }
    void OnKill() override { ++kills; }
    int kills = 0;
    int* destroyed = nullptr;
};

// Records its runs in a shared trace; finishes after `runs` calls, or throws.
class TraceJob : public Job
{
public:
    TraceJob(
        JobSubject* subject, bool active, std::vector<std::string>* trace, std::string name, int runs = -1)
        : Job(subject, active)
        , m_trace(trace)
        , m_name(std::move(name))
        , m_runs(runs)
    {
    }
    bool DoWork() override
    {
        m_trace->push_back(m_name);
        if (onRun)
            onRun();
        if (throws)
            throw std::runtime_error(m_name + " failed");
        return m_runs >= 0 && --m_runs <= 0;
    }
    std::function<void()> onRun;
    bool throws = false;

private:
    std::vector<std::string>* m_trace;
    std::string m_name;
    int m_runs;
};
} // namespace

class tst_JobManager : public QObject
{
    Q_OBJECT

private:
    WorkingThread* m_thread = nullptr;
    JobManager* m_jobs = nullptr;
    int m_destroyed = 0;

    boost::intrusive_ptr<Subject> MakeSubject()
    {
        boost::intrusive_ptr<Subject> subject(new Subject(*m_jobs));
        subject->destroyed = &m_destroyed;
        return subject;
    }
    TraceJob* AddTrace(Subject& subject, std::vector<std::string>& trace, const std::string& name,
        int runs = -1, bool active = true, Priority priority = PriorityHigh)
    {
        TraceJob* job = new TraceJob(&subject, active, &trace, name, runs);
        subject.AddJob(std::unique_ptr<Job>(job), priority);
        return job;
    }

private slots:
    void init()
    {
        m_thread = new WorkingThread;
        m_thread->SetLog(&KeepLog);
        m_jobs = m_thread->CreateManager<JobManager>();
        m_destroyed = 0;
        g_log.clear();
    }
    void cleanup()
    {
        delete m_thread;
        m_thread = nullptr;
    }

    void jobsRunInOrderUntilFinished()
    {
        auto subject = MakeSubject();
        std::vector<std::string> trace;
        AddTrace(*subject, trace, "a", 1, true, PriorityLow);
        AddTrace(*subject, trace, "b", -1, false);
        AddTrace(*subject, trace, "c", 1, true, PriorityHigh);
        AddTrace(*subject, trace, "d", 2, true, PriorityNormal);
        m_jobs->Do();
        // Priorities do not reorder; the inactive job does no work.
        QCOMPARE(trace, (std::vector<std::string> { "a", "c", "d" }));
        trace.clear();
        m_jobs->Do();
        // Both finished jobs left in one pass.
        QCOMPARE(trace, (std::vector<std::string> { "d" }));
        trace.clear();
        m_jobs->Do();
        QVERIFY(trace.empty());
    }

    void jobAddedDuringPassRunsInThatPass()
    {
        auto subject = MakeSubject();
        std::vector<std::string> trace;
        TraceJob* first = AddTrace(*subject, trace, "first", 1);
        first->onRun = [&] { AddTrace(*subject, trace, "added", 1); };
        m_jobs->Do();
        QCOMPARE(trace, (std::vector<std::string> { "first", "added" }));
    }

    void killedJobLeavesWithoutWork()
    {
        auto subject = MakeSubject();
        std::vector<std::string> trace;
        TraceJob* killed = AddTrace(*subject, trace, "killed", -1, false);
        AddTrace(*subject, trace, "other");
        killed->Kill();
        QVERIFY(killed->IsDead());
        m_jobs->Do();
        QCOMPARE(trace, (std::vector<std::string> { "other" }));
        subject->KillAllJobs();
        trace.clear();
        m_jobs->Do();
        m_jobs->Do();
        QVERIFY(trace.empty());
    }

    void killedSubjectRunsNothingAndIsReleased()
    {
        std::vector<std::string> trace;
        {
            auto subject = MakeSubject();
            AddTrace(*subject, trace, "job");
            m_jobs->Do();
            subject->Kill();
            subject->Kill();
            QCOMPARE(subject->kills, 1);
            QVERIFY(subject->IsDead());
        }
        QCOMPARE(m_destroyed, 0); // the manager still holds it
        trace.clear();
        m_jobs->Do();
        QVERIFY(trace.empty());
        QCOMPARE(m_destroyed, 1);
    }

    void failingJobIsReportedAndOthersGoOn()
    {
        auto subject = MakeSubject();
        auto second = MakeSubject();
        std::vector<std::string> trace;
        AddTrace(*subject, trace, "bad")->throws = true;
        AddTrace(*subject, trace, "good");
        AddTrace(*second, trace, "other");
        m_jobs->Do();
        QCOMPARE(g_log, (std::vector<std::string> { "bad failed" }));
        QCOMPARE(trace.size(), size_t(3));
        m_jobs->Do();
        QCOMPARE(g_log.size(), size_t(2));
    }

    void controlTimeDeadline_data()
    {
        QTest::addColumn<long long>("offset");
        QTest::addColumn<bool>("passed");
        QTest::newRow("past") << -1ll << true;
        QTest::newRow("this second") << 0ll << false;
        QTest::newRow("future") << 100ll << false;
    }
    void controlTimeDeadline()
    {
        QFETCH(long long, offset);
        QFETCH(bool, passed);
        auto subject = MakeSubject();
        TraceJob job(subject.get(), true, nullptr, "watchdog");
        const long long now = std::time(nullptr);
        job.SetControlTime(now + offset);
        // Fires once the current whole second is past the control time.
        if (std::time(nullptr) == now)
            QCOMPARE(job.IsControlTimePassed(), passed);
    }

    void destroyingManagerReleasesSubjects()
    {
        {
            auto subject = MakeSubject();
            m_jobs->Do();
        }
        QCOMPARE(m_destroyed, 0);
        delete m_thread;
        m_thread = nullptr;
        QCOMPARE(m_destroyed, 1);
    }
};

QTEST_GUILESS_MAIN(tst_JobManager)
#include "tst_jobmanager.moc"
