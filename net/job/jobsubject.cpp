#include "net/job/jobsubject.h"

#include "net/job/jobmanager.h"
#include "net/thread/workingthread.h"

#include <boost/intrusive_ptr.hpp>
#include <exception>
#include <vector>

namespace Communication {

JobSubject::JobSubject(JobManager& manager)
    : m_jobManager(manager)
{
    m_jobManager.AddJobSubject(boost::intrusive_ptr<JobSubject>(this));
}

JobSubject::~JobSubject() = default;

void JobSubject::OnKill() { }

void JobSubject::AddJob(std::unique_ptr<Job> job, Priority)
{
    m_jobs.push_back(std::shared_ptr<Job>(std::move(job)));
}

void JobSubject::Kill()
{
    bool expected = true;
    if (m_alive.compare_exchange_strong(expected, false))
        OnKill();
}

void JobSubject::KillAllJobs()
{
    for (auto& job : m_jobs)
        job->Kill();
}

bool JobSubject::DoJobs()
{
    if (IsDead())
        return true;
    std::vector<std::shared_ptr<Job>> finished;
    // A job appended during the pass is reached by this loop as well.
    for (auto it = m_jobs.begin(); it != m_jobs.end(); ++it) {
        std::shared_ptr<Job> job = *it;
        try {
            if (job->Do())
                finished.push_back(job);
        } catch (const std::exception& e) {
            m_jobManager.OutLog(LogTypeError, LogLevel4, e.what());
        } catch (...) {
            m_jobManager.OutLog(LogTypeError, LogLevel4, "Unknown error in <JobSubject::DoJobs 1>");
        }
    }
    try {
        for (auto& job : finished) {
            for (auto it = m_jobs.begin(); it != m_jobs.end(); ++it) {
                if (*it == job) {
                    m_jobs.erase(it);
                    break;
                }
            }
        }
    } catch (const std::exception& e) {
        m_jobManager.OutLog(LogTypeError, LogLevel4, e.what());
    } catch (...) {
        m_jobManager.OutLog(LogTypeError, LogLevel4, "Unknown error in <JobSubject::DoJobs 2>");
    }
    return false;
}

} // namespace Communication
