/*
 * Brings the server's skill level in line with the program's in three steps. The constructor
 * compares levels, warns the shell and subscribes; the slot starts the server change;
 * OperationCompleted passes the outcome on through the stored Manager. The session is a raw
 * pointer and has to outlive the changer.
 */
#include "modules/dealing/session/skilllevels/skilllevelchanger.h"

#include "api/levelcheck.h"
#include "framework/log/loghelper.h"
#include "framework/wrappers/ccoremodulewrapper.h"
#include "modules/dealing/session/object/cidsobject.h"
#include "modules/dealing/session/object/sessionhost.h"
#include "modules/dealing/session/skilllevels/manager.h"

namespace DelayLevel {

SkillLevelChanger::SkillLevelChanger(CIdsObject* session, const mwiCheckItemLevel* record, QObject* parent)
    : QObject(parent)
    , m_session(session)
{
    // With equal levels nothing is subscribed, and IsSubscribed stays false.
    if (!m_session || !record || !IsNeedToChangeServerSkillLevel(record))
        return;
    const LevelCheckCallback* callback = static_cast<const LevelCheckCallback*>(record->callback);
    // Tests the pointer first, then whether the callback it points to is set.
    if (callback && *callback)
        (*callback)(QStringLiteral("Need change skill level on server."), CallbackSilentWaiter);
    else
        LogHelper::ShowLogInfo(
            LogTypeError, LogLevel5, QStringLiteral("The shell's level callback is empty"));
    m_subscribed = CCoreModuleWrapper().CoreEventSubscribe(
        QString::fromLatin1(ZQ_DELAY_CHANGE_LEVEL_EVENT_NAME), nullptr, this);
}

SkillLevelChanger::~SkillLevelChanger()
{
    if (m_subscribed)
        CCoreModuleWrapper().CoreEventUnSubscribe(
            QString::fromLatin1(ZQ_DELAY_CHANGE_LEVEL_EVENT_NAME), nullptr, this);
}

bool SkillLevelChanger::IsNeedToChangeServerSkillLevel(const mwiCheckItemLevel* record) const
{
    return record && m_session && m_session->GetServerSkillLevel() != record->newLevel;
}

void SkillLevelChanger::OnStartDelaySwitchLevel(void* handle, mwiCheckItemLevel* record)
{
    // The handle names the changer meant; events for others are ignored.
    if (handle != this || !record)
        return;
    // Compared again, since the server level may have changed since the check; the shell still
    // gets its answer.
    if (!IsNeedToChangeServerSkillLevel(record)) {
        Manager(record->callback)
            .DelayEvent(this, CallbackReady, QStringLiteral("Don't need to change server skill level."));
        return;
    }
    // Stored before the request, so an outcome arriving during that call can be reported. Here
    // record->callback is read as a DelayedLevelCheckCallback, in the constructor as a
    // LevelCheckCallback.
    m_manager = std::make_unique<Manager>(record->callback);
    if (ids::SessionHost* host = m_session->GetHost())
        host->CloseNotProcessedDealingForms(true);
    m_session->ChangeServerSkillLevel(record->newLevel);
}

void SkillLevelChanger::OperationCompleted(bool ok)
{
    // Without a started change there is no manager and nobody is told.
    if (m_manager)
        m_manager->DelayEvent(this, ok ? CallbackReady : CallbackError,
            QStringLiteral("Skill level change operation completed."));
}

} // namespace DelayLevel
