// Quote to screen: a local server of the link's text protocol writes quote lines, and the bench
// times each line's write to the repaint that shows it. The project is the terminal run from a
// bundle of the build's terminal and every plug-in, in game mode on a fresh home folder and
// offscreen, with the game's quote link pointed at this server; a probe module in the bundle
// times the paints of the quotes table's row and of the chart. The anchor is this program run
// with --anchor: a QApplication that reads the same lines from the same server over a QTcpSocket
// and sets the price into one shown QLabel. Both report their paints with CLOCK_MONOTONIC times
// over a pipe. One quote is in flight at a time, a few milliseconds apart; the terminal's and the
// anchor's rounds take turns.
// The game's own quote server listens on 127.0.0.1 at the port of the game configuration; this
// server listens on 127.0.0.2 at the same port, where the configuration sends the quote link.
// The history link stays on the game's server.
// Then the game's own path: a second terminal on a private Xvfb server takes its quotes from the
// game's replay through the game's own quote server. A library preloaded into it (a fixture of
// the test kit) times each quote line the server writes to its socket and each image put to the
// X server. Over 100 s of the replay, each quote of a row the table shows is timed from its write
// to the end of the row's first paint that shows its price and to the first image put begun
// after it; each EUR/USD quote also to the later end of its row's and the chart's paints (the
// chart's first paint begun after the write) and to the image put after both.
// The output ends with one "ratio <figure> <value> goal <op><value>" line a figure.

#include "bench/benchmedian.h"
#include "bench/benchprocess.h"
#include "testsupport/freeport.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QPaintEvent>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

const int Rounds = 5;
const int QuotesPerRound = 200;
const char* const Instrument = "EUR";
// Its row in the quotes table, which shows the dealing desk's name.
const char* const RowName = "EUR/USD";
const char* const AnchorUser = "anchor";
const char* const QuoteHost = "127.0.0.2";
// A paint that has not come by then is counted as missed.
const auto PaintDeadline = std::chrono::seconds(3);
const auto StartDeadline = std::chrono::seconds(120);

// The game's instruments, as the game dealing server lists them to the desk.
const char* const Listed[] = { "EUR", "GBP", "JPY", "CHF", "EURJPY", "EURCHF", "CAD", "NZD", "AUD", "CHFJPY",
    "CADJPY", "XAGUSD", "XAUUSD" };
const int ListedPrecision[] = { 5, 5, 3, 5, 3, 5, 5, 5, 5, 3, 3, 3, 2 };

int64_t Now()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return int64_t(now.tv_sec) * 1000000000 + now.tv_nsec;
}

bool WriteAll(int fd, const std::string& bytes)
{
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        done += size_t(n);
    }
    return true;
}

// One client of the server. Writes go under the lock, so that a quote never lands inside an
// answer and never follows the client's STOP.
struct Connection
{
    int fd = -1;
    std::mutex writing;
    bool started = false;
    std::atomic<bool> subscribed { false };
    std::atomic<bool> closed { false };
    std::string user;
};

