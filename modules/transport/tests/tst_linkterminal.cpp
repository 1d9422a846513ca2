#include "testsupport/terminalbundle.h"

#include <QTcpServer>
#include <QtTest>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <map>
#include <set>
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
    void endlessQuoteLineLeavesTheTerminalWorking();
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
    // An endless server, once a client has logged in, sends it one line that never ends.
    explicit LoginServer(bool endless = false)
        : m_endless(endless)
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
    int accepted() const { return m_accepted; }

private:
    void Serve()
    {
        std::map<int, std::string> clients;
        std::set<int> flooded;
        const std::string flood(65536, 'A');
        while (!m_stop) {
            std::vector<pollfd> set { { m_listener, POLLIN, 0 } };
            for (const auto& client : clients)
                set.push_back(
                    { client.first, short(POLLIN | (flooded.count(client.first) ? POLLOUT : 0)), 0 });
            if (::poll(set.data(), nfds_t(set.size()), 50) <= 0)
                continue;
            if (set[0].revents & POLLIN) {
                const int client = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
                if (client >= 0) {
                    ++m_accepted;
                    ::send(client, "OK\r\n", 4, MSG_NOSIGNAL);
                    clients[client];
                }
            }
            for (size_t i = 1; i < set.size(); ++i) {
                const int fd = set[i].fd;
                if ((set[i].revents & POLLOUT)
                    && ::send(fd, flood.data(), flood.size(), MSG_NOSIGNAL | MSG_DONTWAIT) < 0
                    && errno != EAGAIN) {
                    ::close(fd);
                    clients.erase(fd);
                    flooded.erase(fd);
                    continue;
                }
                if (!(set[i].revents & (POLLIN | POLLHUP | POLLERR)))
                    continue;
                char bytes[4096];
                const ssize_t n = ::recv(fd, bytes, sizeof bytes, MSG_DONTWAIT);
                if (n < 0 && errno == EAGAIN)
                    continue;
                if (n <= 0) {
                    ::close(fd);
                    clients.erase(fd);
                    flooded.erase(fd);
                    continue;
                }
                std::string& input = clients[fd];
                input.append(bytes, size_t(n));
                for (size_t end; (end = input.find("\r\n")) != std::string::npos; input.erase(0, end + 2))
                    if (input.compare(0, 5, "USER ") == 0) {
                        ::send(fd, "OK\r\n", 4, MSG_NOSIGNAL);
                        if (m_endless)
                            flooded.insert(fd);
                    }
            }
        }
        for (const auto& client : clients)
            ::close(client.first);
    }

    const bool m_endless;
    int m_listener = -1;
    quint16 m_port = 0;
    std::atomic<int> m_accepted { 0 };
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

// A quote server that sends one line without end after every login: the link refuses the line
// past its bound, logs it and starts again after a wait that grows, while the terminal's memory
// stays bounded, its event loop turns, the history link stays up and the logout and close work.
void tst_LinkTerminal::endlessQuoteLineLeavesTheTerminalWorking()
{
    const int sessions = 4;
    LoginServer quotes(true), history;
    QVERIFY(quotes.port() && history.port());
    TerminalBundle bundle;
    QVERIFY(bundle.isValid());
    QVERIFY(bundle.addModule(QStringLiteral(ZQ_BUILD_DIR "/PlugIns/libLinkModule.so"), "libLinkModule.so"));
    QVERIFY(bundle.addModule(QStringLiteral(ZQ_FIXTURE_DIR "/libLinkShellFixture.so"), "libZ_shell.so"));
    QVERIFY(QDir(bundle.path()).mkpath(QStringLiteral("Resources/etc")));
    QFile config(bundle.path() + QStringLiteral("/Resources/etc/transport.cfg"));
    QVERIFY(config.open(QIODevice::WriteOnly));
    // Both servers of each link here: an entry the file lacks would be its default, not local.
    config.write(QStringLiteral("<File><Address_ZqV1>"
                                "<RealTime><First Address=\"127.0.0.1\" Port=\"%1\"/>"
                                "<Second Address=\"127.0.0.1\" Port=\"%1\"/></RealTime>"
                                "<History><First Address=\"127.0.0.1\" Port=\"%2\"/>"
                                "<Second Address=\"127.0.0.1\" Port=\"%2\"/></History>"
                                "</Address_ZqV1></File>")
                     .arg(quotes.port())
                     .arg(history.port())
                     .toUtf8());
    config.close();

    QCOMPARE(bundle.run({ QStringLiteral("ZQ_LINK_SHELL_QUOTE_SESSIONS=%1").arg(sessions) }), 0);
    const QStringList received = bundle.received();
    const QString all = received.join(QLatin1Char('\n')) + QStringLiteral("\n---\n") + bundle.logTails();
    QVERIFY2(!received.contains("shell watchdog"), qPrintable(all));
    QCOMPARE(received.last(), QStringLiteral("shell 3005"));
    const int logout = int(received.indexOf("shell logout"));
    QVERIFY2(logout > 0, qPrintable(all));
    QVERIFY2(quotes.accepted() >= sessions, qPrintable(all));

    // Each session of the quote link: its login, and the process's memory and timer ticks between
    // one session and the next (the event loop was not held by the flood).
    QList<int> quoteLogins;
    for (int i = 0; i < logout; ++i)
        if (received[i].startsWith(QLatin1String("status 2 2 ")))
            quoteLogins << i;
    QVERIFY2(quoteLogins.size() >= sessions, qPrintable(all));
    for (int k = 1; k < quoteLogins.size(); ++k)
        QVERIFY2(!received.mid(quoteLogins[k - 1], quoteLogins[k] - quoteLogins[k - 1])
                      .filter(QRegularExpression("^rss "))
                      .isEmpty(),
            qPrintable(all));
    qint64 first = 0, most = 0;
    for (const QString& line : received.filter(QRegularExpression("^rss \\d+$"))) {
        const qint64 kb = line.mid(4).toLongLong();
        if (!first)
            first = kb;
        most = std::max(most, kb);
    }
    QVERIFY2(first > 0, qPrintable(all));
    // Without the line bound the flood grows the process by far more in the seconds it runs.
    const qint64 boundKb = 256 * 1024;
    QVERIFY2(most - first < boundKb, qPrintable(QStringLiteral("grew by %1 kB").arg(most - first)));

    // The history link stayed logged in from its login to the logout.
    const int historyLogin = int(received.indexOf(QRegularExpression("status 3 2 .*")));
    QVERIFY2(historyLogin > 0 && historyLogin < logout, qPrintable(all));
    QCOMPARE(received.mid(historyLogin, logout - historyLogin).filter(QRegularExpression("^status 3 [^2]")),
        QStringList());

    // One log line per refused line, each naming the server; the waits grow.
    const QStringList refusals
        = bundle.logTails(1 << 20)
              .split(QLatin1Char('\n'))
              .filter(QStringLiteral("Link: a line longer than 4194304 bytes was refused"));
    QVERIFY2(refusals.size() >= sessions - 1, qPrintable(all));
    for (int k = 0; k < sessions - 1; ++k) {
        QVERIFY2(
            refusals[k].contains(QStringLiteral("127.0.0.1:%1").arg(quotes.port())), qPrintable(refusals[k]));
        QVERIFY2(refusals[k].contains(QStringLiteral("again in %1 s").arg(1 << k)), qPrintable(refusals[k]));
    }
}

QTEST_GUILESS_MAIN(tst_LinkTerminal)
#include "tst_linkterminal.moc"
