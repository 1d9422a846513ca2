#pragma once

#include "net/job/container.h"
#include "net/job/jobsubject.h"
#include "net/thread/workingthreadchildmanager.h"

namespace Communication {

// Runs the jobs of all its subjects once per pass and drops the subjects that were killed.
class JobManager : public WorkingThreadChildManager
{
public:
    explicit JobManager(WorkingThread& thread);
    ~JobManager() override;

    // May be called from any thread.
    void AddJobSubject(boost::intrusive_ptr<JobSubject> subject);

    void Do() override;
    void DoWork();

private:
    Container<JobSubject> m_subjects;
};

} // namespace Communication
