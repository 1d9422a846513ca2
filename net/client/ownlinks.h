#pragma once

namespace Communication {

// The local ports of the links this process has open to servers on the loopback, so that a
// server of the same process tells its own terminal's connections from other clients'. Any
// thread.
class OwnLinks
{
public:
    // The port the socket's local end is bound to; 0 when it has none.
    static unsigned LocalPort(int handle);
    static void Add(unsigned port);
    static void Remove(unsigned port);
    // A connection whose peer is at this loopback port is one of this process's links.
    static bool Holds(unsigned port);
};

} // namespace Communication
