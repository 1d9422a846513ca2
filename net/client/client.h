#pragma once

#include "net/client/socketsubject.h"

#include <QString>

namespace Communication {

// Base of every client link: adds the hooks the watchdog jobs call.
class Client : public SocketSubject
{
public:
    Client(JobManager& jobs, SocketManager& sockets);
    Client(JobManager& jobs, SocketManager& sockets, std::unique_ptr<Socket> socket);

    virtual void WaitConnectFinish();
    virtual void WorkSecondFinish();
    virtual void WaitDataFinish();
    virtual void WaitHelloSend();
    virtual void StartHistory() = 0;
    virtual void ProcessBuffer() = 0;

protected:
    // What the link drops on a failure it cannot report otherwise; a warning by default.
    virtual void LogDropped(const QString& text) const;
};

} // namespace Communication
