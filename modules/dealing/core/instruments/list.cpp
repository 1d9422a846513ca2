/*
 * Brings a session's instruments in line with each new message. Binary and XML input are both
 * turned into a vector of records and pass through Fill, which drops pairs no longer named,
 * updates or adds the others, then sorts and reads descriptions. Surviving items are updated in
 * place, so their quotes and subscriptions carry over. The list shares ownership of its items,
 * while most lookups return plain pointers that hold only as long as the item is owned somewhere.
 */
#include "modules/dealing/core/instruments/list.h"

#include "api/dealingrecords.h"
#include "common/settings/csettings.h"
#include "modules/dealing/protocol/cidsstreampacket.h"
#include "modules/dealing/protocol/xml/idsxml.h"

#include <algorithm>
#include <set>

namespace instruments {

bool compareInstr(const std::shared_ptr<Item>& a, const std::shared_ptr<Item>& b)
{
    return a && b && a->GetSortWeight() < b->GetSortWeight();
}

List::List(void* parent, const std::shared_ptr<IdsModule::InstrumentSubscriber>& subscriber)
    : m_parent(parent)
    , m_subscriber(subscriber)
{
}

List::~List()
{
    // Gives back the one count the list took for each item. An item still shared elsewhere lives
    // on with its other counts, and one that dies with the list unsubscribes by force.
    Unsubsribe();
}

void List::InitPacket(const CIdsStreamPacket& packet, const IdsModule::SettingsOfDealByInstrument* settings)
{
    fillArray(packet.GetBody(), packet.GetLenBody(), settings);
}

void List::fillArray(const void* data, int length, const IdsModule::SettingsOfDealByInstrument* settings)
{
    if (!data || length <= 0)
        return;
    std::vector<Instrum> records;
    const auto* bytes = static_cast<const unsigned char*>(data);
    // Only whole records are read: a body of 60 bytes gives two and its last 10 bytes are ignored.
    for (int at = 0; at + int(sizeof(Instrum)) <= length; at += int(sizeof(Instrum)))
        records.push_back(ReadInstrum(bytes + at));
    Fill(records, settings);
}

void List::InitPacket(const Common::CSettings& message, const IdsModule::SettingsOfDealByInstrument* settings)
{
    fillArray(message, settings);
}

void List::fillArray(const Common::CSettings& message, const IdsModule::SettingsOfDealByInstrument* settings)
{
    const Common::CSettings list = message.GetChild(QStringLiteral("InstrList"));
    if (list.IsDummy())
        return;
    // An "InstrList" with no entries is not the same as a missing one: it leads to an empty
    // vector, and Fill then removes all items.
    std::vector<Common::CSettings> records;
    for (Common::CSettings item = list.GetChild(QStringLiteral("InstrItem")); !item.IsDummy();
         item = item.GetNextSibling(QStringLiteral("InstrItem")))
        records.push_back(item);
    Fill(records, settings);
}

int List::RecordId(const Common::CSettings& record)
{
    return record.GetAttribute<int>(QStringLiteral("InstrId"));
}

void List::Fill(const std::vector<Instrum>& records, const IdsModule::SettingsOfDealByInstrument* settings)
{
    // Removal comes first so that an id can pass to another pair. If id 5 was EUR/USD and is now
    // GBP/USD, with EUR/USD gone, the old item is dropped and a new one subscribes under its own
    // name. The other way round, AddInstrument would find id 5 and overwrite the old item while it
    // is subscribed.
    RemoveNotNeededInstruments(records);
    AddNewNeededInstruments(records, settings);
    // Sorting and descriptions wait until the new items are in the list.
    sortInstr();
    ReadDescSymbol();
}

void List::Fill(
    const std::vector<Common::CSettings>& records, const IdsModule::SettingsOfDealByInstrument* settings)
{
    RemoveNotNeededInstruments(records);
    AddNewNeededInstruments(records, settings);
    sortInstr();
    ReadDescSymbol();
}

namespace {
template <class Record> void RemoveUnmatched(Items& items, const std::vector<Record>& records)
{
    items.erase(std::remove_if(items.begin(), items.end(),
                    [&records](const std::shared_ptr<Item>& item) {
                        // One record with the same base and quote values is enough to keep an
                        // item. When the last owner lets go of a removed one, its destructor ends
                        // the subscription.
                        return std::none_of(records.begin(), records.end(),
                            [&item](const Record& record) { return item->IsEqual(record); });
                    }),
        items.end());
}
} // namespace

void List::RemoveNotNeededInstruments(const std::vector<Instrum>& records)
{
    RemoveUnmatched(m_items, records);
}

void List::RemoveNotNeededInstruments(const std::vector<Common::CSettings>& records)
{
    RemoveUnmatched(m_items, records);
}

namespace {
// An item that comes back under an id no record uses takes the record's new id, instead of
// staying beside a second item for the same pair.
template <class Record>
void MoveToNewIds(Items& items, const std::vector<Record>& records, int (*id)(const Record&))
{
    // Say EUR/USD is held under id 5 and the message now lists it as 9. No record uses 5 and no
    // item has 9, so the item takes the record, and AddInstrument then finds it by id 9.
    std::set<int> ids;
    for (const Record& record : records)
        ids.insert(id(record));
    for (const Record& record : records) {
        const int wanted = id(record);
        // An item that already has this id is left for AddInstrument to update.
        if (std::any_of(
                items.begin(), items.end(), [wanted](const auto& item) { return item->GetId() == wanted; }))
            continue;
        for (const std::shared_ptr<Item>& item : items) {
            // An item whose id still appears in the message belongs to that record and must not be
            // moved to this one.
            if (!ids.count(item->GetId()) && item->IsEqual(record)) {
                *item = record;
                break;
            }
        }
    }
}
} // namespace

void List::AddNewNeededInstruments(
    const std::vector<Instrum>& records, const IdsModule::SettingsOfDealByInstrument* settings)
{
    MoveToNewIds<Instrum>(m_items, records, &List::RecordId);
    for (const Instrum& record : records)
        AddInstrument(record, settings);
}

void List::AddNewNeededInstruments(
    const std::vector<Common::CSettings>& records, const IdsModule::SettingsOfDealByInstrument* settings)
{
    MoveToNewIds<Common::CSettings>(m_items, records, &List::RecordId);
    for (const Common::CSettings& record : records)
        AddInstrument(record, settings);
}

template <class Record>
void List::AddInstrument(const Record& record, const IdsModule::SettingsOfDealByInstrument* settings)
{
    // A known item already holds the list's subscription, so it is not counted again. This also
    // means that a repeated id in a binary packet leaves one item with the later record's values.
    if (Item* item = getInstrumentForId(RecordId(record))) {
        *item = record;
        item->SetSettingsOfDealByInstrument(settings);
        return;
    }
    auto item = std::make_shared<Item>(m_parent, record, m_subscriber);
    item->SetSettingsOfDealByInstrument(settings);
    // Takes the single count that Unsubsribe later gives back.
    item->SubscribeInstrument();
    m_items.push_back(item);
}
// The template's body is visible only here, so code elsewhere can link to these two forms alone.
// Another record type needs its own line.
template void List::AddInstrument<Instrum>(const Instrum&, const IdsModule::SettingsOfDealByInstrument*);
template void List::AddInstrument<Common::CSettings>(
    const Common::CSettings&, const IdsModule::SettingsOfDealByInstrument*);

void List::RemoveInstruments(const std::vector<Item*>& items)
{
    // The ids are collected before anything is erased, because the pointers may refer to the
    // list's own items, which the erase can destroy. Null entries are skipped.
    std::set<int> ids;
    for (const Item* item : items)
        if (item)
            ids.insert(item->GetId());
    m_items.erase(std::remove_if(m_items.begin(), m_items.end(),
                      [&ids](const std::shared_ptr<Item>& item) { return ids.count(item->GetId()) > 0; }),
        m_items.end());
}

Item* List::at(int index)
{
    return index >= 0 && index < Size() ? m_items[size_t(index)].get() : nullptr;
}

const Item* List::at(int index) const
{
    return index >= 0 && index < Size() ? m_items[size_t(index)].get() : nullptr;
}

Item* List::getInstrumentForId(int id) const
{
    const auto found = FindInstrumentById(m_items, id);
    return found == m_items.end() ? nullptr : found->get();
}

Items::const_iterator List::FindInstrumentById(const Items& items, int id)
{
    return std::find_if(
        items.begin(), items.end(), [id](const std::shared_ptr<Item>& item) { return item->GetId() == id; });
}

Item* List::getInstrumentForName(const char* name, bool fullName) const
{
    // The temporary shared pointer ends here, but m_items still owns the item, so the plain
    // pointer stays valid.
    return FindInstrumentForName(m_items, name, fullName).get();
}

std::shared_ptr<Item> List::FindInstrumentForName(const Items& items, const char* name, bool fullName)
{
    if (!name)
        return nullptr;
    // At most 254 bytes of the name are looked at, so a longer one is compared by its first 254
    // characters.
    const QString wanted = QString::fromLatin1(name, int(qstrnlen(name, 254)));
    const auto found = std::find_if(items.begin(), items.end(), [&](const std::shared_ptr<Item>& item) {
        return (fullName ? item->GetFullName() : item->GetIdentifier()) == wanted;
    });
    return found == items.end() ? nullptr : *found;
}

Item* List::GetInstrumentForAlias(const QString& alias) const
{
    const auto found = std::find_if(m_items.begin(), m_items.end(),
        [&alias](const std::shared_ptr<Item>& item) { return item->GetAlias() == alias; });
    return found == m_items.end() ? nullptr : found->get();
}

Item* List::getInstrForTwoName(const QString& a, const QString& b) const
{
    const auto found = std::find_if(m_items.begin(), m_items.end(), [&](const std::shared_ptr<Item>& item) {
        // The order of the two names does not matter for the full name, but it does for the joined
        // identifier: "EUR" and "GBP" match "EURGBP", not "GBPEUR". The first match in sort order
        // wins.
        return (item->isExistInFullName(a) && item->isExistInFullName(b)) || item->GetIdentifier() == a + b;
    });
    return found == m_items.end() ? nullptr : found->get();
}

double List::getBasePriceInstrument(int id, LastValueData value) const
{
    const Item* item = getInstrumentForId(id);
    // An unknown id is priced at 1.0, not 0, so the result alone does not show that the instrument
    // is absent.
    if (!item)
        return 1.0;
    if (!item->isCrossInstr())
        return item->GetLastValue(value, false);
    // A cross is priced through its first currency's own item. For CHF/JPY that is "CHF": if it is
    // quoted as USD/CHF at 0.80, one franc is worth 1 / 0.80 = 1.25.
    QString first, second;
    item->GetFullTwoName(first, second);
    const Item* base = getInstrumentForName(first.toLatin1().constData(), false);
    // Without the base currency's own instrument there is no price to convert by.
    return base ? base->GetLastValue(value, true) : 0;
}

int List::GetListInstrumentForInterface(zqdListInstrument* list) const
{
    if (!list || list->count <= 0 || !list->list)
        return 1;
    // The count goes in as the capacity and comes out as the number written. With room for 10 and
    // 12 items, the first 10 are filled and the result is still 0.
    const int capacity = list->count;
    list->count = 0;
    for (const std::shared_ptr<Item>& item : m_items) {
        if (list->count >= capacity)
            break;
        if (item->FillDataFromInteface(&list->list[list->count]) == 0)
            ++list->count;
    }
    return 0;
}

bool List::IsExistObject(const Item* item) const
{
    // Only addresses are compared and the argument is never read, so it may point to an item that
    // no longer exists.
    return std::any_of(m_items.begin(), m_items.end(),
        [item](const std::shared_ptr<Item>& own) { return own.get() == item; });
}

void List::ReadDescSymbol()
{
    for (const std::shared_ptr<Item>& item : m_items)
        item->ReadDescSymbol();
}

void List::Unsubsribe()
{
    for (const std::shared_ptr<Item>& item : m_items)
        item->UnSubscribeInstrument(false);
}

void List::freeData()
{
    // The counts are given back while the list can still reach the items. Clearing first would
    // leave an item shared elsewhere with the list's count on it.
    Unsubsribe();
    m_items.clear();
}

void List::sortInstr()
{
    // A stable sort keeps items of equal weight in their present order, so they do not change
    // places from one message to the next.
    std::stable_sort(m_items.begin(), m_items.end(), &compareInstr);
}

void List::InitPacket(const Packet::IdsXml& message, const IdsModule::SettingsOfDealByInstrument* settings)
{
    InitPacket(message.GetParsedXml(), settings);
}

void List::fillArray(const Packet::IdsXml& message, const IdsModule::SettingsOfDealByInstrument* settings)
{
    fillArray(message.GetParsedXml(), settings);
}

} // namespace instruments
