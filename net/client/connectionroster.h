#pragma once

#include <atomic>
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
    // Closes the oldest connection that has not logged in; false when every one has.
    bool DropOldestUnauthenticated();

private:
    void Prune();

    std::list<std::weak_ptr<Entry>> m_entries;
};

} // namespace Communication
