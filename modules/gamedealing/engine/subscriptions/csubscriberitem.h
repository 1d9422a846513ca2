#pragma once

#include "api/datapointrecords.h"
#include "modules/gamedealing/engine/instruments/serversinstrument.h"

#include <QMutex>

#include <memory>

namespace subs {

enum StateSubscribe { NotSubscribed = 0, Subscribed = 1 };

// The last quote of one game instrument, as the link module delivers it.
class CSubscriberItem
{
public:
    // One published quote: the bar and whether there is one.
    struct Quote
    {
        coreCalcDpa bar { 0, 0, 0, 0, 0, 0 };
        bool ready = false;
    };

    explicit CSubscriberItem(const ArenaDealing::ServersInstrument& instrument);

    void Subscribe();
    void UnSubscribe();
    void UpdateQuote(const coreCalcDpa& bar);

    Quote GetQuote() const;
    bool IsQuoteReady() const { return GetQuote().ready; }
    double GetLastValue() const { return GetQuote().bar.close; }
    // The factor that turns the instrument's money into US dollars (see getBasePriceInstrument).
    double GetLastValue(bool inverse) const;

    std::shared_ptr<const ArenaDealing::ServersInstrument> GetInstrument() const { return m_instrument; }
    int GetInstrId() const { return m_instrument->GetInstrId(); }
    int getPrecis() const { return m_instrument->GetNumDig(); }
    uint8_t getReverse() const { return m_instrument->GetIsReversed(); }
    int16_t getDevider() const { return int16_t(m_instrument->GetDivider()); }
    bool isCrossInstr() const { return m_instrument->IsCross(); }
    QString getXQuote() const { return m_instrument->GetCrossQuote(); }
    void GetFullTwoName(QString& first, QString& second) const
    {
        m_instrument->GetFullTwoName(first, second);
    }
    bool isMyName(const QString& text) const { return m_instrument->GetIdentifier() == text; }
    StateSubscribe GetSubscribingState() const { return m_state; }
    void SetSubscribingState(StateSubscribe state) { m_state = state; }

private:
    std::shared_ptr<const ArenaDealing::ServersInstrument> m_instrument;
    StateSubscribe m_state = NotSubscribed;
    mutable QMutex m_lock;
    Quote m_quote;
};

} // namespace subs
