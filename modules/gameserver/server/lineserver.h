#pragma once

#include "net/client/server.h"
#include "net/packet/textpacket.h"

#include <QMutex>

#include <memory>
#include <string>

namespace GameServerModule {

// A server-side connection of CRLF text lines. Replies are written on the working thread;
// text from the GUI thread is posted and goes out on the working thread's next pass, so the
// GUI thread never waits for the working thread's lock while it holds a store's lock.
class LineServer : public Communication::Server
{
public:
    LineServer(Communication::JobManager& jobs, Communication::SocketManager& sockets,
        std::unique_ptr<Communication::Socket> socket);

    void OnRead() override;
    // Closes the connection and frees it on the next pass, whatever the peer does.
    void Release();
    // Also the longest line served (a longer one is answered "BAD" and the connection closed)
    // and the bytes left unsent beyond which the client counts as gone and is closed.
    void ApplyLimits(const Communication::ServerLimits& limits) override;

    // Any thread.
    void PostText(const std::string& text);
    // Working thread: writes what was posted, in posting order.
    void FlushPosted();

protected:
    // One whole line without its terminator. An exception counts the line as handled.
    virtual void OnLine(const std::string& line) = 0;
    void Send(const std::string& text);

private:
    Communication::TextPacket m_packet;
    unsigned long m_outputLimit = 0;
    QMutex m_postedMutex;
    std::string m_posted;
};

// A line that begins with the token, compared byte for byte.
inline bool BeginsWith(const std::string& line, const char* token)
{
    return line.compare(0, std::char_traits<char>::length(token), token) == 0;
}

} // namespace GameServerModule
