#pragma once

#include "api/transportrecords.h"
#include "modules/transport/delivery/csendmessge.h"

// One quote (the live candle and the subscription's key) for one subscriber: 4022.
class CUpdateAllSubscribersQuoteEvent : public CSendMessge
{
public:
    CUpdateAllSubscribersQuoteEvent(
        const CORE_OBJECT_SYSTEM& target, const coreCalcDpa& candle, const coreNameInstrument& key);

    void doWork() override;
    const zqtrUpdateQuote& quote() const { return m_quote; }

private:
    zqtrUpdateQuote m_quote;
};
