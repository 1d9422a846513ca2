/*
 * Routes a message either straight into the module's own entry or out through the core, with the
 * target's object as the first parameter.
 */
#include "modules/transport/delivery/csendmessge.h"

#include "modules/transport/context/linkmodulestate.h"

#include <QCoreApplication>

CSendMessge::CSendMessge(unsigned message, const CORE_OBJECT_SYSTEM& target)
    : m_message(message)
    , m_target(target)
{
}

void CSendMessge::doWork()
{
    doWorkEvent(0);
}

void CSendMessge::doWorkEvent(ZQ_LPARAM p2)
{
    LinkModuleState* state = LinkModuleState::Instance();
    if (!state)
        return;
    const ZQ_WPARAM object = reinterpret_cast<ZQ_WPARAM>(m_target.m_object);
    // The null check keeps a target without an interface from matching an own interface that is
    // not set.
    if (m_target.m_if && m_target.m_if == state->GetOwnInterface()) {
        state->ReceiveOwnMessage(m_target.m_if, m_message, object, p2);
        return;
    }
    if (QCoreApplication::startingUp() || !state->GetSend())
        return;
    state->Send(m_target.m_if, m_message, object, p2);
}
