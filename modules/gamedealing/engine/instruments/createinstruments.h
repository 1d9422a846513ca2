#pragma once

#include "modules/gamedealing/engine/instruments/serversinstrument.h"

#include <memory>
#include <vector>

namespace ArenaDealing {

typedef std::shared_ptr<ServersInstrument> ServersInstrumentPtr;

ServersInstrumentPtr Create(const QString& identifier, const QString& crossQuote, int32_t divider,
    uint8_t reverse, int32_t instrId, const QString& baseVal, const QString& quoteVal, const QString& alias,
    const QString& units, int32_t minLot, int32_t maxLot, int32_t maxLotDeal, int32_t stepLot,
    double commission, double minLimitPL, int32_t lot, bool useLeverage);

// The thirteen game instruments, in the order every list derived from them keeps.
std::vector<ServersInstrumentPtr> CreateInstruments();

} // namespace ArenaDealing
