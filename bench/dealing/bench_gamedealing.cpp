// The local dealing server: its frame loop over 64 MB of mixed frames read in 64 KB pieces
// beside a memcpy of the same pieces; and instant deals (190 answered by 191) through the desk's
// dealing link against the server on 127.0.0.1 beside round trips of the same size through a
// bare TCP echo on loopback. One run of each; the ratios are loop time / memcpy time and deals
// per second / echoes per second. Then two waits a user meets, in milliseconds: the 99th
// percentile of a deal's round trip, and the median time from a new connection's login to the
// dealer's first frame.

#include "api/datapointrecords.h"
#include "bench/benchmedian.h"
#include "framework/module/cmodule.h"
#include "framework/module/moduleexports.h"
#include "modules/dealing/core/scrambler.h"
#include "modules/dealing/link/addressserver.h"
#include "modules/dealing/link/cidsbase.h"
#include "modules/dealing/protocol/cidsstreampacket.h"
#include "modules/dealing/protocol/wirerecords.h"
#include "modules/gamedealing/server/link/cframeloop.h"
#include "modules/gamedealing/server/worker/cmainworker.h"
#include "testsupport/freeport.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTcpServer>
#include <QTimer>

#include <xercesc/util/PlatformUtils.hpp>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <random>
#include <thread>
#include <vector>

// The module the worker runs in; it reaches no core.
class BenchModule : public CModule
{
public:
    void InitializeModuleInfo() override { SetModuleName(QStringLiteral("BenchModule")); }
    int DoReceiveMessageWrap(void*, unsigned, ZQ_WPARAM, ZQ_LPARAM) override { return 0; }
    int DoInitialize(bool) override { return 0; }
};

ZQ_DECLARE_MODULE(BenchModule)

namespace {

const size_t StreamSize = 64u << 20;
const size_t ReadSize = 64u << 10;
// Both DealRate and EchoRate make this many round trips, so the two rates in the deals ratio come
// from equal counts.
const int Deals = 400;

// Each frame is a type byte, a 16-bit body length with the low byte first, the body, and the type
// byte again: length + 4 bytes, so a 21-byte body takes 25. The number of frames goes out through
// the parameter, for main to compare with what the frame loop reports.
std::vector<unsigned char> MakeStream(size_t& frames)
{
    std::vector<unsigned char> out;
    // The loop tests the size before it adds a frame, so the stream can pass StreamSize by at most
    // 65538 bytes. The spare 70000 cover that, and the vector never reallocates.
    out.reserve(StreamSize + 70000);
    // The fixed seed gives the same frames on every run, so figures of different runs are
    // comparable.
    std::mt19937 random(36);
    frames = 0;
    while (out.size() < StreamSize) {
        const unsigned pick = random() % 100;
        int type = 190;
        size_t length = 48;
        if (pick < 30) {
            type = 18;
            length = 4;
        } else if (pick < 80) {
            type = 146;
            length = 21;
        } else if (pick < 99) {
            type = 216;
            // Bodies of 1024 to 4095 bytes, for about 19 frames in 100.
            length = 1024 + random() % 3072;
        } else {
            type = 203;
            // The largest length the 16-bit field can hold. Such a frame is 65539 bytes, longer
            // than one 65536-byte read, so it always spans several pieces. Though only about one
            // frame in 100, it brings some 655 of the roughly 1157 bytes an average frame has,
            // over half the stream.
            length = 65535;
        }
        out.push_back(uint8_t(type));
        // A length of 1024 (0x0400) goes out as 0x00, 0x04.
        out.push_back(uint8_t(length & 0xff));
        out.push_back(uint8_t(length >> 8));
        for (size_t i = 0; i < length; ++i)
            out.push_back(uint8_t(random()));
        out.push_back(uint8_t(type));
        ++frames;
    }
    return out;
}

double Seconds(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// The client end of the deals: it only notes what the dealer link delivers. DealRate's Wait
// conditions read these fields between rounds of the event loop.
class Desk : public ids::CIdsBase
{
public:
    int ReciveIDSMessage(CIdsStreamPacket& frame, TypeConnect link) override
    {
        if (link == DealerConnect && frame.GetType() == 207)
            ready = true;
        // Either type counts as the answer to one deal. DealRate waits for the count to equal the
        // deals sent, so each deal must add exactly one here.
        if (link == DealerConnect && (frame.GetType() == 191 || frame.GetType() == 194))
            ++answers;
        return 0;
    }
    bool ready = false;
    int answers = 0;
};

// The body is 202 bytes: the first two stay zero, and the 200-byte zero-padded field goes in
// encrypted from offset 2. DealRate sends it through the session, LoginToFirstFrameMs over a plain
// socket.
CIdsPacket Login(int type)
{
    QByteArray field(200, 0);
    std::memcpy(field.data(), "bench bench", 11);
    QByteArray body(202, 0);
    QByteArray coded(201, 0);
    IdsModule::Encrypt(field.constData(), 200, coded.data());
    std::memcpy(body.data() + 2, coded.constData(), 200);
    return CIdsPacket(type, body.constData(), int(body.size()));
}

using ZqTest::FreePort;

// Sleeps in the event loop until the answer's event comes, as the desk's GUI thread does: a
// thread that spins for it takes a core from the threads it waits for.
template <class Condition> bool Wait(Condition condition, int ms)
{
    QDeadlineTimer deadline(ms);
    // WaitForMoreEvents blocks while nothing is pending, so a missing answer alone would never
    // wake the loop to look at the deadline. This timer supplies an event of its own.
    QTimer limit;
    limit.setSingleShot(true);
    limit.start(ms);
    // The condition is tested before the deadline, so an answer that has already come returns true
    // without entering the event loop, even at the last moment.
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

struct DealFigures
{
    double perSecond = 0;
    double p99Ms = 0;
    double loginMs = 0;
};

// Takes its own copy, so sorting leaves the caller's order alone. The index is share times count,
// rounded down and held to the last element: 400 trips at 0.99 give index 396, the fourth largest;
// 40 waits at 0.5 give index 20, the upper of the two middle ones. An empty list gives 0.
double Percentile(std::vector<double> values, double share)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, size_t(share * double(values.size())))];
}

