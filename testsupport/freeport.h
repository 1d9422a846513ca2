#pragma once

#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QRandomGenerator>
#include <QTcpServer>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace ZqTest {

// Holds a port for this process's life: a lock on a file named by the port in a folder of the
// temporary folder, which the kernel lets go when the process ends. Tests running beside this one
// pick their ports from the same range and may leave one unbound between two terminal runs of
// theirs; a port another live process holds is not handed out again. Where no lock can be made,
// the port is taken as it is.
inline bool HoldPort(quint16 port)
{
    static std::vector<int> held;
    const QByteArray folder = QFile::encodeName(QDir::tempPath() + QStringLiteral("/zq-test-ports"));
    ::mkdir(folder.constData(), 0777);
    const QByteArray file = folder + '/' + QByteArray::number(port);
    const int fd = ::open(file.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0)
        return true;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    held.push_back(fd);
    return true;
}

// A port on 127.0.0.1 that nothing listened on when asked, and not the one this gave last (a
// server binds on its own thread's first pass, so two ports asked for in a row must differ).
// It is taken below the kernel's range for outgoing connections, so that the loopback clients
// of tests running beside this one are not given it as their own port before a server here
// listens on it, and it stays held for this process (HoldPort).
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
        if (port != last && probe.listen(QHostAddress::LocalHost, port) && HoldPort(port))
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
