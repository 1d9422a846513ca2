#pragma once

#include "net/address/remoteaddress.h"
#include "net/address/remotesession.h"
#include "net/job/jobsubject.h"
#include "net/packet/buffer.h"

#include <QString>
#include <atomic>
#include <chrono>
#include <ctime>
#include <memory>
#include <string>

namespace Communication {

class CProxySettings;
class JobManager;
class Socket;
class SocketManager;

// One network endpoint: a job subject that owns a socket, an input and an output buffer, its
// states and a server list with failover. Its socket events and jobs run on the worker thread
// under the working thread's mutex.
//
// Construct subjects while holding the working thread's mutex (or before the thread runs):
// the managers may serve a subject as soon as it is registered.
class SocketSubject : public JobSubject
{
public:
    enum StateWork { StateStopped = 0, StateWorking = 1 };
    enum StateConnect { StateNotConnected = 0, StateConnected = 1 };
    static constexpr unsigned MaxReadPerPass = 256 * 1024;

    SocketSubject(JobManager& jobs, SocketManager& sockets);
    SocketSubject(JobManager& jobs, SocketManager& sockets, std::unique_ptr<Socket> socket);
    ~SocketSubject() override;

    virtual void StartClient() = 0;
    virtual void StopClient() = 0;
    virtual void OnRead() = 0;
    virtual void OnWrite() = 0;
    virtual void OnError() = 0;
    virtual void OnConnect() = 0;
    virtual void OnDisconnect() = 0;
    virtual void ErrorWork(int code, const std::string& text) = 0;
    virtual void SetStateConnect(StateConnect state) { m_stateConnect = state; }
    virtual void SetStateWork(StateWork state) { m_stateWork = state; }

    Socket* GetSocket() const { return m_socket.get(); }
    Buffer& GetInBuffer() { return m_in; }
    const Buffer& GetInBuffer() const { return m_in; }
    Buffer& GetOutBuffer() { return m_out; }
    const Buffer& GetOutBuffer() const { return m_out; }
    StateConnect GetStateConnect() const { return m_stateConnect; }
    StateWork GetStateWork() const { return m_stateWork; }
    bool IsConnected() const { return m_stateConnect == StateConnected; }
    time_t GetLastSocketReadTime() const { return m_lastRead; }
    // The same on the steady clock: the construction, then the last read that brought bytes.
    std::chrono::steady_clock::time_point LastInputAt() const { return m_lastInput.load(); }
    // True once a read brought bytes.
    bool HasReceived() const { return m_received.load(); }

    // Sends at once what the socket takes and queues the rest behind earlier bytes. Safe
    // from any thread: writes to one link are serialised under the working thread's mutex.
    int Write(const char* data, int length);
    int Write(const char* text);
    int Write(const std::string& text);
    int Write(const QString& text);
    // Sends queued bytes; answers true when nothing is left to send (or the link failed).
    bool FlushOutput();

    bool Read(Buffer& out);
    void AddReadData(const char* data, int length);
    // Moves the bytes waiting on the socket, at most MaxReadPerPass, into the input; answers
    // how many came.
    int ApplySocketData();
    void CloseConnection();

    void AddServer(const RemoteAddress& server) { m_servers.AddServer(server); }
    void ClearServers() { m_servers.ClearServers(); }
    RemoteAddress GetNextAddress() { return m_servers.NextAddress(); }
    void ReturnToFirstServer() { m_servers.ReturnToFirstServer(); }
    bool IsUsingFirstServer() const { return m_servers.IsUsingFirstServer(); }
    bool IsLastServAndLastIp() { return m_servers.IsLastServAndLastIp(); }

    std::string GetConnectedAddress() const;
    int GetConnectedPort() const;
    RemoteAddress GetRealConnectAddres() const;
    void SetProxySettings(const CProxySettings& settings);

private:
    void Register(SocketManager& sockets);
    void FailSend(const std::string& text);

    std::unique_ptr<Socket> m_socket;
    RemoteSession m_servers;
    StateWork m_stateWork = StateStopped;
    StateConnect m_stateConnect = StateNotConnected;
    Buffer m_in;
    Buffer m_out;
    time_t m_lastRead;
    std::atomic<std::chrono::steady_clock::time_point> m_lastInput { std::chrono::steady_clock::now() };
    std::atomic<bool> m_received { false };
};

} // namespace Communication
