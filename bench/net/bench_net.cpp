// Throughput of one line link on loopback: a writer thread floods CRLF lines, a news-style
// link on a working thread frames them with a text packet. Prints lines per second and the
// worker thread's CPU time per line.

#include "net/client/clientnews.h"
#include "net/job/jobmanager.h"
#include "net/packet/textpacket.h"
#include "net/socket/socketmanager.h"
#include "net/thread/mutexlocker.h"
#include "net/thread/workingthread.h"

#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

using namespace Communication;

namespace {
double ThreadCpuSeconds()
{
    timespec now;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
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
        if (firstCpu < 0)
            firstCpu = ThreadCpuSeconds();
        Buffer input;
        Read(input);
        while (input.GetSize() > 0) {
            m_packet.Append(input);
            if (m_packet.IsComplete()) {
                m_packet.AcceptBuffer();
                ++lines;
            }
        }
        lastCpu = ThreadCpuSeconds();
    }
    void StartHistory() override { }
    void ErrorWork(int, const std::string& text) override
    {
        std::fprintf(stderr, "link error: %s\n", text.c_str());
    }

    std::atomic<long> lines { 0 };
    double firstCpu = -1;
    double lastCpu = 0;

private:
    TextPacket m_packet;
};
} // namespace

int main(int argc, char** argv)
{
    const long total = argc > 1 ? std::atol(argv[1]) : 2000000;
    const std::string line = "Q EUR/USD 1.10234 1.10236 1734364800\r\n";

    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address;
    std::memset(&address, 0, sizeof address);
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    if (listener < 0 || ::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0
        || ::listen(listener, 1) != 0
        || ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        std::perror("listen");
        return 1;
    }

    std::thread writer([&] {
        const int peer = ::accept(listener, nullptr, nullptr);
        std::string chunk;
        for (int i = 0; i < 1024; ++i)
            chunk += line;
        const long chunks = total / 1024;
        for (long c = 0; c < chunks; ++c) {
            size_t sent = 0;
            while (sent < chunk.size()) {
                const ssize_t n = ::send(peer, chunk.data() + sent, chunk.size() - sent, MSG_NOSIGNAL);
                if (n <= 0)
                    return;
                sent += size_t(n);
            }
        }
        ::shutdown(peer, SHUT_WR);
        char drain[256];
        while (::recv(peer, drain, sizeof drain, 0) > 0) { }
        ::close(peer);
    });

    const long expected = (total / 1024) * 1024;
    WorkingThread thread;
    JobManager* jobs = thread.CreateManager<JobManager>();
    SocketManager* sockets = thread.CreateManager<SocketManager>();
    boost::intrusive_ptr<CountingLink> link;
    {
        MutexLocker lock(thread.GetMutex());
        link.reset(new CountingLink(*jobs, *sockets));
        link->AddServer(RemoteAddress("127.0.0.1", ntohs(address.sin_port)));
        link->StartClient();
    }
    const auto start = std::chrono::steady_clock::now();
    thread.Start();
    while (link->lines < expected) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        if (std::chrono::steady_clock::now() - start > std::chrono::seconds(120)) {
            std::fprintf(stderr, "timed out after %ld lines\n", link->lines.load());
            break;
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    {
        MutexLocker lock(thread.GetMutex());
        link->StopClient();
    }
    thread.Stop();
    thread.Wait(~0ul);
    writer.join();
    ::close(listener);

    const long lines = link->lines;
    const double cpu = link->lastCpu - link->firstCpu;
    std::printf("lines: %ld of %zu bytes\n", lines, line.size());
    std::printf("wall time: %.3f s\n", seconds);
    std::printf("throughput: %.0f lines/s, %.1f MB/s\n", lines / seconds,
        lines * double(line.size()) / seconds / 1e6);
    std::printf("worker CPU: %.3f s, %.1f ns per line\n", cpu, lines ? cpu * 1e9 / lines : 0.0);
    return lines == expected ? 0 : 1;
}
