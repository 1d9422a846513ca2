/*
 * Walks a list of servers, each an IpShuffler with its own place among its addresses. NextAddress
 * stays with the server at m_cursor until that shuffler is on its last address, then picks the
 * next server, or the first one after the last. A shuffler resolves when it is first asked for its
 * next address, so adding a server costs no lookup. The session's mutex is taken before a
 * shuffler's own.
 */
#include "net/address/remotesession.h"

#include "net/thread/mutexlocker.h"

namespace Communication {

RemoteSession::RemoteSession()
    : m_cursor(&m_servers, FirstUseNext)
{
}

RemoteSession::~RemoteSession() = default;

void RemoteSession::AddServer(const RemoteAddress& server)
{
    MutexLocker lock(m_mutex);
    // Growth of the vector copies the shufflers, and the walk of a copy starts at the front.
    // m_cursor stays valid because it points at the vector, not at its elements.
    m_servers.push_back(IpShuffler(server, FirstUseCurrent));
    m_cursor.Reset();
}

void RemoteSession::ClearServers()
{
    MutexLocker lock(m_mutex);
    m_servers.clear();
    m_cursor.Reset();
}

RemoteAddress RemoteSession::NextAddress()
{
    MutexLocker lock(m_mutex);
    if (m_servers.empty())
        return RemoteAddress();
    int index = m_cursor.GetIndex();
    if (index < 0 || index >= static_cast<int>(m_servers.size())) {
        m_cursor.Reset();
        index = 0;
    }
    // An unresolved shuffler also counts as being on its last address. Without the first test, the
    // very first call with two servers would skip server 0.
    if (!ServerListIsEmpty() && m_servers[static_cast<size_t>(index)].IsLasIpInList()) {
        if (m_cursor.IsOnLast()) {
            m_cursor.Reset();
        } else {
            m_cursor.SetIndex(index + 1);
            m_cursor.SetAdvanced(true);
        }
    }
    return m_servers[static_cast<size_t>(m_cursor.GetIndex())].getNextAddress();
}

bool RemoteSession::IsUsingFirstServer() const
{
    MutexLocker lock(m_mutex);
    return m_servers.empty() || m_cursor.GetIndex() == 0;
}

void RemoteSession::ReturnToFirstServer()
{
    MutexLocker lock(m_mutex);
    if (!m_servers.empty())
        m_cursor.SetIndex(static_cast<int>(m_servers.size()) - 1);
}

bool RemoteSession::IsLastServAndLastIp()
{
    MutexLocker lock(m_mutex);
    if (m_servers.empty())
        return true;
    if (m_cursor.GetIndex() == 0)
        return false;
    return m_servers[static_cast<size_t>(m_cursor.GetIndex())].IsLasIpInList();
}

RemoteAddress RemoteSession::GetCurrentServer()
{
    MutexLocker lock(m_mutex);
    if (m_servers.empty())
        return RemoteAddress();
    if (m_cursor.IsOnLast())
        m_cursor.Reset();
    return m_servers[static_cast<size_t>(m_cursor.GetIndex())].getCurrentServer();
}

bool RemoteSession::ServerListIsEmpty() const
{
    for (const IpShuffler& server : m_servers) {
        if (!server.IsEmpty())
            return false;
    }
    return true;
}

void RemoteSession::FindNextServer()
{
    // The cursor throws on an empty list.
    if (!m_servers.empty())
        m_cursor.getNextAddressIn();
}

} // namespace Communication
