#pragma once

// Plain client sockets on 127.0.0.1 for the tests that misbehave towards a server: silent
// clients, floods and churn.

#include <QDeadlineTimer>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <deque>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace ZqTest {

// A plain client socket, for the clients that misbehave.
class RawClient
{
public:
    explicit RawClient(quint16 port)
    {
        m_handle = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address {};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::connect(m_handle, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
            close();
        timeval timeout { 0, 200 * 1000 };
        ::setsockopt(m_handle, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
    }
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;
    ~RawClient() { close(); }

    bool isOpen() const { return m_handle >= 0; }
    // What the socket takes within its send timeout.
    void send(const std::string& bytes)
    {
        for (size_t from = 0; isOpen() && from < bytes.size();) {
            const ssize_t n = ::send(m_handle, bytes.data() + from, bytes.size() - from, MSG_NOSIGNAL);
            if (n <= 0)
                return;
            from += size_t(n);
        }
    }
    // Reset instead of an orderly close.
    void abort()
    {
        linger option { 1, 0 };
        ::setsockopt(m_handle, SOL_SOCKET, SO_LINGER, &option, sizeof option);
        close();
    }
    void close()
    {
        if (m_handle >= 0)
            ::close(m_handle);
        m_handle = -1;
    }
    int handle() const { return m_handle; }

private:
    int m_handle = -1;
};

// The index of the first client whose connection the server closes, -1 when none does in time.
int FirstClosed(const std::vector<std::unique_ptr<RawClient>>& clients, int timeoutMs)
{
    std::vector<pollfd> set;
    for (const auto& client : clients)
        set.push_back({ client->handle(), short(POLLRDHUP), 0 });
    for (QDeadlineTimer deadline(timeoutMs); !deadline.hasExpired();) {
        const int ready
            = ::poll(set.data(), nfds_t(set.size()), int(std::max<qint64>(1, deadline.remainingTime())));
        for (size_t i = 0; ready > 0 && i < set.size(); ++i)
            if (set[i].revents & (POLLRDHUP | POLLHUP | POLLERR))
                return int(i);
    }
    return -1;
}

// Connections opened one after another while the oldest is closed, a fixed number open at once,
// on a thread of their own until stopped.
class Churn
{
public:
    Churn(quint16 port, int open)
    {
        m_thread = std::thread([this, port, open] {
            std::deque<std::unique_ptr<RawClient>> clients;
            while (!m_stop) {
                clients.push_back(std::make_unique<RawClient>(port));
                if (int(clients.size()) > open)
                    clients.pop_front();
                ++m_opened;
                // About one a millisecond: faster than any grace a server gives a new client.
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        });
    }
    ~Churn()
    {
        m_stop = true;
        m_thread.join();
    }
    int opened() const { return m_opened; }

private:
    std::atomic<bool> m_stop { false };
    std::atomic<int> m_opened { 0 };
    std::thread m_thread;
};

} // namespace ZqTest
