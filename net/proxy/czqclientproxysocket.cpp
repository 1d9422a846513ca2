#include "net/proxy/czqclientproxysocket.h"

#include "net/address/ipshuffler.h"
#include "net/packet/buffer.h"
#include "net/packet/textfunctions.h"
#include "net/proxy/proxyconnectrequest.h"

#include <string>

namespace Communication {

CZqClientProxySocket::CZqClientProxySocket(
    const CProxySettings& settings, AddressFamily family, Type type, Protocol protocol, bool blocking)
    : CZqSocket(family, type, protocol, blocking)
    , m_settings(settings)
{
    m_settings.SetProxyAddress(SetProxyAddress(m_settings.GetProxyAddress()));
}

RemoteAddress CZqClientProxySocket::SetProxyAddress(const RemoteAddress& proxy)
{
    if (proxy.IsDotted())
        return proxy;
    IpShuffler shuffler(proxy, FirstUseCurrent);
    return shuffler.getNextAddress();
}

void CZqClientProxySocket::SetProxyOptions(const CProxySettings& settings)
{
    m_settings = settings;
}

void CZqClientProxySocket::Connect(const RemoteAddress& target)
{
    if (!m_settings.IsEnabled()) {
        CZqSocket::Connect(target);
        return;
    }
    m_target = target;
    CZqSocket::Connect(m_settings.GetProxyAddress());
    m_proxyState = ProxyConnecting;
}

bool CZqClientProxySocket::isConnectComplete() const
{
    return !m_settings.IsEnabled() || m_proxyState == ProxyOpen;
}

void CZqClientProxySocket::OnProxyConnect()
{
    m_proxyState = ProxyRequested;
    sendConnectString();
}

void CZqClientProxySocket::sendConnectString()
{
    if (!m_settings.IsEnabled())
        return;
    const std::string request = ProxyConnectRequest(
        m_target.GetAddress(), m_target.GetPort(), m_settings.GetUser(), m_settings.GetPassword());
    Write(request.data(), static_cast<unsigned>(request.size()));
}

bool CZqClientProxySocket::OnCheckAnswer(const Buffer& answer)
{
    if (answer.GetSize() == 0)
        return false;
    // The status code is the second word of the proxy's status line.
    if (ToInt(Section(answer.ToString(), " ", 1, 1)) != 200)
        return false;
    m_proxyState = ProxyOpen;
    return true;
}

void CZqClientProxySocket::Disconnect()
{
    CZqSocket::Disconnect();
    m_proxyState = ProxyNone;
}

} // namespace Communication
