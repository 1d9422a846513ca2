#include "modules/gamedealing/server/operations/clistoperation.h"

#include "modules/gamedealing/server/worker/cmainworker.h"

#include <QMutexLocker>

#include <algorithm>

namespace dl_operation {

namespace {
constexpr int kCodeExpired = 106;
}

void CListOperation::addOperation(main_client::CMainClient* account, const RequestNlfVantor& request,
    int lifetime, int noteType, StateDealOperation state)
{
    QMutexLocker lock(&m_lock);
    auto operation
        = std::make_unique<COneDealOperation>(m_worker, account, request, lifetime, noteType, state);
    if (state == WaitQuote)
        operation->SendQuote();
    m_operations.push_back(std::move(operation));
}

void CListOperation::InstantExecute(main_client::CMainClient* account, const idsInstantExec& request)
{
    QMutexLocker lock(&m_lock);
    RequestNlfVantor carried;
    carried.instrumentId = request.instrumentId;
    carried.lot = float(request.lot);
    m_operations.push_back(std::make_unique<COneDealOperation>(m_worker, account, carried,
        m_worker.GetSettings().operationLifetimeS, 190, WaitQuote, request.processId));
    m_operations.back()->InstantExecute(request);
}

COneDealOperation* CListOperation::PricedOperation(const main_client::CMainClient* account)
{
    for (const auto& operation : m_operations)
        if (operation->Account() == account && operation->NoteType() == 146 && operation->State() != Finished)
            return operation.get();
    return nullptr;
}

void CListOperation::AddPosition(
    main_client::CMainClient* account, const PositionMDAddEx& request, int32_t processId)
{
    QMutexLocker lock(&m_lock);
    if (COneDealOperation* operation = PricedOperation(account))
        operation->AddPosition(request, processId);
}

void CListOperation::ChangePosition(
    main_client::CMainClient* account, const PositionMDAddEx& request, int32_t processId)
{
    QMutexLocker lock(&m_lock);
    if (COneDealOperation* operation = PricedOperation(account))
        operation->ChangePosition(request, processId);
}

void CListOperation::DeletePosition(
    main_client::CMainClient* account, const PositionMDAddEx& request, int32_t processId)
{
    QMutexLocker lock(&m_lock);
    if (COneDealOperation* operation = PricedOperation(account))
        operation->DeletePosition(request, processId);
}

void CListOperation::InstantExecuteProcessed(
    main_client::CMainClient* account, const idsInstantProcessed& request)
{
    QMutexLocker lock(&m_lock);
    for (const auto& operation : m_operations) {
        if (operation->Account() == account && operation->NoteType() == 190
            && operation->ProcessId() == request.processId) {
            operation->SetState(Finished);
            return;
        }
    }
}

void CListOperation::DeleteOperationForClient(const main_client::CMainClient* account)
{
    QMutexLocker lock(&m_lock);
    m_operations.erase(
        std::remove_if(m_operations.begin(), m_operations.end(),
            [account](const std::unique_ptr<COneDealOperation>& o) { return o->Account() == account; }),
        m_operations.end());
}

bool CListOperation::IsEmpty()
{
    QMutexLocker lock(&m_lock);
    return m_operations.empty();
}

void CListOperation::CheckQuote()
{
    QMutexLocker lock(&m_lock);
    for (const auto& operation : m_operations)
        if (operation->State() == WaitQuote && operation->NoteType() == 146)
            operation->SendQuote();
}

void CListOperation::DoControlTime()
{
    QMutexLocker lock(&m_lock);
    const time_t now = std::time(nullptr);
    for (const auto& operation : m_operations)
        if (operation->State() != Finished && operation->IsExpired(now))
            operation->SendReject(kCodeExpired);
}

void CListOperation::DoDeadFinish()
{
    QMutexLocker lock(&m_lock);
    m_operations.erase(
        std::remove_if(m_operations.begin(), m_operations.end(),
            [](const std::unique_ptr<COneDealOperation>& o) { return o->State() == Finished; }),
        m_operations.end());
}

void CListOperation::freeData()
{
    QMutexLocker lock(&m_lock);
    m_operations.clear();
}

} // namespace dl_operation
