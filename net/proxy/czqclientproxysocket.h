#pragma once

#include "net/proxy/cproxysettings.h"
#include "net/socket/czqsocket.h"

namespace Communication {

// A client socket that reaches its target through an HTTP CONNECT tunnel when the proxy is
// enabled, and behaves like the plain socket otherwise.
class CZqClientProxySocket : public CZqSocket
{
public:
    enum ProxyState { ProxyNone = 0, ProxyConnecting = 1, ProxyRequested = 2, ProxyOpen = 3 };

    CZqClientProxySocket(
        const CProxySettings& settings, AddressFamily family, Type type, Protocol protocol, bool blocking);

    void Connect(const RemoteAddress& target) override;
    bool isConnectComplete() const override;
    void OnProxyConnect() override;
    bool OnCheckAnswer(const Buffer& answer) override;
    void Disconnect() override;
    void SetProxyOptions(const CProxySettings& settings) override;

    // The address itself when dotted, else the first of its shuffled resolved addresses.
    static RemoteAddress SetProxyAddress(const RemoteAddress& proxy);
    void sendConnectString();
    int GetProxyState() const { return m_proxyState; }

private:
    int m_proxyState = ProxyNone;
    CProxySettings m_settings;
    RemoteAddress m_target;
};

} // namespace Communication
