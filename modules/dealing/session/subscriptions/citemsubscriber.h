#pragma once

#include "api/corerecords.h"
#include "modules/dealing/api/positionrecords.h"

#include <any>
#include <functional>

namespace extern_subscriber {

// 1 the close rose, 2 it fell, 0 unchanged or unknown.
enum PriceDirection : int { PriceUnchanged = 0, PriceUp = 1, PriceDown = 2 };

typedef std::function<int(std::any)> Callback;

// One outside subscriber of an instrument's profit: its request and its callback, which gets a
// zqdOutPlEvent on every new value.
class CItemSubscriber
{
public:
    CItemSubscriber(const zqdSubscribePlEvent& request, const Callback& callback, int precision);

    bool IsMySubscriber(const CORE_OBJECT_SYSTEM& subscriber) const;
    // Stores the value and direction and calls the callback; its answer is returned.
    int SendQuoteSubscribe(double value, PriceDirection direction);

    const zqdSubscribePlEvent& GetRequest() const { return m_request; }
    double GetValue() const { return m_value; }
    int GetPrecision() const { return m_precision; }
    PriceDirection GetDirection() const { return m_direction; }

private:
    zqdSubscribePlEvent m_request;
    double m_value = 0;
    int m_precision;
    PriceDirection m_direction = PriceUnchanged;
    Callback m_callback;
};

} // namespace extern_subscriber
