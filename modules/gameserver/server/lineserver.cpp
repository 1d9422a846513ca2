/*
 * Cuts the bytes read from a client into CRLF lines and hands each one to the derived class's
 * OnLine. Replies go straight through Send, while PostText only queues text under m_postedMutex
 * and wakes the working thread, where FlushPosted sends it. An overlong line or too much unsent
 * output ends the connection through Release.
 */
#include "modules/gameserver/server/lineserver.h"

#include "modules/gameserver/server/jobflushposted.h"
#include "modules/gameserver/server/serverlimits.h"
#include "net/job/jobmanager.h"
#include "net/socket/socket.h"
#include "net/thread/workingthread.h"

#include <QMutexLocker>

#include <exception>
#include <string_view>

namespace GameServerModule {

LineServer::LineServer(Communication::JobManager& jobs, Communication::SocketManager& sockets,
    std::unique_ptr<Communication::Socket> socket)
    : Communication::Server(jobs, sockets, std::move(socket))
    , m_packet(Communication::Buffer(std::string("\r\n")), Communication::Buffer())
{
    // The default limit holds until ApplyLimits sets another.
    m_packet.SetLimit(ServerLimits().maxLineLength);
    AddJob(std::unique_ptr<Communication::Job>(new JobFlushPosted(this, true)), Communication::PriorityHigh);
}

void LineServer::OnRead()
{
    // The input's storage moves here and is freed on return, however large the read was.
    Communication::Buffer input;
    input.Swap(GetInBuffer());
    if (IsDead())
        return;
    m_packet.TakeMessages(input, [this](const char* data, unsigned long size) {
        // A keep-alive alone does not make the connection one that is being used.
        const std::string_view line(data, size);
        if (line != "HELO" && line != "helo")
            NoteRequest();
        try {
            OnLine(std::string(data, size));
        } catch (const std::exception& e) {
            GetJobManager().OutLog(LogTypeError, LogLevel4, e.what());
        } catch (...) {
            GetJobManager().OutLog(LogTypeError, LogLevel4, "Unknown error in <LineServer::OnRead>");
        }
        return !IsDead();
    });
    if (m_packet.IsTooLong()) {
        m_packet.Clear();
        Send("BAD\r\n");
        Report(Communication::ServerEventLog::LineTooLong);
        Release();
    }
}

void LineServer::ApplyLimits(const Communication::ServerLimits& limits)
{
    Server::ApplyLimits(limits);
    m_packet.SetLimit(limits.maxLineLength);
    m_outputLimit = limits.maxOutput;
}

void LineServer::Release()
{
    Drop();
}

void LineServer::PostText(const std::string& text)
{
    {
        QMutexLocker lock(&m_postedMutex);
        m_posted += text;
    }
    // The lock is already released here, so the woken thread can take the text at once.
    GetJobManager().GetWorkingThread().Wake();
}

void LineServer::FlushPosted()
{
    std::string posted;
    {
        QMutexLocker lock(&m_postedMutex);
        // Swapping keeps the lock short: the write happens outside it, so a poster does not wait
        // for the socket.
        posted.swap(m_posted);
    }
    if (!posted.empty() && IsConnected())
        Send(posted);
}

void LineServer::Send(const std::string& text)
{
    Write(text);
    // A limit of 0, the initial value, turns the check off. IsDead keeps a connection that is
    // already closing from being reported and released again.
    if (m_outputLimit > 0 && GetOutBuffer().GetSize() > m_outputLimit && !IsDead()) {
        Report(Communication::ServerEventLog::ReaderTooSlow);
        Release();
    }
}

} // namespace GameServerModule
