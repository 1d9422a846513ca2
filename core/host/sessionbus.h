#pragma once

#include <QByteArray>

// The desktop's session bus as the terminal's libraries find it. Where the process has none, the
// bus library and the web engine would each launch one of their own on the X display, which
// outlives the program; the terminal then names no bus at all and they start none.
class SessionBus
{
public:
    // The address every D-Bus client reads, written before any library of the process asks.
    static constexpr char kNoBus[] = "disabled:";

    // Whether the environment names a bus: the address, or the user session's bus socket.
    static bool Present();
    // Runs first in main: without a bus, the address becomes kNoBus.
    static void DisableAutolaunch();
};
