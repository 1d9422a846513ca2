#include "modules/gamedealing/server/link/dealingclient.h"

#include "modules/dealing/protocol/xml/idsxml.h"
#include "modules/gamedealing/server/frames/packetexception.h"
#include "modules/gamedealing/server/link/jobflushdealing.h"
#include "modules/gamedealing/server/worker/cmainworker.h"
#include "net/job/jobmanager.h"
#include "net/socket/socket.h"

#include <QMutexLocker>

#include <exception>

namespace Communication {

namespace {
constexpr size_t kPendingCapacity = 512;
}

DealingClient::DealingClient(
    JobManager& jobs, SocketManager& sockets, std::unique_ptr<Socket> socket, main_work::CMainWorker& worker)
    : Server(jobs, sockets, std::move(socket))
    , m_worker(worker)
{
    m_pending.reserve(kPendingCapacity);
    AddJob(std::unique_ptr<Job>(new JobFlushDealing(this, true)), PriorityHigh);
}

void DealingClient::OnConnect()
{
    SetStateConnect(StateConnected);
}

void DealingClient::OnRead()
{
    Buffer& input = GetInBuffer();
    m_pending.insert(m_pending.end(), reinterpret_cast<const unsigned char*>(input.GetData()),
        reinterpret_cast<const unsigned char*>(input.GetData()) + input.GetSize());
    input.Clear();
    size_t offset = 0;
    try {
        while (offset < m_pending.size() && !m_closed) {
            int used = 0;
            const int left = int(m_pending.size() - offset);
            const int answer = m_reader.addDataInPacket(m_pending.data() + offset, left, used);
            offset += size_t(used);
            if (answer == 1
                || (answer < 0 && m_reader.State() == server_packet::CIdsStreamPacket::AwaitLength
                    && left < 2)) {
                // A length byte waits for its second byte.
                break;
            }
            if (answer < 0 || m_reader.State() != server_packet::CIdsStreamPacket::Complete)
                throw server_packet::PacketException("Error read packet");
            try {
                m_worker.PreparePacket(this, m_reader);
            } catch (const std::exception& e) {
                GetJobManager().OutLog(LogTypeError, LogLevel4, e.what());
            }
            m_reader.Reset();
        }
    } catch (const std::exception& e) {
        // A broken stream cannot be resynchronised: the link ends.
        GetJobManager().OutLog(LogTypeError, LogLevel4, e.what());
        m_pending.clear();
        m_reader.Reset();
        Close();
        return;
    }
    m_pending.erase(m_pending.begin(), m_pending.begin() + long(offset));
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
    QMutexLocker lock(&m_postedMutex);
    m_posted.insert(m_posted.end(), data, data + n);
}

void DealingClient::Kill()
{
    m_closing = true;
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
    if (!posted.empty() && IsConnected())
        Write(reinterpret_cast<const char*>(posted.data()), int(posted.size()));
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
