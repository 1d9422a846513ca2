#pragma once

#include "net/thread/workingthreadchildmanager.h"

namespace Communication {

// Ends the networking thread's wait between passes when another thread posted bytes for a
// link, so that replies go out at once instead of after the pause.
class CWakeManager : public WorkingThreadChildManager
{
public:
    explicit CWakeManager(WorkingThread& thread);
    ~CWakeManager() override;

    // Any thread; takes no lock.
    void Wake();

    void Do() override;
    void FillWaitSet(std::vector<pollfd>& set) override;

private:
    int m_event = -1;
};

} // namespace Communication
