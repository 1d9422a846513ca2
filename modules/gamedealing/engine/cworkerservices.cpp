/*
 * Holds one process-wide atomic pointer to the current worker, null until set; storing it
 * transfers no ownership.
 */
#include "modules/gamedealing/engine/cworkerservices.h"

#include <atomic>

namespace main_work {

namespace {
std::atomic<CWorkerServices*> g_current { nullptr };
}

CWorkerServices* CWorkerServices::Current()
{
    return g_current.load();
}

void CWorkerServices::SetCurrent(CWorkerServices* worker)
{
    g_current.store(worker);
}

} // namespace main_work
