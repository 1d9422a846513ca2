#pragma once

#include "modules/dealing/forms/commands/icommand.h"

class CIdsObject;

namespace Command {

// Switches the program to the level a temporary account asked for, once it has registered.
class DelayToSwitchLevel : public ICommand
{
public:
    DelayToSwitchLevel(CIdsObject* session, int level);

    void Execute() override;
    int GetLevel() const { return m_level; }

private:
    CIdsObject* m_session;
    int m_level;
};

} // namespace Command
