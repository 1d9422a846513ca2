/*
 * Passes the stored title and body to the session as a message for its store; without a session,
 * running the command does nothing.
 */
#include "modules/dealing/forms/commands/sendmessagestoremail.h"

#include "modules/dealing/session/object/cidsobject.h"

namespace Command {

SendMessageStoreMail::SendMessageStoreMail(CIdsObject* session, const QString& title, const QString& body)
    : m_session(session)
    , m_title(title)
    , m_body(body)
{
}

void SendMessageStoreMail::Execute()
{
    if (m_session)
        m_session->SendMessageToStore(m_title, m_body, true);
}

} // namespace Command
