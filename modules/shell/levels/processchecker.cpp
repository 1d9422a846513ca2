#include "modules/shell/levels/processchecker.h"

#include "api/corerecords.h"
#include "framework/log/loghelper.h"
#include "framework/wrappers/ccoremodulewrapper.h"

#include <vector>

namespace Levels {

ProcessChecker::ProcessChecker(int currentLevel, int newLevel)
    : m_currentLevel(currentLevel)
    , m_newLevel(newLevel)
    , m_callback(
          [this](const QString& text, CallbackStatus status, void* object) { Append(text, status, object); })
{
}

void ProcessChecker::Run()
{
    CCoreModuleWrapper core;
    const int count = core.CoreGetCountEventSubscribers(ZQ_DELAY_CHANGE_LEVEL_EVENT_NAME);
    if (count > 0) {
        std::vector<CORE_OBJECT_SYSTEM> subscribers(size_t(count), CORE_OBJECT_SYSTEM { nullptr, nullptr });
        core.CoreGetListEventSubscribers(ZQ_DELAY_CHANGE_LEVEL_EVENT_NAME, count, subscribers.data());
        // The list is filled in place; places it did not fill stay empty.
        for (const CORE_OBJECT_SYSTEM& subscriber : subscribers)
            if (subscriber.m_if || subscriber.m_object)
                m_answers.emplace(subscriber.m_object, Answer());
    }
    // Nobody to wait for: the check is over.
    if (m_answers.empty()) {
        emit StartChangeLevel();
        return;
    }
    mwiCheckItemLevel record { &m_callback, int32_t(m_currentLevel), int32_t(m_newLevel) };
    core.CoreEmitEvent(core.CoreEventGet(QString::fromLatin1(ZQ_DELAY_CHANGE_LEVEL_EVENT_NAME)),
        ZQ_DELAY_CHANGE_LEVEL_EVENT, ZQ_DELAY_CHANGE_LEVEL_EVENT_NAME, &record, int(sizeof record));
}

void ProcessChecker::Append(const QString& text, CallbackStatus status, void* object)
{
    const auto entry = m_answers.find(object);
    if (entry == m_answers.end()) {
        LogHelper::ShowLogInfo(LogTypeError, LogLevel3,
            QStringLiteral("A level check answer from an object that was not asked is ignored"));
        return;
    }
    if (status == CallbackReady || status == CallbackError || status == CallbackRegistration) {
        entry->second.status = status;
        entry->second.text = text;
    }
    if (CanStartChangeLevel())
        emit StartChangeLevel();
}

bool ProcessChecker::IsNeedRegistration() const
{
    for (const auto& [object, answer] : m_answers)
        if (answer.status == CallbackRegistration)
            return true;
    return false;
}

bool ProcessChecker::CanStartChangeLevel() const
{
    for (const auto& [object, answer] : m_answers)
        if (answer.status == CallbackNotAnswered)
            return false;
    return true;
}

bool ProcessChecker::HaveErrors()
{
    m_errors.clear();
    for (const auto& [object, answer] : m_answers)
        if (answer.status == CallbackError)
            m_errors << answer.text;
    return !m_errors.isEmpty();
}

} // namespace Levels
