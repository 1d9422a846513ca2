/*
 * Keeps one subscriber list per instrument id and routes subscriptions, removals and quotes to the
 * list with that id. Subscribing creates a missing list, while removing and quoting leave an
 * unknown instrument alone.
 */
#include "modules/dealing/session/subscriptions/cinstrumentsubscriber.h"

#include <algorithm>

namespace extern_subscriber {

CInstrumentSubscriber::iterator CInstrumentSubscriber::AddInstr(int instrumentId, int precision)
{
    // An instrument that already has a list keeps its first precision; the one passed here is then
    // ignored.
    const iterator found = FindListSubscriber(instrumentId);
    if (found != m_lists.end())
        return found;
    m_lists.emplace_back(instrumentId, precision);
    // Taken after emplace_back, which may reallocate the vector and invalidate the iterators taken
    // before it, found included.
    return m_lists.end() - 1;
}

void CInstrumentSubscriber::AddSubscriber(
    int instrumentId, int precision, const zqdSubscribePlEvent& request, const Callback& callback)
{
    AddInstr(instrumentId, precision)->AddSubscriber(request, callback);
}

void CInstrumentSubscriber::DelSubscriber(int instrumentId, const CORE_OBJECT_SYSTEM& subscriber)
{
    const iterator found = FindListSubscriber(instrumentId);
    if (found != m_lists.end())
        found->DelSubscriber(subscriber);
}

CInstrumentSubscriber::iterator CInstrumentSubscriber::FindListSubscriber(int instrumentId)
{
    return std::find_if(m_lists.begin(), m_lists.end(),
        [instrumentId](const CListSubscriber& list) { return list.IsMyInstr(instrumentId); });
}

void CInstrumentSubscriber::SendQuote(int instrumentId, double value, PriceDirection direction)
{
    const iterator found = FindListSubscriber(instrumentId);
    if (found != m_lists.end())
        found->SendQuote(value, direction);
}

} // namespace extern_subscriber
