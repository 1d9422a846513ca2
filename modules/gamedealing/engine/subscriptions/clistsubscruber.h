#pragma once

#include "modules/gamedealing/engine/instruments/createinstruments.h"
#include "modules/gamedealing/engine/subscriptions/csubscriberitem.h"

#include <memory>
#include <vector>

namespace Common {
class CSettings;
}

namespace subs {

// One quote subscription per game instrument, in the instruments' order; answers the server's
// price questions.
class CListSubscruber
{
public:
    void AddSubscribe(const ArenaDealing::ServersInstrumentPtr& instrument);
    void Subscribe();
    void UnSubscribe();
    // 0 when the object is one of the items (it takes the quote), else 1.
    int ChangeQuote(const void* object, const coreCalcDpa* quote);

    CSubscriberItem* getSubsForId(int id) const;
    std::shared_ptr<const ArenaDealing::ServersInstrument> GetInstrumentForId(int id) const;
    CSubscriberItem* GetInstrumentForIdentifier(const QString& identifier) const;
    bool GetFullTwoName(int id, QString& first, QString& second) const;
    std::vector<int> GetInstrIdList() const;
    // Throws InstrException for an unknown id.
    int GetPrecision(int id) const;
    // True when the item has a quote: its price and the price in points.
    bool GetValueForId(int id, double& price, int& points) const;
    double getBasePriceInstrument(int id) const;
    void SaveTo(Common::CSettings& node) const;

    const std::vector<std::shared_ptr<CSubscriberItem>>& Items() const { return m_items; }

private:
    std::vector<std::shared_ptr<CSubscriberItem>> m_items;
};

} // namespace subs
