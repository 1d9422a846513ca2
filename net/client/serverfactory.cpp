#include "net/client/serverfactory.h"

#include "net/socket/czqsocket.h"
#include "net/socket/socket.h"
#include "net/thread/mutexlocker.h"

namespace Communication {

ServerFactory::ServerFactory(JobManager& jobs, SocketManager& sockets)
    : SocketSubject(jobs, sockets)
{
}

void ServerFactory::Start()
{
    if (!GetSocket()->Listen(m_port))
        OnPortBusy();
}

void ServerFactory::OnRead()
{
    MutexLocker lock(m_mutex);
    // Every connection waiting in the backlog, so that a burst is not served one per pass; at
    // most a backlog's worth, so that a flood of connections cannot hold the pass.
    for (int i = 0; i < MaxAcceptsPerPass; ++i) {
        if (i > 0 && !GetSocket()->GetZqSocket().IsReadable())
            break;
        std::unique_ptr<Socket> socket = GetSocket()->Accept();
        Socket* raw = socket.get();
        boost::intrusive_ptr<SocketSubject> subject = OnAccept(std::move(socket));
        if (!subject)
            continue;
        raw->SetJobSubject(subject.get());
        subject->OnConnect();
    }
}

void ServerFactory::ErrorWork(int, const std::string&)
{
    OnError();
}

void ServerFactory::OnPortBusy() { }

void ServerFactory::Stop() { }

void ServerFactory::StartClient() { }

void ServerFactory::StopClient() { }

void ServerFactory::OnWrite() { }

void ServerFactory::OnError() { }

void ServerFactory::OnConnect() { }

void ServerFactory::OnDisconnect() { }

} // namespace Communication
