/*
 * Keeps the login of the current dealing account and announces its changes. ProcessEvent turns the
 * add and delete account events into a login or a logout, and an empty m_login means that nobody
 * is logged in. Callbacks run in the order they were registered, and the matching storage hook
 * follows them.
 */
#include "modules/messages/account/accountmanager.h"

#include "api/corerecords.h"
#include "api/dealingmessages.h"
#include "api/dealingrecords.h"
#include "framework/levels/settingsserializer.h"
#include "framework/module/cmodule.h"
#include "modules/messages/account/iaccountcallback.h"

#include <algorithm>
#include <cstring>

namespace MessageStorageModule {

void AccountManager::SetStorageHooks(std::function<void()> opened, std::function<void()> released)
{
    m_opened = std::move(opened);
    m_released = std::move(released);
}

void AccountManager::RegisterCallback(IAccountCallback* callback)
{
    m_callbacks.push_back(callback);
}

void AccountManager::UnregisterCallback(IAccountCallback* callback)
{
    // Drops each entry of this callback, so one that was registered twice, and is therefore called
    // twice, is gone after a single call.
    m_callbacks.erase(std::remove(m_callbacks.begin(), m_callbacks.end(), callback), m_callbacks.end());
}

bool AccountManager::AddAuthorizeAccount(const zqdDealAccount* account)
{
    if (!account)
        return false;
    // The name field may fill its array without a closing zero, so the length is bounded by the
    // array size.
    const QString login
        = QString::fromLatin1(account->name, qsizetype(strnlen(account->name, sizeof account->name)));
    if (!levels::SettingsSerializer::IsSafeFolderName(login)) {
        if (CModule* module = GetModule())
            module->ShowLogInfo(LogTypeError, LogLevel5,
                QStringLiteral(
                    "Message store: the login \"%1\" cannot name a folder; its messages are not kept")
                    .arg(login));
        return false;
    }
    // Another login without a logout between: the first account logs out first.
    if (!m_login.isEmpty())
        RemoveAuthorizeAccount();
    m_login = login;
    // Loops over a copy, because a callback may register or unregister from inside LoginEvent and
    // that would invalidate iterators into m_callbacks.
    for (IAccountCallback* callback : std::vector<IAccountCallback*>(m_callbacks))
        callback->LoginEvent(m_login);
    if (m_opened)
        m_opened();
    return true;
}

void AccountManager::RemoveAuthorizeAccount()
{
    if (m_login.isEmpty())
        return;
    for (IAccountCallback* callback : std::vector<IAccountCallback*>(m_callbacks))
        callback->LogoutEvent(m_login);
    // Cleared after the callbacks, which receive m_login by reference and can still ask GetLogin
    // for the old name, and before the hook, which already sees the logged-out state.
    m_login.clear();
    if (m_released)
        m_released();
}

void AccountManager::RemoveAuthorizeAccount(const zqdDealAccount*)
{
    RemoveAuthorizeAccount();
}

int AccountManager::ProcessEvent(const ZQEvent* event)
{
    if (!event)
        return 0;
    if (event->code == ZqDealingAddAccount) {
        // The payload must be a whole account record.
        if (event->data && (event->length == 0 || event->length >= int(sizeof(zqdDealAccount))))
            AddAuthorizeAccount(static_cast<const zqdDealAccount*>(event->data));
    } else if (event->code == ZqDealingDelAccount) {
        RemoveAuthorizeAccount();
    }
    return 0;
}

} // namespace MessageStorageModule
