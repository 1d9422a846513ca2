/*
 * Packs the candle and the key into one record inside the event and sends its address, which is
 * good only until the event is deleted.
 */
#include "modules/transport/delivery/cupdateallsubscribersquoteevent.h"

#include "api/transportmessages.h"

CUpdateAllSubscribersQuoteEvent::CUpdateAllSubscribersQuoteEvent(
    const CORE_OBJECT_SYSTEM& target, const coreCalcDpa& candle, const coreNameInstrument& key)
    : CSendMessge(ZQTR_CHANGE_QUOTE, target)
{
    m_quote.candle = candle;
    m_quote.key = key;
}

void CUpdateAllSubscribersQuoteEvent::doWork()
{
    doWorkEvent(reinterpret_cast<ZQ_LPARAM>(&m_quote));
}
