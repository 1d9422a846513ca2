#include "modules/gamedealing/server/link/cwakemanager.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <cstdint>

namespace Communication {

CWakeManager::CWakeManager(WorkingThread& thread)
    : WorkingThreadChildManager(thread)
    , m_event(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC))
{
}

CWakeManager::~CWakeManager()
{
    if (m_event >= 0)
        ::close(m_event);
}

void CWakeManager::Wake()
{
    if (m_event < 0)
        return;
    const uint64_t one = 1;
    // A full counter means a wake is pending already.
    (void)!::write(m_event, &one, sizeof one);
}

void CWakeManager::Do()
{
    if (m_event < 0)
        return;
    uint64_t count = 0;
    (void)!::read(m_event, &count, sizeof count);
}

void CWakeManager::FillWaitSet(std::vector<pollfd>& set)
{
    if (m_event >= 0)
        set.push_back({ m_event, POLLIN, 0 });
}

} // namespace Communication
