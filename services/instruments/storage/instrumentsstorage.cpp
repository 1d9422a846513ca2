/*
 * Keeps a sorted collection of live instruments in step with the core's instruments manager. After
 * Start, the manager's lists reach OnAppend and OnRemove, which change the collection first and
 * then tell the owner, in one call or one per instrument depending on the constructor used. Quotes
 * arrive as messages and go to the instrument whose address they carry. Instruments are shared
 * pointers, so one that leaves the collection stays subscribed until its last holder lets go.
 */
#include "services/instruments/storage/instrumentsstorage.h"

#include "api/coremessages.h"
#include "api/transportmessages.h"
#include "services/instruments/storage/dealinginstrument.h"

#include <QSet>
#include <QStringList>

#include <algorithm>

namespace Common {

InstrumentsStorage::InstrumentsStorage(Appended appended, Removed removed)
    : m_appended(std::move(appended))
    , m_removed(std::move(removed))
{
}

InstrumentsStorage::InstrumentsStorage(ListAppended appended, ListRemoved removed)
    : m_listAppended(std::move(appended))
    , m_listRemoved(std::move(removed))
{
}

void InstrumentsStorage::Start()
{
    // No list arrives before this point. The callbacks capture this, so the subscriber must not
    // outlive the storage; updates are ignored, as the third callback is null.
    m_subscriber = std::make_shared<InstrumentsManagerSubscriber>(
        [this](const InstrumentPositions& list) { OnAppend(list); },
        [this](const InstrumentPositions& list) { OnRemove(list); }, nullptr);
}

void InstrumentsStorage::OnAppend(const InstrumentPositions& instruments)
{
    std::vector<std::pair<int, Instrument>> added;
    // A list comes whole (thousands of instruments at a login): each is looked up in a set and
    // the list sorted once, as a stable sort of the appended list gives the order that sorting
    // after each one would.
    QSet<QString> known;
    known.reserve(qsizetype(m_instruments.size() + instruments.size()));
    for (const Instrument& instrument : m_instruments)
        known.insert(instrument->GetIdentifier());
    for (const InstrumentPosition& entry : instruments) {
        if (!entry.second)
            continue;
        const zqdInstrum record = entry.second->GetDealingInfo();
        // Checked on the raw record, before an instrument is built, so a duplicate causes no
        // subscription.
        if (known.contains(DealingIdentifier(record)))
            continue;
        Instrument instrument(
            new DealingInstrument(entry.second->GetInstrumentId(), record, entry.second->GetInstrumentName()),
            &InstrumentDeleter);
        // Lets the check above also catch a second entry with the same identifier within this
        // list.
        known.insert(instrument->GetIdentifier());
        instrument->Subscribe();
        m_instruments.push_back(instrument);
        // The manager's position is passed on as it came; it is not the index in the sorted
        // collection.
        added.emplace_back(entry.first, instrument);
    }
    // Done before the callbacks run, so an owner that reads the storage from one of them sees the
    // final order.
    if (!added.empty())
        m_instruments.Sort();
    // The list form is called even when nothing was added, with an empty list; the other form is
    // then not called at all.
    if (m_listAppended)
        m_listAppended(added);
    else if (m_appended) {
        for (const auto& pair : added)
            m_appended(pair.first, pair.second);
    }
}

void InstrumentsStorage::OnRemove(const InstrumentPositions& instruments)
{
    // Collected first, because erasing inside the loop would upset the iteration. The copies also
    // keep the instruments alive until the callbacks have returned.
    std::vector<Instrument> removed;
    for (const Instrument& instrument : m_instruments) {
        const bool listed
            = std::any_of(instruments.begin(), instruments.end(), [&](const InstrumentPosition& entry) {
                  // Removal matches by id, whereas OnAppend tells duplicates by identifier.
                  return entry.second && entry.second->GetInstrumentId() == instrument->Id();
              });
        if (listed)
            removed.push_back(instrument);
    }
    for (const Instrument& instrument : removed)
        m_instruments.erase(std::find(m_instruments.begin(), m_instruments.end(), instrument));
    if (m_listRemoved)
        m_listRemoved(removed);
    else if (m_removed) {
        for (const Instrument& instrument : removed)
            m_removed(instrument);
    }
}

InstrumentsStorage::Instrument InstrumentsStorage::GetInstrument(const coreNameInstrument& name) const
{
    for (const Instrument& instrument : m_instruments) {
        if (instrument->IsEqualToData(name))
            return instrument;
    }
    return nullptr;
}

InstrumentsStorage::Instrument InstrumentsStorage::GetInstrumentByIdentifier(const QString& identifier) const
{
    for (const Instrument& instrument : m_instruments) {
        if (instrument->GetIdentifier() == identifier)
            return instrument;
    }
    return nullptr;
}

InstrumentsStorage::Instrument InstrumentsStorage::GetInstrumentByAlias(const QString& alias) const
{
    // Aliases are not checked for duplicates on append; if two are equal, the first in sorted
    // order is returned.
    for (const Instrument& instrument : m_instruments) {
        if (instrument->GetAlias() == alias)
            return instrument;
    }
    return nullptr;
}

QStringList InstrumentsStorage::GetInstrumentsIdentifiers() const
{
    QStringList list;
    for (const Instrument& instrument : m_instruments)
        list << instrument->GetIdentifier();
    return list;
}

QStringList InstrumentsStorage::GetInstrumentsAliases() const
{
    // Has the same order as GetInstrumentsIdentifiers, so equal indexes mean the same instrument
    // while the collection is unchanged.
    QStringList list;
    for (const Instrument& instrument : m_instruments)
        list << instrument->GetAlias();
    return list;
}

bool InstrumentsStorage::ChangeQuote(void* object, const zqtrUpdateQuote* quote)
{
    if (!quote)
        return false;
    for (const Instrument& instrument : m_instruments) {
        // The address is only compared, never followed, so a late quote for an instrument already
        // removed is turned down with false.
        if (instrument.get() == object) {
            instrument->SetQuote(quote);
            return true;
        }
    }
    return false;
}

void InstrumentsStorage::CoreMainWindowIsClosing()
{
    // Drops the storage's references without calling the removal callbacks. Instruments that
    // nobody else holds are unsubscribed and deleted here.
    m_instruments.clear();
}

int InstrumentsStorage::DoReceiveMessage(void*, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    switch (message) {
    case ZQTR_CHANGE_QUOTE:
        // Here 0 means that the quote was delivered, and 1 that it was null or its instrument is
        // not in the collection.
        return ChangeQuote(reinterpret_cast<void*>(p1), reinterpret_cast<const zqtrUpdateQuote*>(p2)) ? 0 : 1;
    case CORE_MAIN_WINDOW_IS_CLOSING:
        CoreMainWindowIsClosing();
        return 0;
    default:
        return 0;
    }
}

int InstrumentsStorage::ProcessTheMessage(unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    // The first argument is not used by the handler, so null will do.
    return DoReceiveMessage(nullptr, message, p1, p2);
}

} // namespace Common
