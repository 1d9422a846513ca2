/*
 * Checks the socket layer on loopback at three levels: a bare CZqSocket, a subject that gets its
 * events from the socket manager, and a factory that turns incoming connections into Server
 * objects. Small recording classes note what reaches them, and the tests compare those notes with
 * the expected order. Apart from one test that starts the worker, events arrive only while the
 * test pumps the worker's managers, so nothing changes between two pumps except by direct calls.
 * The subjects are built on those managers and have to be released before the worker.
 */
#include "net/client/server.h"
#include "net/client/serverfactory.h"
#include "net/client/socketsubject.h"
#include "net/job/jobmanager.h"
#include "net/socket/czqsocket.h"
#include "net/socket/socket.h"
#include "net/socket/socketmanager.h"
#include "net/socket/zqsocketexception.h"
#include "net/thread/workingthread.h"
#include "testsupport/pumpuntil.h"
#include "unusedport.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace Communication;

namespace {
// Asks the system and not the wrapper, so the option must really have reached the descriptor. A
// failed query counts as off, and any value other than zero as on.
bool NoDelay(int handle)
{
    int on = 0;
    socklen_t size = sizeof on;
    return ::getsockopt(handle, IPPROTO_TCP, TCP_NODELAY, &on, &size) == 0 && on != 0;
}
} // namespace

namespace {
// Records the events it receives, in order.
class Recorder : public SocketSubject
{
public:
    using SocketSubject::SocketSubject;
    // Start and stop do nothing in this class, so the noted events come from the socket and from
    // calls made by the test.
    void Start() override { }
    void Stop() override { }
    void StartClient() override { }
    void StopClient() override { }
    void OnRead() override
    {
        // Noted before reading, so an event raised from within Read would stand after this one.
        events << "read";
        Read(received);
    }
    void OnWrite() override { events << "write"; }
    // Keeps whether the socket was still open when the error came, which could not be told
    // afterwards.
    void OnError() override { events << QString("error(open=%1)").arg(GetSocket()->GetZqSocket().IsValid()); }
    // The subject marks itself connected. Before this has run its connected address is empty and
    // its port 0, even with the socket already open.
    void OnConnect() override
    {
        events << "connect";
        SetStateConnect(StateConnected);
    }
    void OnDisconnect() override { events << "disconnect"; }
    void ErrorWork(int code, const std::string& text) override
    {
        events << QString("errorwork %1 %2").arg(code).arg(QString::fromStdString(text));
    }
    QStringList events;
    Buffer received;
};

// The server's end of an accepted connection. It counts its connect events so that a test can see
// there is one for each accept.
class Connection : public Server
{
public:
    using Server::Server;
    void OnRead() override { Read(received); }
    void OnConnect() override { ++connects; }
    Buffer received;
    int connects = 0;
};

class Factory : public ServerFactory
{
public:
    using ServerFactory::ServerFactory;
    // The new connection takes over the socket. The list holds a second reference, so a test can
    // still look at the connection whatever the caller does with the returned one.
    boost::intrusive_ptr<SocketSubject> OnAccept(std::unique_ptr<Socket> socket) override
    {
        accepted.push_back(new Connection(GetJobManager(), *sockets, std::move(socket)));
        return accepted.back();
    }
    void OnPortBusy() override { ++busy; }
    // Must be set before a connection can come in, because OnAccept dereferences it. A factory
    // that finds its port busy accepts nothing and can do without.
    SocketManager* sockets = nullptr;
    std::vector<boost::intrusive_ptr<Connection>> accepted;
    int busy = 0;
};
} // namespace

class tst_SocketLoop : public QObject
{
    Q_OBJECT

private:
    WorkingThread* m_thread = nullptr;
    JobManager* m_jobs = nullptr;
    SocketManager* m_sockets = nullptr;
    QTcpServer* m_server = nullptr;

    // Waits until both ends know of the connection, then hands over the server's end through peer.
    // That stays null when nothing came in, so callers check it first.
    boost::intrusive_ptr<Recorder> Connected(QTcpSocket*& peer)
    {
        boost::intrusive_ptr<Recorder> subject(new Recorder(*m_jobs, *m_sockets));
        // Open merely begins the connect; the result arrives as an event during the pump.
        subject->GetSocket()->Open("127.0.0.1", m_server->serverPort());
        ZqTest::PumpUntil(*m_thread,
            [&] { return subject->events.contains("connect") && m_server->hasPendingConnections(); });
        peer = m_server->nextPendingConnection();
        return subject;
    }

private slots:
    void init()
    {
        m_thread = new WorkingThread;
        m_jobs = m_thread->CreateManager<JobManager>();
        m_sockets = m_thread->CreateManager<SocketManager>();
        m_server = new QTcpServer;
        QVERIFY(m_server->listen(QHostAddress::LocalHost, 0));
    }
    void cleanup()
    {
        // Subjects are locals of the tests and are released by now, so their managers can go.
        // Peers not yet deleted go with the server that owns them.
        delete m_thread;
        delete m_server;
    }

