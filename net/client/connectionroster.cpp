#include "net/client/connectionroster.h"

#include "net/client/server.h"

namespace Communication {

std::shared_ptr<ConnectionRoster::Entry> ConnectionRoster::Add(Server* connection)
{
    Prune();
    auto entry = std::make_shared<Entry>(connection);
    m_entries.push_back(entry);
    return entry;
}

int ConnectionRoster::Count()
{
    Prune();
    return int(m_entries.size());
}

bool ConnectionRoster::DropOldestUnauthenticated(std::chrono::milliseconds grace)
{
    const auto now = std::chrono::steady_clock::now();
    for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
        const std::shared_ptr<Entry> entry = it->lock();
        if (!entry || entry->authenticated || entry->connection->IsDead())
            continue;
        // In accept order: the rest are younger still.
        if (now - entry->connection->AcceptedAt() < grace)
            return false;
        m_entries.erase(it);
        entry->connection->Drop();
        return true;
    }
    return false;
}

void ConnectionRoster::Prune()
{
    m_entries.remove_if([](const std::weak_ptr<Entry>& weak) {
        const std::shared_ptr<Entry> entry = weak.lock();
        return !entry || entry->connection->IsDead();
    });
}

} // namespace Communication
