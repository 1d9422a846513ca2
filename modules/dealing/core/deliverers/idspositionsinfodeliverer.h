#pragma once

class CListPositionNlf;
class CPositionNlf;

namespace IdsModule {

// The session's positions.
class IdsPositionsInfoDeliverer
{
public:
    virtual ~IdsPositionsInfoDeliverer() = default;
    virtual double GetLot() const = 0;
    virtual const CListPositionNlf& getDataPos() const = 0;
    virtual bool GetPosition(int instrumentId, CPositionNlf& out) const = 0;
    // Merges a newly received list with the previous one.
    virtual void UpdatePositions(const CListPositionNlf& previous, CListPositionNlf& received) const = 0;
};

} // namespace IdsModule
