/*
 * Lifts the soft limit of open descriptors to the hard one and words the outcome.
 */
#include "core/host/descriptorlimit.h"

#include <sys/resource.h>

#include <cerrno>
#include <cstring>

namespace {

QString Figure(rlim_t value)
{
    // RLIM_INFINITY is a marker, so printing it as a number would mislead.
    return value == RLIM_INFINITY ? QStringLiteral("unlimited") : QString::number(qulonglong(value));
}

} // namespace

QString DescriptorLimit::RaiseToHard()
{
    rlimit limit {};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0)
        return QStringLiteral("Descriptor limit unknown: %1")
            .arg(QString::fromLocal8Bit(std::strerror(errno)));
    if (limit.rlim_cur == limit.rlim_max)
        return QStringLiteral("Descriptor limit %1").arg(Figure(limit.rlim_cur));
    // Kept for the text, since the field is overwritten next: 1024 under a hard 4096 reads "raised
    // from 1024 to 4096".
    const rlim_t before = limit.rlim_cur;
    limit.rlim_cur = limit.rlim_max;
    if (::setrlimit(RLIMIT_NOFILE, &limit) != 0)
        return QStringLiteral("Descriptor limit stays %1: %2")
            .arg(Figure(before), QString::fromLocal8Bit(std::strerror(errno)));
    return QStringLiteral("Descriptor limit raised from %1 to %2")
        .arg(Figure(before), Figure(limit.rlim_cur));
}
