#pragma once

#include <chrono>

namespace Communication {

// What one local server allows its clients.
struct ServerLimits
{
    // Connections served at once. One more makes room by letting go a connection whose peer
    // has left, else by dropping the oldest connection that has not logged in, else the logged-in
    // one silent the longest past the idle grace; it is refused when none of them is there.
    int maxConnections = 64;
    // The longest line of a text protocol, its "\r\n" not counted.
    unsigned long maxLineLength = 64 * 1024;
    // A connection that has not logged in by then is closed.
    std::chrono::milliseconds loginTimeout { 10 * 1000 };
    // A connection this young is not dropped to make room: time for its login to be read.
    std::chrono::milliseconds loginGrace { 200 };
    // A logged-in connection that sent nothing for this long counts as idle and may make room.
    std::chrono::milliseconds idleGrace { KeepAliveSeconds * 3 / 2 * 1000 };
    // A logged-in connection that sent nothing for this long is closed.
    std::chrono::milliseconds idleTimeout { KeepAliveSeconds * 3 * 1000 };
    // Bytes waiting to be sent to one client; a client that lets more pile up is closed.
    unsigned long maxOutput = 32ul * 1024 * 1024;
    // Refusals, drops and closes of one kind are logged at most once a period, with a count.
    std::chrono::milliseconds reportPeriod { 60 * 1000 };

    // The terminal's links send something at least this often (a keep-alive line or a ping).
    static constexpr int KeepAliveSeconds = 20;

    // The idle grace and the idle time-out of clients that keep alive at the given period: one
    // and a half periods, so that a keep-alive on its way is not mistaken for silence, and three.
    void SetKeepAlive(std::chrono::milliseconds period)
    {
        idleGrace = period * 3 / 2;
        idleTimeout = period * 3;
    }
};

} // namespace Communication
