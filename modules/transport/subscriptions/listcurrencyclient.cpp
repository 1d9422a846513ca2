#include "modules/transport/subscriptions/listcurrencyclient.h"
#include "common/utf16/fixedutf16.h"

#include "common/series/bartime.h"
#include "common/series/candlefunctions.h"
#include "modules/transport/context/linkmodulestate.h"
#include "modules/transport/periods/candletime.h"

#include <QMutexLocker>
#include <QString>

namespace {

QString keyName(const coreNameInstrument& key)
{
    return Common::FixedUtf16Text(key.name, 255);
}

double single(double value)
{
    return static_cast<double>(static_cast<float>(value));
}

} // namespace

void refreshCandle(CTransportValue* value, double price, double volume)
{
    if (value)
        Common::DataArray::refreshCandle(&value->candle, price, volume);
}

ListCurrencyClient::~ListCurrencyClient() = default;

bool ListCurrencyClient::addClient(CTransportValue* value)
{
    std::unique_ptr<CTransportValue> owned(value);
    if (!value || !value->subscribers)
        return false;
    try {
        QMutexLocker lock(&m_mutex);
        if (findLocked(value->subscribers->getNameInsrument()))
            return false;
        m_values.push_back(std::move(owned));
        return true;
    } catch (...) {
        LinkModuleState::Log(1, 5, QStringLiteral("listCurrency::addClient"));
        return false;
    }
}

CTransportValue* ListCurrencyClient::findLocked(const coreNameInstrument& key) const
{
    const QByteArray name = keyName(key).toLocal8Bit();
    for (const std::unique_ptr<CTransportValue>& value : m_values)
        if (IsIdenticalSymbol(*value, name.constData(), key.type[0], key.period))
            return value.get();
    return nullptr;
}

CTransportValue* ListCurrencyClient::findClient(const coreNameInstrument* key, bool create)
{
    if (!key)
        return nullptr;
    QMutexLocker lock(&m_mutex);
    if (CTransportValue* found = findLocked(*key))
        return found;
    if (!create)
        return nullptr;
    std::unique_ptr<CTransportValue> value(new CTransportValue);
    value->subscribers.reset(new CListSubscribeObject(*key));
    m_values.push_back(std::move(value));
    return m_values.back().get();
}

CTransportValue* ListCurrencyClient::FindClient(const coreNameInstrument* key) const
{
    if (!key)
        return nullptr;
    QMutexLocker lock(&m_mutex);
    return findLocked(*key);
}

bool ListCurrencyClient::IsIdenticalSymbol(const CTransportValue& value, const char* name, char side)
{
    if (!value.subscribers || !name)
        return false;
    const coreNameInstrument& key = value.subscribers->getNameInsrument();
    return key.type[0] == side && keyName(key).toUpper() == QString::fromLocal8Bit(name).toUpper();
}

bool ListCurrencyClient::IsIdenticalSymbol(
    const CTransportValue& value, const char* name, char side, const namePeriod& period)
{
    return IsIdenticalSymbol(value, name, side)
        && time_period(value.subscribers->getTypePeriod()) == time_period(period);
}

bool ListCurrencyClient::existClient(const char* name, char side) const
{
    QMutexLocker lock(&m_mutex);
    for (const std::unique_ptr<CTransportValue>& value : m_values)
        if (IsIdenticalSymbol(*value, name, side) && value->subscribers->getCountSubs() > 0)
            return true;
    return false;
}

void ListCurrencyClient::AddSubscriber(CTransportValue* value, const CORE_OBJECT_SYSTEM* subscriber)
{
    QMutexLocker lock(&m_mutex);
    for (const std::unique_ptr<CTransportValue>& held : m_values)
        if (held.get() == value)
            value->subscribers->AddSubscriber(subscriber);
}

void ListCurrencyClient::DelSubscriber(CTransportValue* value, const CORE_OBJECT_SYSTEM* subscriber)
{
    QMutexLocker lock(&m_mutex);
    for (const std::unique_ptr<CTransportValue>& held : m_values)
        if (held.get() == value)
            value->subscribers->DeleteSubscriber(subscriber);
}

CTransportValue* ListCurrencyClient::operator[](int i) const
{
    QMutexLocker lock(&m_mutex);
    if (i < 0 || i >= static_cast<int>(m_values.size()))
        return nullptr;
    return m_values[static_cast<size_t>(i)].get();
}

int ListCurrencyClient::count() const
{
    QMutexLocker lock(&m_mutex);
    return static_cast<int>(m_values.size());
}

std::vector<coreNameInstrument> ListCurrencyClient::keys() const
{
    QMutexLocker lock(&m_mutex);
    std::vector<coreNameInstrument> out;
    out.reserve(m_values.size());
    for (const std::unique_ptr<CTransportValue>& value : m_values)
        out.push_back(value->subscribers->getNameInsrument());
    return out;
}

int ListCurrencyClient::subscriberCount(const coreNameInstrument& key) const
{
    QMutexLocker lock(&m_mutex);
    const CTransportValue* value = findLocked(key);
    return value ? value->subscribers->getCountSubs() : 0;
}

void ListCurrencyClient::updateAll(const char* name, char side, double price, double volume, int64_t time)
{
    QMutexLocker lock(&m_mutex);
    for (const std::unique_ptr<CTransportValue>& value : m_values)
        updateOneSymbol(*value, name, side, price, volume, time);
}

void ListCurrencyClient::updateOneSymbol(
    CTransportValue& value, const char* name, char side, double price, double volume, int64_t time)
{
    if (!IsIdenticalSymbol(value, name, side))
        return;
    time_period period(value.subscribers->getTypePeriod());
    long long candleTime = 0;
    if (!Common::DataArray::isBorderTime(time, period, &candleTime) || candleTime < 0)
        return;
    LinkModuleState* state = LinkModuleState::Instance();
    const int serverMode = state ? state->serverMode.load() : 0;
    const bool anyHour = serverMode == 1 || serverMode == 2;
    bool sunday = false;
    if (value.candle.time == candleTime && !period.isTick()) {
        if (anyHour || Common::DataArray::updateCandle(time, period, &sunday)) {
            refreshCandle(&value, price, volume);
            value.subscribers->Pe_SendQuote(&value.candle);
        }
        return;
    }
    const bool opens = value.candle.time <= 0 || candleTime > value.candle.time || period.isTick();
    if (!opens)
        return;
    const bool educationMode = state && state->educationMode.load() == 1;
    if (!anyHour && !educationMode && !Common::DataArray::createNewCandle(time, period, &sunday))
        return;
    value.candle.time = candleTime;
    value.candle.open = value.candle.high = value.candle.low = value.candle.close = single(price);
    value.candle.volume = single(volume);
    value.subscribers->Pe_SendQuote(&value.candle);
}

void ListCurrencyClient::Pe_SendMessageChangeConnect(const coreStateConnect& state) const
{
    QMutexLocker lock(&m_mutex);
    for (const std::unique_ptr<CTransportValue>& value : m_values)
        value->subscribers->Pe_SendMessageChangeConnect(state);
}

void ListCurrencyClient::Pe_SendMessageChangeConnect(
    const coreNameInstrument& key, const coreStateConnect& state) const
{
    QMutexLocker lock(&m_mutex);
    if (const CTransportValue* value = findLocked(key))
        value->subscribers->Pe_SendMessageChangeConnect(state);
}