// The quote server: greeting, login, the instrument list, empty answers to the blocks, and the
// quote stream while a client has started it.
class QuoteServer
{
public:
    ~QuoteServer()
    {
        m_stopping = true;
        if (m_listener >= 0)
            ::shutdown(m_listener, SHUT_RDWR);
        if (m_accepting.joinable())
            m_accepting.join();
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            for (const auto& c : m_connections)
                ::shutdown(c->fd, SHUT_RDWR);
        }
        for (std::thread& t : m_readers)
            t.join();
        for (const auto& c : m_connections)
            ::close(c->fd);
        if (m_listener >= 0)
            ::close(m_listener);
    }

    // Listens on 127.0.0.2 at a port free on 127.0.0.1 as well.
    bool listen()
    {
        for (int attempt = 0; attempt < 50; ++attempt) {
            const quint16 port = ZqTest::FreePort();
            const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
            sockaddr_in at {};
            at.sin_family = AF_INET;
            at.sin_port = htons(port);
            ::inet_pton(AF_INET, QuoteHost, &at.sin_addr);
            if (::bind(fd, reinterpret_cast<sockaddr*>(&at), sizeof at) == 0 && ::listen(fd, 8) == 0) {
                m_listener = fd;
                m_port = port;
                m_accepting = std::thread([this] { accept(); });
                return true;
            }
            ::close(fd);
        }
        return false;
    }

    quint16 port() const { return m_port; }

    // The newest connection of the anchor, or of anyone else (the terminal), that subscribed the
    // instrument; null when none is there.
    std::shared_ptr<Connection> client(bool anchor)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (auto it = m_connections.rbegin(); it != m_connections.rend(); ++it)
            if (!(*it)->closed && (*it)->subscribed && ((*it)->user == AnchorUser) == anchor)
                return *it;
        return nullptr;
    }

    // Writes the line once the client's stream runs; answers the time just before the write, or
    // 0 when the client is gone or does not start its stream in time.
    static int64_t sendQuote(Connection& c, const std::string& line)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        for (;;) {
            {
                std::lock_guard<std::mutex> lock(c.writing);
                if (c.closed)
                    return 0;
                if (c.started) {
                    const int64_t at = Now();
                    return WriteAll(c.fd, line) ? at : 0;
                }
            }
            if (std::chrono::steady_clock::now() > deadline)
                return 0;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

private:
    void accept()
    {
        while (!m_stopping) {
            const int fd = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd < 0) {
                if (m_stopping || (errno != EINTR && errno != ECONNABORTED))
                    return;
                continue;
            }
            const int one = 1;
            ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
            auto c = std::make_shared<Connection>();
            c->fd = fd;
            std::lock_guard<std::mutex> lock(m_mutex);
            m_connections.push_back(c);
            m_readers.emplace_back([this, c] { serve(*c); });
        }
    }

    static void answer(Connection& c, const std::string& text)
    {
        std::lock_guard<std::mutex> lock(c.writing);
        WriteAll(c.fd, text);
    }

    static std::string listing()
    {
        std::string text = "OK\r\n";
        for (size_t i = 0; i < sizeof Listed / sizeof Listed[0]; ++i)
            text += std::string(Listed[i]) + " M FX " + Listed[i] + ' ' + std::to_string(ListedPrecision[i])
                + "\r\n";
        return text + ".\r\n";
    }

    void serve(Connection& c)
    {
        answer(c, "OK Bench quote server\r\n");
        std::string input;
        std::string block; // the block command being read, up to its "." line
        bool blockNamesInstrument = false;
        char buffer[4096];
        for (;;) {
            const ssize_t n = ::recv(c.fd, buffer, sizeof buffer, 0);
            if (n <= 0)
                break;
            input.append(buffer, size_t(n));
            size_t end;
            while ((end = input.find('\n')) != std::string::npos) {
                std::string line = input.substr(0, end);
                input.erase(0, end + 1);
                if (!line.empty() && line.back() == '\r')
                    line.pop_back();
                if (!block.empty()) {
                    if (line != ".") {
                        if (block == "REQU"
                            && line.compare(0, std::strlen(Instrument) + 1, std::string(Instrument) + ' ')
                                == 0)
                            blockNamesInstrument = true;
                        continue;
                    }
                    answer(c, block == "HIST" || block == "HISN" ? "OK\r\n.\r\n" : "OK\r\n");
                    if (blockNamesInstrument)
                        c.subscribed = true;
                    block.clear();
                    blockNamesInstrument = false;
                    continue;
                }
                const std::string word = line.substr(0, 4);
                if (word == "USER") {
                    const size_t from = line.find(' ');
                    const size_t to = from == std::string::npos ? from : line.find(' ', from + 1);
                    if (from != std::string::npos)
                        c.user = line.substr(from + 1, to == std::string::npos ? to : to - from - 1);
                    answer(c, "OK\r\n");
                } else if (word == "LIST") {
                    answer(c, listing());
                } else if (word == "REQU" || word == "DROP" || word == "HIST" || word == "HISN") {
                    block = word;
                } else if (line.compare(0, 3, "OPT") == 0) {
                    block = "OPT";
                } else if (word == "ELST" || word == "LAST") {
                    answer(c, "OK\r\n.\r\n");
                } else if (word == "STAR") {
                    std::lock_guard<std::mutex> lock(c.writing);
                    c.started = true;
                } else if (word == "STOP") {
                    std::lock_guard<std::mutex> lock(c.writing);
                    c.started = false;
                    WriteAll(c.fd, "OK\r\n");
                }
            }
        }
        std::lock_guard<std::mutex> lock(c.writing);
        c.closed = true;
    }

    int m_listener = -1;
    quint16 m_port = 0;
    std::atomic<bool> m_stopping { false };
    std::thread m_accepting;
    std::mutex m_mutex;
    std::vector<std::shared_ptr<Connection>> m_connections;
    std::vector<std::thread> m_readers;
};

struct Paint
{
    int64_t start = 0;
    int64_t end = 0;
    std::string text;
};

// The paints a child reports over its pipe, read on a thread of their own.
class PaintLog
{
public:
    ~PaintLog()
    {
        m_stopping = true;
        if (m_reader.joinable())
            m_reader.join();
        if (m_fd >= 0)
            ::close(m_fd);
    }

