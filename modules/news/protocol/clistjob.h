#pragma once

#include "modules/news/protocol/cbodyjob.h"
#include "modules/news/protocol/chistjob.h"

#include <QMutex>

#include <memory>
#include <vector>

namespace NewsfeedModule {

// A queue of requests, safe from any thread.
class CListJob
{
public:
    void addJob(const CHistJob& job);
    void addJob(const CBodyJob& job);
    // Puts a request that was taken but not answered back at the front.
    void putBack(const std::shared_ptr<CItemJob>& job);
    // The first request, removed; empty when there is none.
    std::shared_ptr<CItemJob> getItem();
    bool isEmpty() const;
    int size() const;

private:
    mutable QMutex m_mutex;
    std::vector<std::shared_ptr<CItemJob>> m_jobs;
};

} // namespace NewsfeedModule
