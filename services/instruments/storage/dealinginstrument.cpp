/*
 * Answers the instrument's questions from two records copied at construction, so the caller's
 * records may go away afterwards.
 */
#include "services/instruments/storage/dealinginstrument.h"

#include "common/numbers/numbers.h"

#include <cstring>

namespace Common {

namespace {
// A UTF-16 field of a packed record, which may sit at an odd address.
QString FromUnits(const void* field)
{
    char16_t units[255];
    std::memcpy(units, field, sizeof(units));
    // Ends a field that has no terminator of its own; at most 254 characters are read.
    units[254] = 0;
    return QString::fromUtf16(units);
}
} // namespace

DealingInstrument::DealingInstrument(int id, const zqdInstrum& record, const coreNameInstrument& name)
    : CommonInstrument(id)
{
    std::memcpy(&m_record, &record, sizeof(m_record));
    std::memcpy(&m_name, &name, sizeof(m_name));
}

QString DealingInstrument::Type() const
{
    // strnlen stops at the field's end, so a type that fills it without a terminator is still read
    // correctly.
    return QString::fromLatin1(m_name.type, qsizetype(strnlen(m_name.type, sizeof(m_name.type))));
}

QString DealingInstrument::GetIdentifier() const
{
    return FromUnits(m_name.name);
}

QString DealingInstrument::GetAlias() const
{
    return FromUnits(m_record.alias);
}

QString DealingInstrument::LeftName() const
{
    return FromUnits(m_record.firstName);
}

QString DealingInstrument::RightName() const
{
    return FromUnits(m_record.secondName);
}

std::vector<long long> DealingInstrument::GenerateLots() const
{
    // The range ends at maxLotDeal, not at maxLot.
    return FillListMinMaxStep(m_record.minLot, m_record.maxLotDeal, m_record.stepLot);
}

} // namespace Common
