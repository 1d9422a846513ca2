#include "modules/transport/subscriptions/clistsubscribeobject.h"
#include "common/text/fixedcopy.h"
#include "common/utf16/fixedutf16.h"
#include "modules/transport/periods/keytext.h"

#include "modules/transport/delivery/cchangecoreconnect.h"
#include "modules/transport/delivery/cupdateallsubscribersquoteevent.h"
#include "modules/transport/delivery/deliveryobject.h"

#include <QMutexLocker>
#include <QString>
#include <algorithm>
#include <cstring>

CListSubscribeObject::CListSubscribeObject()
{
    std::memset(&m_key, 0, sizeof m_key);
}

CListSubscribeObject::CListSubscribeObject(const coreNameInstrument& key)
    : m_key(key)
{
}

CListSubscribeObject::CListSubscribeObject(const char* name, const char* side, const namePeriod& period)
{
    std::memset(&m_key, 0, sizeof m_key);
    Common::SetFixedUtf16Text(
        m_key.name, 255, QString::fromLocal8Bit(name ? name : ""), Common::FixedOverflow::Cut);
    Common::CopyFixed(m_key.type, side);
    m_key.period = period;
}

void CListSubscribeObject::AddSubscriber(const CORE_OBJECT_SYSTEM* subscriber)
{
    if (!subscriber)
        return;
    QMutexLocker lock(&m_mutex);
    const CZqObjectSystem value(*subscriber);
    if (std::find(m_subscribers.begin(), m_subscribers.end(), value) == m_subscribers.end())
        m_subscribers.push_back(value);
}

void CListSubscribeObject::DeleteSubscriber(const CORE_OBJECT_SYSTEM* subscriber)
{
    if (!subscriber)
        return;
    QMutexLocker lock(&m_mutex);
    const auto it = std::find(m_subscribers.begin(), m_subscribers.end(), CZqObjectSystem(*subscriber));
    if (it != m_subscribers.end())
        m_subscribers.erase(it);
}

int CListSubscribeObject::getCountSubs() const
{
    QMutexLocker lock(&m_mutex);
    return static_cast<int>(m_subscribers.size());
}

std::vector<CZqObjectSystem> CListSubscribeObject::subscribers() const
{
    QMutexLocker lock(&m_mutex);
    return m_subscribers;
}

std::string CListSubscribeObject::getNameAscii() const
{
    return PackedLocal8Bit(m_key.name, 255);
}

void CListSubscribeObject::Pe_SendQuote(const coreCalcDpa* candle) const
{
    if (!candle)
        return;
    QMutexLocker lock(&m_mutex);
    for (const CZqObjectSystem& subscriber : m_subscribers)
        DeliveryObject::spostEvent(new CUpdateAllSubscribersQuoteEvent(subscriber, *candle, m_key));
}

void CListSubscribeObject::Pe_SendMessageChangeConnect(const coreStateConnect& state) const
{
    QMutexLocker lock(&m_mutex);
    for (const CZqObjectSystem& subscriber : m_subscribers)
        DeliveryObject::spostEvent(new CChangeCoreConnect(subscriber, state));
}

void CListSubscribeObject::Pe_SendMessageNoData(unsigned message) const
{
    QMutexLocker lock(&m_mutex);
    for (const CZqObjectSystem& subscriber : m_subscribers)
        DeliveryObject::spostEvent(new CSendMessge(message, subscriber));
}