    void connectRules()
    {
        CZqSocket socket(CZqSocket::FamilyInet, CZqSocket::TypeStream, CZqSocket::ProtocolTcp, false);
        // A name is not an address: no descriptor is made.
        QVERIFY_THROWS_EXCEPTION(ZqSocketException, socket.Connect(RemoteAddress("localhost", 80)));
        QVERIFY(!socket.IsValid());
        socket.Connect(RemoteAddress("127.0.0.1", m_server->serverPort()));
        QVERIFY(socket.IsValid());
        // Connect returns without waiting for the other side, so the state is connecting even on
        // loopback.
        QCOMPARE(socket.GetState(), int(CZqSocket::StateConnecting));
        const int handle = socket.GetHandle();
        // Small writes leave at once on both ends of a link.
        QVERIFY(NoDelay(handle));
        // Still open: a second connect does nothing.
        socket.Connect(RemoteAddress("127.0.0.1", 1));
        // Had the second call been taken, the descriptor would have changed or the address would
        // show port 1.
        QCOMPARE(socket.GetHandle(), handle);
        QCOMPARE(socket.GetRealConnectAddres().GetPort(), int(m_server->serverPort()));
        socket.Close();
        QVERIFY(!socket.IsValid());
        QCOMPARE(socket.GetState(), int(CZqSocket::StateClosed));
        // On a closed socket both calls answer 0, with neither an exception nor a look at the null
        // pointer.
        QCOMPARE(socket.Read(nullptr, 0), 0);
        QCOMPARE(socket.Write(nullptr, 5), 0);
    }

    void connectingSocketGetsWriteThenConnect()
    {
        QTcpSocket* peer = nullptr;
        auto subject = Connected(peer);
        QVERIFY(peer);
        // A finished connect shows as the socket becoming writable, so the write event comes
        // first. The exact comparison also rules out a second write event for an idle link.
        QCOMPARE(subject->events, (QStringList { "write", "connect" }));
        QCOMPARE(subject->GetSocket()->GetZqSocket().GetState(), int(CZqSocket::StateConnected));
        QCOMPARE(subject->GetConnectedAddress(), std::string("127.0.0.1"));
        QCOMPARE(subject->GetConnectedPort(), int(m_server->serverPort()));

        peer->write("hello\r\n");
        peer->flush();
        QVERIFY(ZqTest::PumpUntil(*m_thread, [&] { return subject->received.GetSize() == 7; }));
        QCOMPARE(subject->received.ToString(), std::string("hello\r\n"));

        // The peer closes: disconnect, then the read with nothing new, in one pass.
        subject->events.clear();
        peer->close();
        QVERIFY(ZqTest::PumpUntil(*m_thread, [&] { return !subject->events.isEmpty(); }));
        // Only the first two entries are compared: the recorder leaves the socket open, so later
        // passes may report the same close again.
        QCOMPARE(subject->events.mid(0, 2), (QStringList { "disconnect", "read" }));
        delete peer;
    }

    void refusedConnectIsClosedBeforeError()
    {
        boost::intrusive_ptr<Recorder> subject(new Recorder(*m_jobs, *m_sockets));
        subject->GetSocket()->Open("127.0.0.1", UnusedPort());
        QVERIFY(ZqTest::PumpUntil(*m_thread, [&] { return !subject->events.isEmpty(); }));
        // There is no connect event, and the socket is already closed when the error is told. An
        // open socket ignores a new connect, so this order lets an error handler start the next
        // one.
        QCOMPARE(subject->events, (QStringList { "disconnect", "error(open=0)" }));
        QVERIFY(!subject->IsConnected());
    }

