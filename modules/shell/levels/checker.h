#pragma once

#include "api/levelcheck.h"

#include <QStringList>

namespace Levels {

// The immediate level check: every module is asked at once and its answers are sorted by kind.
class Checker
{
public:
    void Run(int currentLevel, int newLevel);
    void Append(const QString& text, CallbackStatus status);

    bool HaveErrors() const { return !m_errors.isEmpty(); }
    bool HaveWaiters() const { return !m_waiters.isEmpty(); }
    bool OnlySilentWaiters() const { return !m_silentWaiters.isEmpty() && m_waiters.isEmpty(); }
    bool IsRegistrationNeed() const { return !m_registration.isEmpty(); }

    QStringList::const_iterator begin() const { return m_errors.cbegin(); }
    QStringList::const_iterator end() const { return m_errors.cend(); }
    QString last() const { return m_errors.isEmpty() ? QString() : m_errors.last(); }

private:
    QStringList m_errors;
    QStringList m_waiters;
    QStringList m_silentWaiters;
    QStringList m_registration;
};

} // namespace Levels
