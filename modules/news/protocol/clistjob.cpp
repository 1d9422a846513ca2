#include "modules/news/protocol/clistjob.h"

#include <QMutexLocker>

namespace NewsfeedModule {

void CListJob::addJob(const CHistJob& job)
{
    QMutexLocker lock(&m_mutex);
    m_jobs.push_back(std::make_shared<CHistJob>(job));
}

void CListJob::addJob(const CBodyJob& job)
{
    QMutexLocker lock(&m_mutex);
    m_jobs.push_back(std::make_shared<CBodyJob>(job));
}

void CListJob::putBack(const std::shared_ptr<CItemJob>& job)
{
    if (!job)
        return;
    QMutexLocker lock(&m_mutex);
    m_jobs.insert(m_jobs.begin(), job);
}

std::shared_ptr<CItemJob> CListJob::getItem()
{
    QMutexLocker lock(&m_mutex);
    if (m_jobs.empty())
        return nullptr;
    std::shared_ptr<CItemJob> job = m_jobs.front();
    m_jobs.erase(m_jobs.begin());
    return job;
}

bool CListJob::isEmpty() const
{
    QMutexLocker lock(&m_mutex);
    return m_jobs.empty();
}

int CListJob::size() const
{
    QMutexLocker lock(&m_mutex);
    return int(m_jobs.size());
}

} // namespace NewsfeedModule
