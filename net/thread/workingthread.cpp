#include "net/thread/workingthread.h"

#include "net/thread/mutexlocker.h"

#include <climits>
#include <exception>
#include <thread>

namespace Communication {

WorkingThread::WorkingThread() = default;

WorkingThread::~WorkingThread()
{
    Stop();
    Wait(ULONG_MAX);
    // In list order, so that a manager created later may rely on the earlier ones.
    for (auto& manager : m_managers)
        manager.reset();
    m_managers.clear();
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
    // After a failed pass only the pause: a manager that throws every time must not spin.
    if (!failed) {
        try {
            MutexLocker lock(m_mutex);
            for (auto& manager : m_managers)
                manager->FillWaitSet(m_waitSet);
        } catch (...) {
            m_waitSet.clear();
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
