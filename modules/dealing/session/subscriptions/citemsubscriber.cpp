/*
 * Turns each new value of one subscription into a zqdOutPlEvent for the subscriber's callback.
 */
#include "modules/dealing/session/subscriptions/citemsubscriber.h"

#include <cstring>

namespace extern_subscriber {

CItemSubscriber::CItemSubscriber(const zqdSubscribePlEvent& request, const Callback& callback, int precision)
    : m_request(request)
    , m_precision(precision)
    , m_callback(callback)
{
}

bool CItemSubscriber::IsMySubscriber(const CORE_OBJECT_SYSTEM& subscriber) const
{
    // Both parts must match, so one object subscribed through two interfaces counts as two
    // subscribers.
    return m_request.subscriberInterface == subscriber.m_if && m_request.subscriber == subscriber.m_object;
}

int CItemSubscriber::SendQuoteSubscribe(double value, PriceDirection direction)
{
    m_value = value;
    m_direction = direction;
    zqdOutPlEvent out;
    std::memset(static_cast<void*>(&out), 0, sizeof out);
    out.subscription = m_request;
    std::memcpy(out.price, &m_value, sizeof out.price);
    out.digits = m_precision;
    out.direction = m_direction;
    // Calling an empty std::function would throw, so without a callback the value is only stored
    // and the answer is 0.
    return m_callback ? m_callback(std::any(out)) : 0;
}

} // namespace extern_subscriber
