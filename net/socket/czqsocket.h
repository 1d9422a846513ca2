#pragma once

#include "net/address/remoteaddress.h"

#include <memory>

namespace Communication {

class Buffer;
class CProxySettings;

// A TCP socket with its connection state: 0 closed, 1 connecting, 2 connected, 3 listening.
class CZqSocket
{
public:
    enum AddressFamily { FamilyInet = 2 };
    enum Type { TypeStream = 1 };
    enum Protocol { ProtocolTcp = 6 };
    enum State { StateClosed = 0, StateConnecting = 1, StateConnected = 2, StateListening = 3 };

    CZqSocket(AddressFamily family, Type type, Protocol protocol, bool blocking);
    // Wraps an accepted descriptor; the peer becomes the remote address.
    CZqSocket(int handle, const RemoteAddress& peer, bool blocking);
    CZqSocket(const CZqSocket&) = delete;
    CZqSocket& operator=(const CZqSocket&) = delete;
    virtual ~CZqSocket();

    virtual void Connect(const RemoteAddress& address);
    virtual bool isConnectComplete() const;
    virtual void OnProxyConnect();
    virtual bool OnCheckAnswer(const Buffer& answer);
    virtual void Disconnect();
    virtual void SetProxyOptions(const CProxySettings& settings);

    void Open();
    void Listen(unsigned port, unsigned backlog);
    std::unique_ptr<CZqSocket> Accept();
    void Close();

    void SetBlockingMode(bool blocking);
    unsigned GetInDataSize() const;
    // True when a read or an accept would not block now.
    bool IsReadable() const;
    // True when the peer has closed its side or reset the connection (or the socket is closed).
    bool IsPeerGone() const;
    int Read(char* buffer, unsigned size) const;
    int Write(const char* data, unsigned size) const;

    int GetHandle() const { return m_handle; }
    bool IsValid() const { return m_handle != -1; }
    bool IsBlocking() const { return m_blocking; }
    int GetState() const { return m_state; }
    void SetState(int state) { m_state = state; }
    const RemoteAddress& GetRemoteAddres() const { return m_remoteAddress; }
    const RemoteAddress& GetRealConnectAddres() const { return m_realConnectAddress; }

private:
    RemoteAddress m_remoteAddress;
    RemoteAddress m_realConnectAddress;
    int m_handle;
    AddressFamily m_family;
    Type m_type;
    Protocol m_protocol;
    bool m_blocking;
    int m_state;
};

} // namespace Communication
