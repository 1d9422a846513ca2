/*
 * Walks a two-level tree as one flat run of entries, an interval paired with one instrument at a
 * time. The iterator rests on an instrument, or on a dummy node once the intervals are used up,
 * and SettleOnInstrument restores that rule after construction and after a step. The interval
 * supplies the range and the instrument the leverage and margin, so an interval with three
 * instruments gives three entries of the same range.
 */
#include "modules/dealing/session/leverage/cidsvantorxmlleverageinitinterface.h"

namespace Leverage {

namespace {
const QString kIntervalItem = QStringLiteral("IntervalItem");
const QString kInstrumentItem = QStringLiteral("InstrumentItem");

Common::CSettings FirstInstrument(const Common::CSettings& interval)
{
    return interval.GetChild(QStringLiteral("InstrumentList")).GetChild(kInstrumentItem);
}
} // namespace

std::shared_ptr<CLeverageInitInterface::Iterator> CIdsVantorXmlLeverageInitInterface::GetIterator() const
{
    return std::make_shared<Iterator>(*this);
}

CIdsVantorXmlLeverageInitInterface::Iterator::Iterator(const CIdsVantorXmlLeverageInitInterface& source)
    : m_interval(source.m_root.GetChild(QStringLiteral("IntervalList")).GetChild(kIntervalItem))
    , m_instrument(FirstInstrument(m_interval))
{
    SettleOnInstrument();
}

int CIdsVantorXmlLeverageInitInterface::Iterator::GetCurrentInstrumentId() const
{
    return m_instrument.GetAttribute<int>("InstrId", 0);
}

CLeverageItem CIdsVantorXmlLeverageInitInterface::Iterator::GetCurrentIntervalSettings() const
{
    return CLeverageItem(m_interval.GetAttribute<double>("RangeOf", 0),
        m_interval.GetAttribute<double>("RangeTo", 0), m_instrument.GetAttribute<int>("Leverage", 0),
        m_instrument.GetAttribute<int>("MarginRequirement", 0));
}

void CIdsVantorXmlLeverageInitInterface::Iterator::GoToNext()
{
    // At the end the iterator stays where it is, so a further call changes nothing.
    if (m_instrument.IsDummy())
        return;
    m_instrument = m_instrument.GetNextSibling(kInstrumentItem);
    SettleOnInstrument();
}

void CIdsVantorXmlLeverageInitInterface::Iterator::SettleOnInstrument()
{
    // With intervals of 0, 0 and 2 instruments the loop moves on twice and rests on the first
    // instrument of the third.
    while (m_instrument.IsDummy() && !m_interval.IsDummy()) {
        m_interval = m_interval.GetNextSibling(kIntervalItem);
        m_instrument = FirstInstrument(m_interval);
    }
}

} // namespace Leverage
