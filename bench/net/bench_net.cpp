// One line link on loopback beside a blocking recv + memchr loop over the same bytes: a writer
// thread floods CRLF lines, a news-style link on a working thread frames them with a text
// packet. Prints lines per second and CPU time per line of both (the reading thread's own),
// then the delay from a line being sent to its being handed on, for lines sent one at a time.
// Both sides are timed alike: from the writer's first send to the reader's last line, so that
// neither the connect nor the start of the working thread counts. Last, the local quote server's
// wait for a new client: the median time from a login line to its "OK".

#include "modules/gameserver/server/rtserverfactory.h"
#include "modules/gameserver/store/rtcore.h"
#include "net/client/clientnews.h"
#include "net/job/jobmanager.h"
#include "net/job/jobstart.h"
#include "net/packet/textpacket.h"
#include "net/socket/socketmanager.h"
#include "net/thread/mutexlocker.h"
#include "net/thread/workingthread.h"

#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace Communication;

namespace {

// An odd number, so each median printed at the end is the middle value of five runs and not a pick
// between two.
const int Repetitions = 5;
const int DelayLines = 200;
// 38 bytes with its CRLF. The leading 'Q' keeps NoteDelay from taking flood lines for stamped
// ones.
const std::string QuoteLine = "Q EUR/USD 1.10234 1.10236 1734364800\r\n";

// Counts only the thread that calls it, so both readings of a difference must be taken on the
// thread being measured.
double ThreadCpuSeconds()
{
    timespec now;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// The steady clock is common to all threads of the process and never steps back, so a stamp made
// by the writer can be subtracted from a reading made by the reader.
long long NowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Takes its own copy to sort, so the caller's order stays. With an even count it answers the upper
// of the two middle values: 200 delays give index 100, the 101st smallest. No values give 0.
double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// A stamped line carries its send time; the receiver notes how long it took.
std::string StampedLine()
{
    return "T " + std::to_string(NowNs()) + "\r\n";
}

// Lines that do not begin with "T " are passed over, so the same reader serves flood and trickle
// runs. The number ends at the first character that is not a digit; the difference in nanoseconds
// over 1e6 gives milliseconds.
void NoteDelay(const char* line, size_t length, std::vector<double>& delays)
{
    if (length > 2 && line[0] == 'T' && line[1] == ' ')
        delays.push_back((NowNs() - std::atoll(line + 2)) / 1e6);
}

// Holds a loopback port for one run. The address is bound with port 0, so the kernel picks a free
// one and runs cannot collide on a fixed number.
class Listener
{
public:
    Listener()
    {
        m_handle = ::socket(AF_INET, SOCK_STREAM, 0);
        std::memset(&m_address, 0, sizeof m_address);
        m_address.sin_family = AF_INET;
        m_address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof m_address;
        // The order matters: getsockname comes last and overwrites m_address with the port the
        // kernel chose, which port() then reports. Any failure ends the program, since nothing can
        // be measured without a listener.
        if (m_handle < 0 || ::bind(m_handle, reinterpret_cast<sockaddr*>(&m_address), sizeof m_address) != 0
            || ::listen(m_handle, 1) != 0
            || ::getsockname(m_handle, reinterpret_cast<sockaddr*>(&m_address), &size) != 0) {
            std::perror("listen");
            std::exit(1);
        }
    }
    ~Listener() { ::close(m_handle); }
    int port() const { return ntohs(m_address.sin_port); }
    // Hands back a new descriptor that the caller must close; the listener closes only its own.
    int accept() const { return ::accept(m_handle, nullptr, nullptr); }

private:
    int m_handle;
    sockaddr_in m_address;
};

// Loops because send may take only part of the bytes. MSG_NOSIGNAL turns a reader that has gone
// away into a false answer, where a SIGPIPE would end the program.
bool SendAll(int peer, const std::string& bytes)
{
    size_t sent = 0;
    while (sent < bytes.size()) {
        const ssize_t n = ::send(peer, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        sent += size_t(n);
    }
    return true;
}

// The writer side of one run: accepts the reader, sends, closes; notes its own CPU time and
// when it began to send.
class Writer
{
public:
    // The thread starts here and keeps a reference to the listener, so the listener must outlive
    // it: both runs declare the listener first and join before returning. The send function is
    // copied into the thread.
    Writer(const Listener& listener, std::function<void(int)> send)
        : m_thread([this, &listener, send] {
            const int peer = listener.accept();
            m_startNs = NowNs();
            const double cpu = ThreadCpuSeconds();
            send(peer);
            ::shutdown(peer, SHUT_WR);
            // After the shutdown the reader sees the end of the stream; this loop then waits until
            // the reader closes its side. The writer thus ends only after its peer has closed, and
            // a join before that would block.
            char drain[256];
            while (::recv(peer, drain, sizeof drain, 0) > 0) { }
            ::close(peer);
            m_cpu = ThreadCpuSeconds() - cpu;
        })
    {
    }
    // Must be called once before the writer is destroyed, as destroying a thread that is still
    // joinable terminates the program. It also makes the thread's plain fields readable without a
    // lock.
    double join()
    {
        m_thread.join();
        return m_cpu;
    }
    // After join.
    long long startNs() const { return m_startNs; }

private:
    double m_cpu = 0;
    long long m_startNs = 0;
    // Declared last so that it is initialised last: the thread writes the two fields above, and
    // starting it earlier would let their initialisers overwrite its values.
    std::thread m_thread;
};

// Builds one block of 1024 lines, 38,912 bytes, and sends it again and again, so that the cost of
// making lines stays out of the sending loop. A failed send ends the flood early, which shows up
// as missing lines.
void Flood(int peer, long chunks)
{
    std::string chunk;
    for (int i = 0; i < 1024; ++i)
        chunk += QuoteLine;
    for (long c = 0; c < chunks; ++c)
        if (!SendAll(peer, chunk))
            return;
}

// Stamps each line just before sending it and pauses 2 ms, so that lines travel singly and do not
// queue behind each other. A full run takes at least 0.4 s.
void Trickle(int peer)
{
    for (int i = 0; i < DelayLines; ++i) {
        if (!SendAll(peer, StampedLine()))
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

// One run's figures: wall time and the reading thread's CPU time in seconds, the lines counted,
// and delays in milliseconds, which stay empty for a flood.
struct Run
{
    double seconds = 0;
    double cpu = 0;
    long lines = 0;
    std::vector<double> delays;
};

// The connect can succeed before the writer thread reaches accept, because the listening socket
// queues the connection. Reading goes on until the writer's shutdown makes recv return 0.
Run AnchorRun(std::function<void(int)> send)
{
    Listener listener;
    Writer writer(listener, send);
    Run run;
    const int link = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address;
    std::memset(&address, 0, sizeof address);
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(listener.port()));
    if (::connect(link, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        std::perror("connect");
        std::exit(1);
    }
    const double cpu = ThreadCpuSeconds();
    std::vector<char> buffer(65536);
    std::string partial;
    for (;;) {
        const ssize_t n = ::recv(link, buffer.data(), buffer.size(), 0);
        if (n <= 0)
            break;
        const char* at = buffer.data();
        const char* end = at + n;
        // Splits one read into lines. An unfinished tail goes to partial and is completed by a
        // later read: "Q EUR/U" followed by "SD ...\r\n" counts as one line, at its '\n'. Lines
        // that lie whole in the buffer are used in place without a copy.
        while (at < end) {
            const char* found = static_cast<const char*>(std::memchr(at, '\n', size_t(end - at)));
            if (!found) {
                partial.append(at, end);
                break;
            }
            if (!partial.empty()) {
                partial.append(at, found + 1);
                NoteDelay(partial.data(), partial.size(), run.delays);
                partial.clear();
            } else {
                NoteDelay(at, size_t(found + 1 - at), run.delays);
            }
            ++run.lines;
            at = found + 1;
        }
    }
    run.cpu = ThreadCpuSeconds() - cpu;
    // Taken before the close and the join, so that waiting for the writer to finish is not
    // counted.
    const long long endNs = NowNs();
    ::close(link);
    // The link is closed first because the writer drains until then; joining with it open would
    // leave both sides waiting. The start time may be read only after this.
    writer.join();
    run.seconds = (endNs - writer.startNs()) / 1e9;
    return run;
}

class CountingLink : public ClientNews
{
public:
    CountingLink(JobManager& jobs, SocketManager& sockets)
        : ClientNews(jobs, sockets)
        , m_packet(Buffer(std::string("\r\n")), Buffer())
    {
    }
    void ProcessBuffer() override
    {
        Read(m_input);
        // Counted here and published once a read, as the anchor counts in a plain variable.
        long count = 0;
        m_packet.TakeMessages(m_input, [this, &count](const char* line, unsigned long length) {
            NoteDelay(line, length, delays);
            ++count;
            return true;
        });
        // A read that completes no line leaves the times alone, so they belong to the last read
        // that did.
        if (count == 0)
            return;
        lines += count;
        // The working thread's own time since it started, up to the last line handed on.
        workerCpu = ThreadCpuSeconds();
        lastLineNs = NowNs();
    }
    void StartHistory() override { }
    void ErrorWork(int, const std::string& text) override
    {
        std::fprintf(stderr, "link error: %s\n", text.c_str());
    }

    // Atomic because ProjectRun polls it without a lock. The plain fields after it are read there
    // only with the working thread's mutex held.
    std::atomic<long> lines { 0 };
    std::vector<double> delays;
    double workerCpu = 0;
    long long lastLineNs = 0;

private:
    TextPacket m_packet;
    // Kept between calls, since a read can end in the middle of a line.
    Buffer m_input;
};

// The link is set up under the thread's mutex before the thread starts. The expected count tells
// this side when to stop, where the anchor goes by the end of the stream.
Run ProjectRun(std::function<void(int)> send, long expected)
{
    Listener listener;
    Writer writer(listener, send);
    WorkingThread thread;
    JobManager* jobs = thread.CreateManager<JobManager>();
    SocketManager* sockets = thread.CreateManager<SocketManager>();
    boost::intrusive_ptr<CountingLink> link;
    {
        MutexLocker lock(thread.GetMutex());
        link.reset(new CountingLink(*jobs, *sockets));
        link->AddServer(RemoteAddress("127.0.0.1", static_cast<unsigned>(listener.port())));
        link->StartClient();
    }
    const auto start = std::chrono::steady_clock::now();
    thread.Start();
    // The 1 ms polling does not blur the result, as the end time is the one the link noted itself.
    // After 120 s the run gives up and returns the smaller count.
    while (link->lines < expected) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        if (std::chrono::steady_clock::now() - start > std::chrono::seconds(120)) {
            std::fprintf(stderr, "timed out after %ld lines\n", link->lines.load());
            break;
        }
    }
    Run run;
    long long endNs = 0;
    {
        MutexLocker lock(thread.GetMutex());
        link->StopClient();
        run.lines = link->lines;
        run.delays = link->delays;
        run.cpu = link->workerCpu;
        endNs = link->lastLineNs;
    }
    thread.Stop();
    thread.Wait(~0ul);
    // Comes after the link is stopped and the thread has ended, because the writer waits for the
    // link's side of the connection to close.
    writer.join();
    run.seconds = (endNs - writer.startNs()) / 1e9;
    return run;
}

} // namespace

// Median milliseconds from a new client's login line to the quote server's "OK", each on a new
// connection once the greeting came.
double LoginToOkMs()
{
    gms::RtCore store;
    store.createCoreInstrument(QStringLiteral("EURUSD"), QStringLiteral("Forex"), QStringLiteral("Euro"), 5,
        QStringLiteral("ABM"), { { 'M', 1.25 } });
    Communication::WorkingThread thread;
    auto* jobs = thread.CreateManager<Communication::JobManager>();
    auto* sockets = thread.CreateManager<Communication::SocketManager>();
    // This socket only obtains a free port from the kernel. It is closed again so that the server
    // can bind that port, while the address stays in use for the clients' connects.
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in at {};
    at.sin_family = AF_INET;
    at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(listener, reinterpret_cast<sockaddr*>(&at), sizeof at);
    socklen_t size = sizeof at;
    ::getsockname(listener, reinterpret_cast<sockaddr*>(&at), &size);
    ::close(listener);
    boost::intrusive_ptr<GameServerModule::RtServerFactory> factory(
        new GameServerModule::RtServerFactory(*jobs, *sockets, store, { "solvane", "586" }, [](int) {}));
    factory->SetPort(ntohs(at.sin_port));
    // Queued before the thread starts, so the server begins to listen some time after Start; the
    // client loop below allows for that by retrying.
    factory->AddJob(std::unique_ptr<Communication::Job>(new Communication::JobStart(factory.get(), true)),
        Communication::PriorityHigh);
    thread.Start();
    // Answers one line without its CRLF and leaves what follows in the caller's string for the
    // next call: "A\r\nB" gives "A" and keeps "B". A closed connection, an error or a timeout
    // gives an empty string.
    const auto readLine = [](int handle, std::string& in) {
        char buffer[512];
        while (in.find("\r\n") == std::string::npos) {
            const ssize_t n = ::read(handle, buffer, sizeof buffer);
            if (n <= 0)
                return std::string();
            in.append(buffer, size_t(n));
        }
        const size_t end = in.find("\r\n");
        const std::string line = in.substr(0, end);
        in.erase(0, end + 2);
        return line;
    };
    std::vector<double> waits;
    // Aims at 40 samples within 200 attempts. An attempt without a connection or greeting sleeps
    // 20 ms and tries again; a login answered by anything but "OK" adds no sample.
    for (int attempt = 0; attempt < 200 && waits.size() < 40; ++attempt) {
        const int client = ::socket(AF_INET, SOCK_STREAM, 0);
        // Limits each read to 5 s, so that a silent server costs an attempt and does not hang the
        // program.
        timeval limit { 5, 0 };
        ::setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
        std::string in;
        if (::connect(client, reinterpret_cast<sockaddr*>(&at), sizeof at) != 0
            || readLine(client, in).empty()) {
            ::close(client);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            continue;
        }
        const std::string login = "USER solvane 586\r\n";
        // The clock starts once the greeting has been read, so connecting and accepting are left
        // out.
        const auto sent = std::chrono::steady_clock::now();
        if (::write(client, login.data(), login.size()) == ssize_t(login.size())
            && readLine(client, in) == "OK")
            waits.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - sent).count());
        ::close(client);
    }
    thread.Stop();
    thread.Wait(ULONG_MAX);
    return Median(waits);
}

int main(int argc, char** argv)
{
    // Rounded down to whole blocks of 1024 lines, with at least one block: the default 2,000,000
    // gives 1953 blocks, or 1,999,872 lines.
    const long total = argc > 1 ? std::max(1024L, std::atol(argv[1])) : 2000000;
    const long chunks = total / 1024;
    const long expected = chunks * 1024;
    const auto flood = [chunks](int peer) { Flood(peer, chunks); };

    std::vector<double> anchorRate, anchorCpu, projectRate, projectCpu, anchorDelay, projectDelay;
    for (int r = 0; r < Repetitions; ++r) {
        const Run anchor = AnchorRun(flood);
        const Run project = ProjectRun(flood, expected);
        // Rates are compared only if both sides read every line; otherwise the program stops with
        // a failure code.
        if (anchor.lines != expected || project.lines != expected) {
            std::printf(
                "lines lost: anchor %ld, project %ld of %ld\n", anchor.lines, project.lines, expected);
            return 1;
        }
        anchorRate.push_back(anchor.lines / anchor.seconds);
        projectRate.push_back(project.lines / project.seconds);
        anchorCpu.push_back(anchor.cpu * 1e9 / anchor.lines);
        projectCpu.push_back(project.cpu * 1e9 / project.lines);
    }
    // Separate runs, as flood lines carry no stamp. Each run gives one median, and the median of
    // those is printed.
    for (int r = 0; r < Repetitions; ++r) {
        const Run anchor = AnchorRun(Trickle);
        const Run project = ProjectRun(Trickle, DelayLines);
        anchorDelay.push_back(Median(anchor.delays));
        projectDelay.push_back(Median(project.delays));
    }

    std::printf("lines: %ld of %zu bytes, medians of %d runs\n", expected, QuoteLine.size(), Repetitions);
    std::printf("anchor (blocking recv + memchr): %.0f lines/s, %.1f ns CPU per line, delay %.3f ms\n",
        Median(anchorRate), Median(anchorCpu), Median(anchorDelay));
    std::printf("project (line link):             %.0f lines/s, %.1f ns CPU per line, delay %.3f ms\n",
        Median(projectRate), Median(projectCpu), Median(projectDelay));
    std::printf("ratio net-throughput %.3f goal >=0.5\n", Median(projectRate) / Median(anchorRate));
    std::printf("ratio net-cpu-per-line %.2f goal <=3\n", Median(projectCpu) / Median(anchorCpu));
    // An absolute figure in milliseconds, not divided by the anchor's delay, which appears only in
    // the summary above.
    std::printf("ratio net-line-delay-ms %.3f goal <1\n", Median(projectDelay));
    std::printf("ratio net-quote-login-ok-ms %.3f goal <1\n", LoginToOkMs());
    return 0;
}