    // Reads the pipe's end until the writer closes it or the log goes (a process the child
    // started may hold the pipe open).
    void start(int fd)
    {
        m_fd = fd;
        m_reader = std::thread([this] { read(); });
    }

    // Waits until `done` holds over the paints (asked under the lock, each time they change), or
    // the deadline or the pipe's end comes; answers whether it held.
    template <class Done> bool waitFor(Done done, std::chrono::steady_clock::duration limit)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        bool held = false;
        m_changed.wait_for(lock, limit, [&] { return (held = done(*this)) || m_closed; });
        return held;
    }

    bool ready = false;
    std::vector<Paint> table;
    std::vector<Paint> chart;
    std::vector<Paint> label;
    std::vector<Paint> model;
    // The game's path: the quote lines its server wrote, and the images put to the X server.
    std::vector<Paint> sent;
    std::vector<Paint> put;
    std::vector<Paint> row;

    std::mutex m_mutex;

private:
    void read()
    {
        std::string input;
        char buffer[4096];
        while (!m_stopping) {
            pollfd wait { m_fd, POLLIN, 0 };
            if (::poll(&wait, 1, 100) == 0)
                continue;
            const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
            if (n <= 0)
                break;
            input.append(buffer, size_t(n));
            size_t end;
            while ((end = input.find('\n')) != std::string::npos) {
                const std::string line = input.substr(0, end);
                input.erase(0, end + 1);
                add(line);
            }
        }
        std::lock_guard<std::mutex> lock(m_mutex);
        m_closed = true;
        m_changed.notify_all();
    }

    void add(const std::string& line)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (line == "ready") {
            ready = true;
        } else {
            char kind[16] = {};
            long long start = 0, end = 0;
            char text[64] = {};
            if (std::sscanf(line.c_str(), "%15s %lld %lld %63s", kind, &start, &end, text) < 3)
                return;
            const Paint paint { start, end, text };
            if (std::strcmp(kind, "table") == 0)
                table.push_back(paint);
            else if (std::strcmp(kind, "chart") == 0)
                chart.push_back(paint);
            else if (std::strcmp(kind, "label") == 0)
                label.push_back(paint);
            else if (std::strcmp(kind, "model") == 0)
                model.push_back(paint);
            else if (std::strcmp(kind, "sent") == 0)
                sent.push_back(paint);
            else if (std::strcmp(kind, "put") == 0)
                put.push_back(paint);
            else if (std::strcmp(kind, "row") == 0)
                row.push_back(paint);
        }
        m_changed.notify_all();
    }

    int m_fd = -1;
    std::atomic<bool> m_stopping { false };
    bool m_closed = false;
    std::condition_variable m_changed;
    std::thread m_reader;
};

