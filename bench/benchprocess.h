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
        int ready[2];
        if (::pipe(ready) != 0)
            return false;
        m_server = ::fork();
        if (m_server < 0)
            return false;
        if (m_server == 0) {
            ::prctl(PR_SET_PDEATHSIG, SIGTERM);
            ::close(ready[0]);
            if (!std::freopen("/dev/null", "w", stdout) || !std::freopen("/dev/null", "w", stderr))
                ::_exit(126);
            const std::string fd = std::to_string(ready[1]);
            ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen, "-nolisten", "tcp",
                "-noreset", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(ready[1]);
        // The server writes its display number once it takes clients.
        char number[32] = {};
        size_t got = 0;
        while (got < sizeof number - 1) {
            const ssize_t n = ::read(ready[0], number + got, sizeof number - 1 - got);
            if (n <= 0)
                break;
            got += size_t(n);
            if (std::memchr(number, '\n', got))
                break;
        }
        ::close(ready[0]);
        if (got == 0)
            return false;
        m_name = ":" + std::string(number, std::strcspn(number, "\n"));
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
