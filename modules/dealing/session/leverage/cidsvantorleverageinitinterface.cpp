/*
 * Reads the leverage intervals straight out of the packet body, decoding them on request and
 * keeping just the packet and a record count. The constructor fixes the count from the body's
 * length, and the record accessors compare their index with it before they compute an offset. The
 * iterator walks the records by index and holds a reference to its source, so the source must
 * outlive it.
 */
#include "modules/dealing/session/leverage/cidsvantorleverageinitinterface.h"

#include "modules/dealing/session/wire/wirereader.h"

namespace Leverage {

namespace {
Wire::Reader BodyOf(const CIdsStreamPacket& packet)
{
    return Wire::Reader(packet.GetBody(), packet.GetLenBody());
}
int RecordOffset(unsigned long index)
{
    // The two count bytes come first, so record 3 starts at 2 + 9 * 3 = 29.
    return 2 + CIdsVantorLeverageInitInterface::RecordSize * int(index);
}
} // namespace

CIdsVantorLeverageInitInterface::CIdsVantorLeverageInitInterface(const CIdsStreamPacket& packet)
    : m_packet(packet)
{
    const Wire::Reader body = BodyOf(m_packet);
    // A body too short for the count leaves zero records. A stated count of 5 in a 20-byte body is
    // cut to (20 - 2) / 9 = 2.
    if (body.Length() >= 2)
        m_count
            = qMin<unsigned long>(body.U16(0), static_cast<unsigned long>((body.Length() - 2) / RecordSize));
}

std::shared_ptr<CLeverageInitInterface::Iterator> CIdsVantorLeverageInitInterface::GetIterator() const
{
    return std::make_shared<Iterator>(*this);
}

unsigned long CIdsVantorLeverageInitInterface::GetIntervalsCount() const
{
    return m_count;
}

int CIdsVantorLeverageInitInterface::GetIntervalInstrumentId(unsigned long index) const
{
    return index < m_count ? BodyOf(m_packet).U8(RecordOffset(index)) : 0;
}

double CIdsVantorLeverageInitInterface::GetIntervalStart(unsigned long index) const
{
    return index < m_count ? BodyOf(m_packet).I32(RecordOffset(index) + 1) : 0;
}

double CIdsVantorLeverageInitInterface::GetIntervalStop(unsigned long index) const
{
    // Looks at the directly following record alone, so one instrument's intervals must lie side by
    // side in the body for one to end where the next begins.
    if (index + 1 < m_count && GetIntervalInstrumentId(index + 1) == GetIntervalInstrumentId(index))
        return GetIntervalStart(index + 1);
    return 2147483647.0;
}

int CIdsVantorLeverageInitInterface::GetIntervalLeverage(unsigned long index) const
{
    return index < m_count ? BodyOf(m_packet).I32(RecordOffset(index) + 5) : 0;
}

int CIdsVantorLeverageInitInterface::GetIntervalMarginRequirement(unsigned long) const
{
    return 0;
}

const char* CIdsVantorLeverageInitInterface::GetLeverageList() const
{
    return m_count ? m_packet.GetBody() + 2 : nullptr;
}

CLeverageItem CIdsVantorLeverageInitInterface::Iterator::GetCurrentIntervalSettings() const
{
    return CLeverageItem(m_source.GetIntervalStart(m_index), m_source.GetIntervalStop(m_index),
        m_source.GetIntervalLeverage(m_index), m_source.GetIntervalMarginRequirement(m_index));
}

} // namespace Leverage
