/*
 * Passes position and order events on to the session the emitter was built for; with a null
 * session the event is silently dropped.
 */
#include "modules/dealing/session/object/idspositioneventsemitter.h"

#include "modules/dealing/session/object/cidsobject.h"

namespace IdsModule {

void IdsPositionEventsEmitter::EmitPositionEvent(zqdPosition& record, int event) const
{
    if (m_session)
        m_session->EmitEventPosition(record, event);
}

void IdsPositionEventsEmitter::EmitOrderEvent(zqdOrder& record, int event) const
{
    if (m_session)
        m_session->EmitEventOrder(record, event);
}

} // namespace IdsModule
