// The line buffer of the Qt socket client: bytes from a loopback peer, in chunks of the size
// the first input byte gives, are cut into lines as the clients read them. The lines and what
// is left in the buffer must give back exactly the bytes that were sent.
#include "net/qtsocket/czqsockbase.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTcpServer>
#include <QTcpSocket>

#include <cstdlib>
#include <cstring>

using Communication::CZQSockBase;

namespace {

// Both ends of the connection live in one process and on one thread, so neither moves unless the
// event loop runs.
struct Rig
{
    QTcpServer server;
    CZQSockBase client;
    QTcpSocket* peer = nullptr;
};

// Runs the event loop until the condition holds. It is tested before the deadline, so one that
// already holds succeeds without processing events.
template <class Condition> bool pump(Condition condition, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// Built on the first call and reused by every later input. The argument variables are static
// because QCoreApplication keeps references to them.
Rig* rig()
{
    static int argc = 1;
    static char name[] = "fuzzer";
    static char* argv[] = { name, nullptr };
    static QCoreApplication application(argc, argv);
    static Rig* made = [] {
        auto* r = new Rig;
        r->server.listen(QHostAddress::LocalHost, 0);
        r->client.setNewParam(int(r->server.serverPort()), "", "", "127.0.0.1", true);
        r->client.enableSocketNow();
        pump([r] { return r->server.hasPendingConnections() && r->client.isConnected(); }, 10000);
        r->peer = r->server.nextPendingConnection();
        return r;
    }();
    return made;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Rig* r = rig();
    if (!r->peer || !r->client.isConnected())
        std::abort();
    if (size == 0 || size > 1 << 16)
        return 0;
    // The 1 added keeps the loop advancing: a first byte of 100 gives chunks of 4 bytes, and 97
    // gives 1.
    const qsizetype chunk = 1 + data[0] % 97;
    const QByteArray stream(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    // The connection outlives each input, so an unfinished line from an earlier one must not lead
    // this stream.
    r->client.releaseBuffer();
    QByteArray lines;
    qsizetype sent = 0;
    for (qsizetype from = 0; from < stream.size(); from += chunk) {
        const QByteArray piece = stream.mid(from, chunk);
        r->peer->write(piece);
        r->peer->flush();
        sent += piece.size();
        // Lines already taken count with their line ends. For "ab\ncd" in chunks of 3, the second
        // pass has sent 5 and taken 3, so 2 bytes must be buffered.
        const qsizetype expected = sent - lines.size();
        if (!pump([&] { return r->client.buffer().size() >= expected; }, 5000))
            std::abort();
        while (r->client.linesReadBuf() >= 0)
            lines += r->client.readLine() + '\n';
        int next = 0;
        const QByteArray& rest = r->client.buffer();
        if (r->client.testLenCommand(rest.constData(), 0, next) == 0)
            __builtin_trap();
    }
    if (lines + r->client.buffer() != stream)
        __builtin_trap();
    char* copy = nullptr;
    int length = 0;
    // The copy is the caller's to free and must match the unfinished tail byte for byte.
    if (r->client.GetTextInfoFromBuffer(&copy, length) == 0 && copy) {
        if (length != r->client.buffer().size()
            || std::memcmp(copy, r->client.buffer().constData(), size_t(length)))
            __builtin_trap();
        std::free(copy);
    }
    r->client.releaseBuffer();
    return 0;
}
