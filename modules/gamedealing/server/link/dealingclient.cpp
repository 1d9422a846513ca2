#include "modules/gamedealing/server/link/dealingclient.h"

#include "modules/dealing/protocol/xml/idsxml.h"
#include "modules/gamedealing/server/link/jobflushdealing.h"
#include "modules/gamedealing/server/worker/cmainworker.h"
#include "net/job/jobmanager.h"
#include "net/socket/socket.h"

#include <QMutexLocker>

#include <exception>

namespace Communication {

DealingClient::DealingClient(
    JobManager& jobs, SocketManager& sockets, std::unique_ptr<Socket> socket, main_work::CMainWorker& worker)
    : Server(jobs, sockets, std::move(socket))
    , m_worker(worker)
{
    AddJob(std::unique_ptr<Job>(new JobFlushDealing(this, true)), PriorityHigh);
}

void DealingClient::OnConnect()
{
    SetStateConnect(StateConnected);
}

void DealingClient::OnRead()
{
    Buffer input;
    input.Swap(GetInBuffer());
    const bool intact = m_frames.Feed(reinterpret_cast<const unsigned char*>(input.GetData()),
        input.GetSize(), [this](const server_packet::CIdsStreamPacket& frame) {
            if (m_closed || m_refused)
                return;
            // A ping alone does not make the connection one that is being used.
            if (frame.getTypePacket() != 28)
                NoteRequest();
            try {
                // A frame of no known type, or anything but a login before the login, ends it.
                if (m_worker.PreparePacket(this, frame) < 0)
                    m_refused = true;
            } catch (const std::exception& e) {
                GetJobManager().OutLog(LogTypeError, LogLevel4, e.what());
            }
        });
    // A broken stream cannot be resynchronised: the link ends.
    if (!intact || m_refused) {
        GetJobManager().OutLog(LogTypeError, LogLevel4, intact ? "Unexpected packet" : "Error read packet");
        Close();
    }
}

void DealingClient::OnDisconnect()
{
    if (m_closed)
        return;
    m_closed = true;
    m_xml.reset();
    m_worker.CloseSocket(this);
    JobSubject::Kill();
}

void DealingClient::PostData(const unsigned char* data, int n)
{
    if (!data || n <= 0 || m_closing)
        return;
    {
        QMutexLocker lock(&m_postedMutex);
        m_posted.insert(m_posted.end(), data, data + n);
    }
    m_worker.WakeNetworking();
}

void DealingClient::Kill()
{
    m_closing = true;
    m_worker.WakeNetworking();
}

void DealingClient::FlushPosted()
{
    if (m_closed)
        return;
    if (m_closing) {
        Close();
        return;
    }
    std::vector<unsigned char> posted;
    {
        QMutexLocker lock(&m_postedMutex);
        posted.swap(m_posted);
    }
    if (posted.empty() || !IsConnected())
        return;
    Write(reinterpret_cast<const char*>(posted.data()), int(posted.size()));
    if (m_outputLimit > 0 && GetOutBuffer().GetSize() > m_outputLimit) {
        Report(ServerEventLog::ReaderTooSlow);
        Close();
    }
}

void DealingClient::ApplyLimits(const ServerLimits& limits)
{
    Server::ApplyLimits(limits);
    m_outputLimit = limits.maxOutput;
}

void DealingClient::Drop()
{
    Close();
}

void DealingClient::Close()
{
    if (m_closed)
        return;
    if (IsConnected())
        CloseConnection();
    OnDisconnect();
}

} // namespace Communication
