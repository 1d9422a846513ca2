#pragma once

#include "api/instrumentrecords.h"
#include "modules/dealing/core/deliverers/instrumentsubscriber.h"

namespace IdsModule {

// Quote subscriptions of the session's instruments with the transport module (4006, 4007) and
// the symbols' built-in descriptions (4025). The subscriber is the dealing module's own
// interface with the instrument item.
class IdsInstrumentSubscriber : public InstrumentSubscriber
{
public:
    void AddSubscribeInstrument(
        instruments::Item* item, const QString& identifier, const char* priceKind) const override;
    void DelSubscribeInstrument(
        instruments::Item* item, const QString& identifier, const char* priceKind) const override;
    QString GetInstrumentDescription(const QString& identifier) const override;

    // The subscription key: the identifier in UTF-16 (at most 255 units), the price kind, and
    // "I" as the first byte of the period.
    static coreNameInstrument MakeKey(const QString& identifier, const char* priceKind);
};

} // namespace IdsModule
