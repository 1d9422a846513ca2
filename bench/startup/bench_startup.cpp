// Runs the terminal from its bundle on a fresh and on a warm data folder until it exits, beside
// a minimal program that creates QApplication and a QWidget, and prints the wall time and the
// peak resident memory of both (medians of seven runs each, alternating).
// The output ends with one "ratio <figure> <project/anchor> goal <op><value>" line a figure.

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

const int Repetitions = 7;

struct Sample
{
    double seconds = -1;
    double megabytes = 0;
    int status = -1;
};

// Starts the program with HOME and XDG_DATA_HOME in `home` and waits for its exit.
Sample RunProgram(const std::string& program, const std::string& home)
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
        ::execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    rusage usage {};
    if (::wait4(child, &status, 0, &usage) != child)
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

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QString bin = QCoreApplication::applicationDirPath();
    const std::string terminal = QDir(bin).filePath(QStringLiteral("terminal")).toStdString();
    const std::string anchor = QDir(bin).filePath(QStringLiteral("bench_startup_anchor")).toStdString();

    Series fresh, warm, plain;
    bool ok = true;
    for (int r = 0; r < Repetitions; ++r) {
        QTemporaryDir home;
        QTemporaryDir plainHome;
        if (!home.isValid() || !plainHome.isValid()) {
            std::printf("no temporary folder\n");
            return 1;
        }
        const Sample a = RunProgram(anchor, plainHome.path().toStdString());
        const Sample f = RunProgram(terminal, home.path().toStdString());
        const Sample w = RunProgram(terminal, home.path().toStdString());
        ok = ok && a.status == 0 && f.status == 0 && w.status == 0;
        if (!ok) {
            std::printf("a run failed: anchor %d, fresh %d, warm %d\n", a.status, f.status, w.status);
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
