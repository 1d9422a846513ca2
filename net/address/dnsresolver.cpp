/*
 * Looks a host name up through getaddrinfo and turns the IPv4 results into RemoteAddress objects
 * that carry the server's own port.
 */
#include "net/address/dnsresolver.h"

#include "net/address/remoteaddress.h"

#include <cstring>
#include <netdb.h>
#include <sys/socket.h>

namespace Communication {

int DNSResolver::Resolve(const RemoteAddress& server, std::vector<RemoteAddress>& out)
{
    addrinfo hints;
    std::memset(&hints, 0, sizeof hints);
    hints.ai_family = AF_INET;
    // Without a socket type, getaddrinfo may list the same address once per type, which would put
    // duplicates into the result.
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* list = nullptr;
    // getaddrinfo is reentrant: several working threads may resolve at once.
    if (getaddrinfo(server.GetAddress().c_str(), nullptr, &hints, &list) != 0 || !list)
        return 0;
    int count = 0;
    for (addrinfo* entry = list; entry; entry = entry->ai_next) {
        if (entry->ai_family != AF_INET || !entry->ai_addr)
            continue;
        sockaddr_in address;
        std::memcpy(&address, entry->ai_addr, sizeof address);
        // The lookup names no service, so an entry has port 0 until this line.
        address.sin_port = htons(static_cast<uint16_t>(server.GetPort()));
        out.push_back(RemoteAddress(address));
        ++count;
    }
    freeaddrinfo(list);
    return count;
}

} // namespace Communication
