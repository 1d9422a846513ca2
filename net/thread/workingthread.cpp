#include "net/thread/workingthread.h"

#include "net/thread/mutexlocker.h"

#include <climits>
#include <exception>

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
        try {
            DoManagersWork();
        } catch (const std::exception& e) {
            OutLog(LogTypeError, LogLevel4, e.what());
        } catch (...) {
            OutLog(LogTypeError, LogLevel4, "Unknown error in <WorkingThread::run>");
        }
        // Also after a failed pass: a manager that throws every time must not spin the CPU.
        Sleep(PassPauseMs);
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
