/*
 * Sends one request and passes the lines of its answer to the reader until a "." or "BAD" line
 * ends it. SetJob has to come before Start, which writes the text made by the job. Parsed items
 * come back through AddNews and go on to the client, and either end frees the job and reports the
 * work as finished.
 */
#include "modules/news/protocol/cstategethist.h"

#include "modules/news/client/newsbaseclient.h"
#include "modules/news/protocol/citemjob.h"
#include "modules/news/protocol/cstate.h"
#include "modules/news/protocol/replyclass.h"

namespace NewsfeedModule {

void CStateGetHist::Start(CStateWork* predecessor)
{
    // No job means nothing to ask, so the work finishes without sending a line.
    if (!m_job) {
        m_client.FinishState(this, m_predecessor);
        return;
    }
    CStateWork::Start(predecessor);
    if (m_stopFirst)
        SendStop();
    Write(m_job->createQuest());
    m_sent = true;
}

int CStateGetHist::DoWork(const Communication::Buffer& line)
{
    if (isBad(line)) {
        // The server refused the request: it is answered, and not sent again.
        FreeJob();
        m_client.FinishState(this, m_predecessor);
        return 1;
    }
    if (isPoint(line)) {
        // The end of a history answer starts real time in OnPoint, so the next request has to send
        // STOP first.
        m_stopFirst = true;
        m_client.FinishState(this, m_predecessor);
        OnPoint();
        // Freed after OnPoint, because the body work still reads the job there.
        FreeJob();
        return 0;
    }
    return m_reader ? m_reader->DoWork(line) : 0;
}

void CStateGetHist::AddNews(int id, long long time, const QString& title, bool important, bool hasBody)
{
    m_client.AddNews(id, time, title, important, hasBody, true);
}

void CStateGetHist::Restart()
{
    if (m_reader)
        m_reader->InitWork();
}

void CStateGetHist::SetJob(const std::shared_ptr<CItemJob>& job, bool queued)
{
    m_job = job;
    m_queued = queued;
    m_sent = false;
}

void CStateGetHist::FreeJob()
{
    m_job.reset();
    m_queued = false;
    m_sent = false;
}

std::shared_ptr<CItemJob> CStateGetHist::TakeOutstanding()
{
    // A job that did not come from a list gives null and is forgotten just the same.
    std::shared_ptr<CItemJob> job = m_queued ? m_job : nullptr;
    FreeJob();
    return job;
}

void CStateGetHist::OnPoint()
{
    m_client.OnStartRealTime();
}

void CStateGetHist::setState(CState* reader)
{
    m_reader = reader;
    // This link brings the reader's parsed items back to AddNews; the reader must not be null.
    reader->SetWork(this);
}

} // namespace NewsfeedModule