// A child started with the write end of a pipe named in ZQ_PAINT_PROBE_FD, its output in `log`.
pid_t StartChild(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
    const std::string& folder, const std::string& log, PaintLog& paints)
{
    int pipe[2];
    if (::pipe2(pipe, O_CLOEXEC) != 0)
        return -1;
    const pid_t child = ::fork();
    if (child < 0)
        return -1;
    if (child == 0) {
        // A bench that is ended takes its children with it.
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        const int fd = ::dup(pipe[1]); // without close-on-exec
        ::setenv("ZQ_PAINT_PROBE_FD", std::to_string(fd).c_str(), 1);
        for (const std::string& assignment : environment)
            ::putenv(const_cast<char*>(assignment.c_str()));
        if (::chdir(folder.c_str()) != 0)
            ::_exit(126);
        const int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (out < 0 || ::dup2(out, 1) < 0 || ::dup2(out, 2) < 0)
            ::_exit(126);
        std::vector<char*> argv;
        for (const std::string& a : arguments)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(pipe[1]);
    paints.start(pipe[0]);
    return child;
}

// Ends the child with SIGTERM (SIGKILL after 30 s); answers its exit status, 128 + the signal.
int EndChild(pid_t child)
{
    if (child <= 0)
        return -1;
    ::kill(child, SIGTERM);
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    pid_t done = 0;
    while ((done = ::waitpid(child, &status, WNOHANG)) == 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (done == 0) {
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
        return 128 + SIGKILL;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

using BenchProcess::CopyTree;

// The game configuration: the quote link to the host at the port, the history link to the game's
// own quote server on the same port of 127.0.0.1, the other servers on free ports.
QByteArray GameConfig(const char* quoteHost, quint16 quotes)
{
    const quint16 news = ZqTest::FreePort();
    const quint16 data = ZqTest::FreePort();
    const quint16 dealer = ZqTest::FreePort();
    return QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<File><GMFile FileName=\"GMData.qgf\"/>"
        "<Address_ZqV1><RealTime><First Address=\"%1\" Port=\"%2\"/>"
        "<Second Address=\"%1\" Port=\"%2\"/></RealTime>"
        "<History><First Address=\"127.0.0.1\" Port=\"%2\"/>"
        "<Second Address=\"127.0.0.1\" Port=\"%2\"/></History></Address_ZqV1>"
        "<News_Server><First Address=\"127.0.0.1\" Port=\"%3\"/>"
        "<Second Address=\"127.0.0.1\" Port=\"%3\"/></News_Server>"
        "<MFReal><First Address=\"127.0.0.1\" PortData=\"%4\" PortDealer=\"%5\"/>"
        "<Second Address=\"127.0.0.1\" PortData=\"%4\" PortDealer=\"%5\"/></MFReal></File>\n")
        .arg(QLatin1String(quoteHost))
        .arg(quotes)
        .arg(news)
        .arg(data)
        .arg(dealer)
        .toUtf8();
}

// A bundle of the build's terminal, every plug-in beside the probe, and the resources with the
// game configuration above.
bool MakeBundle(const QString& root, const char* quoteHost, quint16 quotes)
{
    const QString build = QStringLiteral(ZQ_BUILD_DIR);
    if (!QDir().mkpath(root + QStringLiteral("/bin")) || !QDir().mkpath(root + QStringLiteral("/work"))
        || !QDir().mkpath(root + QStringLiteral("/home")))
        return false;
    if (!QFile::copy(build + QStringLiteral("/bin/terminal"), root + QStringLiteral("/bin/terminal"))
        || !CopyTree(build + QStringLiteral("/PlugIns"), root + QStringLiteral("/PlugIns"))
        || !QFile::copy(
            QStringLiteral(ZQ_PROBE_FILE), root + QStringLiteral("/PlugIns/libQuoteScreenProbe.so")))
        return false;
    const QString etc = root + QStringLiteral("/Resources/etc");
    if (!CopyTree(build + QStringLiteral("/Resources"), root + QStringLiteral("/Resources"))
        || !QFile::remove(etc + QStringLiteral("/gm.cfg")))
        return false;
    QFile config(etc + QStringLiteral("/gm.cfg"));
    const QByteArray bytes = GameConfig(quoteHost, quotes);
    return config.open(QIODevice::WriteOnly) && config.write(bytes) == bytes.size();
}

std::string QuoteLine(double price, std::string& text)
{
    char number[32];
    std::snprintf(number, sizeof number, "%.5f", price);
    text = number;
    const time_t now = std::time(nullptr);
    tm utc {};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%H:%M:%S %d/%m/%Y", &utc);
    return std::string(Instrument) + " M " + stamp + ' ' + text + " 1\r\n";
}

double Percentile(std::vector<double> values, double share)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, size_t(share * double(values.size())))];
}

// The table shows fewer decimals than the line carries: quotes step by more than its last digit.
const double PriceStep = 1e-4;

double Price(int n)
{
    return 1.08 + (n % 500) * PriceStep;
}

bool Shows(const std::string& text, double price)
{
    char* end = nullptr;
    const double shown = std::strtod(text.c_str(), &end);
    return end != text.c_str() && std::abs(shown - price) < PriceStep / 2;
}

struct Figures
{
    std::vector<double> table, chart, screen, label;
    // Where the terminal's time goes: the line to the table's model, to the start of the chart's
    // paint, the chart's own painting, and the line to the start of the table's paint.
    std::vector<double> model, chartStart, chartPaint, tableStart;
    // Chart paints taken that began before the quote reached the table's model: in the usual
    // order the chart hears of the quote after the table, so these may be its 1 s timer's paints.
    int chartBeforeModel = 0;
    int missed = 0;
};

