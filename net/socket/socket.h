#pragma once

#include <memory>
#include <string>

namespace Communication {

class CZqSocket;
class SocketSet;
class SocketSubject;

// A socket owned by a socket subject; routes the socket's events to the subject.
class Socket
{
public:
    Socket(SocketSubject* subject, std::unique_ptr<CZqSocket> socket);
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    virtual ~Socket();

    void SetJobSubject(SocketSubject* subject) { m_subject = subject; }
    int GetSocketHandle() const;
    CZqSocket& GetZqSocket() const { return *m_socket; }

    // The host must be a dotted address; names are resolved beforehand.
    void Open(const std::string& host, int port);
    void Close();
    int Read(char* buffer, int size);
    int Write(const char* data, int size);
    unsigned GetReadSize() const;
    bool Listen(int port);
    std::unique_ptr<Socket> Accept();
    bool Fill(SocketSet& set) const;

    void OnRead();
    void OnWrite();
    void OnConnect();
    void OnError();
    void OnDisconnect();

private:
    std::unique_ptr<CZqSocket> m_socket;
    SocketSubject* m_subject;
};

} // namespace Communication
