#pragma once

#include <string>

namespace Communication {

// The CONNECT request of an HTTP tunnel to host:port. Whenever a user name is given it
// carries basic authorisation with "user:password" (the password may be empty); the user
// and password are the bytes as they go to the proxy, before Base64.
std::string ProxyConnectRequest(
    const std::string& host, int port, const std::string& user, const std::string& password);

} // namespace Communication
