#include "modules/gamedealing/server/operations/conedealoperation.h"

#include "modules/gamedealing/engine/accounts/cmainclient.h"
#include "modules/gamedealing/engine/servdealingexception.h"
#include "modules/gamedealing/server/worker/cmainworker.h"

#include <cmath>
#include <cstdlib>

namespace dl_operation {

namespace {
constexpr int kCodeDepositOrLimit = 102;
constexpr int kCodeExpired = 106;
} // namespace

COneDealOperation::COneDealOperation(main_work::CMainWorker& worker, main_client::CMainClient* account,
    const RequestNlfVantor& request, int lifetime, int noteType, StateDealOperation state, int32_t processId)
    : m_worker(worker)
    , m_account(account)
    , m_lifetime(lifetime)
    , m_deadline(std::time(nullptr) + lifetime)
    , m_state(state)
    , m_request(request)
    , m_noteType(noteType)
    , m_processId(processId)
{
}

void COneDealOperation::SendQuote()
{
    main_work::CMainWorker::PriceAnswer answer = main_work::CMainWorker::NoQuoteYet;
    m_worker.Accounts().Apply(m_account, [&](main_client::CMainClient& account) {
        int points = 0;
        answer = m_worker.SendPricePacket(
            m_request, owner_out::COwnerClient(&account, owner_out::COwnerClient::Dealer), points);
        if (answer == main_work::CMainWorker::PriceSentNow)
            m_sentPoints = points;
    });
    if (answer == main_work::CMainWorker::PriceSentNow) {
        m_deadline = std::time(nullptr) + m_lifetime;
        m_state = PriceSent;
    } else if (answer == main_work::CMainWorker::PriceRefused) {
        m_state = Finished;
    }
}

void COneDealOperation::SendReject(int code)
{
    SendReject(m_worker.Text("DDM014"), code);
}

void COneDealOperation::SendReject(const QString& text, int code)
{
    m_worker.Accounts().Apply(m_account, [&](main_client::CMainClient& account) {
        m_worker.SendReject(
            owner_out::COwnerClient(&account, owner_out::COwnerClient::Dealer), m_noteType, text, code);
    });
    m_state = Finished;
}

void COneDealOperation::AddPosition(const PositionMDAddEx& request, int32_t processId)
{
    Deal(Add, request, processId);
}

void COneDealOperation::ChangePosition(const PositionMDAddEx& request, int32_t processId)
{
    Deal(Change, request, processId);
}

void COneDealOperation::DeletePosition(const PositionMDAddEx& request, int32_t processId)
{
    Deal(Delete, request, processId);
}

void COneDealOperation::Deal(Kind kind, const PositionMDAddEx& request, int32_t processId)
{
    if (!m_worker.Subscriptions().getSubsForId(request.instrumentId))
        return;
    // A deal runs only at the price that this operation sent.
    if (m_state != PriceSent || request.instrumentId != m_request.instrumentId
        || double(request.rate) != double(m_sentPoints)) {
        SendReject(kCodeExpired);
        return;
    }
    bool confirmed = false;
    m_worker.Accounts().Apply(m_account, [&](main_client::CMainClient& account) {
        try {
            ntPositionConfirmComm confirmation;
            confirmation.subCode = request.subCode;
            CPositionNlf deal(request);
            if (kind == Add)
                account.AddPosition(deal, confirmation);
            else if (kind == Change)
                account.ChangePosition(deal, confirmation);
            else
                account.DeletePosition(deal, confirmation);
            idsInstantConfirm record;
            deal.FillPositionInst(record);
            record.processId = processId;
            record.returnedCommission = confirmation.returnedCommission;
            record.result = confirmation.result;
            m_worker.SendConfirmation(account, record);
            confirmed = true;
        } catch (const LimitException&) {
            m_worker.SendReject(owner_out::COwnerClient(&account, owner_out::COwnerClient::Dealer),
                m_noteType, m_worker.Text("DDM015"), kCodeDepositOrLimit);
        } catch (const ShortageDepoException&) {
            m_worker.SendReject(owner_out::COwnerClient(&account, owner_out::COwnerClient::Dealer),
                m_noteType, m_worker.Text("DDM016"), kCodeDepositOrLimit);
        }
    });
    if (confirmed)
        m_worker.SendAfterDeal(m_account, false);
    m_deadline = std::time(nullptr) + m_lifetime;
    m_state = Finished;
}

void COneDealOperation::InstantExecute(const idsInstantExec& request)
{
    m_deadline = std::time(nullptr) + m_lifetime;
    m_state = Finished;
    bool confirmed = false;
    m_worker.Accounts().Apply(m_account, [&](main_client::CMainClient& account) {
        const owner_out::COwnerClient dealer(&account, owner_out::COwnerClient::Dealer);
        double price = 0;
        int points = 0;
        if (!m_worker.Subscriptions().GetValueForId(request.instrumentId, price, points)) {
            m_worker.SendRejectInstant(dealer, request.processId, 0, m_worker.Text("DDM014"));
            return;
        }
        idsInstantExec fill = request;
        if (request.marketRange < 0)
            fill.rate = points;
        else if (std::abs(int64_t(request.rate) - int64_t(points)) > request.marketRange) {
            m_worker.SendRejectInstant(dealer, request.processId, 0, m_worker.Text("DDM014"));
            return;
        }
        if (fill.operation > 2)
            return;
        try {
            const int digits = m_worker.Subscriptions().GetPrecision(fill.instrumentId);
            CPositionNlf deal(fill, digits);
            ntPositionConfirmComm confirmation;
            if (fill.operation == 0)
                account.AddPosition(deal, confirmation);
            else if (fill.operation == 1)
                account.ChangePosition(deal, confirmation);
            else
                account.DeletePosition(deal, confirmation);
            CPositionNlf filled(fill, digits);
            CPositionNlf open;
            if (account.GetPosition(fill.instrumentId, open))
                filled.NumDigits = open.NumDigits;
            filled.Comission = confirmation.commission;
            idsInstantConfirm record;
            filled.FillPositionInst(record);
            record.processId = request.processId;
            record.returnedCommission = std::fabs(confirmation.returnedCommission);
            record.result = confirmation.result;
            m_worker.SendConfirmation(account, record);
            confirmed = true;
        } catch (const LimitException&) {
            m_worker.SendRejectInstant(dealer, request.processId, 0, m_worker.Text("DDM015"));
        } catch (const ShortageDepoException&) {
            m_worker.SendRejectInstant(dealer, request.processId, 0, m_worker.Text("DDM016"));
        }
    });
    if (confirmed)
        m_worker.SendAfterDeal(m_account, true);
}

} // namespace dl_operation
