#pragma once

#include "modules/dealing/protocol/wirerecords.h"

#include <QString>

#include <cstdint>
#include <ctime>

namespace main_client {
class CMainClient;
}
namespace main_work {
class CMainWorker;
}

namespace dl_operation {

enum StateDealOperation { WaitQuote = 1, PriceSent = 2, Finished = 3 };

// One deal in progress: a quote request waiting for its price or its deal, or an instant deal.
// Runs under the operations list's lock; touches its account under the account list's lock.
class COneDealOperation
{
public:
    COneDealOperation(main_work::CMainWorker& worker, main_client::CMainClient* account,
        const RequestNlfVantor& request, int lifetime, int noteType, StateDealOperation state,
        int32_t processId = 0);

    // Sends the price when the instrument has a quote.
    void SendQuote();
    // Withdraws the price ("DDM014") with the code.
    void SendReject(int code);
    void SendReject(const QString& text, int code);

    // Requests 174, 175, 176 at the price this operation sent.
    void AddPosition(const PositionMDAddEx& request, int32_t processId);
    void ChangePosition(const PositionMDAddEx& request, int32_t processId);
    void DeletePosition(const PositionMDAddEx& request, int32_t processId);
    void InstantExecute(const idsInstantExec& request);

    main_client::CMainClient* Account() const { return m_account; }
    StateDealOperation State() const { return m_state; }
    void SetState(StateDealOperation state) { m_state = state; }
    bool IsExpired(time_t now) const { return now >= m_deadline; }
    int NoteType() const { return m_noteType; }
    int32_t ProcessId() const { return m_processId; }
    int SentPoints() const { return m_sentPoints; }

private:
    enum Kind { Add, Change, Delete };
    void Deal(Kind kind, const PositionMDAddEx& request, int32_t processId);

    main_work::CMainWorker& m_worker;
    main_client::CMainClient* m_account;
    int m_lifetime;
    time_t m_deadline;
    StateDealOperation m_state;
    RequestNlfVantor m_request;
    int m_noteType;
    int32_t m_processId;
    int m_sentPoints = -1;
};

} // namespace dl_operation
