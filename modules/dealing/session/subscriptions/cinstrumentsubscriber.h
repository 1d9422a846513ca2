#pragma once

#include "modules/dealing/session/subscriptions/clistsubscriber.h"

#include <vector>

namespace extern_subscriber {

// The session's profit subscriptions: one entry per instrument, in order of first
// subscription; an entry stays when its last subscriber leaves.
class CInstrumentSubscriber
{
public:
    typedef std::vector<CListSubscriber>::iterator iterator;

    iterator AddInstr(int instrumentId, int precision);
    void AddSubscriber(
        int instrumentId, int precision, const zqdSubscribePlEvent& request, const Callback& callback);
    void DelSubscriber(int instrumentId, const CORE_OBJECT_SYSTEM& subscriber);
    iterator FindListSubscriber(int instrumentId);
    iterator end() { return m_lists.end(); }
    void SendQuote(int instrumentId, double value, PriceDirection direction);
    void Clear() { m_lists.clear(); }
    size_t size() const { return m_lists.size(); }

private:
    std::vector<CListSubscriber> m_lists;
};

} // namespace extern_subscriber
