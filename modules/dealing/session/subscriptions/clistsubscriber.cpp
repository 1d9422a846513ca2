/*
 * Holds the subscribers of one instrument, identified by interface and object together, and passes
 * each quote on to them.
 */
#include "modules/dealing/session/subscriptions/clistsubscriber.h"

#include <algorithm>

namespace extern_subscriber {

void CListSubscriber::AddSubscriber(const zqdSubscribePlEvent& request, const Callback& callback)
{
    const CORE_OBJECT_SYSTEM subscriber { request.subscriberInterface, request.subscriber };
    if (FindSubscriber(subscriber) != m_subscribers.end())
        return;
    // Each subscriber takes over the list's precision, so all of one instrument report the same
    // digits.
    m_subscribers.emplace_back(request, callback, m_precision);
}

void CListSubscriber::DelSubscriber(const CORE_OBJECT_SYSTEM& subscriber)
{
    const auto found = FindSubscriber(subscriber);
    // erase must not be given end(), so an unknown subscriber is skipped.
    if (found != m_subscribers.end())
        m_subscribers.erase(found);
}

std::vector<CItemSubscriber>::iterator CListSubscriber::FindSubscriber(const CORE_OBJECT_SYSTEM& subscriber)
{
    return std::find_if(m_subscribers.begin(), m_subscribers.end(),
        [&subscriber](const CItemSubscriber& item) { return item.IsMySubscriber(subscriber); });
}

// The callbacks' answers are dropped here, so one subscriber's result does not keep the quote from
// the next.
void CListSubscriber::SendQuote(double value, PriceDirection direction)
{
    // By index: a callback that subscribes another object must not break the walk.
    for (size_t i = 0; i < m_subscribers.size(); ++i)
        m_subscribers[i].SendQuoteSubscribe(value, direction);
}

} // namespace extern_subscriber
