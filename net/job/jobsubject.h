#pragma once

#include "net/base/referencecounter.h"
#include "net/job/job.h"

#include <atomic>
#include <list>
#include <memory>

namespace Communication {

class JobManager;

// Something that owns jobs: registers itself with its job manager when constructed and is
// served from the next pass until it is killed.
class JobSubject : public ReferenceCounter
{
public:
    explicit JobSubject(JobManager& manager);
    ~JobSubject() override;

    virtual void Start() = 0;
    virtual void Stop() = 0;
    virtual void OnKill();

    // The list owns the job from now on; the priority does not change its place.
    void AddJob(std::unique_ptr<Job> job, Priority priority);
    void Kill();
    bool IsDead() const { return !m_alive.load(); }
    void KillAllJobs();

    JobManager& GetJobManager() { return m_jobManager; }
    const JobManager& GetJobManager() const { return m_jobManager; }

    // One pass over the jobs; answers true when the subject is dead.
    bool DoJobs();

private:
    std::list<std::shared_ptr<Job>> m_jobs;
    JobManager& m_jobManager;
    std::atomic<bool> m_alive { true };
};

} // namespace Communication