    void closedSocketGetsNoEvents()
    {
        boost::intrusive_ptr<Recorder> subject(new Recorder(*m_jobs, *m_sockets));
        for (int i = 0; i < 5; ++i)
            m_thread->DoManagersWork();
        QVERIFY(subject->events.isEmpty());
        QCOMPARE(subject->GetConnectedAddress(), std::string());
        // Open but not yet told it is connected: still no connected address.
        subject->GetSocket()->Open("127.0.0.1", m_server->serverPort());
        QVERIFY(subject->GetSocket()->GetZqSocket().IsValid());
        QCOMPARE(subject->GetConnectedAddress(), std::string());
        QCOMPARE(subject->GetConnectedPort(), 0);
        // Closes the socket below the subject, which is not told of it; the empty event list at
        // the end covers this call as well.
        subject->GetSocket()->GetZqSocket().Close();
        Buffer out;
        QVERIFY(!subject->Read(out));
        // Closing a socket that is not open notifies nobody.
        subject->CloseConnection();
        QVERIFY(subject->events.isEmpty());
    }

    void writeQueuesBehindEarlierBytes()
    {
        QTcpSocket* peer = nullptr;
        auto subject = Connected(peer);
        QVERIFY(peer);
        // A null pointer, a zero length and a negative length all send nothing, and the empty out
        // buffer shows that nothing was queued either.
        QCOMPARE(subject->Write(nullptr, 4), 0);
        QCOMPARE(subject->Write("abc", 0), 0);
        QCOMPARE(subject->Write("abc", -1), 0);
        QCOMPARE(subject->GetOutBuffer().GetSize(), 0ul);

        // More than the socket takes at once, while the peer reads nothing.
        const int size = 16 * 1024 * 1024;
        std::string big(size, 'x');
        // Puts a different letter at the start of each 4096-byte piece, b at 4096, c at 8192 and
        // so on, so that a lost or swapped piece changes the text.
        for (int i = 0; i < size; i += 4096)
            big[i] = char('a' + (i / 4096) % 26);
        // The result is the number of bytes the socket took at once; the rest waits in the out
        // buffer.
        const int sent = subject->Write(big);
        QVERIFY(sent > 0 && sent < size);
        QCOMPARE(subject->GetOutBuffer().GetSize(), static_cast<unsigned long>(size - sent));
        // Queued bytes go first: the next write sends nothing and appends.
        QCOMPARE(subject->Write(std::string("TAIL")), 0);
        QCOMPARE(subject->GetOutBuffer().GetSize(), static_cast<unsigned long>(size - sent + 4));

        QByteArray got;
        // The peer's reading makes room, and the pumped passes send the queue on behind it. The
        // time is longer here because 16 MB have to pass.
        QVERIFY(ZqTest::PumpUntil(
            *m_thread,
            [&] {
                got += peer->readAll();
                return got.size() == size + 4;
            },
            20000));
        QVERIFY(got == QByteArray::fromStdString(big + "TAIL"));
        QCOMPARE(subject->GetOutBuffer().GetSize(), 0ul);
        // A socket that is full for the moment is not an error; its bytes just wait.
        QVERIFY(!subject->events.join(' ').contains("errorwork"));
        delete peer;
    }

    // A send that fails is reported and closes the link; the queued bytes are not kept for
    // the next connection.
    void failedSendClosesTheLink()
    {
        QTcpSocket* peer = nullptr;
        auto subject = Connected(peer);
        QVERIFY(peer);
        // A reset from the peer makes the next send fail.
        linger hard { 1, 0 };
        // Linger switched on with a time of zero makes the close send a reset instead of an
        // orderly end.
        QVERIFY(::setsockopt(int(peer->socketDescriptor()), SOL_SOCKET, SO_LINGER, &hard, sizeof hard) == 0);
        peer->abort();
        delete peer;
        // Runs Qt's events but not the managers, so the reset arrives without the subject polling
        // it, and the write below is the first call to meet it.
        QTest::qWait(50);
        subject->events.clear();
        QCOMPARE(subject->Write(std::string("lost")), 0);
        // The failure is reported first and the link closed after it. OnError is not part of this
        // path.
        QCOMPARE(subject->events, (QStringList { "errorwork 0 Write()", "disconnect" }));
        QVERIFY(!subject->GetSocket()->GetZqSocket().IsValid());
        QCOMPARE(subject->GetOutBuffer().GetSize(), 0ul);
    }

    // A subject that leaves a closed peer's socket open sees the close once per pass: the
    // running thread does not wake for it again and again.
    void peerCloseLeftOpenKeepsThePace()
    {
        QTcpSocket* peer = nullptr;
        boost::intrusive_ptr<Recorder> subject = Connected(peer);
        QVERIFY(peer);
        peer->close();
        delete peer;
        m_thread->Start();
        // About half a second of the thread's own pace, long enough for several passes.
        QTest::qWait(550);
        m_thread->Stop();
        QVERIFY(m_thread->Wait(5000));
        const int closes = subject->events.count("disconnect");
        // The worker has ended, so the events can be read without a lock. A loop that woke at once
        // for the closed peer would count far more than 8; fewer than 2 would mean the close is
        // not seen again in later passes.
        QVERIFY(closes >= 2);
        QVERIFY2(closes <= 8, qPrintable(QString::number(closes)));
    }

