#pragma once

#include "net/client/connectionroster.h"
#include "net/client/servereventlog.h"
#include "net/client/serverlimits.h"
#include "net/client/socketsubject.h"

#include <chrono>
#include <memory>

namespace Communication {

class JobKeepAliveCheck;

// Base of a server-side connection accepted by a ServerFactory; only OnRead is left to do.
// A connection that sends nothing for longer than its idle limit is closed.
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

    // Kept for the connection's life: its factory counts it and may drop it to make room.
    void Enrol(std::shared_ptr<ConnectionRoster::Entry> entry) { m_entry = std::move(entry); }
    // Any thread: the peer logged in. The login deadline no longer applies.
    void SetAuthenticated();
    bool IsAuthenticated() const { return m_authenticated.load(); }
    std::chrono::steady_clock::time_point AcceptedAt() const { return m_acceptedAt; }
    // Any thread: the protocol read a message that is more than a keep-alive.
    void NoteRequest() { m_lastRequest.store(std::chrono::steady_clock::now()); }
    // The last such message; the accept while there was none.
    std::chrono::steady_clock::time_point LastRequestAt() const { return m_lastRequest.load(); }
    // The peer is one of this process's own links (OwnLinks): the terminal's own session, which
    // is never dropped to make room for another client.
    bool IsOwn() const;

    // Before the connection is served: the factory's limits. A protocol whose clients name their
    // own keep-alive keeps that one as the idle limit.
    virtual void ApplyLimits(const ServerLimits& limits);
    // Silence after which the connection is closed.
    void SetIdleLimit(std::chrono::milliseconds limit);
    std::chrono::milliseconds IdleLimit() const;
    // Counts the event in the log of the factory that accepted the connection.
    void Report(ServerEventLog::Event event) const;

private:
    std::shared_ptr<ConnectionRoster::Entry> m_entry;
    std::atomic<bool> m_authenticated { false };
    const std::chrono::steady_clock::time_point m_acceptedAt = std::chrono::steady_clock::now();
    std::atomic<std::chrono::steady_clock::time_point> m_lastRequest { m_acceptedAt };
    mutable std::atomic<bool> m_own { false };
    JobKeepAliveCheck* m_keepAlive;
};

} // namespace Communication
