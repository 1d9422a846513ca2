/*
 * Walks two nested levels under one mutex: m_position picks the server, and each RemoteAddressList
 * keeps its own place among that server's addresses. NextAddress uses up the current list before
 * it moves m_position on. Servers are added but not removed, so m_position stays valid once there
 * is one. Addresses are returned by value, since a reference into m_lists could dangle when
 * another thread adds a server.
 */
#include "net/address/remoteaddressmanager.h"

#include "net/address/dnsresolver.h"
#include "net/thread/mutexlocker.h"

namespace Communication {

RemoteAddressManager::RemoteAddressManager()
    : RemoteAddressManager(std::make_shared<DNSResolver>())
{
}

RemoteAddressManager::RemoteAddressManager(const std::shared_ptr<DNSResolver>& resolver)
    : m_resolver(resolver)
{
}

void RemoteAddressManager::AddServer(const RemoteAddress& server, bool primary)
{
    if (!server.IsValid())
        return;
    // Built before the lock is taken, so a slow name lookup does not hold up threads that use the
    // walk.
    RemoteAddressList list(server, primary, m_resolver);
    MutexLocker lock(m_mutex);
    m_lists.push_back(std::move(list));
}

RemoteAddress RemoteAddressManager::GetCurrentServer() const
{
    MutexLocker lock(m_mutex);
    return m_lists.empty() ? RemoteAddress() : m_lists[m_position].GetCurrentServer();
}

RemoteAddress RemoteAddressManager::NextAddress()
{
    MutexLocker lock(m_mutex);
    if (m_lists.empty())
        return RemoteAddress();
    if (!m_lists[m_position].IsEnd())
        return m_lists[m_position].NextAddress();
    m_position = m_position + 1 < m_lists.size() ? m_position + 1 : 0;
    // The list may still stand on its last address from the previous round. Servers with two
    // addresses and one give A1, A2, B1, A1.
    m_lists[m_position].ReturnToFirstServer();
    return m_lists[m_position].GetCurrentServer();
}

void RemoteAddressManager::ReturnToFirstServer()
{
    MutexLocker lock(m_mutex);
    m_position = 0;
    if (!m_lists.empty())
        m_lists.front().ReturnToFirstServer();
}

bool RemoteAddressManager::IsPrimary() const
{
    MutexLocker lock(m_mutex);
    return !m_lists.empty() && m_lists[m_position].IsPrimary();
}

bool RemoteAddressManager::IsEnd() const
{
    MutexLocker lock(m_mutex);
    return m_lists.empty() || (m_position + 1 == m_lists.size() && m_lists.back().IsEnd());
}

int RemoteAddressManager::count() const
{
    MutexLocker lock(m_mutex);
    return int(m_lists.size());
}

} // namespace Communication
