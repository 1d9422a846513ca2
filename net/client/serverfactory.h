#pragma once

#include "net/client/socketsubject.h"
#include "net/thread/mutex.h"

#include <boost/intrusive_ptr.hpp>

namespace Communication {

// A listening endpoint that makes one subject per accepted connection.
class ServerFactory : public SocketSubject
{
public:
    static constexpr int MaxAcceptsPerPass = 200;

    ServerFactory(JobManager& jobs, SocketManager& sockets);

    void SetPort(int port) { m_port = port; }
    int GetPort() const { return m_port; }
    Mutex& GetMutex() { return m_mutex; }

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

private:
    Mutex m_mutex;
    int m_port = 0;
};

} // namespace Communication
