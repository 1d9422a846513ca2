#pragma once

#include "modules/gamedealing/engine/accounts/cmainclient.h"

#include <QMutex>

#include <functional>
#include <memory>
#include <vector>

class CDealingConnection;

namespace main_client {

enum TypeForSocket { DataSocket = 0, DealerSocket = 1, AnySocket = 2 };

// The worker's register of game accounts. Its one lock guards every account: the quote path and
// the request path change accounts only while holding it.
class CListMainclient
{
public:
    CListMainclient() = default;
    CListMainclient(const CListMainclient&) = delete;
    CListMainclient& operator=(const CListMainclient&) = delete;
    ~CListMainclient();

    // The list owns the account from here on.
    void addClient(CMainClient* account);
    CMainClient* findClient(const QString& login, const QString& password);
    CMainClient* findClientForDealing(const CDealingConnection* connection, TypeForSocket type);
    // Clears the links that are this connection; the last account changed.
    CMainClient* CloseSocket(const CDealingConnection* connection);
    void CheckForQuote(subs::CSubscriberItem* item);
    bool GetPosition(const CMainClient* account, int instrumentId, CPositionNlf& out);
    // Runs a request's change of an account under the lock; false when the account is not listed.
    // What the operation throws passes to the caller after the lock is released.
    bool Apply(CMainClient* account, const std::function<void(CMainClient&)>& operation);
    void freeData();

private:
    bool Holds(const CMainClient* account) const;

    QMutex m_lock;
    std::vector<std::unique_ptr<CMainClient>> m_accounts;
};

} // namespace main_client
