#pragma once

#include <chrono>

namespace Communication {

// What one local server allows its clients.
struct ServerLimits
{
    // Connections served at once. One more makes room by dropping the oldest connection that
    // has not logged in, or is refused when every one has.
    int maxConnections = 64;
    // The longest line of a text protocol, its "\r\n" not counted.
    unsigned long maxLineLength = 64 * 1024;
    // A connection that has not logged in by then is closed.
    std::chrono::milliseconds loginTimeout { 10 * 1000 };
    // A connection this young is not dropped to make room: time for its login to be read.
    std::chrono::milliseconds loginGrace { 200 };
    // Bytes waiting to be sent to one client; a client that lets more pile up is closed.
    unsigned long maxOutput = 32ul * 1024 * 1024;
};

} // namespace Communication
