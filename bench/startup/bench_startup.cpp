// Runs the terminal from its bundle on a fresh and on a warm data folder until it exits, beside
// a minimal program that creates QApplication and a QWidget, and prints the wall time and the
// peak resident memory of both (medians of seven runs each, alternating). A run still going after
// 60 s is ended and fails the bench.
// The output ends with one "ratio <figure> <project/anchor> goal <op><value>" line a figure.

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

const int Repetitions = 7;
// A program still running after this long is ended and its run counts as failed.
const auto ExitDeadline = std::chrono::seconds(60);
const int DidNotExit = -2;

struct Sample
{
    double seconds = -1;
    double megabytes = 0;
    int status = -1;
};

// Starts the program (with `argument` when not empty) with HOME and XDG_DATA_HOME in `home`
// and waits for its exit.
Sample RunProgram(const std::string& program, const std::string& argument, const std::string& home)
{
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = ::fork();
    if (child < 0)
        return Sample();
    if (child == 0) {
        ::setenv("HOME", home.c_str(), 1);
        ::setenv("XDG_DATA_HOME", (home + "/.local/share").c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (home + "/.config").c_str(), 1);
        ::setenv("XDG_CACHE_HOME", (home + "/.cache").c_str(), 1);
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        if (!std::freopen("/dev/null", "w", stdout) || !std::freopen("/dev/null", "w", stderr))
            ::_exit(126);
        ::execl(program.c_str(), program.c_str(),
            argument.empty() ? static_cast<char*>(nullptr) : argument.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    rusage usage {};
    pid_t done = 0;
    while ((done = ::wait4(child, &status, WNOHANG, &usage)) == 0
        && std::chrono::steady_clock::now() - start < ExitDeadline)
        ::usleep(1000);
    if (done == 0) {
        ::kill(child, SIGTERM);
        ::wait4(child, &status, 0, &usage);
        Sample late;
        late.status = DidNotExit;
        return late;
    }
    if (done != child)
        return Sample();
    Sample sample;
    sample.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    sample.megabytes = usage.ru_maxrss / 1024.0;
    sample.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return sample;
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
    void add(const Sample& s)
    {
        seconds.push_back(s.seconds);
        megabytes.push_back(s.megabytes);
    }
};

// The anchor: an application object and one shown widget, then the exit.
int RunAnchor(int argc, char** argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.show();
    QTimer::singleShot(0, &application, &QCoreApplication::quit);
    return application.exec();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--anchor") == 0)
        return RunAnchor(argc, argv);
    QCoreApplication application(argc, argv);
    const QString bin = QCoreApplication::applicationDirPath();
    const std::string terminal = QDir(bin).filePath(QStringLiteral("terminal")).toStdString();
    const std::string self = QCoreApplication::applicationFilePath().toStdString();

    Series fresh, warm, plain;
    bool ok = true;
    for (int r = 0; r < Repetitions; ++r) {
        QTemporaryDir home;
        QTemporaryDir plainHome;
        if (!home.isValid() || !plainHome.isValid()) {
            std::printf("no temporary folder\n");
            return 1;
        }
        const Sample a = RunProgram(self, "--anchor", plainHome.path().toStdString());
        const Sample f = RunProgram(terminal, std::string(), home.path().toStdString());
        const Sample w = RunProgram(terminal, std::string(), home.path().toStdString());
        ok = ok && a.status == 0 && f.status == 0 && w.status == 0;
        if (!ok) {
            std::printf("a run failed: anchor %d, fresh %d, warm %d (%d: still running after %lld s)\n",
                a.status, f.status, w.status, DidNotExit, static_cast<long long>(ExitDeadline.count()));
            return 1;
        }
        plain.add(a);
        fresh.add(f);
        warm.add(w);
    }

    const double anchorSeconds = Median(plain.seconds);
    const double anchorMegabytes = Median(plain.megabytes);
    std::printf(
        "anchor  (QApplication + QWidget)  %8.1f ms  %7.1f MB peak\n", anchorSeconds * 1e3, anchorMegabytes);
    std::printf("project terminal, fresh folder    %8.1f ms  %7.1f MB peak\n", Median(fresh.seconds) * 1e3,
        Median(fresh.megabytes));
    std::printf("project terminal, warm folder     %8.1f ms  %7.1f MB peak\n", Median(warm.seconds) * 1e3,
        Median(warm.megabytes));
    std::printf("ratio startup-fresh-wall %.2f goal <=3\n", Median(fresh.seconds) / anchorSeconds);
    std::printf("ratio startup-warm-wall %.2f goal <=3\n", Median(warm.seconds) / anchorSeconds);
    std::printf("ratio startup-fresh-memory %.2f goal <=2\n", Median(fresh.megabytes) / anchorMegabytes);
    std::printf("ratio startup-warm-memory %.2f goal <=2\n", Median(warm.megabytes) / anchorMegabytes);
    return 0;
}
