/*
 * Resolves a server once, in the constructor, and then steps through the results by index. The
 * server itself is stored when nothing was resolved, so the list starts with at least one address,
 * as indexing with m_index needs.
 */
#include "net/address/remoteaddresslist.h"

#include "net/address/dnsresolver.h"

namespace Communication {

RemoteAddressList::RemoteAddressList(const RemoteAddress& server, bool primary)
    : RemoteAddressList(server, primary, std::make_shared<DNSResolver>())
{
}

RemoteAddressList::RemoteAddressList(
    const RemoteAddress& server, bool primary, const std::shared_ptr<DNSResolver>& resolver)
    : m_server(server)
    , m_primary(primary)
{
    if (!server.IsDotted() && server.IsValid() && resolver)
        resolver->Resolve(server, m_addresses);
    if (m_addresses.empty())
        m_addresses.push_back(server);
}

const RemoteAddress& RemoteAddressList::NextAddress()
{
    // With three addresses the index runs 0, 1, 2, 0.
    m_index = IsEnd() ? 0 : m_index + 1;
    return m_addresses[m_index];
}

} // namespace Communication
