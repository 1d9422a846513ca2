#pragma once

#include "api/dataitemrecords.h"
#include "modules/transport/subscriptions/ctransportvalue.h"

#include <QMutex>
#include <memory>
#include <vector>

// The quote client's subscriptions: one per key (name, side letter, period).
class ListCurrencyClient
{
public:
    ListCurrencyClient() = default;
    ~ListCurrencyClient();
    ListCurrencyClient(const ListCurrencyClient&) = delete;
    ListCurrencyClient& operator=(const ListCurrencyClient&) = delete;

    // The list takes the value; false (and the value deleted) when it is refused.
    bool addClient(CTransportValue* value);
    // The subscription of the key, created with an empty candle when asked to.
    CTransportValue* findClient(const coreNameInstrument* key, bool create);
    CTransportValue* FindClient(const coreNameInstrument* key) const;
    static bool IsIdenticalSymbol(const CTransportValue& value, const char* name, char side);
    static bool IsIdenticalSymbol(
        const CTransportValue& value, const char* name, char side, const namePeriod& period);
    bool existClient(const char* name, char side) const;
    void AddSubscriber(CTransportValue* value, const CORE_OBJECT_SYSTEM* subscriber);
    void DelSubscriber(CTransportValue* value, const CORE_OBJECT_SYSTEM* subscriber);
    CTransportValue* operator[](int i) const;
    int count() const;
    // The keys of all subscriptions in list order.
    std::vector<coreNameInstrument> keys() const;
    int subscriberCount(const coreNameInstrument& key) const;

    // Applies one quote to every subscription of name and side, in every period.
    void updateAll(const char* name, char side, double price, double volume, int64_t time);
    void Pe_SendMessageChangeConnect(const coreStateConnect& state) const;
    void Pe_SendMessageChangeConnect(const coreNameInstrument& key, const coreStateConnect& state) const;

private:
    CTransportValue* findLocked(const coreNameInstrument& key) const;
    void updateOneSymbol(
        CTransportValue& value, const char* name, char side, double price, double volume, int64_t time);

    mutable QMutex m_mutex;
    std::vector<std::unique_ptr<CTransportValue>> m_values;
};
