#include "net/socket/socketset.h"

#include "net/socket/czqsocket.h"

#include <cerrno>

namespace Communication {

SocketSet::SocketSet(unsigned timeoutMs)
    : m_timeoutMs(static_cast<int>(timeoutMs))
{
}

void SocketSet::Clear()
{
    m_descriptors.clear();
    m_index.clear();
}

void SocketSet::AddSocket(const CZqSocket* socket, const SelectFlags& flags)
{
    if (!socket || !socket->IsValid())
        return;
    short events = 0;
    const int state = socket->GetState();
    if (state == CZqSocket::StateConnected || state == CZqSocket::StateListening) {
        if (flags.IsRead())
            events |= POLLIN;
    } else if (flags.IsWrite()) {
        events |= POLLOUT;
    }
    if (events == 0 && !flags.IsError())
        return;
    const int handle = socket->GetHandle();
    auto found = m_index.find(handle);
    if (found != m_index.end()) {
        m_descriptors[found->second].events |= events;
        return;
    }
    m_index.emplace(handle, m_descriptors.size());
    m_descriptors.push_back(pollfd { handle, events, 0 });
}

int SocketSet::Select()
{
    for (pollfd& entry : m_descriptors)
        entry.revents = 0;
    if (m_descriptors.empty())
        return 0;
    int result;
    do {
        result = ::poll(m_descriptors.data(), m_descriptors.size(), m_timeoutMs);
    } while (result == -1 && errno == EINTR);
    return result;
}

SelectFlags SocketSet::GetResultFor(int handle) const
{
    auto found = m_index.find(handle);
    if (handle == -1 || found == m_index.end())
        return SelectFlags();
    const pollfd& entry = m_descriptors[found->second];
    const short revents = entry.revents;
    // A hang-up with bytes still waiting is read first; the read then finds the close.
    const bool error = (revents & (POLLERR | POLLNVAL)) || ((revents & POLLHUP) && !(revents & POLLIN));
    return SelectFlags((revents & POLLIN) && (entry.events & POLLIN),
        (revents & POLLOUT) && (entry.events & POLLOUT), error);
}

} // namespace Communication
