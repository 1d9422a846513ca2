#pragma once

#include "net/client/connectionroster.h"
#include "net/client/socketsubject.h"

#include <chrono>
#include <memory>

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

    // Networking thread: closes the connection now, whatever the peer does.
    virtual void Drop();

    // Kept for the connection's life: its factory counts it and may drop it while it has not
    // logged in.
    void Enrol(std::shared_ptr<ConnectionRoster::Entry> entry) { m_entry = std::move(entry); }
    // Any thread: the peer logged in. The login deadline no longer applies.
    void SetAuthenticated();
    bool IsAuthenticated() const { return m_authenticated.load(); }
    std::chrono::steady_clock::time_point AcceptedAt() const { return m_acceptedAt; }

private:
    std::shared_ptr<ConnectionRoster::Entry> m_entry;
    std::atomic<bool> m_authenticated { false };
    const std::chrono::steady_clock::time_point m_acceptedAt = std::chrono::steady_clock::now();
};

} // namespace Communication
