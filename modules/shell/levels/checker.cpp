#include "modules/shell/levels/checker.h"

#include "api/corerecords.h"
#include "api/modulemessages.h"
#include "framework/module/cmodule.h"

namespace Levels {

void Checker::Run(int currentLevel, int newLevel)
{
    CModule* module = GetModule();
    if (!module || !module->GetSendFunction())
        return;
    const LevelCheckCallback callback
        = [this](const QString& text, CallbackStatus status) { Append(text, status); };
    mwiCheckItemLevel record { &callback, int32_t(currentLevel), int32_t(newLevel) };
    coreBroadcastMessage broadcast { module->GetEventInterface(), MWI_CHECK_LEVEL_CHANGE,
        reinterpret_cast<ZQ_WPARAM>(&record), 0 };
    module->GetSendFunction()(
        module->GetCoreHandle(), CORE_BROADCAST_MESSAGE, reinterpret_cast<ZQ_WPARAM>(&broadcast), 0);
}

void Checker::Append(const QString& text, CallbackStatus status)
{
    switch (status) {
    case CallbackError:
        m_errors << text;
        break;
    case CallbackWaiter:
        m_waiters << text;
        break;
    case CallbackSilentWaiter:
        m_silentWaiters << text;
        break;
    case CallbackRegistration:
        m_registration << text;
        break;
    default:
        break;
    }
}

} // namespace Levels
