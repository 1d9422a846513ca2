#pragma once

#include <QString>

namespace subs {
class CListSubscruber;
}
namespace main_client {
class CMainClient;
}

namespace main_work {

// What the accounts, positions and journals need of the dealing server's worker: its quote
// subscriptions and instrument lookups, close ids, the start deposit, texts, and the replies
// to an account's links. The worker registers itself as the current one for its session.
class CWorkerServices
{
public:
    enum Link { DealerLink = 0, DataLink = 1 };

    virtual ~CWorkerServices() = default;

    virtual subs::CListSubscruber& Subscriptions() = 0;
    // 1, 2, 3, ... for the closures of one session.
    virtual int NextCloseId() = 0;
    virtual double StartDeposit() const = 0;
    // The module's text of a translation key ("DDM001" ...).
    virtual QString Text(const char* key) const = 0;

    // Deposit-change confirmation (163) followed by the deposit (214), on the data link.
    virtual void SendDepositChanged(main_client::CMainClient& account) = 0;
    // The deposit (214) on the data link.
    virtual void SendDeposit(main_client::CMainClient& account) = 0;
    // A reject (160) with the request type it answers, its text and code.
    virtual void SendReject(
        main_client::CMainClient& account, Link link, int source, const QString& text, int code)
        = 0;
    // The position list and the user information XML on the data link.
    virtual void SendPositionList(main_client::CMainClient& account) = 0;
    virtual void SendUserInfo(main_client::CMainClient& account) = 0;

    // The worker of the running session; null when there is none.
    static CWorkerServices* Current();
    static void SetCurrent(CWorkerServices* worker);
};

} // namespace main_work
