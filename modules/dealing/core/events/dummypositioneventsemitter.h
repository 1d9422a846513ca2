#pragma once

#include "modules/dealing/core/events/positioneventsemitter.h"

namespace IdsModule {

// Drops every event: the emitter of lists made for computation.
class DummyPositionEventsEmitter : public PositionEventsEmitter
{
public:
    void EmitPositionEvent(zqdPosition&, int) const override { }
    void EmitOrderEvent(zqdOrder&, int) const override { }
};

} // namespace IdsModule
