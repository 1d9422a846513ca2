#include "net/proxy/proxyconnectrequest.h"

#include <QByteArray>

namespace Communication {

std::string ProxyConnectRequest(
    const std::string& host, int port, const std::string& user, const std::string& password)
{
    std::string request = "CONNECT " + host + ":" + std::to_string(port) + " HTTP/1.0\r\n";
    if (!user.empty()) {
        const std::string credentials = user + ":" + password;
        request += "Proxy-Authorization: Basic "
            + QByteArray(credentials.data(), static_cast<qsizetype>(credentials.size()))
                  .toBase64()
                  .toStdString()
            + "\r\n";
    }
    return request + "\r\n";
}

} // namespace Communication
