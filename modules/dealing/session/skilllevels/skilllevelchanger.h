#pragma once

#include <QObject>

#include <memory>

class CIdsObject;
struct mwiCheckItemLevel;

namespace DelayLevel {

class Manager;

// A level change of the program that the account's server skill level must follow: the shell is
// told at the check, the server is asked when the shell carries the change out, and the shell
// hears the outcome.
class SkillLevelChanger : public QObject
{
    Q_OBJECT
public:
    SkillLevelChanger(CIdsObject* session, const mwiCheckItemLevel* record, QObject* parent = nullptr);
    ~SkillLevelChanger() override;

    bool IsNeedToChangeServerSkillLevel(const mwiCheckItemLevel* record) const;
    // Subscribed to "DelayChangeLevelEvent": a change carried out reaches this changer.
    bool IsSubscribed() const { return m_subscribed; }
    void OperationCompleted(bool ok);

public slots:
    void OnStartDelaySwitchLevel(void* handle, mwiCheckItemLevel* record);

private:
    CIdsObject* m_session;
    std::unique_ptr<Manager> m_manager;
    bool m_subscribed = false;
};

} // namespace DelayLevel
