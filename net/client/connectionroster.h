#pragma once

#include "net/client/servereventlog.h"
#include "net/client/serverlimits.h"

#include <atomic>
#include <chrono>
#include <list>
#include <memory>

namespace Communication {

class Server;

// The connections one server factory serves, in the order they came, for the factory's cap.
// Each connection holds its own entry, so an entry ends with its connection. Networking
// thread only.
class ConnectionRoster
{
public:
    struct Entry
    {
        Entry(Server* connection, std::shared_ptr<ServerEventLog> log)
            : connection(connection)
            , log(std::move(log))
        {
        }
        Server* connection;
        std::atomic<bool> authenticated { false };
        // The factory's log, kept by the entry: a connection may outlive its factory.
        std::shared_ptr<ServerEventLog> log;
    };

    explicit ConnectionRoster(std::shared_ptr<ServerEventLog> log = nullptr);

    // The connection keeps the answer for its life.
    std::shared_ptr<Entry> Add(Server* connection);
    // Connections alive and not dropped.
    int Count();
    // True when one more connection may be served. At the cap, in this order: connections whose
    // peer has left are let go; else the oldest connection that has not logged in, of those
    // older than the login grace, is closed; else the oldest that has not logged in and has
    // sent nothing at all; else the logged-in one that has been silent the longest, when that
    // is longer than the idle grace; else the logged-in one that has sent nothing but keep-alives
    // the longest, when that is longer than the idle grace, or at any age when the newcomer is
    // one of this process's own links. One that has begun its login keeps the grace to finish
    // it, however many come after it. This process's own links are never closed, and one of
    // them is served over the cap when nobody else can make room.
    bool MakeRoom(const ServerLimits& limits, bool ownNewcomer = false);

private:
    void Prune();
    void ReleaseGone();
    bool DropOldestUnauthenticated(std::chrono::milliseconds grace);
    bool DropOldestSilent();
    bool DropLongestIdle(std::chrono::milliseconds grace);
    bool DropLongestKeptAlive(std::chrono::milliseconds grace);

    std::shared_ptr<ServerEventLog> m_log;
    std::list<std::weak_ptr<Entry>> m_entries;
};

} // namespace Communication
