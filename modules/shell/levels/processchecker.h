#pragma once

#include "api/levelcheck.h"

#include <QObject>
#include <QStringList>

#include <map>

namespace Levels {

// The delayed level check: every subscriber of "DelayChangeLevelEvent" gets an entry, and the
// check is over once each entry has its answer.
class ProcessChecker : public QObject
{
    Q_OBJECT
public:
    ProcessChecker(int currentLevel, int newLevel);

    int NewLevel() const { return m_newLevel; }
    int CurrentLevel() const { return m_currentLevel; }

    void Run();
    void Append(const QString& text, CallbackStatus status, void* object);

    bool IsNeedRegistration() const;
    bool CanStartChangeLevel() const;
    bool HaveErrors();

    QStringList::const_iterator begin() const { return m_errors.cbegin(); }
    QStringList::const_iterator end() const { return m_errors.cend(); }
    QString last() const { return m_errors.isEmpty() ? QString() : m_errors.last(); }

signals:
    void StartChangeLevel();

private:
    struct Answer
    {
        QString text;
        CallbackStatus status = CallbackNotAnswered;
    };

    int m_currentLevel;
    int m_newLevel;
    std::map<void*, Answer> m_answers;
    QStringList m_errors;
    // The modules call it until this checker goes.
    DelayedLevelCheckCallback m_callback;
};

} // namespace Levels
