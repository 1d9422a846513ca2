#pragma once

#include "net/client/socketsubject.h"

namespace Communication {

// Base of a server-side connection accepted by a ServerFactory; only OnRead is left to do.
class Server : public SocketSubject
{
public:
    Server(JobManager& jobs, SocketManager& sockets, std::unique_ptr<Socket> socket);

    void Start() override;
    void Stop() override;
    void StartClient() override;
    void StopClient() override;
    void OnWrite() override;
    void OnError() override;
    void OnConnect() override;
    void OnDisconnect() override;
    void ErrorWork(int code, const std::string& text) override;
};

} // namespace Communication
