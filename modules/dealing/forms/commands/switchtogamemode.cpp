/*
 * Asks the session's host to start game mode for that same session; without a session or a host,
 * nothing happens.
 */
#include "modules/dealing/forms/commands/switchtogamemode.h"

#include "modules/dealing/session/object/cidsobject.h"
#include "modules/dealing/session/object/sessionhost.h"

namespace Command {

SwitchToGameMode::SwitchToGameMode(CIdsObject* session)
    : m_session(session)
{
}

void SwitchToGameMode::Execute()
{
    if (m_session && m_session->GetHost())
        m_session->GetHost()->InitGameMode(m_session);
}

} // namespace Command
