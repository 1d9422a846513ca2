#include "net/client/connectionroster.h"

#include "net/client/server.h"
#include "net/socket/czqsocket.h"
#include "net/socket/socket.h"

#include <vector>

namespace Communication {

ConnectionRoster::ConnectionRoster(std::shared_ptr<ServerEventLog> log)
    : m_log(std::move(log))
{
}

std::shared_ptr<ConnectionRoster::Entry> ConnectionRoster::Add(Server* connection)
{
    Prune();
    auto entry = std::make_shared<Entry>(connection, m_log);
    m_entries.push_back(entry);
    return entry;
}

int ConnectionRoster::Count()
{
    Prune();
    return int(m_entries.size());
}

bool ConnectionRoster::MakeRoom(const ServerLimits& limits, bool ownNewcomer)
{
    if (Count() < limits.maxConnections)
        return true;
    // Clients that come and go faster than the select pass notices leave their places behind.
    ReleaseGone();
    if (Count() < limits.maxConnections)
        return true;
    if (DropOldestUnauthenticated(limits.loginGrace) || DropOldestSilent()) {
        if (m_log)
            m_log->Note(ServerEventLog::StrangerDropped);
        return true;
    }
    if (DropLongestIdle(limits.idleGrace)) {
        if (m_log)
            m_log->Note(ServerEventLog::IdleDropped);
        return true;
    }
    if (DropLongestKeptAlive(ownNewcomer ? std::chrono::milliseconds(0) : limits.idleGrace)) {
        if (m_log)
            m_log->Note(ServerEventLog::KeptAliveDropped);
        return true;
    }
    return ownNewcomer;
}

void ConnectionRoster::ReleaseGone()
{
    std::vector<std::shared_ptr<Entry>> gone;
    for (const std::weak_ptr<Entry>& weak : m_entries) {
        std::shared_ptr<Entry> entry = weak.lock();
        if (!entry || entry->connection->IsDead())
            continue;
        const Socket* socket = entry->connection->GetSocket();
        if (!socket || socket->GetZqSocket().IsPeerGone())
            gone.push_back(std::move(entry));
    }
    for (const std::shared_ptr<Entry>& entry : gone)
        entry->connection->Drop();
    Prune();
}

bool ConnectionRoster::DropOldestUnauthenticated(std::chrono::milliseconds grace)
{
    const auto now = std::chrono::steady_clock::now();
    for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
        const std::shared_ptr<Entry> entry = it->lock();
        if (!entry || entry->authenticated || entry->connection->IsDead() || entry->connection->IsOwn())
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

bool ConnectionRoster::DropOldestSilent()
{
    for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
        const std::shared_ptr<Entry> entry = it->lock();
        if (!entry || entry->authenticated || entry->connection->IsDead() || entry->connection->IsOwn())
            continue;
        Server& connection = *entry->connection;
        // Bytes that came since the last pass count as well: a login on its way.
        const Socket* socket = connection.GetSocket();
        if (connection.HasReceived() || !socket || !socket->GetZqSocket().IsValid()
            || socket->GetReadSize() > 0 || connection.GetInBuffer().GetSize() > 0)
            continue;
        m_entries.erase(it);
        connection.Drop();
        return true;
    }
    return false;
}

bool ConnectionRoster::DropLongestIdle(std::chrono::milliseconds grace)
{
    const auto now = std::chrono::steady_clock::now();
    auto quietest = m_entries.end();
    std::chrono::steady_clock::time_point quietSince;
    for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
        const std::shared_ptr<Entry> entry = it->lock();
        if (!entry || !entry->authenticated || entry->connection->IsDead() || entry->connection->IsOwn())
            continue;
        const auto lastInput = entry->connection->LastInputAt();
        if (now - lastInput <= grace)
            continue;
        if (quietest == m_entries.end() || lastInput < quietSince) {
            quietest = it;
            quietSince = lastInput;
        }
    }
    if (quietest == m_entries.end())
        return false;
    const std::shared_ptr<Entry> entry = quietest->lock();
    m_entries.erase(quietest);
    entry->connection->Drop();
    return true;
}

bool ConnectionRoster::DropLongestKeptAlive(std::chrono::milliseconds grace)
{
    const auto now = std::chrono::steady_clock::now();
    auto longest = m_entries.end();
    std::chrono::steady_clock::time_point since;
    for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
        const std::shared_ptr<Entry> entry = it->lock();
        if (!entry || !entry->authenticated || entry->connection->IsDead() || entry->connection->IsOwn())
            continue;
        const auto lastRequest = entry->connection->LastRequestAt();
        if (now - lastRequest < grace)
            continue;
        if (longest == m_entries.end() || lastRequest < since) {
            longest = it;
            since = lastRequest;
        }
    }
    if (longest == m_entries.end())
        return false;
    const std::shared_ptr<Entry> entry = longest->lock();
    m_entries.erase(longest);
    entry->connection->Drop();
    return true;
}

void ConnectionRoster::Prune()
{
    m_entries.remove_if([](const std::weak_ptr<Entry>& weak) {
        const std::shared_ptr<Entry> entry = weak.lock();
        return !entry || entry->connection->IsDead();
    });
}

} // namespace Communication
