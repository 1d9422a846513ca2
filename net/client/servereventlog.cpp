#include "net/client/servereventlog.h"

#include <vector>

namespace Communication {

ServerEventLog::ServerEventLog(Writer writer)
    : m_writer(std::move(writer))
{
}

void ServerEventLog::SetServer(const std::string& name, int maxConnections, std::chrono::milliseconds period)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_server = name;
    m_maxConnections = maxConnections;
    m_period = period;
}

void ServerEventLog::Note(Event event)
{
    if (event < 0 || event >= EventCount)
        return;
    std::string line;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        Kind& kind = m_kinds[event];
        ++kind.pending;
        const auto now = std::chrono::steady_clock::now();
        if (kind.written && now - kind.lastLine < m_period)
            return;
        line = Line(event, kind.pending);
        kind.pending = 0;
        kind.written = true;
        kind.lastLine = now;
    }
    if (m_writer)
        m_writer(line);
}

void ServerEventLog::Flush()
{
    std::vector<std::string> lines;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto now = std::chrono::steady_clock::now();
        for (int event = 0; event < EventCount; ++event) {
            Kind& kind = m_kinds[event];
            if (kind.pending == 0 || now - kind.lastLine < m_period)
                continue;
            lines.push_back(Line(Event(event), kind.pending));
            kind.pending = 0;
            kind.lastLine = now;
        }
    }
    if (m_writer)
        for (const std::string& line : lines)
            m_writer(line);
}

std::string ServerEventLog::Line(Event event, int count) const
{
    const std::string n = std::to_string(count);
    const bool one = count == 1;
    const std::string connections = one ? " connection" : " connections";
    std::string text;
    switch (event) {
    case Refused:
        text = n + (one ? " new connection" : " new connections") + " refused, all "
            + std::to_string(m_maxConnections) + " in use";
        break;
    case StrangerDropped:
        text = n + connections + " without a login closed to make room";
        break;
    case IdleDropped:
        text = n + " silent logged-in" + connections + " closed to make room";
        break;
    case KeptAliveDropped:
        text = n + " logged-in" + connections + " that sent nothing but keep-alives closed to make room";
        break;
    case LoginTimedOut:
        text = n + connections + " closed, no login in time";
        break;
    case IdleClosed:
        text = n + " logged-in" + connections + " closed, silent for too long";
        break;
    case LineTooLong:
        text = n + connections + " closed for a line over the length limit";
        break;
    case ReaderTooSlow:
        text = n + connections + " closed for reading too slowly";
        break;
    case EventCount:
        break;
    }
    return m_server + ": " + text;
}

} // namespace Communication
