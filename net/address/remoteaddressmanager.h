#pragma once

#include "net/address/remoteaddresslist.h"
#include "net/thread/mutex.h"

#include <memory>
#include <vector>

namespace Communication {

class DNSResolver;

// The servers of one link, each with its resolved addresses, in the order added: every address
// of the current server, then the next server's, after the last server the first again.
class RemoteAddressManager
{
public:
    RemoteAddressManager();
    explicit RemoteAddressManager(const std::shared_ptr<DNSResolver>& resolver);
    RemoteAddressManager(const RemoteAddressManager&) = delete;
    RemoteAddressManager& operator=(const RemoteAddressManager&) = delete;

    // Resolves the server now; an invalid server is not added.
    void AddServer(const RemoteAddress& server, bool primary);
    // The address to use now; an empty address without servers.
    RemoteAddress GetCurrentServer() const;
    RemoteAddress NextAddress();
    void ReturnToFirstServer();
    // The current server is a primary one; false without servers.
    bool IsPrimary() const;
    // The walk stands on the last address of the last server, or there is no server.
    bool IsEnd() const;
    int count() const;

private:
    mutable Mutex m_mutex;
    std::shared_ptr<DNSResolver> m_resolver;
    std::vector<RemoteAddressList> m_lists;
    size_t m_position = 0;
};

} // namespace Communication
