#pragma once

#include <QFile>
#include <QHostAddress>
#include <QRandomGenerator>
#include <QTcpServer>

namespace ZqTest {

// A port on 127.0.0.1 that nothing listened on when asked, and not the one this gave last (a
// server binds on its own thread's first pass, so two ports asked for in a row must differ).
// It is taken below the kernel's range for outgoing connections, so that the loopback clients
// of tests running beside this one are not given it as their own port before a server here
// listens on it.
inline quint16 FreePort()
{
    static quint16 last = 0;
    int first = 32768;
    QFile range(QStringLiteral("/proc/sys/net/ipv4/ip_local_port_range"));
    if (range.open(QIODevice::ReadOnly))
        first = range.readLine().simplified().split(' ').value(0).toInt();
    for (int tries = 0; first > 10000 && tries < 200; ++tries) {
        const auto port = quint16(10000 + QRandomGenerator::global()->bounded(first - 10000));
        QTcpServer probe;
        if (port != last && probe.listen(QHostAddress::LocalHost, port))
            return last = port;
    }
    for (int tries = 0; tries < 16; ++tries) {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        if (probe.serverPort() != last)
            return last = probe.serverPort();
    }
    return 0;
}

} // namespace ZqTest
