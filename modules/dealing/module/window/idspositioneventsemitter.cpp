/*
 * Passes position and order changes to the module, with the session pointer as their origin.
 */
#include "modules/dealing/module/window/idspositioneventsemitter.h"

#include "modules/dealing/module/cidsmodule.h"

namespace IdsModule {

IdsPositionEventsEmitter::IdsPositionEventsEmitter(CIdsModule* module, void* session)
    : m_module(module)
    , m_session(session)
{
}

void IdsPositionEventsEmitter::EmitPositionEvent(zqdPosition& record, int event) const
{
    // The module is optional, and with its events switched off the change is dropped, not kept for
    // later. The record is passed by address, without a copy.
    if (m_module && m_module->IsEventsEnabled())
        m_module->EmitEventPosition(m_session, &record, event);
}

void IdsPositionEventsEmitter::EmitOrderEvent(zqdOrder& record, int event) const
{
    if (m_module && m_module->IsEventsEnabled())
        m_module->EmitEventOrder(m_session, &record, event);
}

} // namespace IdsModule
