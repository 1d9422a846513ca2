#pragma once

#include <cstdint>

namespace IdsModule {

// The account's money figures.
class IdsInterface
{
public:
    virtual ~IdsInterface() = default;
    virtual double GetUserDepo() const = 0;
    virtual double GetAvailableMargin() const = 0;
    // -1 when the account has none.
    virtual int64_t GetDefaultLotMultiplier() const = 0;
};

} // namespace IdsModule
