#pragma once

#include "net/job/container.h"
#include "net/thread/workingthreadchildmanager.h"

#include <vector>

namespace Communication {

class Socket;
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
    // What the next pass would poll, less the descriptors whose readiness the last pass could
    // not take away (a peer's close left open, a backlog that cannot be accepted): those would
    // end every wait at once and are left to the passes themselves.
    void FillWaitSet(std::vector<pollfd>& set) override;

private:
    void PrepareSet(SocketSet& set);
    void ParseSelectResult(const SocketSet& set);
    void MarkStale(const Socket* socket);

    Container<SocketSubject> m_subjects;
    std::vector<int> m_stale;
};

} // namespace Communication
