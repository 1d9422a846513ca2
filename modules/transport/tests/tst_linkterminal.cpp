#include "testsupport/terminalbundle.h"

#include <QTcpServer>
#include <QtTest>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <map>
#include <string>
#include <thread>

// The link module in the real terminal beside a fixture main window and dealing module: it
// registers the price source, starts its clients on the dealing login, walks the servers of
// "transport.cfg" in their order, reports to the main window and stops cleanly.
class tst_LinkTerminal : public QObject
{
    Q_OBJECT

private slots:
    void loginStartsTheClientsOnTheConfiguredServers();
};

namespace {
quint16 ClosedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// A server on 127.0.0.1 that greets each client and lets its login pass, and says nothing
// more, on a thread of its own: the test's thread waits for the terminal meanwhile.
class LoginServer
{
public:
    LoginServer()
    {
        m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        if (::bind(m_listener, reinterpret_cast<sockaddr*>(&address), size) != 0
            || ::listen(m_listener, 16) != 0
            || ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &size) != 0)
            return;
        m_port = ntohs(address.sin_port);
        m_thread = std::thread([this] { Serve(); });
    }
    ~LoginServer()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        ::close(m_listener);
    }
    quint16 port() const { return m_port; }

private:
    void Serve()
    {
        std::map<int, std::string> clients;
        while (!m_stop) {
            std::vector<pollfd> set { { m_listener, POLLIN, 0 } };
            for (const auto& client : clients)
                set.push_back({ client.first, POLLIN, 0 });
            if (::poll(set.data(), nfds_t(set.size()), 50) <= 0)
                continue;
            if (set[0].revents & POLLIN) {
                const int client = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
                if (client >= 0) {
                    ::send(client, "OK\r\n", 4, MSG_NOSIGNAL);
                    clients[client];
                }
            }
            for (size_t i = 1; i < set.size(); ++i) {
                if (!(set[i].revents & (POLLIN | POLLHUP | POLLERR)))
                    continue;
                char bytes[4096];
                const ssize_t n = ::recv(set[i].fd, bytes, sizeof bytes, 0);
                if (n <= 0) {
                    ::close(set[i].fd);
                    clients.erase(set[i].fd);
                    continue;
                }
                std::string& input = clients[set[i].fd];
                input.append(bytes, size_t(n));
                for (size_t end; (end = input.find("\r\n")) != std::string::npos; input.erase(0, end + 2))
                    if (input.compare(0, 5, "USER ") == 0)
                        ::send(set[i].fd, "OK\r\n", 4, MSG_NOSIGNAL);
            }
        }
        for (const auto& client : clients)
            ::close(client.first);
    }

    int m_listener = -1;
    quint16 m_port = 0;
    std::atomic<bool> m_stop { false };
    std::thread m_thread;
};
} // namespace

void tst_LinkTerminal::loginStartsTheClientsOnTheConfiguredServers()
{
    // The first servers refuse; the second ones (on another loopback address) let the links
    // log in, and only then do the links report themselves connected.
    LoginServer quotes, history;
    QVERIFY(quotes.port() && history.port());
    const quint16 closed = ClosedPort();
    TerminalBundle bundle;
    QVERIFY(bundle.isValid());
    QVERIFY(bundle.addModule(QStringLiteral(ZQ_BUILD_DIR "/PlugIns/libLinkModule.so"), "libLinkModule.so"));
    QVERIFY(bundle.addModule(QStringLiteral(ZQ_FIXTURE_DIR "/libLinkShellFixture.so"), "libZ_shell.so"));
    QVERIFY(QDir(bundle.path()).mkpath(QStringLiteral("Resources/etc")));
    QFile config(bundle.path() + QStringLiteral("/Resources/etc/transport.cfg"));
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.write(QStringLiteral("<File><Address_ZqV1>"
                                "<RealTime><First Address=\"127.0.0.2\" Port=\"%1\"/>"
                                "<Second Address=\"127.0.0.1\" Port=\"%2\"/></RealTime>"
                                "<History><First Address=\"127.0.0.2\" Port=\"%1\"/>"
                                "<Second Address=\"127.0.0.1\" Port=\"%3\"/></History>"
                                "</Address_ZqV1></File>")
                     .arg(closed)
                     .arg(quotes.port())
                     .arg(history.port())
                     .toUtf8());
    config.close();

    QCOMPARE(bundle.run(), 0);
    const QStringList received = bundle.received();
    if (!received.contains("shell 3005"))
        qWarning().noquote() << received.join('\n') << "\n---\n" << bundle.output();
    QCOMPARE(received.value(0), QStringLiteral("shell 3004 candle=1 showtype=0/1"));
    const int login = int(received.indexOf("shell login"));
    const int connected = int(received.indexOf("status 2 2 127.0.0.1"));
    const int logout = int(received.indexOf("shell logout"));
    QVERIFY(login > 0);
    QVERIFY2(connected > login, qPrintable(received.join('\n')));
    QVERIFY(logout > connected);
    // Both links took their second server; the loading indicator reached the main window too.
    QVERIFY2(received.indexOf("status 3 2 127.0.0.1") > login, qPrintable(received.join(QLatin1Char('\n'))));
    QVERIFY(received.contains("statusbar"));
    // After the logout both links report themselves down before the module stops.
    QCOMPARE(received.mid(logout + 1).filter(QRegularExpression("^status [23] [03] ")).size(), 2);
    QVERIFY(!received.contains("shell watchdog"));
    QCOMPARE(received.last(), QStringLiteral("shell 3005"));
}

QTEST_GUILESS_MAIN(tst_LinkTerminal)
#include "tst_linkterminal.moc"
