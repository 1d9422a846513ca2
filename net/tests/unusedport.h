#pragma once

#include <QTcpServer>

// A loopback port that nothing listens on (as far as one can tell).
inline quint16 UnusedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}