    void restartedServerGetsItsPortBack()
    {
        const quint16 port = UnusedPort();
        auto server = std::make_unique<CZqSocket>(
            CZqSocket::FamilyInet, CZqSocket::TypeStream, CZqSocket::ProtocolTcp, true);
        server->Listen(port, 5);
        const int client = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address {};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // The system finishes this connect from the listen queue, so the blocking call returns
        // although Accept has not been called yet.
        QCOMPARE(::connect(client, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        std::unique_ptr<CZqSocket> accepted = server->Accept();
        QVERIFY(accepted && accepted->IsValid());
        QVERIFY(NoDelay(accepted->GetHandle()));
        // The server side closes first, so its end of the connection waits out TIME_WAIT.
        accepted->Close();
        server->Close();
        char byte = 0;
        // A read of 0 bytes means the server's close has arrived. The client closes only after
        // that, which leaves the waiting state on the server's side.
        QCOMPARE(::read(client, &byte, 1), ssize_t(0));
        ::close(client);

        CZqSocket again(CZqSocket::FamilyInet, CZqSocket::TypeStream, CZqSocket::ProtocolTcp, true);
        // The old connection still occupies the port, so listening succeeds only if the socket was
        // set to reuse the address.
        QVERIFY_THROWS_NO_EXCEPTION(again.Listen(port, 5));
        QCOMPARE(again.GetState(), int(CZqSocket::StateListening));
    }

    void factoryAcceptsConnections()
    {
        const quint16 port = UnusedPort();
        boost::intrusive_ptr<Factory> factory(new Factory(*m_jobs, *m_sockets));
        // The manager and the port have to be set before Start, which opens the listening socket.
        factory->sockets = m_sockets;
        factory->SetPort(port);
        factory->Start();
        QCOMPARE(factory->GetSocket()->GetZqSocket().GetState(), int(CZqSocket::StateListening));
        // Already listening: answers true and changes nothing.
        QVERIFY(factory->GetSocket()->Listen(port + 1));

        QTcpSocket client;
        client.connectToHost(QHostAddress::LocalHost, port);
        QVERIFY(ZqTest::PumpUntil(*m_thread, [&] { return factory->accepted.size() == 1; }));
        QCOMPARE(factory->accepted[0]->connects, 1);
        QCOMPARE(factory->accepted[0]->GetSocket()->GetZqSocket().GetRemoteAddres().GetAddress(),
            std::string("127.0.0.1"));
        // The client lives on Qt's event loop and may not have noticed its connection yet,
        // although the factory already has.
        QVERIFY(client.waitForConnected(2000));
        client.write("ping");
        client.flush();
        QVERIFY(ZqTest::PumpUntil(*m_thread, [&] { return factory->accepted[0]->received.GetSize() == 4; }));
        factory->accepted[0]->Write(std::string("pong"));
        // No pump is needed after the write: a short text goes out in the call itself.
        QVERIFY(client.waitForReadyRead(2000));
        QCOMPARE(client.readAll(), QByteArray("pong"));

        // Connections waiting together are all taken in one pass.
        std::vector<int> peers;
        // These connects are finished by the system while the factory is not running, so all
        // twelve are waiting when the next pass begins.
        for (int i = 0; i < 12; ++i) {
            const int peer = ::socket(AF_INET, SOCK_STREAM, 0);
            sockaddr_in address {};
            address.sin_family = AF_INET;
            address.sin_port = htons(port);
            address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            QCOMPARE(::connect(peer, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
            peers.push_back(peer);
        }
        // One single pass, not a wait, since a wait would also succeed if each pass took just one
        // connection. The 12 new ones and the earlier client make 13.
        m_thread->DoManagersWork();
        QCOMPARE(factory->accepted.size(), size_t(13));
        for (int peer : peers)
            ::close(peer);

        // A second factory on the same port: busy, once per start.
        boost::intrusive_ptr<Factory> second(new Factory(*m_jobs, *m_sockets));
        // This factory's manager pointer stays null, which is fine as long as the port is taken
        // and nothing is accepted.
        second->SetPort(port);
        second->Start();
        QCOMPARE(second->busy, 1);
        second->Start();
        QCOMPARE(second->busy, 2);
        QCOMPARE(factory->busy, 0);
    }
};

QTEST_GUILESS_MAIN(tst_SocketLoop)
#include "tst_socketloop.moc"
