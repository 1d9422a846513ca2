/*
 * Holds one instrument's latest quote and registers for it with the link module. The bar and its
 * ready flag change under one mutex and are copied out together, so a reader of GetQuote gets no
 * mix of two quotes.
 */
#include "modules/gamedealing/engine/subscriptions/csubscriberitem.h"

#include "common/numbers/numbers.h"
#include "framework/proxies/linkmodulewrapper.h"

#include <QMutexLocker>

namespace subs {

CSubscriberItem::CSubscriberItem(const ArenaDealing::ServersInstrument& instrument)
    : m_instrument(std::make_shared<ArenaDealing::ServersInstrument>(instrument))
{
}

void CSubscriberItem::Subscribe()
{
    if (m_state == Subscribed)
        return;
    coreNameInstrument key = m_instrument->GetCoreNameInstrument();
    LinkModuleWrapper().ZqtrAddSubscribeInstrument(this, key);
    m_state = Subscribed;
}

void CSubscriberItem::UnSubscribe()
{
    if (m_state == NotSubscribed)
        return;
    coreNameInstrument key = m_instrument->GetCoreNameInstrument();
    LinkModuleWrapper().ZqtrDelSubscribeInstrument(this, key);
    m_state = NotSubscribed;
    QMutexLocker lock(&m_lock);
    // Marks the price as gone; the bar stays, so GetLastValue() without an argument still returns
    // the old close.
    m_quote.ready = false;
}

void CSubscriberItem::UpdateQuote(const coreCalcDpa& bar)
{
    QMutexLocker lock(&m_lock);
    m_quote.bar = bar;
    m_quote.ready = true;
}

CSubscriberItem::Quote CSubscriberItem::GetQuote() const
{
    QMutexLocker lock(&m_lock);
    return m_quote;
}

// A reversed instrument gives its rounded price. Otherwise the factor is 1, or the reciprocal with
// `inverse`: 1.25 gives 0.8. Without a quote, or with a zero close to invert, it is 0.
double CSubscriberItem::GetLastValue(bool inverse) const
{
    const Quote q = GetQuote();
    if (!q.ready)
        return 0;
    const double v = q.bar.close;
    if (getReverse())
        return Common::RoundDouble(v, getPrecis());
    if (!inverse)
        return 1.0;
    if (Common::double_eq(v, 0, 2.220446049250313e-16))
        return 0;
    return 1.0 / Common::RoundDouble(v, getPrecis());
}

} // namespace subs