// One quote to the terminal: its table row's paint showing the price and the chart's first paint
// begun after the write.
bool QuoteToTerminal(Connection& c, PaintLog& paints, double price, Figures& figures)
{
    std::string text;
    const std::string line = QuoteLine(price, text);
    size_t tableFrom, chartFrom, modelFrom;
    {
        std::lock_guard<std::mutex> lock(paints.m_mutex);
        tableFrom = paints.table.size();
        chartFrom = paints.chart.size();
        modelFrom = paints.model.size();
    }
    const int64_t written = QuoteServer::sendQuote(c, line);
    if (!written)
        return false;
    const size_t none = size_t(-1);
    size_t table = none, chart = none, model = none;
    const bool shown = paints.waitFor(
        [&](PaintLog& log) {
            for (size_t i = tableFrom; table == none && i < log.table.size(); ++i)
                if (Shows(log.table[i].text, price))
                    table = i;
            for (size_t i = chartFrom; chart == none && i < log.chart.size(); ++i)
                if (log.chart[i].start > written)
                    chart = i;
            for (size_t i = modelFrom; model == none && i < log.model.size(); ++i)
                if (Shows(log.model[i].text, price))
                    model = i;
            if (table == none || chart == none)
                return false;
            const Paint& t = log.table[table];
            const Paint& c = log.chart[chart];
            figures.tableStart.push_back(double(t.start - written) * 1e-6);
            figures.chartStart.push_back(double(c.start - written) * 1e-6);
            figures.chartPaint.push_back(double(c.end - c.start) * 1e-6);
            if (model != none) {
                figures.model.push_back(double(log.model[model].start - written) * 1e-6);
                figures.chartBeforeModel += c.start < log.model[model].start ? 1 : 0;
            }
            figures.table.push_back(double(t.end - written) * 1e-6);
            figures.chart.push_back(double(c.end - written) * 1e-6);
            figures.screen.push_back(double(std::max(t.end, c.end) - written) * 1e-6);
            return true;
        },
        PaintDeadline);
    if (!shown)
        ++figures.missed;
    return true;
}

bool QuoteToAnchor(Connection& c, PaintLog& paints, double price, Figures& figures)
{
    std::string text;
    const std::string line = QuoteLine(price, text);
    size_t from;
    {
        std::lock_guard<std::mutex> lock(paints.m_mutex);
        from = paints.label.size();
    }
    const int64_t written = QuoteServer::sendQuote(c, line);
    if (!written)
        return false;
    const bool shown = paints.waitFor(
        [&](PaintLog& log) {
            for (size_t i = from; i < log.label.size(); ++i)
                if (Shows(log.label[i].text, price)) {
                    figures.label.push_back(double(log.label[i].end - written) * 1e-6);
                    return true;
                }
            return false;
        },
        PaintDeadline);
    if (!shown)
        ++figures.missed;
    return true;
}

// The anchor's label: each paint timed from its start to the end of the label's own painting.
class LabelWatch : public QObject
{
public:
    LabelWatch(QLabel& label, int fd)
        : m_label(label)
        , m_fd(fd)
    {
        label.installEventFilter(this);
    }

    void write(const QByteArray& line)
    {
        const QByteArray bytes = line + '\n';
        if (::write(m_fd, bytes.constData(), size_t(bytes.size())) != bytes.size())
            ::_exit(3);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint || m_inside)
            return false;
        const QByteArray text = m_label.text().toLatin1();
        const int64_t start = Now();
        m_inside = true;
        QCoreApplication::sendEvent(watched, event);
        m_inside = false;
        const int64_t end = Now();
        write("label " + QByteArray::number(qint64(start)) + ' ' + QByteArray::number(qint64(end)) + ' '
            + text);
        return true;
    }

private:
    QLabel& m_label;
    int m_fd;
    bool m_inside = false;
};

extern "C" void EndAnchor(int)
{
    ::_exit(0);
}

// The anchor: the server's lines through a QTcpSocket, the instrument's price into one QLabel.
int RunAnchor(int argc, char** argv, quint16 port)
{
    std::signal(SIGTERM, EndAnchor);
    QApplication application(argc, argv);
    bool ok = false;
    const int fd = qEnvironmentVariableIntValue("ZQ_PAINT_PROBE_FD", &ok);
    if (!ok)
        return 2;
    QLabel label(QStringLiteral("n/a"));
    label.resize(200, 40);
    label.show();
    LabelWatch watch(label, fd);
    QTcpSocket socket;
    const QByteArray prefix = QByteArray(Instrument) + ' ';
    QObject::connect(&socket, &QTcpSocket::connected, [&] {
        socket.write(
            QByteArray("USER ") + AnchorUser + " bench\r\nREQU\r\n" + Instrument + " M\r\n.\r\nSTAR\r\n");
        watch.write("ready");
    });
    QObject::connect(&socket, &QTcpSocket::readyRead, [&] {
        while (socket.canReadLine()) {
            const QByteArray line = socket.readLine();
            if (!line.startsWith(prefix))
                continue;
            const QList<QByteArray> fields = line.simplified().split(' ');
            if (fields.size() >= 5)
                label.setText(QString::fromLatin1(fields[4]));
        }
    });
    QObject::connect(&socket, &QTcpSocket::disconnected, &application, &QCoreApplication::quit);
    socket.connectToHost(QString::fromLatin1(QuoteHost), port);
    return application.exec();
}

