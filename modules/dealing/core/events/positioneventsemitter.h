#pragma once

struct zqdOrder;
struct zqdPosition;

namespace IdsModule {

// Where a position list reports its changes: 16011 added, 16012 deleted, 16013 changed for
// positions; 16008 added, 16009 deleted, 16010 changed for orders.
class PositionEventsEmitter
{
public:
    virtual ~PositionEventsEmitter() = default;
    virtual void EmitPositionEvent(zqdPosition& record, int event) const = 0;
    virtual void EmitOrderEvent(zqdOrder& record, int event) const = 0;
};

} // namespace IdsModule
