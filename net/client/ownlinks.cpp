#include "net/client/ownlinks.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <mutex>
#include <set>

namespace Communication {

namespace {
std::mutex& Lock()
{
    static std::mutex lock;
    return lock;
}

std::multiset<unsigned>& Ports()
{
    static std::multiset<unsigned> ports;
    return ports;
}
} // namespace

unsigned OwnLinks::LocalPort(int handle)
{
    if (handle < 0)
        return 0;
    sockaddr_in local {};
    socklen_t size = sizeof local;
    if (getsockname(handle, reinterpret_cast<sockaddr*>(&local), &size) != 0 || local.sin_family != AF_INET)
        return 0;
    return ntohs(local.sin_port);
}

void OwnLinks::Add(unsigned port)
{
    if (port == 0)
        return;
    std::lock_guard<std::mutex> guard(Lock());
    Ports().insert(port);
}

void OwnLinks::Remove(unsigned port)
{
    if (port == 0)
        return;
    std::lock_guard<std::mutex> guard(Lock());
    const auto it = Ports().find(port);
    if (it != Ports().end())
        Ports().erase(it);
}

bool OwnLinks::Holds(unsigned port)
{
    if (port == 0)
        return false;
    std::lock_guard<std::mutex> guard(Lock());
    return Ports().count(port) > 0;
}

} // namespace Communication
