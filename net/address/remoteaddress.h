#pragma once

#include <netinet/in.h>
#include <string>

namespace Communication {

// A server address: a host name or dotted IPv4 text with a port, and its socket address.
class RemoteAddress
{
public:
    RemoteAddress();
    RemoteAddress(const char* text, unsigned port);
    explicit RemoteAddress(const sockaddr_in& address);

    const std::string& GetAddress() const { return m_address; }
    int GetPort() const { return m_port; }
    const sockaddr_in& GetAddressInformation() const { return m_socketAddress; }
    // True when the text is a dotted IPv4 address (and so needs no resolution).
    bool IsDotted() const { return m_socketAddress.sin_addr.s_addr != INADDR_NONE; }

    bool IsValid() const { return !m_address.empty() && m_port != 0; }
    explicit operator bool() const { return IsValid(); }
    bool operator==(const RemoteAddress& other) const
    {
        return m_address == other.m_address && m_port == other.m_port;
    }
    bool operator!=(const RemoteAddress& other) const { return !(*this == other); }

private:
    std::string m_address;
    int m_port;
    sockaddr_in m_socketAddress;
};

} // namespace Communication
