#pragma once

#include <QHostAddress>
#include <QTcpServer>

namespace ZqTest {

// A port on 127.0.0.1 that nothing listened on when asked.
inline int FreePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

} // namespace ZqTest
