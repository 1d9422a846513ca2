#pragma once

#include "modules/gamedealing/server/operations/conedealoperation.h"

#include <QMutex>

#include <memory>
#include <vector>

namespace dl_operation {

// The pending deal operations in creation order; every call holds the list's lock throughout.
class CListOperation
{
public:
    explicit CListOperation(main_work::CMainWorker& worker)
        : m_worker(worker)
    {
    }

    void addOperation(main_client::CMainClient* account, const RequestNlfVantor& request, int lifetime,
        int noteType, StateDealOperation state);
    // A new operation of the request runs the deal at once.
    void InstantExecute(main_client::CMainClient* account, const idsInstantExec& request);
    // The account's first operation that has sent its price runs the deal; nothing without one.
    // The confirmation carries the request's process id (-1 for the binary requests).
    void AddPosition(main_client::CMainClient* account, const PositionMDAddEx& request, int32_t processId);
    void ChangePosition(main_client::CMainClient* account, const PositionMDAddEx& request, int32_t processId);
    void DeletePosition(main_client::CMainClient* account, const PositionMDAddEx& request, int32_t processId);
    // Finishes the account's instant operation of that request value.
    void InstantExecuteProcessed(main_client::CMainClient* account, const idsInstantProcessed& request);
    void DeleteOperationForClient(const main_client::CMainClient* account);
    bool IsEmpty();
    void CheckQuote();
    // Expires prices sent and quote requests still waiting once their deadline has come.
    void DoControlTime();
    void DoDeadFinish();
    void freeData();
    // The lock, for a link's closing.
    QMutex& Lock() { return m_lock; }

private:
    COneDealOperation* PricedOperation(const main_client::CMainClient* account);

    main_work::CMainWorker& m_worker;
    QMutex m_lock;
    std::vector<std::unique_ptr<COneDealOperation>> m_operations;
};

} // namespace dl_operation
