/*
 * Supplies empty default hooks, so a manager overrides only those it needs, and forwards locking
 * and logging to its thread.
 */
#include "net/thread/workingthreadchildmanager.h"

#include "net/thread/workingthread.h"

namespace Communication {

WorkingThreadChildManager::WorkingThreadChildManager(WorkingThread& thread)
    : m_thread(thread)
{
}

WorkingThreadChildManager::~WorkingThreadChildManager() = default;

void WorkingThreadChildManager::OnStartInWorkingThread() { }

void WorkingThreadChildManager::OnStopInWorkingThread() { }

// Adding no descriptor leaves the wait to the thread's wake descriptor and the pause.
void WorkingThreadChildManager::FillWaitSet(std::vector<pollfd>&) { }

Mutex& WorkingThreadChildManager::GetMutex() const
{
    // Passes already hold this recursive mutex, so locking it again inside Do() does not deadlock.
    return m_thread.GetMutex();
}

void WorkingThreadChildManager::OutLog(
    coreLogMsgType type, coreLogMsgLevel level, const std::string& text) const
{
    m_thread.OutLog(type, level, text);
}

} // namespace Communication
