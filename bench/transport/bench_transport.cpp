// Feeds one large bzip2-compressed history answer (a million one-minute bars unless a count is
// given) through the history client on a loopback link and prints its bars per second beside
// the raw libbz2 decompression rate of the same stream, each repetition's and the medians of
// nine. The worker's managers run on this thread, pumped by the test kit with its short pause
// between passes; the figure is timed from the answer's first byte sent to the bars reaching
// the core.

#include "modules/transport/client/historyclient.h"
#include "modules/transport/tests/transporttestkit.h"
#include "net/job/jobmanager.h"
#include "net/socket/socketmanager.h"
#include "net/thread/mutexlocker.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <bzlib.h>
#include <cstdio>
#include <ctime>
#include <vector>

using namespace Communication;

namespace {

QByteArray MakeBars(int count, int64_t first)
{
    QByteArray text;
    text.reserve(count * 64);
    char line[128];
    for (int i = 0; i < count; ++i) {
        const time_t t = static_cast<time_t>(first + 60LL * i);
        struct tm f;
        gmtime_r(&t, &f);
        const double close = 1.1 + (i % 1000) / 100000.0;
        const int n = std::snprintf(line, sizeof line,
            "EURUSD M M1 %02d:%02d:%02d %02d/%02d/%04d %.5f %.5f %.5f %.5f %d\r\n", f.tm_hour, f.tm_min,
            f.tm_sec, f.tm_mday, f.tm_mon + 1, f.tm_year + 1900, close, close + 0.0002, close - 0.0002,
            close + 0.0001, 1 + i % 50);
        text.append(line, n);
    }
    return text;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// libbz2's own pace moves a great deal from one run to the next on this machine: more runs, so
// that the medians hold.
const int Repetitions = 9;

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int bars = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1000000;
    const int64_t first = 946684800; // 2000-01-01 00:00:00 UTC

    const QByteArray plain = MakeBars(bars, first) + ".\r\n";
    const QByteArray packed = Bzip2(plain);
    std::printf("answer: %d bars, %.1f MB of text, %.1f MB as bzip2\n", bars, plain.size() / 1e6,
        packed.size() / 1e6);

    // Raw decompression of the same stream, run before each client run so that both see the
    // same machine.
    const auto anchorRate = [&]() -> double {
        QByteArray out(plain.size(), '\0');
        unsigned size = static_cast<unsigned>(out.size());
        QElapsedTimer timer;
        timer.start();
        const int rc = BZ2_bzBuffToBuffDecompress(out.data(), &size, const_cast<char*>(packed.constData()),
            static_cast<unsigned>(packed.size()), 0, 0);
        const double seconds = timer.nsecsElapsed() / 1e9;
        return rc == BZ_OK && size == static_cast<unsigned>(plain.size()) ? bars / seconds : -1;
    };

    ModuleFixture module;
    WorkingThread thread;
    JobManager* jobs = thread.CreateManager<JobManager>();
    SocketManager* sockets = thread.CreateManager<SocketManager>();
    QElapsedTimer timer;
    ScriptedServer server([&](const QByteArray& command) -> QByteArray {
        if (command.startsWith("USER ") || command.startsWith("OPT\r\n"))
            return "OK\r\n";
        if (command == "LIST")
            return "OK\r\nEURUSD M x Euro 5\r\n.\r\n";
        if (command == "INT EURUSD")
            return "OK\r\nEURUSD M M1 00:00:00 01/01/2000\r\n.\r\n";
        if (command.startsWith("HIST\r\n")) {
            timer.start();
            return "OK\r\n" + packed;
        }
        return QByteArray();
    });
    server.maxPiece = 0;
    // The clock stops when the core gets the bars; the fixture's own copy of a million of them
    // is no work of the client's. The bars are checked here, after the clock.
    double seconds = 0;
    int received = -1;
    bool inOrder = false;
    module.core.copyRecord(ZQTR_ADD_HIST_DATA, [&](ZQ_WPARAM, ZQ_LPARAM p2) {
        seconds = timer.nsecsElapsed() / 1e9;
        const auto* answer = reinterpret_cast<const zqtrAnswerDataRequest*>(p2);
        received = answer && answer->points ? answer->count : -1;
        inOrder = received == bars;
        for (int i = 0; inOrder && i < received; ++i)
            inOrder = answer->points[i].time == first + 60LL * i && answer->points[i].volume == 1 + i % 50;
        return QByteArray();
    });
    boost::intrusive_ptr<HistoryClient> client;
    {
        MutexLocker lock(thread.GetMutex());
        client.reset(new HistoryClient(*jobs, *sockets));
        client->AddServer(RemoteAddress("127.0.0.1", server.port()));
    }
    const coreDataRequest request
        = MakeRequest(MakeKey("EURUSD", 'M', 'I', 1), first, first + 60LL * (bars - 1), 0, 1);
    CORE_OBJECT_SYSTEM owner {};
    std::vector<double> anchorRates, clientRates;
    for (int r = 0; r < Repetitions; ++r) {
        anchorRates.push_back(anchorRate());
        if (anchorRates.back() < 0) {
            std::printf("raw libbz2: decompression failed\n");
            return 1;
        }
        received = -1;
        inOrder = false;
        client->addJobForHist(owner, &request);
        const bool done = ZqTest::PumpUntil(
            thread, [&] { return module.core.count(ZQTR_ADD_HIST_DATA) > 0; }, 600000,
            [&] { server.step(); });
        module.core.clear();
        if (!done || !inOrder) {
            std::printf("history client: no complete answer\n");
            return 1;
        }
        clientRates.push_back(bars / seconds);
        std::printf("run %d: raw libbz2 %.0f bars/s, history client %.0f bars/s\n", r + 1, anchorRates.back(),
            clientRates.back());
    }
    const double anchor = Median(anchorRates);
    const double project = Median(clientRates);
    std::printf(
        "raw libbz2:     %.0f bars/s, %.1f MB/s of text\n", anchor, anchor * plain.size() / bars / 1e6);
    std::printf("history client: %.0f bars/s\n", project);
    std::printf("ratio history-decode %.3f goal >=0.8\n", project / anchor);
    return 0;
}
