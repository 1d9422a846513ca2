#include "net/thread/mutex.h"
#include "net/thread/mutexlocker.h"
#include "net/thread/workingthread.h"

#include <QtTest>
#include <atomic>
#include <stdexcept>

using namespace Communication;

namespace {
std::atomic<int> g_logged { 0 };
void CountLog(coreLogMsgType, coreLogMsgLevel, const std::string&)
{
    ++g_logged;
}

struct Counts
{
    std::atomic<int> passes { 0 };
    std::atomic<int> starts { 0 };
    std::atomic<int> stops { 0 };
    std::atomic<int> destroyed { 0 };
    std::atomic<int> wakes { 0 };
    bool throwing = false;
};

class CountingManager : public WorkingThreadChildManager
{
public:
    explicit CountingManager(WorkingThread& thread)
        : WorkingThreadChildManager(thread)
    {
    }
    ~CountingManager() override
    {
        if (counts)
            ++counts->destroyed;
    }
    void Do() override
    {
        ++counts->passes;
        // Like a reply posted by another thread after this pass flushed its output.
        if (counts->wakes > 0) {
            --counts->wakes;
            GetWorkingThread().Wake();
        }
        if (counts->throwing)
            throw std::runtime_error("manager failed");
    }
    void OnStartInWorkingThread() override { ++counts->starts; }
    void OnStopInWorkingThread() override { ++counts->stops; }

    Counts* counts = nullptr;
};
} // namespace

class tst_WorkingThread : public QObject
{
    Q_OBJECT

private slots:
    void recursiveMutexAndLocker()
    {
        Mutex mutex;
        MutexLocker outer(mutex);
        {
            MutexLocker inner(&mutex);
            inner.Unlock();
            inner.Unlock();
        }
        MutexLocker none(nullptr);
        none.Lock();
        none.Unlock();
        // Another thread gets the lock only after the outer locker lets go.
        std::atomic<bool> got { false };
        QThread* other = QThread::create([&] {
            MutexLocker lock(mutex);
            got = true;
        });
        other->start();
        QTest::qWait(50);
        QVERIFY(!got);
        outer.Unlock();
        QVERIFY(other->wait(5000));
        QVERIFY(got);
        delete other;
    }

    void runsPassesAndStopsCleanly()
    {
        Counts counts;
        {
            WorkingThread thread;
            thread.CreateManager<CountingManager>()->counts = &counts;
            thread.Stop(); // before Start: no effect
            thread.Start();
            QTRY_VERIFY(counts.passes >= 2);
            QCOMPARE(counts.starts.load(), 1);
            thread.Stop();
            QVERIFY(thread.IsStoped());
            QVERIFY(thread.Wait(5000));
            QVERIFY(!thread.IsRunning());
            QCOMPARE(counts.stops.load(), 1);

            // Managers survive a stop; the thread runs again.
            const int before = counts.passes;
            thread.Start();
            QTRY_VERIFY(counts.passes > before);
            QCOMPARE(counts.starts.load(), 2);
        }
        // Destruction stops and joins the running thread first, then frees the managers.
        QCOMPARE(counts.stops.load(), 2);
        QCOMPARE(counts.destroyed.load(), 1);
    }

    void failingPassIsReportedAndStillPaced()
    {
        Counts counts;
        counts.throwing = true;
        g_logged = 0;
        WorkingThread thread;
        thread.SetLog(&CountLog);
        thread.CreateManager<CountingManager>()->counts = &counts;
        thread.Start();
        QTest::qWait(550);
        thread.Stop();
        QVERIFY(thread.Wait(5000));
        // One report per pass, and the pause between passes is kept.
        QVERIFY(counts.passes >= 2);
        QVERIFY2(counts.passes <= 8, qPrintable(QString::number(counts.passes)));
        QCOMPARE(g_logged.load(), counts.passes.load());
    }

    // Each pass is woken while it works; the wake must not be lost to the pass's own clearing,
    // or every pass waits out the whole pause (50 passes then take 5 s).
    void wakeDuringPassStartsTheNextPass()
    {
        Counts counts;
        counts.wakes = 50;
        WorkingThread thread;
        thread.CreateManager<CountingManager>()->counts = &counts;
        thread.Start();
        QTRY_VERIFY_WITH_TIMEOUT(counts.passes > 50, 2500);
        QCOMPARE(counts.wakes.load(), 0);
    }

    void failuresWithoutHookAreSilent()
    {
        Counts counts;
        counts.throwing = true;
        WorkingThread thread;
        thread.CreateManager<CountingManager>()->counts = &counts;
        thread.Start();
        QTRY_VERIFY(counts.passes >= 2);
        thread.Stop();
        QVERIFY(thread.Wait(5000));
        QCOMPARE(counts.stops.load(), 1);
    }

    void neverStartedThreadIsDestroyedAtOnce()
    {
        Counts counts;
        QElapsedTimer timer;
        timer.start();
        {
            WorkingThread thread;
            thread.CreateManager<CountingManager>()->counts = &counts;
        }
        QVERIFY(timer.elapsed() < 1000);
        QCOMPARE(counts.destroyed.load(), 1);
        QCOMPARE(counts.passes.load(), 0);
        QCOMPARE(counts.stops.load(), 0);
    }
};

QTEST_GUILESS_MAIN(tst_WorkingThread)
#include "tst_workingthread.moc"
