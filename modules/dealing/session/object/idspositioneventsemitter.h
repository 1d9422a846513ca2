#pragma once

#include "modules/dealing/core/events/positioneventsemitter.h"

class CIdsObject;

namespace IdsModule {

// The emitter of a session's own position list: its changes become the dealing module's
// position and order events for that session.
class IdsPositionEventsEmitter : public PositionEventsEmitter
{
public:
    explicit IdsPositionEventsEmitter(const CIdsObject* session)
        : m_session(session)
    {
    }

    void EmitPositionEvent(zqdPosition& record, int event) const override;
    void EmitOrderEvent(zqdOrder& record, int event) const override;

private:
    const CIdsObject* m_session;
};

} // namespace IdsModule
