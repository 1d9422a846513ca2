#pragma once

#include "modules/dealing/session/subscriptions/citemsubscriber.h"

#include <vector>

namespace extern_subscriber {

// The profit subscribers of one instrument, in order of subscription.
class CListSubscriber
{
public:
    CListSubscriber(int instrumentId, int precision)
        : m_instrumentId(instrumentId)
        , m_precision(precision)
    {
    }

    // A second subscription of the same interface and object is ignored.
    void AddSubscriber(const zqdSubscribePlEvent& request, const Callback& callback);
    void DelSubscriber(const CORE_OBJECT_SYSTEM& subscriber);
    std::vector<CItemSubscriber>::iterator FindSubscriber(const CORE_OBJECT_SYSTEM& subscriber);
    void SendQuote(double value, PriceDirection direction);
    bool IsMyInstr(int instrumentId) const { return m_instrumentId == instrumentId; }

    int GetPrecision() const { return m_precision; }
    const std::vector<CItemSubscriber>& GetSubscribers() const { return m_subscribers; }

private:
    int m_instrumentId;
    int m_precision;
    std::vector<CItemSubscriber> m_subscribers;
};

} // namespace extern_subscriber
