#pragma once

#include "api/dataitemrecords.h"
#include "modules/transport/subscriptions/czqobjectsystem.h"

#include <QMutex>
#include <string>
#include <vector>

// The subscribers of one subscription, without duplicates, in the order they came.
class CListSubscribeObject
{
public:
    CListSubscribeObject();
    explicit CListSubscribeObject(const coreNameInstrument& key);
    CListSubscribeObject(const char* name, const char* side, const namePeriod& period);

    void AddSubscriber(const CORE_OBJECT_SYSTEM* subscriber);
    void DeleteSubscriber(const CORE_OBJECT_SYSTEM* subscriber);
    int getCountSubs() const;
    std::vector<CZqObjectSystem> subscribers() const;

    const coreNameInstrument& getNameInsrument() const { return m_key; }
    char getType() const { return m_key.type[0]; }
    const namePeriod& getTypePeriod() const { return m_key.period; }
    std::string getNameAscii() const;

    // One posted event per subscriber.
    void Pe_SendQuote(const coreCalcDpa* candle) const;
    void Pe_SendMessageChangeConnect(const coreStateConnect& state) const;
    void Pe_SendMessageNoData(unsigned message) const;

private:
    mutable QMutex m_mutex;
    std::vector<CZqObjectSystem> m_subscribers;
    coreNameInstrument m_key;
};
