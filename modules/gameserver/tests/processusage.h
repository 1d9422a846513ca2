#pragma once

// What the test's own process holds: open descriptors and resident memory.

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>

#include <malloc.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
// Empties the sanitizer's quarantine of freed memory and gives the pages back.
extern "C" void __sanitizer_purge_allocator();
#endif

inline int OpenDescriptors()
{
    return int(
        QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size());
}

// Resident memory after freed memory went back to the system.
inline qint64 ResidentBytes()
{
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_purge_allocator();
#endif
    malloc_trim(0);
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLongLong() * sysconf(_SC_PAGESIZE) : 0;
}

// Waits for the servers to release what they hold, up to the deadline. Answers the last
// count seen: a connection the server accepts meanwhile must not turn a pass into a failure.
inline bool DescriptorsBackTo(int count, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    int open = OpenDescriptors();
    while (open > count && !deadline.hasExpired()) {
        QThread::msleep(20);
        open = OpenDescriptors();
    }
    return open <= count;
}
