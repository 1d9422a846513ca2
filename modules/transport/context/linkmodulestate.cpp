/*
 * Keeps the module's context behind one atomic pointer and passes calls on to the hooks set in it.
 * The login, the password, the cache folder and the status bar holder share one mutex, held only
 * for a copy, an assignment or a comparison. The hooks are called without that mutex, so a hook
 * may call the getters without a deadlock.
 */
#include "modules/transport/context/linkmodulestate.h"

#include <QMutexLocker>

namespace {
std::atomic<LinkModuleState*> g_state { nullptr };
}

LinkModuleState* LinkModuleState::Instance()
{
    return g_state.load();
}

void LinkModuleState::SetInstance(LinkModuleState* state)
{
    g_state.store(state);
}

void LinkModuleState::Log(int type, int level, const QString& text)
{
    // Loaded once, so that the check and the call use the same pointer even if the instance is
    // changed in between.
    LinkModuleState* state = Instance();
    if (state && state->m_log)
        state->m_log(type, level, text);
}

int LinkModuleState::ReceiveOwnMessage(void* handle, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2) const
{
    return m_ownReceiver ? m_ownReceiver(handle, message, p1, p2) : 1;
}

int LinkModuleState::Send(void* handle, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2) const
{
    return m_send ? m_send(handle, message, p1, p2) : 1;
}

void LinkModuleState::SetCredentials(const std::string& login, const std::string& password)
{
    QMutexLocker lock(&m_mutex);
    m_login = login;
    m_password = password;
}

std::string LinkModuleState::GetLogin() const
{
    QMutexLocker lock(&m_mutex);
    return m_login;
}

std::string LinkModuleState::GetPassword() const
{
    QMutexLocker lock(&m_mutex);
    return m_password;
}

void LinkModuleState::SetCacheFolder(const QString& folder)
{
    QMutexLocker lock(&m_mutex);
    m_cacheFolder = folder;
}

QString LinkModuleState::GetCacheFolder() const
{
    QMutexLocker lock(&m_mutex);
    return m_cacheFolder;
}

QString LinkModuleState::tr(const char* key) const
{
    return m_translator ? m_translator(key) : QString::fromLatin1(key);
}

LinkModuleState::StatusBarAnswer LinkModuleState::CheckStatusBar(const reportData* report)
{
    QMutexLocker lock(&m_mutex);
    // The first report to ask gets the bar: A is answered Taken, then Held, while B is answered
    // Busy until A is passed to FreeStatusBar.
    if (!m_statusBarHolder) {
        m_statusBarHolder = report;
        return StatusBarTaken;
    }
    return m_statusBarHolder == report ? StatusBarHeld : StatusBarBusy;
}

void LinkModuleState::FreeStatusBar(const reportData* report)
{
    QMutexLocker lock(&m_mutex);
    // Only the holder frees the bar; a call with a report that was answered Busy changes nothing.
    if (m_statusBarHolder == report)
        m_statusBarHolder = nullptr;
}

void LinkModuleState::SendChangeConnectStatus(const mwiConnectionStatus& status) const
{
    if (m_connectionReporter)
        m_connectionReporter(status);
}
