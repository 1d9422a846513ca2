/*
 * Gates a job's work: a killed job reports finished even while inactive, and an inactive one stays
 * listed.
 */
#include "net/job/job.h"

#include <ctime>

namespace Communication {

Job::Job(JobSubject* subject, bool active)
    : m_subject(subject)
    , m_active(active)
{
}

Job::~Job() = default;

bool Job::Do()
{
    if (!m_alive)
        return true;
    if (!m_active)
        return false;
    return DoWork();
}

bool Job::IsControlTimePassed() const
{
    // Strictly less: a control time of 100 passes at 101.
    return m_controlTime < static_cast<long long>(std::time(nullptr));
}

} // namespace Communication
