#pragma once

#include "modules/dealing/forms/commands/icommand.h"

class CIdsObject;

namespace Command {

// Starts game mode for a temporary account once it has registered.
class SwitchToGameMode : public ICommand
{
public:
    explicit SwitchToGameMode(CIdsObject* session);

    void Execute() override;

private:
    CIdsObject* m_session;
};

} // namespace Command
