#pragma once

#include <vector>

namespace Communication {

class RemoteAddress;

// Resolves a host name to its IPv4 addresses; replaceable so the shuffler can be tested.
class DNSResolver
{
public:
    virtual ~DNSResolver() = default;
    // Appends one address per IPv4 address of the name, with the server's port; answers
    // the number appended (0 when the name does not resolve).
    virtual int Resolve(const RemoteAddress& server, std::vector<RemoteAddress>& out);
};

} // namespace Communication
