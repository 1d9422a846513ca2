#pragma once

#include <cstdint>

namespace IdsModule {

// Lot limits in integer lot units.
class LotInfoDeliverer
{
public:
    virtual ~LotInfoDeliverer() = default;
    virtual int64_t GetMinLot() const = 0;
    virtual int64_t GetMaxLot() const = 0;
    virtual int64_t GetMaxLotDeal() const = 0;
    virtual int64_t GetStepLot() const = 0;
};

} // namespace IdsModule
