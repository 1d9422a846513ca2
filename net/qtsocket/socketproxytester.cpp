#include "net/qtsocket/socketproxytester.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QList>

namespace Communication {

SocketProxyTester::SocketProxyTester(int timeoutSeconds, const char* serverHost, int serverPort,
    const char* proxyHost, int proxyPort, const char* proxyUser, const char* proxyPassword)
    : m_timeout(timeoutSeconds)
{
    connect(&m_socket, &CZQSockBase::sgConnectEvent, this, &SocketProxyTester::TestDataConnectEvent);
    connect(&m_socket, &CZQSockBase::sgDisconnectEvent, this, &SocketProxyTester::TestDataDisconnectEvent);
    connect(&m_socket, &CZQSockBase::sgErrorEvent, this, &SocketProxyTester::TestDataErrorEvent);
    // Reaching the proxy's port (sgProxyConnect) is no verdict: a proxy that refuses CONNECT fails.
    m_socket.setNewParam(serverPort, "", "", serverHost, true);
    m_socket.SetDataProxy(proxyHost, proxyPort, proxyUser, proxyPassword);
}

SocketProxyTester::~SocketProxyTester() = default;

bool SocketProxyTester::wait(const bool& done) const
{
    QElapsedTimer timer;
    timer.start();
    while (!done && timer.elapsed() / 1000 < m_timeout)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
    return done;
}

bool SocketProxyTester::DoTest()
{
    m_finished = false;
    m_connectDone = false;
    m_connectResult = false;
    m_socket.enableSocketNow();
    wait(m_connectDone);
    return m_connectResult;
}

bool SocketProxyTester::DoTestProxy()
{
    m_finished = false;
    m_proxyDone = false;
    m_proxyResult = false;
    m_socket.enableSocketNow();
    wait(m_proxyDone);
    return m_proxyResult;
}

int SocketProxyTester::DoProxyReply()
{
    m_finished = false;
    m_replyDone = false;
    m_replyStatus = 0;
    m_socket.enableSocketNow();
    wait(m_replyDone);
    return m_replyStatus;
}

void SocketProxyTester::TestDataConnectEvent()
{
    if (!m_replyDone && m_socket.isProxyMode()) {
        m_replyStatus = 200;
        m_replyDone = true;
    }
    if (m_finished)
        return;
    m_finished = true;
    m_connectResult = true;
    m_connectDone = true;
    // Through a proxy this signal means the tunnel is open.
    if (m_socket.isProxyMode()) {
        m_proxyResult = true;
        m_proxyDone = true;
    }
}

void SocketProxyTester::TestDataDisconnectEvent()
{
    if (!m_replyDone) {
        // A refused tunnel leaves the proxy's status line in the buffer.
        const QList<QByteArray> words
            = m_socket.buffer().left(1024).split('\n').value(0).simplified().split(' ');
        m_replyStatus = words.size() >= 2 ? words.at(1).toInt() : 0;
        m_replyDone = true;
    }
    if (m_finished)
        return;
    m_finished = true;
    m_connectResult = false;
    m_proxyResult = false;
    m_connectDone = true;
}

void SocketProxyTester::TestDataErrorEvent(int)
{
    if (m_finished)
        return;
    m_finished = true;
    m_connectResult = false;
    m_proxyResult = false;
    m_connectDone = true;
    m_proxyDone = true;
}

} // namespace Communication
