#pragma once

#include "net/client/connectionroster.h"
#include "net/client/servereventlog.h"
#include "net/client/serverlimits.h"
#include "net/client/socketsubject.h"
#include "net/thread/mutex.h"

#include <boost/intrusive_ptr.hpp>

#include <memory>
#include <string>

namespace Communication {

class Server;

// A listening endpoint that makes one subject per accepted connection. It keeps the count of
// its connections against its limits and logs what it does to clients beyond serving them.
class ServerFactory : public SocketSubject
{
public:
    static constexpr int MaxAcceptsPerPass = 200;

    ServerFactory(JobManager& jobs, SocketManager& sockets);

    void SetPort(int port) { m_port = port; }
    int GetPort() const { return m_port; }
    Mutex& GetMutex() { return m_mutex; }
    // Before the factory starts: the limits, and the server's name in its log lines.
    void SetLimits(const ServerLimits& limits) { m_limits = limits; }
    const ServerLimits& Limits() const { return m_limits; }
    void SetServerName(const std::string& name) { m_name = name; }
    // Working thread: connections alive.
    int ConnectionCount() { return m_roster.Count(); }

    void Start() override;
    void Stop() override;
    void StartClient() override;
    void StopClient() override;
    void OnRead() override;
    void OnWrite() override;
    void OnError() override;
    void OnConnect() override;
    void OnDisconnect() override;
    void ErrorWork(int code, const std::string& text) override;

    // Makes the subject of a new connection; the socket passes to it.
    virtual boost::intrusive_ptr<SocketSubject> OnAccept(std::unique_ptr<Socket> socket) = 0;
    virtual void OnPortBusy();

    // Working thread: writes the counts of the log whose minute has passed.
    void FlushEvents() { m_events->Flush(); }

protected:
    // True when the newcomer may be served; false counts a refusal. One of this process's own
    // links always finds room.
    bool MakeRoom(const Socket& newcomer);
    // A new connection takes its place in the count, the limits and its login deadline.
    void Admit(Server& connection);

private:
    Mutex m_mutex;
    int m_port = 0;
    std::string m_name = "Local server";
    ServerLimits m_limits;
    std::shared_ptr<ServerEventLog> m_events;
    ConnectionRoster m_roster;
};

} // namespace Communication
