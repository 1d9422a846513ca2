#pragma once

#include "api/dataitemrecords.h"
#include "modules/transport/jobs/oneunitcommand.h"
#include "modules/transport/jobs/oneunithist.h"

#include <QRecursiveMutex>
#include <functional>
#include <list>
#include <memory>

namespace transport {

// A subscribe command: the one kind of job that overtakes jobs queued before it.
struct FindCommandJob
{
    bool operator()(const std::unique_ptr<zqBaseJob>& job) const
    {
        return job->kind() == JobCommand && job->operation() == OpSubscribe;
    }
};

// The work a server client still has to put on its link, one job running at a time. Jobs are
// queued on the GUI thread and run on the worker thread; a finished history job is posted to
// the GUI thread as a copy.
class JobManager
{
public:
    typedef std::function<void(oneUnitHist&)> HistoryStart;
    typedef std::function<void(bool reset)> HistoryReport;
    typedef std::function<void(zqBaseJob&)> RealTimeStart;

    JobManager() = default;
    ~JobManager();
    JobManager(const JobManager&) = delete;
    JobManager& operator=(const JobManager&) = delete;

    void AddJob(zqBaseJob* job);
    // Merges the request into a queued job of the same series whose range it meets, or queues
    // a new one.
    void AddJobForHistory(const CORE_OBJECT_SYSTEM& owner, const coreDataRequest* request);
    zqBaseJob* SetNewCurrJob();
    void MarkCurrentJobDone();
    void ClearCurrentJob();
    void EndJob(zqBaseJob* job);
    void OnDisconnect();
    void ClearJobs();
    void DelJobFromList(const CORE_OBJECT_SYSTEM& owner, const coreNameInstrument& key);
    int DeleleAllDropCommand();
    void DeleleJobByName(const coreNameInstrument& key);
    zqBaseJob* FindByName(const coreNameInstrument& key);
    bool IfJobExists(const coreNameInstrument& key) const;
    bool HaveElstCommand() const;
    int CountJobs() const;
    int CountHistoryJobs() const;
    bool IsEmpty() const;
    bool IsCurrentJob() const;
    int FillReportData(reportData* report) const;
    int AddCandleOne(const coreCalcDpa& point);
    int GetDataCurrency(const coreCalcDpa& point);
    int CurrentJobState() const;

    bool HistoryPushClients(const HistoryStart& onStartJob, const HistoryReport& onReport);
    bool RealTimePushClients(int state, const RealTimeStart& onStartJob, int& drained);

    static constexpr int WorkingState = 6;

private:
    // Runs start on job. A start that ends its own job (a write that finds the link gone ends
    // the current job) still works on it: the job is deleted once start returns.
    void StartJob(zqBaseJob* job, const std::function<void(zqBaseJob&)>& start);
    // Deletes the current job, or leaves it to StartJob while it is being started.
    void DropCurrent();

    mutable QRecursiveMutex m_mutex;
    std::unique_ptr<zqBaseJob> m_current;
    std::list<std::unique_ptr<zqBaseJob>> m_queue;
    zqBaseJob* m_starting = nullptr;
    std::unique_ptr<zqBaseJob> m_endedWhileStarting;
};

} // namespace transport
