/*
 * Holds a skill level until Execute passes it to the session's host; without a session or a host,
 * Execute does nothing.
 */
#include "modules/dealing/forms/commands/delaytoswitchlevel.h"

#include "modules/dealing/session/object/cidsobject.h"
#include "modules/dealing/session/object/sessionhost.h"

namespace Command {

DelayToSwitchLevel::DelayToSwitchLevel(CIdsObject* session, int level)
    : m_session(session)
    , m_level(level)
{
}

void DelayToSwitchLevel::Execute()
{
    if (m_session && m_session->GetHost())
        m_session->GetHost()->SwitchProgramToSkillLevel(m_level);
}

} // namespace Command
