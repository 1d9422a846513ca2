#pragma once

#include <QString>

#include <functional>
#include <vector>

struct ZQEvent;
struct zqdDealAccount;

namespace MessageStorageModule {

class IAccountCallback;

// The login of the dealing account that is logged in, followed through "DealingEvent".
class AccountManager
{
public:
    // What runs after the login callbacks and after the logout callbacks: the module opens and
    // releases its storage there.
    void SetStorageHooks(std::function<void()> opened, std::function<void()> released);

    void RegisterCallback(IAccountCallback* callback);
    void UnregisterCallback(IAccountCallback* callback);

    bool IsLogined() const { return !m_login.isEmpty(); }
    QString GetLogin() const { return m_login; }

    // A login that cannot name a folder below the users folder is refused.
    bool AddAuthorizeAccount(const zqdDealAccount* account);
    void RemoveAuthorizeAccount();
    void RemoveAuthorizeAccount(const zqdDealAccount* account);
    int ProcessEvent(const ZQEvent* event);

private:
    QString m_login;
    std::vector<IAccountCallback*> m_callbacks;
    std::function<void()> m_opened;
    std::function<void()> m_released;
};

} // namespace MessageStorageModule
