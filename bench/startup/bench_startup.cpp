// Starts the terminal as scripts/run ships it (every module of the bundle, --game-mode) on a
// fresh and on a warm data folder beside its floor, and prints the wall time until each shows its
// first window and the peak resident memory of each at that moment (medians of seven runs each,
// alternating). The floor is the bench itself run with --anchor: it initialises Xerces and parses
// a small document, makes the application object and shows one window holding one small QML form
// on Qt Quick's software renderer (the terminal's choice on a machine without a graphics device),
// the least a start-up of the terminal's kind does; a second floor (--anchor-modules=DIR) first
// maps the bundle's plug-ins as the terminal's loader does. The first window's ratios to both are
// printed as information, the desk ready as the goal. The programs run on a private Xvfb server; a
// program's start-up ends when its first top-level window that is not override-redirect (the
// terminal's splash is) is mapped, and its peak memory is read from its VmHWM then. Then the desk
// ready: the same bundle with the start-up probe module beside it, from the start to the end of the
// first paint of the quotes table that shows a EUR/USD price (the game's desk logged in, its
// first quote painted), with the peak memory at that moment. The bench ends each program with
// SIGTERM, which the terminal must answer with a clean exit. A program without a window (or a
// price) after 60 s, or still running 60 s after the signal, is ended and fails the bench.
// The output ends with one "ratio <figure> <value> goal <op><value>" line a figure.

#include "bench/benchprocess.h"
#include "testsupport/freeport.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLibrary>
#include <QQmlComponent>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>
#include <xcb/xcb.h>
#include <xercesc/dom/DOMDocument.hpp>
#include <xercesc/dom/DOMElement.hpp>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/parsers/XercesDOMParser.hpp>
#include <xercesc/util/PlatformUtils.hpp>

namespace {

const int Repetitions = 7;
// A program without a window after this long is ended and its run counts as failed.
const auto WindowDeadline = std::chrono::seconds(60);
const int NoWindow = -2;

const int NoPrice = -3;

struct Sample
{
    double seconds = -1;
    double megabytes = 0;
    double cpuSeconds = 0;
    int status = -1;
};

// The peak resident memory of `process` so far (its VmHWM), in megabytes.
double PeakMegabytes(pid_t process)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(process));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

int64_t MonotonicNanoseconds()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return int64_t(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// Waits for the probe's "price <time> <text>" line on `fd`; the line's time, or -1.
int64_t WaitForPrice(int fd, std::chrono::steady_clock::time_point deadline)
{
    std::string got;
    while (std::chrono::steady_clock::now() < deadline) {
        pollfd wait { fd, POLLIN, 0 };
        if (::poll(&wait, 1, 10) <= 0)
            continue;
        char buffer[256];
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n <= 0)
            return -1;
        got.append(buffer, size_t(n));
        const size_t end = got.find('\n');
        if (end != std::string::npos && got.compare(0, 6, "price ") == 0)
            return std::strtoll(got.c_str() + 6, nullptr, 10);
    }
    return -1;
}

// The processor time the live threads of `process` have used (their schedstat), in seconds: beside
// the wall time it shows how much of a start-up waits rather than works.
double CpuSeconds(pid_t process)
{
    const QString folder = QStringLiteral("/proc/%1/task").arg(process);
    double total = 0;
    for (const QString& task : QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile stat(folder + QLatin1Char('/') + task + QStringLiteral("/schedstat"));
        if (stat.open(QIODevice::ReadOnly))
            total += stat.readAll().split(' ').value(0).toDouble() / 1e9;
    }
    return total;
}

// A private session bus, as a desktop session has one: without it every program on the X server
// would start a bus of its own through dbus-launch and leave it running.
class SessionBus
{
public:
    ~SessionBus()
    {
        if (m_daemon > 0) {
            ::kill(m_daemon, SIGTERM);
            ::waitpid(m_daemon, nullptr, 0);
        }
    }

    bool start()
    {
        m_daemon = BenchProcess::StartWithReadyLine(
            [](int fd) {
                const std::string address = "--print-address=" + std::to_string(fd);
                ::execlp("dbus-daemon", "dbus-daemon", "--session", "--nofork", "--nopidfile",
                    address.c_str(), static_cast<char*>(nullptr));
            },
            m_address);
        return m_daemon > 0 && !m_address.empty();
    }

    const std::string& address() const { return m_address; }

private:
    pid_t m_daemon = -1;
    std::string m_address;
};

// A private X server and a connection that hears of every window mapped on its root.
class XServer
{
public:
    ~XServer()
    {
        if (m_connection)
            xcb_disconnect(m_connection);
    }