// Median milliseconds from a new connection's login frame to the dealer's first frame back, on
// plain blocking sockets, against the worker listening on that dealer port.
double LoginToFirstFrameMs(int dealerPort)
{
    const CIdsPacket login = Login(141);
    // The frame is built by hand in the layout MakeStream uses: 202 body bytes make 206 on the
    // wire.
    std::vector<unsigned char> wire;
    wire.push_back(uint8_t(login.GetType()));
    wire.push_back(uint8_t(login.GetLenBody() & 0xff));
    wire.push_back(uint8_t(login.GetLenBody() >> 8));
    wire.insert(wire.end(), login.GetBody(), login.GetBody() + login.GetLenBody());
    wire.push_back(uint8_t(login.GetType()));
    sockaddr_in at {};
    at.sin_family = AF_INET;
    at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    at.sin_port = htons(quint16(dealerPort));
    std::vector<double> waits;
    // Ends at 40 samples or 200 attempts, whichever comes first. A refused connection or an
    // unanswered login uses up an attempt without adding a sample, so a silent server cannot keep
    // the loop going forever.
    for (int attempt = 0; attempt < 200 && waits.size() < 40; ++attempt) {
        const int client = ::socket(AF_INET, SOCK_STREAM, 0);
        int one = 1;
        ::setsockopt(client, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        if (::connect(client, reinterpret_cast<sockaddr*>(&at), sizeof at) != 0) {
            ::close(client);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            continue;
        }
        // A read that gets nothing for 5 seconds fails, and the attempt is dropped instead of
        // hanging.
        timeval limit { 5, 0 };
        ::setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
        // The clock starts after connect has returned, so the TCP handshake is not part of the
        // wait.
        const auto sent = std::chrono::steady_clock::now();
        // One byte is enough: the first byte back marks the start of the dealer's first frame.
        char first = 0;
        if (::write(client, wire.data(), wire.size()) == ssize_t(wire.size())
            && ::read(client, &first, 1) == 1)
            waits.push_back(Seconds(sent) * 1e3);
        ::close(client);
    }
    return Percentile(waits, 0.5);
}

// Deals per second through the desk's link, the 99th percentile of one deal's round trip, and
// then new connections' waits for their login's first frame.
DealFigures DealRate()
{
    main_work::CMainWorker::Settings settings;
    settings.dealerPort = FreePort();
    settings.dataPort = FreePort();
    main_work::CMainWorker worker(
        settings, [](int) {}, [](const char* key) { return QString::fromLatin1(key); });
    worker.StartWork();
    subs::CSubscriberItem* eur = worker.Subscriptions().GetInstrumentForIdentifier(QStringLiteral("EUR"));
    const coreCalcDpa bar { 1700000000, 1.25, 1.25, 1.25, 1.25, 1 };
    worker.ChangeQuote(reinterpret_cast<ZQ_WPARAM>(eur), reinterpret_cast<ZQ_LPARAM>(&bar));

    Desk desk;
    AddressServer address;
    std::memset(&address, 0, sizeof address);
    // Primary and secondary get the same host and port, so whichever the session picks leads to
    // this one worker.
    for (char* host :
        { address.dataPrimary, address.dataSecondary, address.dealerPrimary, address.dealerSecondary })
        std::strcpy(host, "127.0.0.1");
    address.dataPrimaryPort = address.dataSecondaryPort = settings.dataPort;
    address.dealerPrimaryPort = address.dealerSecondaryPort = settings.dealerPort;
    Ids::DealingSession& session = desk.GetDealingSession();
    session.SetAddress(address);
    // The login is handed over before the connection is started. No deal goes out until Desk has
    // seen the dealer's 207.
    session.SendPacketToDealer(Login(141));
    session.TryConnect(DealerConnect);
    if (!Wait([&] { return desk.ready; }, 10000))
        return {};
    std::vector<double> trips;
    // Starts after the login is through, so connecting does not weigh on the deal rate.
    const auto begin = std::chrono::steady_clock::now();
    for (int i = 0; i < Deals; ++i) {
        const auto sent = std::chrono::steady_clock::now();
        idsInstantExec deal;
        deal.processId = i + 1;
        deal.operation = uint8_t(i % 2 ? 2 : 0);
        // The record holds the instrument id in one byte, so only ids up to 255 survive the cast.
        deal.instrumentId = uint8_t(eur->GetInstrId());
        deal.lot = 10000;
        deal.marketRange = -1;
        unsigned char bytes[sizeof deal];
        WireRecords::Write(deal, bytes);
        session.SendPacketToDealer(CIdsPacket(190, bytes, int(sizeof bytes)));
        // Only one deal is under way at a time, so the rate is the inverse of the mean round trip,
        // not what the server could do with many deals queued. An answer missing for 10 seconds
        // ends the run with zero figures, and a zero rate misses the deals goal.
        if (!Wait([&] { return desk.answers == i + 1; }, 10000))
            return {};
        trips.push_back(Seconds(sent) * 1e3);
    }
    // Read before the link is closed, so that closing is not timed.
    const double seconds = Seconds(begin);
    session.CloseConnect();
    // The worker is still alive while this list is evaluated, and the login measurement needs its
    // dealer port listening.
    return { Deals / seconds, Percentile(trips, 0.99), LoginToFirstFrameMs(settings.dealerPort) };
}

// Round trips per second of 48 bytes out and 80 back through a TCP echo on loopback.
double EchoRate()
{
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    // The port stays 0, so the system picks a free one at bind. getsockname then writes it back
    // into this address, which the client connects to.
    sockaddr_in at {};
    at.sin_family = AF_INET;
    at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(listener, reinterpret_cast<sockaddr*>(&at), sizeof at);
    ::listen(listener, 1);
    socklen_t size = sizeof at;
    ::getsockname(listener, reinterpret_cast<sockaddr*>(&at), &size);
    // The socket already listens when the thread starts, so the client's connect can complete even
    // before accept is called.
    std::thread echo([listener] {
        const int peer = ::accept(listener, nullptr, nullptr);
        char buffer[128];
        for (int i = 0; i < Deals; ++i) {
            size_t got = 0;
            // TCP may deliver a message in parts, so reading goes on until all 52 bytes are in:
            // the 48-byte body and the 4 framing bytes of a deal.
            while (got < 52) {
                const ssize_t n = ::read(peer, buffer + got, 52 - got);
                if (n <= 0)
                    return;
                got += size_t(n);
            }
            if (::write(peer, buffer, 80) != 80)
                return;
        }
        ::close(peer);
    });
    const int client = ::socket(AF_INET, SOCK_STREAM, 0);
    int one = 1;
    ::setsockopt(client, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    ::connect(client, reinterpret_cast<sockaddr*>(&at), sizeof at);
    char buffer[128] = {};
    const auto begin = std::chrono::steady_clock::now();
    for (int i = 0; i < Deals; ++i) {
        if (::write(client, buffer, 52) != 52)
            break;
        size_t got = 0;
        while (got < 80) {
            const ssize_t n = ::read(client, buffer + got, 80 - got);
            if (n <= 0)
                break;
            got += size_t(n);
        }
    }
    // Taken before the join, so the thread's ending is not counted.
    const double seconds = Seconds(begin);
    echo.join();
    ::close(client);
    ::close(listener);
    return Deals / seconds;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    xercesc::XMLPlatformUtils::Initialize();
    std::printf("# bench_gamedealing: ends with one line per figure: ratio <figure> <project/anchor> goal "
                "<op><value>\n");
    size_t made = 0;
    const std::vector<unsigned char> stream = MakeStream(made);
    // Filling the vector with zeros touches its memory now, so the timed memcpy does not pay for
    // first use of the pages.
    std::vector<unsigned char> target(stream.size());

    // One loop object takes all the pieces, because a frame cut at the end of one read continues
    // in the next.
    Communication::CFrameLoop loop;
    size_t frames = 0;
    auto begin = std::chrono::steady_clock::now();
    for (size_t at = 0; at < stream.size(); at += ReadSize)
        loop.Feed(stream.data() + at, std::min(ReadSize, stream.size() - at),
            [&frames](const server_packet::CIdsStreamPacket&) { ++frames; });
    const double project = Seconds(begin);
    // A lost or invented frame makes the speed meaningless, so the run stops before any ratio is
    // printed.
    if (frames != made) {
        std::fprintf(stderr, "read %zu frames of %zu\n", frames, made);
        return 1;
    }
    begin = std::chrono::steady_clock::now();
    size_t check = 0;
    for (size_t at = 0; at < stream.size(); at += ReadSize) {
        std::memcpy(target.data() + at, stream.data() + at, std::min(ReadSize, stream.size() - at));
        // Using a byte of every copied piece, and printing the sum, gives the copy a visible
        // result, so it is not optimized away.
        check += target[at];
    }
    const double anchor = Seconds(begin);
    const double mb = double(stream.size()) / (1 << 20);
    std::printf("stream %.1f MB, %zu frames (checksum %zu)\n", mb, frames, check);
    std::printf("project frame loop %8.3f ms  %8.1f MB/s\n", project * 1e3, mb / project);
    std::printf("anchor  memcpy     %8.3f ms  %8.1f MB/s\n", anchor * 1e3, mb / anchor);

    const DealFigures deals = DealRate();
    const double echoes = EchoRate();
    const double login = deals.loginMs;
    std::printf("project deals  %10.1f per s, 99th percentile %.3f ms\n", deals.perSecond, deals.p99Ms);
    std::printf("anchor  echoes %10.1f per s\n", echoes);
    std::printf("login to the dealer's first frame %.3f ms (median)\n", login);
    // The frame ratio compares times, so lower is better; the deal ratio compares rates, so higher
    // is better: at 20000 echoes per second the goal needs 1000 deals.
    BenchMedian::printRatios({ { "gamedealing-frames", anchor > 0 ? project / anchor : 0, "<=5" },
        { "gamedealing-deals", echoes > 0 ? deals.perSecond / echoes : 0, ">=0.05" },
        { "gamedealing-deal-p99-ms", deals.p99Ms, "<1" },
        { "gamedealing-login-first-frame-ms", login, "<1" } });
    return 0;
}
