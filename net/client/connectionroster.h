#pragma once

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
        explicit Entry(Server* connection)
            : connection(connection)
        {
        }
        Server* connection;
        std::atomic<bool> authenticated { false };
    };

    // The connection keeps the answer for its life.
    std::shared_ptr<Entry> Add(Server* connection);
    // Connections alive and not dropped.
    int Count();
    // Closes the oldest connection that has not logged in, of those older than the grace; false
    // when there is none. The grace gives a new client time to send its login before a flood of
    // later ones can displace it.
    bool DropOldestUnauthenticated(std::chrono::milliseconds grace);

private:
    void Prune();

    std::list<std::weak_ptr<Entry>> m_entries;
};

} // namespace Communication
