#pragma once

#include "net/address/remoteaddress.h"

#include <memory>
#include <vector>

namespace Communication {

class DNSResolver;

// The resolved addresses of one server, in the resolver's order, marked primary or backup and
// walked with wrap-around. A dotted or unresolvable server is its own only address.
class RemoteAddressList
{
public:
    RemoteAddressList(const RemoteAddress& server, bool primary);
    RemoteAddressList(
        const RemoteAddress& server, bool primary, const std::shared_ptr<DNSResolver>& resolver);

    bool IsPrimary() const { return m_primary; }
    // The cursor stands on the last address.
    bool IsEnd() const { return m_index + 1 >= m_addresses.size(); }
    const RemoteAddress& GetCurrentServer() const { return m_addresses[m_index]; }
    // Steps to the next address, after the last to the first, and answers it.
    const RemoteAddress& NextAddress();
    void ReturnToFirstServer() { m_index = 0; }

    const RemoteAddress& GetServer() const { return m_server; }
    int count() const { return int(m_addresses.size()); }

private:
    RemoteAddress m_server;
    bool m_primary;
    std::vector<RemoteAddress> m_addresses;
    size_t m_index = 0;
};

} // namespace Communication