// The game's quotes are taken for this long once the desk has settled: its replay quotes a few
// instruments a second, EUR/USD every few seconds.
const auto GameWindow = std::chrono::seconds(100);
// The game's name of the instrument the chart shows.
const char* const GameInstrument = "EUR";

// The table rows of the game's instruments, as the dealing desk names them.
const char* RowOf(const std::string& game)
{
    static const std::pair<const char*, const char*> rows[] = { { "EUR", "EUR/USD" }, { "GBP", "GBP/USD" },
        { "JPY", "USD/JPY" }, { "CHF", "USD/CHF" }, { "EURJPY", "EUR/JPY" }, { "EURCHF", "EUR/CHF" },
        { "CAD", "USD/CAD" }, { "NZD", "NZD/USD" }, { "AUD", "AUD/USD" }, { "CHFJPY", "CHF/JPY" },
        { "CADJPY", "CAD/JPY" }, { "XAGUSD", "Silver" }, { "XAUUSD", "Gold" } };
    for (const auto& r : rows)
        if (game == r.first)
            return r.second;
    return nullptr;
}

// The text shows the price to its own decimals.
bool ShowsRounded(const std::string& text, double price)
{
    const size_t point = text.find('.');
    const int decimals = point == std::string::npos ? 0 : int(text.size() - point - 1);
    char* end = nullptr;
    const double shown = std::strtod(text.c_str(), &end);
    return end != text.c_str() && std::abs(shown - price) <= 0.5 * std::pow(10.0, -decimals) * (1 + 1e-9);
}

struct GameFigures
{
    // Every quote of a shown row: from the server's write to the end of the row's first paint
    // that shows its price, and to the first image put begun after it.
    std::vector<double> row, rowPut;
    // The chart's instrument: to the later end of its row's paint and the chart's first paint
    // begun after the write, and to the first image put begun after both.
    std::vector<double> paint, put;
    int quotes = 0;
    int unseen = 0;
};

// The game's quotes as its server wrote them over the window, each to the paints that show it
// and the image put after them; a quote whose row is not on the screen (or that the row shows
// as the quote before it) has no paint to wait for.
bool GameRun(PaintLog& paints, GameFigures& figures)
{
    size_t from = 0;
    {
        std::lock_guard<std::mutex> lock(paints.m_mutex);
        from = paints.sent.size();
    }
    std::this_thread::sleep_for(GameWindow);
    std::lock_guard<std::mutex> lock(paints.m_mutex);
    const int64_t within = int64_t(std::chrono::nanoseconds(PaintDeadline).count());
    const auto firstPut = [&](int64_t after) -> const Paint* {
        for (const Paint& put : paints.put)
            if (put.start >= after)
                return &put;
        return nullptr;
    };
    for (size_t i = from; i < paints.sent.size(); ++i) {
        const Paint& sent = paints.sent[i];
        const size_t bar = sent.text.find('|');
        const char* row = RowOf(sent.text.substr(0, bar));
        if (bar == std::string::npos || !row)
            continue;
        const double price = std::strtod(sent.text.c_str() + bar + 1, nullptr);
        const std::string prefix = std::string(row) + '|';
        ++figures.quotes;
        const Paint* shown = nullptr;
        for (const Paint& paint : paints.row)
            if (paint.start > sent.start && paint.start < sent.start + within
                && paint.text.compare(0, prefix.size(), prefix) == 0
                && ShowsRounded(paint.text.substr(prefix.size()), price)) {
                shown = &paint;
                break;
            }
        const Paint* put = shown ? firstPut(shown->end) : nullptr;
        if (!shown || !put) {
            ++figures.unseen;
            continue;
        }
        figures.row.push_back(double(shown->end - sent.start) * 1e-6);
        figures.rowPut.push_back(double(put->start - sent.start) * 1e-6);
        if (sent.text.compare(0, bar, GameInstrument) != 0)
            continue;
        const Paint* chart = nullptr;
        for (const Paint& paint : paints.chart)
            if (paint.start > sent.start) {
                chart = &paint;
                break;
            }
        if (!chart || chart->start >= sent.start + within)
            continue;
        const int64_t painted = std::max(shown->end, chart->end);
        if (const Paint* after = firstPut(painted)) {
            figures.paint.push_back(double(painted - sent.start) * 1e-6);
            figures.put.push_back(double(after->start - sent.start) * 1e-6);
        }
    }
    return !figures.row.empty() && !figures.paint.empty();
}

