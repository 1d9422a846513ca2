/*
 * Builds the leverage table once, in the constructor, and then hands it out in two ways: as an
 * iterator over single entries, or as nested settings nodes. The iterator flattens the intervals,
 * so a caller sees one run of instrument and range pairs. Iterators share the storage with the
 * table instead of copying it.
 */
#include "modules/gamedealing/engine/leverage/gmxmlleverageinitinterface.h"

#include "common/settings/csettings.h"

namespace Leverage {

namespace {

// Position is the pair of indexes m_interval and m_entry. After construction and after each step
// it names an existing entry or lies past the last interval, and Entry() relies on that: check
// IsValid() before reading.
class Walk : public CLeverageInitInterface::Iterator
{
public:
    explicit Walk(std::shared_ptr<const GMXmlLeverageInitInterface::IntervalsStorage> storage)
        : m_storage(std::move(storage))
    {
        // An empty first interval has no entry 0 to read, so the start must be settled as well.
        Settle();
    }
    bool IsValid() const override { return m_interval < m_storage->size(); }
    int GetCurrentInstrumentId() const override { return Entry().InstrId; }
    CLeverageItem GetCurrentIntervalSettings() const override
    {
        const auto& interval = (*m_storage)[m_interval];
        return CLeverageItem(interval.RangeOf, interval.RangeTo, Entry().Leverage, Entry().MarginRequirement);
    }
    void GoToNext() override
    {
        if (!IsValid())
            return;
        ++m_entry;
        Settle();
    }

private:
    const GMXmlLeverageInitInterface::Instrument& Entry() const
    {
        return (*m_storage)[m_interval].Instruments[m_entry];
    }
    // Moves past intervals whose entries are used up.
    void Settle()
    {
        // A loop, because several empty intervals may follow one another.
        while (m_interval < m_storage->size() && m_entry >= (*m_storage)[m_interval].Instruments.size()) {
            ++m_interval;
            m_entry = 0;
        }
    }

    // Keeps the table alive for as long as the iterator is.
    std::shared_ptr<const GMXmlLeverageInitInterface::IntervalsStorage> m_storage;
    size_t m_interval = 0;
    size_t m_entry = 0;
};

} // namespace

GMXmlLeverageInitInterface::GMXmlLeverageInitInterface(
    const std::vector<ArenaDealing::ServersInstrumentPtr>& instruments)
    : m_storage(std::make_shared<IntervalsStorage>())
{
    const struct
    {
        double of, to;
        int32_t leverage, silver, gold;
    } tiers[] = { { 0, 300000, 100, 27, 16 }, { 300000, 2147483647, 20, 135, 80 } };
    for (const auto& tier : tiers) {
        m_storage->push_back({ tier.of, tier.to, {} });
        for (const auto& instrument : instruments)
            if (instrument && instrument->GetInstrumentType() == 1)
                m_storage->back().Instruments.push_back({ instrument->GetInstrId(), tier.leverage, 0 });
    }
    // Runs after the first loop because AddEntry only fills intervals that already exist.
    for (const auto& tier : tiers) {
        AddEntry(tier.of, tier.to, { 26, 0, tier.silver });
        AddEntry(tier.of, tier.to, { 27, 0, tier.gold });
    }
}

void GMXmlLeverageInitInterface::AddEntry(double rangeOf, double rangeTo, const Instrument& entry)
{
    // Exact comparison of doubles works here because both sides come from the same tier values. A
    // range that matches no interval adds nothing.
    for (Interval& interval : *m_storage)
        if (interval.RangeOf == rangeOf && interval.RangeTo == rangeTo)
            interval.Instruments.push_back(entry);
}

std::shared_ptr<CLeverageInitInterface::Iterator> GMXmlLeverageInitInterface::GetIterator() const
{
    return std::make_shared<Walk>(m_storage);
}

void GMXmlLeverageInitInterface::SaveTo(Common::CSettings& node) const
{
    Common::CSettings list = node.AddChild("IntervalList");
    for (const Interval& interval : *m_storage) {
        Common::CSettings item = list.AddChild("IntervalItem");
        item.SetAttribute<double>("RangeOf", interval.RangeOf);
        item.SetAttribute<double>("RangeTo", interval.RangeTo);
        Common::CSettings instruments = item.AddChild("InstrumentList");
        for (const Instrument& entry : interval.Instruments) {
            Common::CSettings e = instruments.AddChild("InstrumentItem");
            if (e.IsDummy())
                continue;
            e.SetAttribute<int>("InstrId", entry.InstrId);
            e.SetAttribute<int>("Leverage", entry.Leverage);
            e.SetAttribute<int>("MarginRequirement", entry.MarginRequirement);
        }
    }
}

} // namespace Leverage
