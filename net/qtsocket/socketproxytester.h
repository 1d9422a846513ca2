#pragma once

// Answers synchronously whether a server, or the HTTP proxy on the way to it, can be reached
// within a time-out, pumping the calling thread's event loop while it waits.

#include "net/qtsocket/czqsockbase.h"

#include <QObject>

namespace Communication {

class SocketProxyTester : public QObject
{
    Q_OBJECT

public:
    SocketProxyTester(int timeoutSeconds, const char* serverHost, int serverPort, const char* proxyHost,
        int proxyPort, const char* proxyUser, const char* proxyPassword);
    ~SocketProxyTester() override;

    bool DoTest();
    // True only when the proxy opened the tunnel (status 200 to CONNECT).
    bool DoTestProxy();
    // The status code of the proxy's answer to the tunnel request (200 when it opened the tunnel),
    // 0 when it gave none within the time-out.
    int DoProxyReply();

    CZQSockBase& socket() { return m_socket; }

private slots:
    void TestDataConnectEvent();
    void TestDataDisconnectEvent();
    void TestDataErrorEvent(int code);

private:
    bool wait(const bool& done) const;

    CZQSockBase m_socket;
    int m_timeout;
    bool m_connectDone = true;
    bool m_proxyDone = true;
    bool m_connectResult = false;
    bool m_proxyResult = false;
    bool m_finished = false;
    bool m_replyDone = true;
    int m_replyStatus = 0;
};

} // namespace Communication
