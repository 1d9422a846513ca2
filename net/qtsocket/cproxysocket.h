#pragma once

// The proxy of the event-driven socket and its CONNECT request.

#include <QString>
#include <string>

namespace Communication {

class CProxySocket
{
public:
    CProxySocket() = default;
    CProxySocket(const QString& host, int port, const QString& user, const QString& password);

    void SetDataProxy(const QString& host, int port, const QString& user, const QString& password);
    // The CONNECT request for host:port, with basic authorisation when a user is set.
    std::string CreateConnectStr(const QString& host, int port) const;
    // True when the status code (the second word of the first 1024 bytes) is 200.
    static bool GetAnswerServer(const char* text, int length);

    const QString& host() const { return m_host; }
    int port() const { return m_port; }
    bool useAuthentication() const { return m_useAuthentication; }
    bool useProxy() const { return m_useProxy; }

private:
    QString m_host;
    int m_port = 0;
    QString m_user;
    QString m_password;
    bool m_useAuthentication = false;
    bool m_useProxy = false;
};

} // namespace Communication
