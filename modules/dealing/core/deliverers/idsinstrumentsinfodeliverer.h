#pragma once

namespace instruments {
class Item;
}

namespace IdsModule {

// The session's instruments by id.
class IdsInstrumentsInfoDeliverer
{
public:
    virtual ~IdsInstrumentsInfoDeliverer() = default;
    // Null for an unknown id.
    virtual instruments::Item* getInstrumentForId(int id) const = 0;
};

} // namespace IdsModule