void Print(const char* name, const std::vector<double>& values)
{
    std::printf("%-34s median %8.3f ms  99th percentile %8.3f ms  (%zu quotes)\n", name,
        Percentile(values, 0.5), Percentile(values, 0.99), values.size());
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 2 && std::strcmp(argv[1], "--anchor") == 0)
        return RunAnchor(argc, argv, quint16(std::atoi(argv[2])));
    QCoreApplication application(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    std::printf(
        "# bench_quotescreen: ends with one line per figure: ratio <figure> <value> goal <op><value>\n");

    QuoteServer server;
    if (!server.listen()) {
        std::printf("no quote server: nothing listens on %s\n", QuoteHost);
        return 1;
    }
    QTemporaryDir dir;
    const QString root = dir.path() + QStringLiteral("/bundle");
    if (!dir.isValid() || !MakeBundle(root, QuoteHost, server.port())) {
        std::printf("no bundle in %s\n", qPrintable(dir.path()));
        return 1;
    }
    const std::string home = (root + QStringLiteral("/home")).toStdString();
    const std::vector<std::string> environment { "HOME=" + home, "XDG_DATA_HOME=" + home + "/.local/share",
        "XDG_CONFIG_HOME=" + home + "/.config", "XDG_CACHE_HOME=" + home + "/.cache",
        "QT_QPA_PLATFORM=offscreen", std::string("ZQ_PAINT_PROBE_ROW=") + RowName };
    const std::string terminalLog = (dir.path() + QStringLiteral("/terminal.log")).toStdString();
    PaintLog terminalPaints, anchorPaints;
    const pid_t terminal
        = StartChild({ (root + QStringLiteral("/bin/terminal")).toStdString(), "--game-mode" }, environment,
            (root + QStringLiteral("/work")).toStdString(), terminalLog, terminalPaints);
    const pid_t anchor = StartChild(
        { QCoreApplication::applicationFilePath().toStdString(), "--anchor", std::to_string(server.port()) },
        { "QT_QPA_PLATFORM=offscreen" }, dir.path().toStdString(),
        (dir.path() + QStringLiteral("/anchor.log")).toStdString(), anchorPaints);

    const auto failed = [&](const char* what) {
        std::printf("%s\n", what);
        EndChild(terminal);
        EndChild(anchor);
        QFile log(QString::fromStdString(terminalLog));
        if (log.open(QIODevice::ReadOnly))
            std::printf("--- terminal output, its end:\n%s\n", log.readAll().right(3000).constData());
        return 1;
    };
    const auto startedBy = std::chrono::steady_clock::now() + StartDeadline;
    std::shared_ptr<Connection> project, plain;
    while (std::chrono::steady_clock::now() < startedBy) {
        project = server.client(false);
        plain = server.client(true);
        bool ready = false;
        {
            std::scoped_lock lock(terminalPaints.m_mutex, anchorPaints.m_mutex);
            ready = terminalPaints.ready && anchorPaints.ready;
        }
        if (project && plain && ready)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (!project || !plain)
        return failed(!project ? "the terminal's quote link did not subscribe the instrument"
                               : "the anchor did not subscribe the instrument");
    if (!terminalPaints.waitFor([](PaintLog& log) { return log.ready; }, std::chrono::seconds(1)))
        return failed("the probe found no quotes table row and shown chart");
    // The desk settles: its first quote and layout.
    std::string text;
    QuoteServer::sendQuote(*project, QuoteLine(1.07, text));
    std::this_thread::sleep_for(std::chrono::seconds(2));

    Figures terminalFigures, anchorFigures;
    std::mt19937 random(78);
    std::uniform_int_distribution<int> gapUs(3000, 15000);
    int n = 1;
    for (int round = 0; round < Rounds; ++round) {
        for (int i = 0; i < QuotesPerRound; ++i, ++n) {
            if (!QuoteToTerminal(*project, terminalPaints, Price(n), terminalFigures))
                return failed("the terminal's quote link went away");
            std::this_thread::sleep_for(std::chrono::microseconds(gapUs(random)));
        }
        for (int i = 0; i < QuotesPerRound; ++i, ++n) {
            if (!QuoteToAnchor(*plain, anchorPaints, Price(n), anchorFigures))
                return failed("the anchor's link went away");
            std::this_thread::sleep_for(std::chrono::microseconds(gapUs(random)));
        }
    }
    const int terminalStatus = EndChild(terminal);
    EndChild(anchor);

    Print("project line to the table cell", terminalFigures.table);
    Print("project line to the chart", terminalFigures.chart);
    Print("project line to both (screen)", terminalFigures.screen);
    Print("anchor  line to the QLabel", anchorFigures.label);
    std::printf("where the project's time goes:\n");
    Print("  line to the table's model", terminalFigures.model);
    Print("  line to the chart's paint begun", terminalFigures.chartStart);
    Print("  the chart's own paint", terminalFigures.chartPaint);
    Print("  line to the table's paint begun", terminalFigures.tableStart);
    std::printf("chart paints taken that began before the table's model changed: %d of %zu\n",
        terminalFigures.chartBeforeModel, terminalFigures.model.size());
    std::printf("missed (no paint within %lld s): project %d, anchor %d; the terminal's exit status %d\n",
        static_cast<long long>(PaintDeadline.count()), terminalFigures.missed, anchorFigures.missed,
        terminalStatus);
    // The game's own path: its replay's quotes through its own quote server, the terminal on an
    // X server of its own with the tracing library preloaded.
    GameFigures game;
    bool gameRan = false;
    int gameStatus = -1;
    {
        BenchProcess::Xvfb display;
        QTemporaryDir gameDir;
        const QString gameRoot = gameDir.path() + QStringLiteral("/bundle");
        if (!display.start("1366x768x24")) {
            std::printf("no X server: Xvfb did not start, the game's path is not measured\n");
        } else if (!gameDir.isValid() || !MakeBundle(gameRoot, "127.0.0.1", ZqTest::FreePort())) {
            std::printf("no bundle for the game's path in %s\n", qPrintable(gameDir.path()));
        } else {
            const std::string gameHome = (gameRoot + QStringLiteral("/home")).toStdString();
            std::vector<std::string> gameEnvironment { "HOME=" + gameHome,
                "XDG_DATA_HOME=" + gameHome + "/.local/share", "XDG_CONFIG_HOME=" + gameHome + "/.config",
                "XDG_CACHE_HOME=" + gameHome + "/.cache", "QT_QPA_PLATFORM=xcb", "DISPLAY=" + display.name(),
                std::string("LD_PRELOAD=") + ZQ_TRACE_FILE, std::string("ZQ_PAINT_PROBE_ROW=") + RowName,
                "ZQ_PAINT_PROBE_ROWS=all" };
            if (::getuid() == 0)
                gameEnvironment.push_back("QTWEBENGINE_DISABLE_SANDBOX=1");
            const std::string gameLog = (gameDir.path() + QStringLiteral("/terminal.log")).toStdString();
            PaintLog gamePaints;
            const pid_t gameTerminal
                = StartChild({ (gameRoot + QStringLiteral("/bin/terminal")).toStdString(), "--game-mode" },
                    gameEnvironment, (gameRoot + QStringLiteral("/work")).toStdString(), gameLog, gamePaints);
            if (gamePaints.waitFor([](PaintLog& log) { return log.ready; }, StartDeadline)) {
                // The desk settles: its first quotes and layout.
                std::this_thread::sleep_for(std::chrono::seconds(3));
                gameRan = GameRun(gamePaints, game);
            } else {
                std::printf("the game's path: the probe found no quotes table row and shown chart\n");
            }
            gameStatus = EndChild(gameTerminal);
            if (!gameRan) {
                QFile log(QString::fromStdString(gameLog));
                if (log.open(QIODevice::ReadOnly))
                    std::printf("--- terminal output, its end:\n%s\n", log.readAll().right(3000).constData());
            }
        }
    }
    std::printf("the game's path (its replay, its quote server, the terminal on Xvfb):\n");
    Print("game line to its row's paint", game.row);
    Print("game line to its row's X image put", game.rowPut);
    Print("EUR/USD line to row and chart", game.paint);
    Print("EUR/USD line to the X image put", game.put);
    std::printf(
        "game quotes %d, of them on no row shown or shown as before: %d; the terminal's exit status %d\n",
        game.quotes, game.unseen, gameStatus);

    const double anchorMedian = Percentile(anchorFigures.label, 0.5);
    // Beside the one-label program as information: the goals are the waits a user meets.
    std::printf("info quote-to-screen-share %.2f\n",
        anchorMedian > 0 ? Percentile(terminalFigures.screen, 0.5) / anchorMedian : 0);
    BenchMedian::printRatios(
        { { "quote-to-screen-median-ms", Percentile(terminalFigures.screen, 0.5), "<1.5" },
            { "quote-to-screen-p99-ms", Percentile(terminalFigures.screen, 0.99), "<10" },
            { "game-quote-to-paint-median-ms", Percentile(game.paint, 0.5), "<1.5" },
            { "game-quote-to-image-put-median-ms", Percentile(game.put, 0.5), "<1.5" },
            { "game-quote-to-row-image-put-median-ms", Percentile(game.rowPut, 0.5), "<1.5" } });
    return terminalFigures.missed || anchorFigures.missed || !gameRan ? 1 : 0;
}
