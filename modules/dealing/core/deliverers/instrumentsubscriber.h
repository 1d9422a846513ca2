#pragma once

#include <QString>

namespace instruments {
class Item;
}

namespace IdsModule {

// Opens and closes an instrument's quote subscription and gives its description.
class InstrumentSubscriber
{
public:
    virtual ~InstrumentSubscriber() = default;
    virtual void AddSubscribeInstrument(
        instruments::Item* item, const QString& identifier, const char* priceKind) const = 0;
    virtual void DelSubscribeInstrument(
        instruments::Item* item, const QString& identifier, const char* priceKind) const = 0;
    virtual QString GetInstrumentDescription(const QString& identifier) const = 0;
};

} // namespace IdsModule
