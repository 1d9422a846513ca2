#pragma once

#include <array>
#include <chrono>
#include <functional>
#include <mutex>
#include <string>

namespace Communication {

// What a local server did to its clients beyond serving them: refusals at the cap, drops that
// made room, closes at a deadline or a limit. Each kind is written at most once a period, with
// the count since its last line, so that a flood of clients leaves a few lines in the log and
// not one per client. Any thread.
class ServerEventLog
{
public:
    enum Event {
        Refused,
        StrangerDropped,
        IdleDropped,
        KeptAliveDropped,
        LoginTimedOut,
        IdleClosed,
        LineTooLong,
        ReaderTooSlow,
        EventCount
    };
    using Writer = std::function<void(const std::string& line)>;

    explicit ServerEventLog(Writer writer);

    // Names the server in every line ("Quote server on port 5555"), gives the cap the refusals
    // name and the period of the lines of one kind.
    void SetServer(const std::string& name, int maxConnections, std::chrono::milliseconds period);
    // The first event of a kind is written at once; later ones within the period are counted.
    void Note(Event event);
    // Writes the counts whose period has passed.
    void Flush();

private:
    struct Kind
    {
        int pending = 0;
        bool written = false;
        std::chrono::steady_clock::time_point lastLine;
    };

    std::string Line(Event event, int count) const;

    Writer m_writer;
    std::chrono::milliseconds m_period { std::chrono::minutes(1) };
    std::mutex m_mutex;
    std::string m_server = "Local server";
    int m_maxConnections = 0;
    std::array<Kind, EventCount> m_kinds;
};

} // namespace Communication
