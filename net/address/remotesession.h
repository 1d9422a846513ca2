#pragma once

#include "net/address/cipaddress.h"
#include "net/address/ipshuffler.h"
#include "net/address/remoteaddress.h"
#include "net/thread/mutex.h"

#include <vector>

namespace Communication {

// The servers of one link in the order added, each with its own shuffled address list:
// all addresses of the current server, then the next server, wrapping to the first.
class RemoteSession
{
public:
    RemoteSession();
    RemoteSession(const RemoteSession&) = delete;
    RemoteSession& operator=(const RemoteSession&) = delete;
    virtual ~RemoteSession();

    void AddServer(const RemoteAddress& server);
    void ClearServers();
    RemoteAddress NextAddress();
    bool IsUsingFirstServer() const;
    void ReturnToFirstServer();
    bool IsLastServAndLastIp();
    RemoteAddress GetCurrentServer();
    bool ServerListIsEmpty() const;
    void FindNextServer();

private:
    mutable Mutex m_mutex;
    std::vector<IpShuffler> m_servers;
    CIpAddress<std::vector<IpShuffler>, IpShuffler> m_cursor;
};

} // namespace Communication
