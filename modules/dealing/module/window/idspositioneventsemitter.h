#pragma once

#include "modules/dealing/core/events/positioneventsemitter.h"

class CIdsModule;

namespace IdsModule {

// A session's position list reporting its changes to the other modules: each one goes out as
// the module's dealing event with the session as its account word.
class IdsPositionEventsEmitter : public PositionEventsEmitter
{
public:
    IdsPositionEventsEmitter(CIdsModule* module, void* session);
    void EmitPositionEvent(zqdPosition& record, int event) const override;
    void EmitOrderEvent(zqdOrder& record, int event) const override;

private:
    CIdsModule* m_module;
    void* m_session;
};

} // namespace IdsModule
