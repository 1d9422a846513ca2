#pragma once

namespace GameServerModule {

// What one local server allows its clients.
struct ServerLimits
{
    // Connections served at once; one more is refused.
    int maxConnections = 64;
    // The longest line, its "\r\n" not counted.
    unsigned long maxLineLength = 64 * 1024;
};

} // namespace GameServerModule
