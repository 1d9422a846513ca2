/*
 * Holds a client's pending jobs and moves them one at a time from the queue to the link. A job
 * enters through AddJob or AddJobForHistory, SetNewCurrJob makes it the current one, and a push
 * call starts it; once it is marked done, a later push call ends it and takes the next. The queue
 * and the current job are guarded by one mutex, which has to be recursive: push calls use other
 * locking methods while holding it, and start callbacks run under it and may call back in. Unless
 * it is null, m_current owns its job, and ending a job always empties m_current first.
 */
#include "modules/transport/jobs/jobmanager.h"
#include "common/utf16/fixedutf16.h"
#include "modules/transport/context/linkmodulestate.h"

#include "modules/transport/delivery/deliveryobject.h"
#include "modules/transport/delivery/historyjobexclusiveevent.h"
#include "net/socket/zqsocketexception.h"

#include <QMutexLocker>
#include <algorithm>
#include <cstring>
#include <utility>

namespace transport {

namespace {

// The numbers packed into a request's rest bytes: from at 0, to at 8, count at 16, word at 20.
// They are copied out with memcpy because a byte array promises no alignment for wider types.
struct RequestFields
{
    int64_t from;
    int64_t to;
    int32_t count;
    int32_t word;
};

RequestFields fieldsOf(const coreDataRequest& request)
{
    RequestFields f;
    std::memcpy(&f.from, request.rest + 0, 8);
    std::memcpy(&f.to, request.rest + 8, 8);
    std::memcpy(&f.count, request.rest + 16, 4);
    std::memcpy(&f.word, request.rest + 20, 4);
    return f;
}

void logError(const char* text)
{
    LinkModuleState::Log(1, 4, QString::fromLatin1(text));
}

} // namespace

JobManager::~JobManager() = default;

void JobManager::AddJob(zqBaseJob* job)
{
    if (!job)
        return;
    QMutexLocker lock(&m_mutex);
    m_queue.emplace_back(job);
}

// Only queued jobs are candidates for merging; the current one is never widened. A merge changes
// just the range, so the queued job keeps its own count and word, and those of the new request are
// used only when a new job is made.
void JobManager::AddJobForHistory(const CORE_OBJECT_SYSTEM& owner, const coreDataRequest* request)
{
    if (!request)
        return;
    const RequestFields wanted = fieldsOf(*request);
    const int64_t upToNow = oneUnitHist::UpToNow;
    QMutexLocker lock(&m_mutex);
    for (std::unique_ptr<zqBaseJob>& queued : m_queue) {
        // Another series' job is never widened for this one: only its owner receives the answer.
        if (queued->kind() != JobHistory || !queued->isIdenticalName(request->name)
            || !queued->isMyObjectSystem(owner))
            continue;
        oneUnitHist& job = static_cast<oneUnitHist&>(*queued);
        const int64_t start = job.start();
        const int64_t end = job.end();
        // Two open-ended ranges always overlap, so only the start can move: 100 to now, asked for
        // 50 to now, becomes 50 to now.
        if (wanted.to == upToNow && end == upToNow) {
            job.setRange(std::min(start, wanted.from), end);
            return;
        }
        // Touching ends count as meeting. A queued 100 to 200 asked for 150 to 300 becomes 100 to
        // 300, and asked for 200 to 300 it gives the same.
        const bool meets
            = (wanted.from >= start && wanted.from <= end) || (wanted.to >= start && wanted.to <= end);
        if (!meets)
            continue;
        // An open-ended job stays open whatever end is asked for, and a request up to now opens a
        // closed one. UpToNow is a marker, so it is tested for and not passed to max.
        int64_t newEnd = end;
        if (end != upToNow)
            newEnd = wanted.to == upToNow ? upToNow : std::max(end, wanted.to);
        job.setRange(std::min(start, wanted.from), newEnd);
        return;
    }
    const QByteArray name = Common::FixedUtf16Text(request->name.name, 255).toLocal8Bit();
    char side[256];
    // The side may fill its field without a terminator, so one is added.
    std::memcpy(side, request->name.type, 255);
    side[255] = 0;
    m_queue.emplace_back(new oneUnitHist(owner, name.constData(), side, time_period(request->name.period),
        wanted.from, wanted.to, wanted.count, wanted.word));
}

// Whatever is still current is dropped without posting its history, so push calls pass a finished
// job to EndJob first. With history, history, subscribe queued, the subscribe job is taken;
// otherwise the front one is. The returned pointer stays owned by m_current, and null means the
// queue was empty.
zqBaseJob* JobManager::SetNewCurrJob()
{
    QMutexLocker lock(&m_mutex);
    DropCurrent();
    if (m_queue.empty())
        return nullptr;
    auto it = std::find_if(m_queue.begin(), m_queue.end(), FindCommandJob());
    if (it == m_queue.end())
        it = m_queue.begin();
    m_current = std::move(*it);
    m_queue.erase(it);
    return m_current.get();
}

void JobManager::MarkCurrentJobDone()
{
    QMutexLocker lock(&m_mutex);
    // A job still waiting is left alone, so it will yet be started.
    if (m_current && m_current->state() == JobRunning)
        m_current->setState(JobDone);
}

void JobManager::ClearCurrentJob()
{
    QMutexLocker lock(&m_mutex);
    DropCurrent();
}

// Called with the mutex held. A job whose start callback is still on the stack is parked, because
// deleting it would leave that callback with a dangling reference.
void JobManager::DropCurrent()
{
    if (m_current && m_current.get() == m_starting)
        m_endedWhileStarting = std::move(m_current);
    m_current.reset();
}

// Takes ownership of the job, and null is accepted, so callers can pass m_current.release()
// without checking. A history job is posted whatever its state, so one cut short by a disconnect
// still delivers what it has gathered.
void JobManager::EndJob(zqBaseJob* job)
{
    if (!job)
        return;
    std::unique_ptr<zqBaseJob> owned(job);
    if (job->kind() == JobHistory) {
        try {
            // The event gets a new object holding the moved contents, while the old object stays
            // here to be deleted or parked. If posting throws, the error is logged and the job is
            // still freed.
            DeliveryObject::spostEvent(
                new HistoryJobExclusiveEvent(new oneUnitHist(std::move(static_cast<oneUnitHist&>(*job)))));
        } catch (const std::exception& e) {
            LinkModuleState::Log(1, 4, QString::fromLocal8Bit(e.what()));
        } catch (...) {
            logError("JobManager::EndJob");
        }
    }
    if (job == m_starting)
        m_endedWhileStarting = std::move(owned);
}

void JobManager::StartJob(zqBaseJob* job, const std::function<void(zqBaseJob&)>& start)
{
    struct Finish
    {
        // A destructor does the cleanup so that it also runs when start throws; otherwise
        // m_starting would go on pointing at a job that may be gone.
        JobManager& jobs;
        ~Finish()
        {
            jobs.m_starting = nullptr;
            jobs.m_endedWhileStarting.reset();
        }
    } finish { *this };
    m_starting = job;
    start(*job);
}

// Ends only the current job; queued ones stay for the next connection.
void JobManager::OnDisconnect()
{
    QMutexLocker lock(&m_mutex);
    EndJob(m_current.release());
}

void JobManager::ClearJobs()
{
    QMutexLocker lock(&m_mutex);
    EndJob(m_current.release());
    // Queued history jobs go without an event to their owners, unlike the current one.
    m_queue.clear();
}

void JobManager::DelJobFromList(const CORE_OBJECT_SYSTEM& owner, const coreNameInstrument& key)
{
    QMutexLocker lock(&m_mutex);
    for (auto it = m_queue.begin(); it != m_queue.end(); ++it) {
        // Removes the first match only, and returns at once because erase has invalidated the
        // iterator.
        if ((*it)->kind() == JobHistory && (*it)->isMyObjectSystem(owner) && (*it)->isIdenticalName(key)) {
            m_queue.erase(it);
            return;
        }
    }
}

int JobManager::DeleleAllDropCommand()
{
    QMutexLocker lock(&m_mutex);
    const size_t before = m_queue.size();
    m_queue.remove_if([](const std::unique_ptr<zqBaseJob>& job) { return job->isDropCommand(); });
    return static_cast<int>(before - m_queue.size());
}

// Takes out queued jobs of every kind and owner under this name; the current job stays.
void JobManager::DeleleJobByName(const coreNameInstrument& key)
{
    QMutexLocker lock(&m_mutex);
    m_queue.remove_if([&key](const std::unique_ptr<zqBaseJob>& job) { return job->isIdenticalName(key); });
}

// The queue keeps ownership, and the lock is released on return, so the pointer is good only until
// the job is removed.
zqBaseJob* JobManager::FindByName(const coreNameInstrument& key)
{
    QMutexLocker lock(&m_mutex);
    for (std::unique_ptr<zqBaseJob>& job : m_queue)
        if (job->isIdenticalName(key))
            return job.get();
    return nullptr;
}

bool JobManager::IfJobExists(const coreNameInstrument& key) const
{
    QMutexLocker lock(&m_mutex);
    for (const std::unique_ptr<zqBaseJob>& job : m_queue)
        if (job->kind() == JobHistory && job->isIdenticalName(key))
            return true;
    return false;
}

bool JobManager::HaveElstCommand() const
{
    QMutexLocker lock(&m_mutex);
    for (const std::unique_ptr<zqBaseJob>& job : m_queue)
        if (job->kind() == JobCommand && job->operation() == OpRefresh)
            return true;
    return false;
}

int JobManager::CountJobs() const
{
    QMutexLocker lock(&m_mutex);
    return static_cast<int>(m_queue.size());
}

int JobManager::CountHistoryJobs() const
{
    QMutexLocker lock(&m_mutex);
    return static_cast<int>(std::count_if(m_queue.begin(), m_queue.end(),
        [](const std::unique_ptr<zqBaseJob>& job) { return job->kind() == JobHistory; }));
}

// A running job counts here, although CountJobs may already be 0.
bool JobManager::IsEmpty() const
{
    QMutexLocker lock(&m_mutex);
    return m_queue.empty() && !m_current;
}

bool JobManager::IsCurrentJob() const
{
    QMutexLocker lock(&m_mutex);
    return m_current != nullptr;
}

int JobManager::CurrentJobState() const
{
    QMutexLocker lock(&m_mutex);
    return m_current ? m_current->state() : -1;
}

// Returns 0 and leaves the report untouched unless a history job is current.
int JobManager::FillReportData(reportData* report) const
{
    QMutexLocker lock(&m_mutex);
    if (!m_current || m_current->kind() != JobHistory)
        return 0;
    m_current->fillReportData(report);
    return 1;
}

int JobManager::AddCandleOne(const coreCalcDpa& point)
{
    QMutexLocker lock(&m_mutex);
    if (!m_current || m_current->kind() != JobHistory)
        return 0;
    static_cast<oneUnitHist&>(*m_current).addOneCandle(point);
    return 1;
}

int JobManager::GetDataCurrency(const coreCalcDpa& point)
{
    return AddCandleOne(point);
}

bool JobManager::HistoryPushClients(const HistoryStart& onStartJob, const HistoryReport& onReport)
{
    if (!onStartJob) {
        logError("Empty functor onStartJob in JobManager::HistoryPushClients");
        return false;
    }
    if (!onReport) {
        logError("Empty functor onReportFunction in JobManager::HistoryPushClients");
        return false;
    }
    QMutexLocker lock(&m_mutex);
    // Locks the mutex a second time on this thread.
    if (!m_current && !SetNewCurrJob())
        return false;
    auto start = [&](zqBaseJob* job) {
        if (job->kind() == JobHistory)
            StartJob(job, [&](zqBaseJob& history) { onStartJob(static_cast<oneUnitHist&>(history)); });
        else
            job->setState(JobDone);
    };
    if (m_current->state() == JobWaiting) {
        start(m_current.get());
    } else if (m_current->state() == JobDone) {
        // Reported while the finished job is still current, so a callback that asks FillReportData
        // finds its data.
        onReport(false);
        EndJob(m_current.release());
        if (zqBaseJob* next = SetNewCurrJob())
            start(next);
        else
            onReport(true);
    }
    // True whenever there was a job to look at, even if this pass emptied the queue.
    return true;
}

// Jobs start only in WorkingState, and the result tells whether a job is current afterwards. The
// value of drained is never reset here, so it keeps what the caller put in unless it is set to 1.
bool JobManager::RealTimePushClients(int state, const RealTimeStart& onStartJob, int& drained)
{
    if (!onStartJob) {
        logError("Empty functor in JobManager::PushClients");
        return false;
    }
    QMutexLocker lock(&m_mutex);
    try {
        if (state == WorkingState && !m_queue.empty()) {
            if (!m_current)
                SetNewCurrJob();
            if (m_current && m_current->state() == JobWaiting) {
                StartJob(m_current.get(), onStartJob);
            } else if (m_current && m_current->state() == JobDone) {
                EndJob(m_current.release());
                if (zqBaseJob* next = SetNewCurrJob())
                    StartJob(next, onStartJob);
                else
                    drained = 1;
            }
        } else if (m_queue.empty() && m_current && m_current->state() == JobDone) {
            EndJob(m_current.release());
        }
        return m_current != nullptr;
    } catch (const Communication::ZqSocketException&) {
        logError("ZqSocketException exception, <RealTimeClient::pushClients>");
    } catch (...) {
        logError("RemoteSessionException exception, <RealTimeClient::pushClients>");
    }
    // After an exception the current job is deleted without posting its history, while the queue
    // is kept for later passes.
    m_current.reset();
    return false;
}

} // namespace transport
