#include "net/socket/czqsocket.h"

#include "net/socket/zqsocketexception.h"

#include <cerrno>
#include <cstring>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <string>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Communication {

CZqSocket::CZqSocket(AddressFamily family, Type type, Protocol protocol, bool blocking)
    : m_handle(-1)
    , m_family(family)
    , m_type(type)
    , m_protocol(protocol)
    , m_blocking(blocking)
    , m_state(StateClosed)
{
}

CZqSocket::CZqSocket(int handle, const RemoteAddress& peer, bool blocking)
    : m_remoteAddress(peer)
    , m_handle(handle)
    , m_family(FamilyInet)
    , m_type(TypeStream)
    , m_protocol(ProtocolTcp)
    , m_blocking(true)
    , m_state(StateConnected)
{
    if (!blocking)
        SetBlockingMode(false);
}

CZqSocket::~CZqSocket()
{
    Close();
}

void CZqSocket::Open()
{
    if (IsValid())
        return;
    m_handle = ::socket(m_family, m_type | SOCK_CLOEXEC, m_protocol);
    if (m_handle == -1)
        throw ZqSocketException("Open()");
    // A write to a closed peer must fail, not raise SIGPIPE: every send passes MSG_NOSIGNAL.
}

void CZqSocket::Connect(const RemoteAddress& address)
{
    if (!address.IsDotted())
        throw ZqSocketException("Connect@2()");
    if (IsValid())
        return;
    Open();
    SetBlockingMode(m_blocking);
    // Frames often go two in a row (a keep-alive and a request, the parts of one message): each
    // leaves at once instead of waiting for the peer's delayed acknowledgement of the one before.
    if (m_type == TypeStream) {
        const int noDelay = 1;
        (void)::setsockopt(m_handle, IPPROTO_TCP, TCP_NODELAY, &noDelay, sizeof noDelay);
    }
    const sockaddr_in& target = address.GetAddressInformation();
    if (::connect(m_handle, reinterpret_cast<const sockaddr*>(&target), sizeof target) == -1 && m_blocking) {
        // Closed again, so that the next Connect can try anew.
        Close();
        throw ZqSocketException("Connect@2()");
    }
    m_realConnectAddress = address;
    m_state = StateConnecting;
}

bool CZqSocket::isConnectComplete() const
{
    return true;
}

void CZqSocket::OnProxyConnect() { }

bool CZqSocket::OnCheckAnswer(const Buffer&)
{
    return true;
}

void CZqSocket::SetProxyOptions(const CProxySettings&) { }

void CZqSocket::Listen(unsigned port, unsigned backlog)
{
    Open();
    addrinfo hints;
    std::memset(&hints, 0, sizeof hints);
    hints.ai_family = m_family;
    hints.ai_socktype = m_type;
    hints.ai_protocol = m_protocol;
    hints.ai_flags = AI_NUMERICSERV;
    addrinfo* list = nullptr;
    // No host and no passive flag: the loopback address. The library's servers serve the
    // terminal on the same machine and are not to be reached from the network.
    const std::string service = std::to_string(port);
    if (getaddrinfo(nullptr, service.c_str(), &hints, &list) != 0 || !list) {
        Close();
        throw ZqSocketException("Error in <getaddrinfo>");
    }
    linger lingerOption;
    lingerOption.l_onoff = 1;
    lingerOption.l_linger = 1;
    if (::setsockopt(m_handle, SOL_SOCKET, SO_LINGER, &lingerOption, sizeof lingerOption) == -1) {
        freeaddrinfo(list);
        Close();
        throw ZqSocketException("Error in <setsockopt>");
    }
    // A restart must get its port back while the last run's connections wait out TIME_WAIT.
    const int reuse = 1;
    if (::setsockopt(m_handle, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse) == -1) {
        freeaddrinfo(list);
        Close();
        throw ZqSocketException("Error in <setsockopt>");
    }
    if (::bind(m_handle, list->ai_addr, list->ai_addrlen) == -1) {
        freeaddrinfo(list);
        Close();
        throw ZqSocketException("Error in <bind>");
    }
    freeaddrinfo(list);
    if (::listen(m_handle, static_cast<int>(backlog)) == -1) {
        Close();
        throw ZqSocketException("Error in <listen>");
    }
    // Non-blocking like the socket asks, so that an accept never stalls the worker thread.
    SetBlockingMode(m_blocking);
    m_state = StateListening;
}

std::unique_ptr<CZqSocket> CZqSocket::Accept()
{
    sockaddr_in peer;
    std::memset(&peer, 0, sizeof peer);
    socklen_t size = sizeof peer;
    const int handle = ::accept4(m_handle, reinterpret_cast<sockaddr*>(&peer), &size, SOCK_CLOEXEC);
    if (handle == -1)
        throw ZqSocketException("accept@1");
    // A server answers a request with a few small writes: each leaves at once.
    const int noDelay = 1;
    (void)::setsockopt(handle, IPPROTO_TCP, TCP_NODELAY, &noDelay, sizeof noDelay);
    // The listener's linger is inherited, and with it each close of this blocking socket would
    // wait for the peer's acknowledgement on the worker thread: a server closes a connection it
    // is done with and goes on, the kernel sends what is left.
    const linger noLinger { 0, 0 };
    (void)::setsockopt(handle, SOL_SOCKET, SO_LINGER, &noLinger, sizeof noLinger);
    return std::unique_ptr<CZqSocket>(new CZqSocket(handle, RemoteAddress(peer), true));
}

void CZqSocket::Disconnect()
{
    Close();
}

void CZqSocket::Close()
{
    m_state = StateClosed;
    if (IsValid()) {
        ::shutdown(m_handle, SHUT_RDWR);
        ::close(m_handle);
        m_handle = -1;
    }
}

void CZqSocket::SetBlockingMode(bool blocking)
{
    int nonBlocking = blocking ? 0 : 1;
    if (::ioctl(m_handle, FIONBIO, &nonBlocking) == -1)
        throw ZqSocketException("SetBlockingMode()");
    m_blocking = blocking;
}

unsigned CZqSocket::GetInDataSize() const
{
    int waiting = 0;
    if (::ioctl(m_handle, FIONREAD, &waiting) == -1)
        throw ZqSocketException("GetInDataSize()");
    return waiting > 0 ? static_cast<unsigned>(waiting) : 0;
}

bool CZqSocket::IsPeerGone() const
{
    if (!IsValid())
        return true;
    pollfd entry { m_handle, POLLRDHUP, 0 };
    return ::poll(&entry, 1, 0) > 0 && (entry.revents & (POLLRDHUP | POLLHUP | POLLERR | POLLNVAL));
}

bool CZqSocket::IsReadable() const
{
    if (!IsValid())
        return false;
    pollfd entry { m_handle, POLLIN, 0 };
    return ::poll(&entry, 1, 0) > 0 && (entry.revents & POLLIN);
}

int CZqSocket::Read(char* buffer, unsigned size) const
{
    if (size == 0)
        return 0;
    const ssize_t count = ::recv(m_handle, buffer, size, 0);
    if (count == -1)
        throw ZqSocketException("Read@1()");
    return static_cast<int>(count);
}

int CZqSocket::Write(const char* data, unsigned size) const
{
    if (!data || size == 0)
        return 0;
    const ssize_t count = ::send(m_handle, data, size, MSG_NOSIGNAL);
    if (count == -1) {
        // A full send buffer is not a failure: nothing was sent, the rest is queued.
        if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)
            return 0;
        throw ZqSocketException("Write()");
    }
    return static_cast<int>(count);
}

} // namespace Communication
