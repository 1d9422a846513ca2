#pragma once

#include "api/logtypes.h"

#include <poll.h>
#include <string>
#include <vector>

namespace Communication {

class Mutex;
class WorkingThread;

// Base of the managers a WorkingThread runs once per pass.
class WorkingThreadChildManager
{
public:
    explicit WorkingThreadChildManager(WorkingThread& thread);
    WorkingThreadChildManager(const WorkingThreadChildManager&) = delete;
    WorkingThreadChildManager& operator=(const WorkingThreadChildManager&) = delete;
    virtual ~WorkingThreadChildManager();

    virtual void Do() = 0;
    virtual void OnStartInWorkingThread();
    virtual void OnStopInWorkingThread();
    // The descriptors whose readiness should end the thread's wait between passes; called
    // under the thread's mutex.
    virtual void FillWaitSet(std::vector<pollfd>& set);

    WorkingThread& GetWorkingThread() const { return m_thread; }
    Mutex& GetMutex() const;
    void OutLog(coreLogMsgType type, coreLogMsgLevel level, const std::string& text) const;

private:
    WorkingThread& m_thread;
};

} // namespace Communication