    bool start()
    {
        if (!m_server.start("1600x1200x24"))
            return false;
        m_name = m_server.name();
        m_connection = xcb_connect(m_name.c_str(), nullptr);
        if (xcb_connection_has_error(m_connection))
            return false;
        xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_connection, screen->root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(m_connection);
        return true;
    }

    const std::string& name() const { return m_name; }

    // Waits until a top-level window that is not override-redirect is mapped.
    bool waitForWindow(std::chrono::steady_clock::time_point deadline)
    {
        const int fd = xcb_get_file_descriptor(m_connection);
        while (std::chrono::steady_clock::now() < deadline) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
                const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY
                    && !reinterpret_cast<xcb_map_notify_event_t*>(event)->override_redirect;
                std::free(event);
                if (mapped)
                    return true;
            }
            if (xcb_connection_has_error(m_connection))
                return false;
            pollfd wait { fd, POLLIN, 0 };
            ::poll(&wait, 1, 10);
        }
        return false;
    }

    // Drops the events of earlier programs.
    void drain()
    {
        xcb_flush(m_connection);
        while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection))
            std::free(event);
    }

private:
    BenchProcess::Xvfb m_server;
    std::string m_name;
    xcb_connection_t* m_connection = nullptr;
};

// What one run of a program measures.
enum class Until { Window, Price };

