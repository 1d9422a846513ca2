/*
 * Keeps the quote items in insertion order and answers lookups by scanning from the front, so the
 * first match wins. AddSubscribe fills the list, Subscribe registers the items for quotes, and
 * ChangeQuote stores an arriving quote in its item, where GetValueForId and getBasePriceInstrument
 * read it. The raw item pointers that lookups return are borrowed from the list.
 */
#include "modules/gamedealing/engine/subscriptions/clistsubscruber.h"

#include "common/numbers/numbers.h"
#include "common/settings/csettings.h"
#include "modules/gamedealing/engine/dealingnumbers.h"
#include "modules/gamedealing/engine/servdealingexception.h"

#include <cmath>

namespace subs {

// A null instrument is skipped; the item keeps its own copy of a given one.
void CListSubscruber::AddSubscribe(const ArenaDealing::ServersInstrumentPtr& instrument)
{
    if (instrument)
        m_items.push_back(std::make_shared<CSubscriberItem>(*instrument));
}

void CListSubscruber::Subscribe()
{
    for (const auto& item : m_items)
        item->Subscribe();
}

void CListSubscruber::UnSubscribe()
{
    for (const auto& item : m_items)
        item->UnSubscribe();
}

int CListSubscruber::ChangeQuote(const void* object, const coreCalcDpa* quote)
{
    if (!quote)
        return 1;
    for (const auto& item : m_items) {
        // Compares addresses without reading through `object`, so a null or foreign pointer just
        // yields 1.
        if (item.get() == object) {
            item->UpdateQuote(*quote);
            return 0;
        }
    }
    return 1;
}

CSubscriberItem* CListSubscruber::getSubsForId(int id) const
{
    for (const auto& item : m_items)
        if (item->GetInstrId() == id)
            return item.get();
    return nullptr;
}

std::shared_ptr<const ArenaDealing::ServersInstrument> CListSubscruber::GetInstrumentForId(int id) const
{
    const CSubscriberItem* item = getSubsForId(id);
    return item ? item->GetInstrument() : nullptr;
}

CSubscriberItem* CListSubscruber::GetInstrumentForIdentifier(const QString& identifier) const
{
    for (const auto& item : m_items)
        if (item->isMyName(identifier))
            return item.get();
    return nullptr;
}

bool CListSubscruber::GetFullTwoName(int id, QString& first, QString& second) const
{
    const CSubscriberItem* item = getSubsForId(id);
    if (!item)
        return false;
    item->GetFullTwoName(first, second);
    return true;
}

std::vector<int> CListSubscruber::GetInstrIdList() const
{
    std::vector<int> ids;
    for (const auto& item : m_items)
        ids.push_back(item->GetInstrId());
    return ids;
}

int CListSubscruber::GetPrecision(int id) const
{
    const CSubscriberItem* item = getSubsForId(id);
    if (!item)
        throw InstrException("Error instr in <CListSubscruber::getPrecis>");
    return item->getPrecis();
}

bool CListSubscruber::GetValueForId(int id, double& price, int& points) const
{
    const CSubscriberItem* item = getSubsForId(id);
    if (!item)
        return false;
    // Works on one copy of the quote, so flag and price belong together. On false the outputs are
    // left untouched.
    const CSubscriberItem::Quote q = item->GetQuote();
    if (!q.ready)
        return false;
    price = q.bar.close;
    // Rounded before the integer conversion, as the product may fall just beside the whole number:
    // 1.2010 with 4 digits gives 12010.
    points = ArenaDealing::ToInt32(Common::RoundDouble(price * std::pow(10.0, item->getPrecis()), 0));
    return true;
}

// A cross is converted through the item named by its first code, with an unreversed price
// inverted; other instruments use their own item. An unknown id gives 1. The result can be 0 while
// the item used has no quote.
double CListSubscruber::getBasePriceInstrument(int id) const
{
    const CSubscriberItem* item = getSubsForId(id);
    if (!item)
        return 1.0;
    if (item->isCrossInstr()) {
        QString first;
        QString second;
        item->GetFullTwoName(first, second);
        const CSubscriberItem* base = GetInstrumentForIdentifier(first);
        // A cross whose base currency has no US dollar pair converts at 1.
        return base ? base->GetLastValue(true) : 1.0;
    }
    return item->GetLastValue(false);
}

void CListSubscruber::SaveTo(Common::CSettings& node) const
{
    Common::CSettings list = node.AddChild("InstrList");
    for (const auto& item : m_items) {
        Common::CSettings entry = list.AddChild("InstrItem");
        item->GetInstrument()->SaveTo(entry);
    }
}

} // namespace subs
