#pragma once

#include <cstdint>

namespace Communication {

class JobSubject;

// Passed with every new job; the job list keeps jobs in the order added whatever the value.
enum Priority { PriorityLow = 0, PriorityNormal = 1, PriorityHigh = 2 };

// Work a subject does over time, run by the job manager once per pass while active.
class Job
{
public:
    Job(JobSubject* subject, bool active);
    Job(const Job&) = delete;
    Job& operator=(const Job&) = delete;
    virtual ~Job();

    // Answers true when the job is finished and leaves its subject's list.
    bool Do();
    virtual bool DoWork() = 0;

    void Kill() { m_alive = false; }
    bool IsDead() const { return !m_alive; }
    bool IsActive() const { return m_active; }
    void SetActive(bool active) { m_active = active; }
    long long GetControlTime() const { return m_controlTime; }
    void SetControlTime(long long seconds) { m_controlTime = seconds; }
    // True once the current time in whole seconds has passed the control time.
    bool IsControlTimePassed() const;

    JobSubject* GetJobSubject() { return m_subject; }
    const JobSubject* GetJobSubject() const { return m_subject; }

private:
    JobSubject* m_subject;
    long long m_controlTime = 0;
    bool m_active;
    bool m_alive = true;
};

} // namespace Communication
