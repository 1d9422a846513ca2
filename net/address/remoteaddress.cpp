/*
 * Fills the text form and the socket form of a server address from whichever one is given.
 */
#include "net/address/remoteaddress.h"

#include <arpa/inet.h>
#include <cstring>

namespace Communication {

RemoteAddress::RemoteAddress()
    : m_port(0)
{
    std::memset(&m_socketAddress, 0, sizeof m_socketAddress);
}

RemoteAddress::RemoteAddress(const char* text, unsigned port)
    : m_address(text ? text : "")
    , m_port(static_cast<int>(port))
{
    std::memset(&m_socketAddress, 0, sizeof m_socketAddress);
    m_socketAddress.sin_family = AF_INET;
    m_socketAddress.sin_port = htons(static_cast<uint16_t>(port));
    // inet_addr answers INADDR_NONE for a host name, and IsDotted tests for that value to tell
    // whether a lookup is needed.
    m_socketAddress.sin_addr.s_addr = inet_addr(m_address.c_str());
}

RemoteAddress::RemoteAddress(const sockaddr_in& address)
    : m_port(ntohs(address.sin_port))
    , m_socketAddress(address)
{
    // INADDR_NONE leaves the text empty, so IsValid answers false.
    if (address.sin_addr.s_addr != INADDR_NONE) {
        char text[INET_ADDRSTRLEN] = {};
        if (inet_ntop(AF_INET, &address.sin_addr, text, sizeof text))
            m_address = text;
    }
}

} // namespace Communication
