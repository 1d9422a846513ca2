#pragma once

// Process helpers shared by the benchmark programs that start a terminal of their own: a private
// X server and a copy of the build's bundle.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QString>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace BenchProcess {

// Starts a server that writes one line to a descriptor once it takes clients: `exec(fd)` runs it
// with that descriptor, its output going to /dev/null, and it is ended with the bench if the
// bench goes first. Returns its process (-1 when it could not start) and the line, without its
// end, in `line`.
template <class Exec> pid_t StartWithReadyLine(Exec exec, std::string& line)
{
    int ready[2];
    if (::pipe(ready) != 0)
        return -1;
    const pid_t server = ::fork();
    if (server < 0) {
        ::close(ready[0]);
        ::close(ready[1]);
        return -1;
    }
    if (server == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        ::close(ready[0]);
        if (!std::freopen("/dev/null", "w", stdout) || !std::freopen("/dev/null", "w", stderr))
            ::_exit(126);
        exec(ready[1]);
        ::_exit(127);
    }
    ::close(ready[1]);
    char text[512] = {};
    size_t got = 0;
    while (got < sizeof text - 1) {
        const ssize_t n = ::read(ready[0], text + got, sizeof text - 1 - got);
        if (n <= 0)
            break;
        got += size_t(n);
        if (std::memchr(text, '\n', got))
            break;
    }
    ::close(ready[0]);
    line.assign(text, std::strcspn(text, "\n"));
    return server;
}

// A private Xvfb on a display of its own choosing, ended with the object (or with the bench).
class Xvfb
{
public:
    Xvfb() = default;
    Xvfb(const Xvfb&) = delete;
    Xvfb& operator=(const Xvfb&) = delete;
    ~Xvfb()
    {
        if (m_server > 0) {
            ::kill(m_server, SIGTERM);
            ::waitpid(m_server, nullptr, 0);
        }
    }

    // Starts the server with one screen ("1366x768x24"); false when it does not come up.
    bool start(const char* screen)
    {
        std::string number;
        m_server = StartWithReadyLine(
            [screen](int fd) {
                const std::string name = std::to_string(fd);
                ::execlp("Xvfb", "Xvfb", "-displayfd", name.c_str(), "-screen", "0", screen, "-nolisten",
                    "tcp", "-noreset", static_cast<char*>(nullptr));
            },
            number);
        if (m_server < 0 || number.empty())
            return false;
        m_name = ":" + number;
        return true;
    }

    // The display, ":N".
    const std::string& name() const { return m_name; }

private:
    pid_t m_server = -1;
    std::string m_name;
};

// Copies the folder `from` with everything below it to `to`.
inline bool CopyTree(const QString& from, const QString& to)
{
    if (!QDir().mkpath(to))
        return false;
    QDirIterator it(from, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString target = to + QLatin1Char('/') + QDir(from).relativeFilePath(path);
        if (it.fileInfo().isDir() ? !QDir().mkpath(target) : !QFile::copy(path, target))
            return false;
    }
    return true;
}

} // namespace BenchProcess
