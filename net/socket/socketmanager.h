#pragma once

#include "net/job/container.h"
#include "net/thread/workingthreadchildmanager.h"

namespace Communication {

class SocketSet;
class SocketSubject;

// Polls the sockets of all its subjects once per pass and delivers their events.
class SocketManager : public WorkingThreadChildManager
{
public:
    explicit SocketManager(WorkingThread& thread);
    ~SocketManager() override;

    // May be called from any thread.
    void AddSocketSubject(boost::intrusive_ptr<SocketSubject> subject);

    void Do() override;
    void DoWork();
    void OnStartInWorkingThread() override;
    void OnStopInWorkingThread() override;

private:
    void PrepareSet(SocketSet& set);
    void ParseSelectResult(const SocketSet& set);

    Container<SocketSubject> m_subjects;
};

} // namespace Communication
