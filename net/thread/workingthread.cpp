#include "net/thread/workingthread.h"

#include "net/thread/mutexlocker.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <climits>
#include <cstdint>
#include <exception>
#include <thread>

namespace Communication {

WorkingThread::WorkingThread()
    : m_wake(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC))
{
}

WorkingThread::~WorkingThread()
{
    Stop();
    Wait(ULONG_MAX);
    // In list order, so that a manager created later may rely on the earlier ones.
    for (auto& manager : m_managers)
        manager.reset();
    m_managers.clear();
    if (m_wake >= 0)
        ::close(m_wake);
}

void WorkingThread::AddManager(std::unique_ptr<WorkingThreadChildManager> manager)
{
    m_managers.push_back(std::move(manager));
}

void WorkingThread::Start()
{
    m_stop = false;
    StartThread();
}

void WorkingThread::Stop()
{
    m_stop = true;
    Wake();
}

void WorkingThread::Wake()
{
    if (m_wake < 0)
        return;
    const uint64_t one = 1;
    // A full counter means a wake is pending already.
    (void)!::write(m_wake, &one, sizeof one);
}

// Before the managers' work, never after it: whatever is posted while they work wakes the wait.
void WorkingThread::ClearWake()
{
    if (m_wake < 0)
        return;
    uint64_t count = 0;
    (void)!::read(m_wake, &count, sizeof count);
}

void WorkingThread::OutLog(coreLogMsgType type, coreLogMsgLevel level, const std::string& text) const
{
    if (m_log)
        m_log(type, level, text);
}

void WorkingThread::ForAllManagers(void (WorkingThreadChildManager::*member)())
{
    MutexLocker lock(m_mutex);
    for (auto& manager : m_managers)
        ((*manager).*member)();
}

void WorkingThread::DoManagersWork()
{
    ForAllManagers(&WorkingThreadChildManager::Do);
}

void WorkingThread::StartManagers()
{
    ForAllManagers(&WorkingThreadChildManager::OnStartInWorkingThread);
}

void WorkingThread::StopManagers()
{
    ForAllManagers(&WorkingThreadChildManager::OnStopInWorkingThread);
}

// Passes stay at most one pause apart, so timers and watchdogs keep their resolution, but
// bytes arriving start the next pass at once instead of waiting out the pause.
void WorkingThread::WaitForNextPass(std::chrono::steady_clock::time_point deadline, bool failed)
{
    using namespace std::chrono;
    // Another thread blocked on the mutex gets it before the next pass takes it again.
    while (m_mutex.HasWaiters() && steady_clock::now() < deadline)
        std::this_thread::yield();
    m_waitSet.clear();
    if (m_wake >= 0)
        m_waitSet.push_back({ m_wake, POLLIN, 0 });
    // After a failed pass only the pause: a manager that throws every time must not spin.
    if (!failed) {
        try {
            MutexLocker lock(m_mutex);
            for (auto& manager : m_managers)
                manager->FillWaitSet(m_waitSet);
        } catch (...) {
            m_waitSet.resize(m_wake >= 0 ? 1 : 0);
        }
    }
    const auto rest = duration_cast<milliseconds>(deadline - steady_clock::now()).count();
    if (rest <= 0)
        return;
    if (m_waitSet.empty()) {
        Sleep(static_cast<unsigned long>(rest));
        return;
    }
    // A descriptor closed by another thread meanwhile only ends the wait early.
    ::poll(m_waitSet.data(), m_waitSet.size(), static_cast<int>(rest));
}

void WorkingThread::Do()
{
    m_runner = std::this_thread::get_id();
    try {
        StartManagers();
    } catch (const std::exception& e) {
        OutLog(LogTypeError, LogLevel4, e.what());
    } catch (...) {
        OutLog(LogTypeError, LogLevel4, "Unknown error in <WorkingThread::run>");
    }
    while (!m_stop) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(PassPauseMs);
        bool failed = true;
        ClearWake();
        try {
            DoManagersWork();
            failed = false;
        } catch (const std::exception& e) {
            OutLog(LogTypeError, LogLevel4, e.what());
        } catch (...) {
            OutLog(LogTypeError, LogLevel4, "Unknown error in <WorkingThread::run>");
        }
        WaitForNextPass(deadline, failed);
    }
    try {
        StopManagers();
    } catch (const std::exception& e) {
        OutLog(LogTypeError, LogLevel4, e.what());
    } catch (...) {
        OutLog(LogTypeError, LogLevel4, "Unknown error in <WorkingThread::run>");
    }
}

} // namespace Communication
