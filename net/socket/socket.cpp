#include "net/socket/socket.h"

#include "net/client/socketsubject.h"
#include "net/packet/buffer.h"
#include "net/socket/czqsocket.h"
#include "net/socket/socketset.h"
#include "net/socket/zqsocketexception.h"

namespace Communication {

Socket::Socket(SocketSubject* subject, std::unique_ptr<CZqSocket> socket)
    : m_socket(std::move(socket))
    , m_subject(subject)
{
}

Socket::~Socket() = default;

int Socket::GetSocketHandle() const
{
    return m_socket->GetHandle();
}

void Socket::Open(const std::string& host, int port)
{
    m_socket->Connect(RemoteAddress(host.c_str(), static_cast<unsigned>(port)));
}

void Socket::Close()
{
    const bool wasOpen = m_socket->IsValid();
    m_socket->Disconnect();
    if (wasOpen && m_subject)
        m_subject->OnDisconnect();
}

int Socket::Read(char* buffer, int size)
{
    const int count = m_socket->Read(buffer, size > 0 ? static_cast<unsigned>(size) : 0);
    if (count == 0 && m_subject)
        m_subject->OnDisconnect();
    return count;
}

int Socket::Write(const char* data, int size)
{
    return m_socket->Write(data, size > 0 ? static_cast<unsigned>(size) : 0);
}

unsigned Socket::GetReadSize() const
{
    return m_socket->GetInDataSize();
}

bool Socket::Listen(int port)
{
    if (m_socket->GetState() != CZqSocket::StateClosed)
        return true;
    try {
        m_socket->Listen(static_cast<unsigned>(port), 200);
    } catch (const ZqSocketException&) {
        return false;
    }
    return true;
}

std::unique_ptr<Socket> Socket::Accept()
{
    std::unique_ptr<Socket> accepted(new Socket(nullptr, m_socket->Accept()));
    if (m_socket->IsValid() && m_subject) {
        if (m_socket->isConnectComplete())
            m_subject->OnConnect();
        else
            m_socket->OnProxyConnect();
    }
    return accepted;
}

bool Socket::Fill(SocketSet& set) const
{
    if (!m_socket->IsValid())
        return false;
    set.AddSocket(m_socket.get(), SelectFlags(true, true, true));
    return true;
}

void Socket::OnRead()
{
    if (!m_subject)
        return;
    if (m_socket->isConnectComplete()) {
        m_subject->OnRead();
        return;
    }
    // The proxy's answer to the tunnel request.
    Buffer answer;
    m_subject->Read(answer);
    if (m_socket->OnCheckAnswer(answer))
        m_subject->OnConnect();
    else
        m_subject->OnError();
}

void Socket::OnWrite()
{
    m_socket->SetState(CZqSocket::StateConnected);
    if (m_subject)
        m_subject->OnWrite();
}

void Socket::OnConnect()
{
    if (m_socket->isConnectComplete()) {
        if (m_subject)
            m_subject->OnConnect();
    } else {
        m_socket->OnProxyConnect();
    }
}

void Socket::OnError()
{
    if (m_subject)
        m_subject->OnError();
}

void Socket::OnDisconnect()
{
    if (m_subject)
        m_subject->OnDisconnect();
}

} // namespace Communication
