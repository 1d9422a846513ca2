#include "net/job/jobmanager.h"

#include "net/thread/mutexlocker.h"
#include "net/thread/workingthread.h"

#include <exception>

namespace Communication {

JobManager::JobManager(WorkingThread& thread)
    : WorkingThreadChildManager(thread)
{
}

JobManager::~JobManager()
{
    MutexLocker lock(GetMutex());
    m_subjects.Clear();
}

void JobManager::AddJobSubject(boost::intrusive_ptr<JobSubject> subject)
{
    MutexLocker lock(GetMutex());
    m_subjects.New().insert(std::move(subject));
}

void JobManager::Do()
{
    MutexLocker lock(GetMutex());
    m_subjects.TakeNew();
    DoWork();
    m_subjects.ClearDead();
}

void JobManager::DoWork()
{
    for (const auto& subject : m_subjects.Working()) {
        try {
            if (subject->DoJobs())
                m_subjects.Dead().insert(subject);
        } catch (const std::exception& e) {
            OutLog(LogTypeError, LogLevel4, e.what());
        } catch (...) {
            OutLog(LogTypeError, LogLevel4, "Unknown error in <JobList::DoJobs 1>");
        }
    }
}

} // namespace Communication
