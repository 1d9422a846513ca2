/*
 * Sets the watchdog values of a dealing link and sends the subclass's ping packet as its
 * keep-alive.
 */
#include "net/client/clientdealing.h"

#include "net/socket/socket.h"

namespace Communication {

ClientDealing::ClientDealing(JobManager& jobs, SocketManager& sockets, const Deadlines& deadlines)
    : ServerLinkClient(jobs, sockets,
        Watchdogs { false, false, deadlines.returnToFirst, deadlines.connect, deadlines.keepAlive })
{
}

ClientDealing::ClientDealing(JobManager& jobs, SocketManager& sockets, std::unique_ptr<Socket> socket)
    : ServerLinkClient(jobs, sockets, std::move(socket), Watchdogs { false, false, ReturnSeconds })
{
}

void ClientDealing::SendKeepAlive()
{
    char packet[PingCapacity];
    int length = PingCapacity;
    CreatePingPacket(packet, length);
    // CreatePingPacket has replaced the capacity with the packet's length. A length of 0 or above
    // 1024 sends nothing; exactly 1024 is still sent.
    if (length > 0 && length <= PingCapacity)
        Write(packet, length);
}

} // namespace Communication