// Starts the program (with `argument` when not empty) with HOME and the XDG folders in `home`,
// waits for its first window (and, for Until::Price, for the probe's first price), reads its peak
// memory and processor time then, and ends it.
Sample RunProgram(XServer& display, const SessionBus& bus, const std::string& program,
    const std::string& argument, const std::string& home, Until until = Until::Window)
{
    display.drain();
    int probe[2] = { -1, -1 };
    if (until == Until::Price && ::pipe(probe) != 0)
        return Sample();
    const int64_t startNanoseconds = MonotonicNanoseconds();
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = ::fork();
    if (child < 0)
        return Sample();
    if (child == 0) {
        ::setenv("HOME", home.c_str(), 1);
        ::setenv("XDG_DATA_HOME", (home + "/.local/share").c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (home + "/.config").c_str(), 1);
        ::setenv("XDG_CACHE_HOME", (home + "/.cache").c_str(), 1);
        ::setenv("QT_QPA_PLATFORM", "xcb", 1);
        ::setenv("DISPLAY", display.name().c_str(), 1);
        if (!bus.address().empty())
            ::setenv("DBUS_SESSION_BUS_ADDRESS", bus.address().c_str(), 1);
        else
            ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
        // As scripts/run starts it.
        if (::getuid() == 0)
            ::setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 1);
        if (probe[1] >= 0) {
            ::close(probe[0]);
            if (::dup2(probe[1], 3) != 3)
                ::_exit(125);
            ::setenv("ZQ_STARTUP_PROBE_FD", "3", 1);
        }
        if (!std::freopen("/dev/null", "w", stdout) || !std::freopen("/dev/null", "w", stderr))
            ::_exit(126);
        ::execl(program.c_str(), program.c_str(),
            argument.empty() ? static_cast<char*>(nullptr) : argument.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    if (probe[1] >= 0)
        ::close(probe[1]);
    const bool shown = display.waitForWindow(start + WindowDeadline);
    Sample sample;
    sample.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    sample.megabytes = PeakMegabytes(child);
    sample.cpuSeconds = CpuSeconds(child);
    bool priced = true;
    if (until == Until::Price) {
        const int64_t painted = shown ? WaitForPrice(probe[0], start + WindowDeadline) : -1;
        priced = painted > 0;
        sample.seconds = double(painted - startNanoseconds) / 1e9;
        sample.megabytes = PeakMegabytes(child);
        sample.cpuSeconds = CpuSeconds(child);
        ::close(probe[0]);
    }
    ::kill(child, SIGTERM);
    int status = 0;
    pid_t done = 0;
    const auto ended = std::chrono::steady_clock::now();
    while ((done = ::waitpid(child, &status, WNOHANG)) == 0
        && std::chrono::steady_clock::now() - ended < WindowDeadline)
        ::usleep(1000);
    if (done == 0) {
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
        return Sample();
    }
    if (done != child)
        return Sample();
    sample.status = !shown  ? NoWindow
        : !priced           ? NoPrice
        : WIFEXITED(status) ? WEXITSTATUS(status)
                            : 128 + WTERMSIG(status);
    return sample;
}

using BenchProcess::CopyTree;

// The copy's game configuration with every shipped port replaced by a free one: the desk ready
// waits for the game's servers, and a terminal left running on the machine may hold the shipped
// ports.
bool FreeGamePorts(const QString& root)
{
    QFile file(root + QStringLiteral("/Resources/etc/gm.cfg"));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QByteArray config = file.readAll();
    file.close();
    for (const char* port : { "1048", "1049", "1050", "1051" })
        config.replace(QByteArray("\"") + port + '"', "\"" + QByteArray::number(ZqTest::FreePort()) + '"');
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(config) == config.size();
}

// The bundle of the build (its terminal, every plug-in, the resources) with the start-up probe
// beside the plug-ins and the game on ports of its own.
bool MakeProbeBundle(const QString& build, const QString& root)
{
    return QDir().mkpath(root + QStringLiteral("/bin"))
        && QFile::copy(build + QStringLiteral("/bin/terminal"), root + QStringLiteral("/bin/terminal"))
        && CopyTree(build + QStringLiteral("/PlugIns"), root + QStringLiteral("/PlugIns"))
        && CopyTree(build + QStringLiteral("/Resources"), root + QStringLiteral("/Resources"))
        && QFile::copy(QStringLiteral(ZQ_PROBE_FILE), root + QStringLiteral("/PlugIns/libStartupProbe.so"))
        && FreeGamePorts(root);
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

struct Series
{
    std::vector<double> seconds;
    std::vector<double> megabytes;
    std::vector<double> cpuSeconds;
    void add(const Sample& s)
    {
        seconds.push_back(s.seconds);
        megabytes.push_back(s.megabytes);
        cpuSeconds.push_back(s.cpuSeconds);
    }
};

extern "C" void EndAnchor(int)
{
    ::_exit(0);
}

// The floor: Xerces with one small document parsed, the application object and one window
// holding one small QML form, until the termination signal.
// The floor's work, and with --modules DIR first the work the terminal's loader does before its
// first window: each plug-in of DIR mapped as a library kept loaded, its three entry points
// resolved by name.
int RunAnchor(int argc, char** argv)
{
    std::signal(SIGTERM, EndAnchor);
    std::vector<std::unique_ptr<QLibrary>> modules;
    if (argc > 3 && std::strcmp(argv[2], "--modules") == 0) {
        const QDir folder(QString::fromLocal8Bit(argv[3]));
        for (const QString& name : folder.entryList({ QStringLiteral("lib*.so") }, QDir::Files, QDir::Name)) {
            auto library = std::make_unique<QLibrary>(folder.filePath(name));
            library->setLoadHints(QLibrary::PreventUnloadHint);
            if (!library->load() || !library->resolve("GetModuleInfo") || !library->resolve("Initialize")
                || !library->resolve("ReceiveMessage"))
                return 4;
            modules.push_back(std::move(library));
        }
        if (modules.empty())
            return 4;
    }
    xercesc::XMLPlatformUtils::Initialize("en_US");
    static const char document[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                   "<settings><item name=\"language\" value=\"en\"/></settings>\n";
    {
        xercesc::XercesDOMParser parser;
        xercesc::MemBufInputSource source(
            reinterpret_cast<const XMLByte*>(document), sizeof document - 1, "settings");
        parser.parse(source);
        if (!parser.getDocument() || !parser.getDocument()->getDocumentElement())
            return 3;
    }
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QApplication application(argc, argv);
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* form = new QQuickWidget(&window);
    form->setResizeMode(QQuickWidget::SizeRootObjectToView);
    layout->addWidget(form);
    QQmlComponent component(form->engine());
    component.setData("import QtQuick 2.15\n"
                      "Rectangle { width: 400; height: 300; color: \"white\"\n"
                      "    Text { anchors.centerIn: parent; text: \"Login\" } }\n",
        QUrl());
    form->setContent(QUrl(), &component, component.create());
    window.resize(400, 300);
    window.show();
    return application.exec();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--anchor") == 0)
        return RunAnchor(argc, argv);
    if (argc > 1 && std::strncmp(argv[1], "--anchor-modules=", 17) == 0) {
        char anchor[] = "--anchor";
        char modules[] = "--modules";
        char* arguments[] = { argv[0], anchor, modules, argv[1] + 17, nullptr };
        return RunAnchor(4, arguments);
    }
    QCoreApplication application(argc, argv);
    const QString bin = QCoreApplication::applicationDirPath();
    const std::string terminal = QDir(bin).filePath(QStringLiteral("terminal")).toStdString();
    const std::string self = QCoreApplication::applicationFilePath().toStdString();

    QTemporaryDir bundle;
    if (!bundle.isValid() || !MakeProbeBundle(QDir(bin).filePath(QStringLiteral("..")), bundle.path())) {
        std::printf("no probe bundle in %s\n", qPrintable(bundle.path()));
        return 1;
    }
    const std::string probed = bundle.filePath(QStringLiteral("bin/terminal")).toStdString();

    XServer display;
    if (!display.start()) {
        std::printf("no X server: Xvfb did not start\n");
        return 1;
    }
    SessionBus bus;
    if (!bus.start())
        std::printf("no session bus: dbus-daemon did not start; each program starts its own\n");
    Series fresh, warm, plain, mapped, freshDesk, warmDesk;
    // The second floor maps the bundle's plug-ins as the terminal's loader does before its window.
    const std::string modulesAnchor
        = "--anchor-modules=" + QDir(bin).filePath(QStringLiteral("../PlugIns")).toStdString();
    for (int r = 0; r < Repetitions; ++r) {
        QTemporaryDir home;
        QTemporaryDir plainHome;
        QTemporaryDir deskHome;
        if (!home.isValid() || !plainHome.isValid() || !deskHome.isValid()) {
            std::printf("no temporary folder\n");
            return 1;
        }
        const Sample a = RunProgram(display, bus, self, "--anchor", plainHome.path().toStdString());
        const Sample m = RunProgram(display, bus, self, modulesAnchor, plainHome.path().toStdString());
        const Sample f = RunProgram(display, bus, terminal, "--game-mode", home.path().toStdString());
        const Sample w = RunProgram(display, bus, terminal, "--game-mode", home.path().toStdString());
        const Sample fd
            = RunProgram(display, bus, probed, "--game-mode", deskHome.path().toStdString(), Until::Price);
        const Sample wd
            = RunProgram(display, bus, probed, "--game-mode", deskHome.path().toStdString(), Until::Price);
        if (a.status != 0 || m.status != 0 || f.status != 0 || w.status != 0 || fd.status != 0
            || wd.status != 0) {
            std::printf(
                "a run failed: floor %d, floor with the plug-ins %d, fresh %d, warm %d, desk fresh %d, "
                "desk warm %d (%d: no window, %d: no price after %lld s)\n",
                a.status, m.status, f.status, w.status, fd.status, wd.status, NoWindow, NoPrice,
                static_cast<long long>(WindowDeadline.count()));
            return 1;
        }
        plain.add(a);
        mapped.add(m);
        fresh.add(f);
        warm.add(w);
        freshDesk.add(fd);
        warmDesk.add(wd);
    }

    const double anchorSeconds = Median(plain.seconds);
    const double anchorMegabytes = Median(plain.megabytes);
    // Processor time of the live threads at the moment measured: the rest of the wall time is
    // waiting.
    const auto line = [&](const char* what, const Series& series, const char* when) {
        std::printf("%-40s %8.1f ms  %7.1f MB peak %-15s %6.1f ms processor\n", what,
            Median(series.seconds) * 1e3, Median(series.megabytes), when, Median(series.cpuSeconds) * 1e3);
    };
    line("floor   Xerces + QML form", plain, "at its window");
    line("floor   the same, the plug-ins mapped", mapped, "at its window");
    line("project terminal, fresh folder", fresh, "at its window");
    line("project terminal, warm folder", warm, "at its window");
    line("project desk ready, fresh folder", freshDesk, "at its price");
    line("project desk ready, warm folder", warmDesk, "at its price");
    std::printf("desk ready beside the floor's window: %.2fx / %.2fx the time, %.2fx / %.2fx the memory "
                "(fresh / warm)\n",
        Median(freshDesk.seconds) / anchorSeconds, Median(warmDesk.seconds) / anchorSeconds,
        Median(freshDesk.megabytes) / anchorMegabytes, Median(warmDesk.megabytes) / anchorMegabytes);
    // The first window beside both floors is information: what a person waits for is the desk.
    const double mappedSeconds = Median(mapped.seconds);
    std::printf("info startup-fresh-wall %.2f\n", Median(fresh.seconds) / anchorSeconds);
    std::printf("info startup-warm-wall %.2f\n", Median(warm.seconds) / anchorSeconds);
    std::printf(
        "info startup-fresh-wall-beside-mapped-plugins %.2f\n", Median(fresh.seconds) / mappedSeconds);
    std::printf("info startup-warm-wall-beside-mapped-plugins %.2f\n", Median(warm.seconds) / mappedSeconds);
    std::printf("ratio startup-fresh-memory %.2f goal <=1.5\n", Median(fresh.megabytes) / anchorMegabytes);
    std::printf("ratio startup-warm-memory %.2f goal <=1.5\n", Median(warm.megabytes) / anchorMegabytes);
    std::printf("ratio startup-desk-ready-fresh-seconds %.3f goal <=0.5\n", Median(freshDesk.seconds));
    std::printf("ratio startup-desk-ready-warm-seconds %.3f goal <=0.5\n", Median(warmDesk.seconds));
    return 0;
}
