#pragma once

#include "modules/transport/subscriptions/clistsubscribeobject.h"

#include <memory>

// One subscription: its subscribers and the live candle built from its quotes.
struct CTransportValue
{
    std::unique_ptr<CListSubscribeObject> subscribers;
    coreCalcDpa candle {};
};

// Folds one quote into the live candle.
void refreshCandle(CTransportValue* value, double price, double volume);
