#include "net/client/socketsubject.h"

#include "net/job/jobmanager.h"
#include "net/job/jobsend.h"
#include "net/packet/textfunctions.h"
#include "net/proxy/cproxysettings.h"
#include "net/proxy/czqclientproxysocket.h"
#include "net/socket/czqsocket.h"
#include "net/socket/socket.h"
#include "net/socket/socketmanager.h"
#include "net/thread/mutexlocker.h"

#include <algorithm>
#include <cstring>
#include <exception>

namespace Communication {

SocketSubject::SocketSubject(JobManager& jobs, SocketManager& sockets)
    : JobSubject(jobs)
    // A client socket takes the user's proxy later (SetProxySettings); until then it connects directly.
    , m_socket(new Socket(this,
          std::unique_ptr<CZqSocket>(new CZqClientProxySocket(CProxySettings(), CZqSocket::FamilyInet,
              CZqSocket::TypeStream, CZqSocket::ProtocolTcp, false))))
    , m_lastRead(std::time(nullptr))
{
    Register(sockets);
}

SocketSubject::SocketSubject(JobManager& jobs, SocketManager& sockets, std::unique_ptr<Socket> socket)
    : JobSubject(jobs)
    , m_socket(std::move(socket))
    , m_lastRead(std::time(nullptr))
{
    if (m_socket)
        m_socket->SetJobSubject(this);
    Register(sockets);
}

SocketSubject::~SocketSubject() = default;

void SocketSubject::Register(SocketManager& sockets)
{
    sockets.AddSocketSubject(boost::intrusive_ptr<SocketSubject>(this));
}

int SocketSubject::Write(const char* data, int length)
{
    if (!data || length <= 0)
        return 0;
    MutexLocker lock(GetJobManager().GetMutex());
    try {
        const bool queued = m_out.GetSize() > 0;
        // With bytes queued nothing goes out now, so the order of the bytes is kept.
        const int sent = queued || !m_socket ? 0 : m_socket->Write(data, length);
        if (sent >= length)
            return sent;
        m_out.Append(data + sent, static_cast<unsigned long>(length - sent));
        if (!queued)
            AddJob(std::unique_ptr<Job>(new JobSend(this, true)), PriorityHigh);
        return sent;
    } catch (const std::exception& e) {
        FailSend(e.what());
    }
    return 0;
}

int SocketSubject::Write(const char* text)
{
    return text ? Write(text, static_cast<int>(std::strlen(text))) : 0;
}

int SocketSubject::Write(const std::string& text)
{
    return Write(text.data(), static_cast<int>(text.size()));
}

int SocketSubject::Write(const QString& text)
{
    return Write(ToString(text));
}

bool SocketSubject::FlushOutput()
{
    MutexLocker lock(GetJobManager().GetMutex());
    Buffer pending;
    pending.Swap(m_out);
    if (pending.GetSize() == 0 || !m_socket)
        return true;
    try {
        const int sent = m_socket->Write(pending.GetData(), static_cast<int>(pending.GetSize()));
        if (static_cast<unsigned long>(sent) >= pending.GetSize())
            return true;
        pending.PopFront(static_cast<unsigned long>(sent));
        pending.Append(m_out);
        m_out.Swap(pending);
        return false;
    } catch (const std::exception& e) {
        FailSend(e.what());
    }
    return true;
}

// A failed send is reported and the connection closed, so that a client reconnects instead
// of going on with a stream that lost bytes.
void SocketSubject::FailSend(const std::string& text)
{
    m_out.Clear();
    ErrorWork(0, text);
    CloseConnection();
}

bool SocketSubject::Read(Buffer& out)
{
    if (out.GetSize() == 0)
        out.Swap(m_in);
    else
        out.Append(m_in);
    m_in.Clear();
    return out.GetSize() > 0;
}

void SocketSubject::AddReadData(const char* data, int length)
{
    if (data && length > 0)
        m_in.Append(data, static_cast<unsigned long>(length));
}

int SocketSubject::ApplySocketData()
{
    if (!m_socket || m_socket->GetZqSocket().GetState() == CZqSocket::StateListening)
        return 0;
    // A bounded piece per pass keeps the bytes in the cache while the subject reads them; the
    // rest is still waiting and starts the next pass at once.
    const unsigned waiting = std::min(m_socket->GetReadSize(), MaxReadPerPass);
    if (waiting > 0) {
        m_lastRead = std::time(nullptr);
        m_lastInput = std::chrono::steady_clock::now();
        m_received = true;
    }
    // Read straight into the input; what the socket did not give is taken off again.
    char* room = m_in.Extend(waiting);
    int count = 0;
    try {
        count = m_socket->Read(room, static_cast<int>(waiting));
    } catch (...) {
        m_in.Shrink(waiting);
        throw;
    }
    m_in.Shrink(waiting - static_cast<unsigned>(count > 0 ? count : 0));
    return count;
}

void SocketSubject::CloseConnection()
{
    // Bytes queued for this connection have no meaning on the next one.
    m_out.Clear();
    if (m_socket)
        m_socket->Close();
    SetStateConnect(StateNotConnected);
}

std::string SocketSubject::GetConnectedAddress() const
{
    if (!IsConnected() || !m_socket)
        return std::string();
    return m_socket->GetZqSocket().GetRealConnectAddres().GetAddress();
}

int SocketSubject::GetConnectedPort() const
{
    if (!IsConnected() || !m_socket)
        return 0;
    return m_socket->GetZqSocket().GetRealConnectAddres().GetPort();
}

RemoteAddress SocketSubject::GetRealConnectAddres() const
{
    return m_socket ? m_socket->GetZqSocket().GetRealConnectAddres() : RemoteAddress();
}

void SocketSubject::SetProxySettings(const CProxySettings& settings)
{
    if (m_socket)
        m_socket->GetZqSocket().SetProxyOptions(settings);
}

} // namespace Communication
