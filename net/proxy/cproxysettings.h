#pragma once

#include "net/address/remoteaddress.h"

#include <string>

struct mwiProxyState;

namespace Communication {

// The user's HTTP proxy choice as the links use it.
class CProxySettings
{
public:
    CProxySettings();
    explicit CProxySettings(const mwiProxyState& state);
    CProxySettings(
        const RemoteAddress& proxy, const std::string& user, const std::string& password, bool enabled);

    const RemoteAddress& GetProxyAddress() const { return m_proxy; }
    void SetProxyAddress(const RemoteAddress& proxy) { m_proxy = proxy; }
    const std::string& GetUser() const { return m_user; }
    const std::string& GetPassword() const { return m_password; }
    bool IsEnabled() const { return m_enabled; }

private:
    RemoteAddress m_proxy;
    std::string m_user;
    std::string m_password;
    bool m_enabled;
};

} // namespace Communication
