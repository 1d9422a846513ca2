/*
 * Owns the accounts and serialises the work on them: each public method holds the one mutex while
 * it walks the vector. The pointers handed out stay owned by the list and die with freeData(). The
 * mutex is not recursive, so code run under CheckForQuote or Apply must not call these methods
 * again.
 */
#include "modules/gamedealing/engine/accounts/clistmainclient.h"

#include <QMutexLocker>

namespace main_client {

CListMainclient::~CListMainclient()
{
    freeData();
}

void CListMainclient::addClient(CMainClient* account)
{
    QMutexLocker lock(&m_lock);
    m_accounts.emplace_back(account);
}

CMainClient* CListMainclient::findClient(const QString& login, const QString& password)
{
    QMutexLocker lock(&m_lock);
    for (const auto& account : m_accounts)
        if (account->isMainClient(login, password))
            return account.get();
    return nullptr;
}

CMainClient* CListMainclient::findClientForDealing(const CDealingConnection* connection, TypeForSocket type)
{
    QMutexLocker lock(&m_lock);
    for (const auto& account : m_accounts) {
        const bool dealer = account->DealerLink() == connection;
        const bool data = account->DataLink() == connection;
        if ((type == DealerSocket && dealer) || (type == DataSocket && data)
            || (type == AnySocket && (dealer || data)))
            return account.get();
    }
    return nullptr;
}

CMainClient* CListMainclient::CloseSocket(const CDealingConnection* connection)
{
    QMutexLocker lock(&m_lock);
    CMainClient* changed = nullptr;
    // A null connection would match an account with an empty link, and the loop below would never
    // end for it.
    if (!connection)
        return nullptr;
    for (const auto& account : m_accounts) {
        // One connection may be both links of an account: the first pass clears the dealer link,
        // the second the data link.
        while (account->DealerLink() == connection || account->DataLink() == connection) {
            if (account->DealerLink() == connection)
                account->ClearDealerSocket();
            else
                account->ClearDataSocket();
            changed = account.get();
        }
    }
    return changed;
}

void CListMainclient::CheckForQuote(subs::CSubscriberItem* item)
{
    QMutexLocker lock(&m_lock);
    for (const auto& account : m_accounts)
        account->CheckForQuote(item);
}

// Takes no lock, as its callers already hold it. It compares addresses without reading through the
// pointer, so an account that has left the list may be asked about.
bool CListMainclient::Holds(const CMainClient* account) const
{
    for (const auto& a : m_accounts)
        if (a.get() == account)
            return true;
    return false;
}

bool CListMainclient::GetPosition(const CMainClient* account, int instrumentId, CPositionNlf& out)
{
    QMutexLocker lock(&m_lock);
    return Holds(account) && account->GetPosition(instrumentId, out);
}

bool CListMainclient::Apply(CMainClient* account, const std::function<void(CMainClient&)>& operation)
{
    QMutexLocker lock(&m_lock);
    if (!Holds(account))
        return false;
    operation(*account);
    return true;
}

void CListMainclient::freeData()
{
    QMutexLocker lock(&m_lock);
    m_accounts.clear();
}

} // namespace main_client
