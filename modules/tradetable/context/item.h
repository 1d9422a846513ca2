#pragma once

#include "api/dealingrecords.h"

namespace accounts {

// 0: deals may be placed; 1: a deal of the account runs or dealing is disabled.
enum DealProcess { DealAllowed = 0, DealBlocked = 1 };

// One logged-in dealing account as the trade table knows it.
class Item
{
public:
    Item(const zqdDealAccount& account, void* dealing);

    void SetAccountData(const zqdDealAccount& account) { m_account = account; }
    bool IsEqualTo(void* dealing) const { return dealing == m_dealing; }
    void* GetHandle() const { return m_account.account; }
    void* GetDealing() const { return m_dealing; }
    DealProcess GetState() const { return m_state; }
    void SetState(DealProcess state) { m_state = state; }
    // 1: instant execution; any other value: request for quote.
    int GetQuoteMode() const { return m_account.value; }

private:
    zqdDealAccount m_account;
    void* m_dealing;
    DealProcess m_state = DealAllowed;
};

} // namespace accounts
