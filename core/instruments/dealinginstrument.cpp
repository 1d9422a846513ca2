#include "core/instruments/dealinginstrument.h"

#include "common/instruments/instrumentscontainer.h"
#include "common/text/fixedcopy.h"
#include "common/utf16/fixedutf16.h"

#include <cstring>

namespace Core {

namespace {
// The text of a UTF-16 field of a packed record, which may sit at an odd address.
QString FieldText(const void* field, size_t units)
{
    std::u16string text(units, u'\0');
    std::memcpy(text.data(), field, units * sizeof(char16_t));
    const size_t end = text.find(u'\0');
    return QString::fromStdU16String(end == std::u16string::npos ? text : text.substr(0, end));
}
} // namespace

DealingInstrument::DealingInstrument(const zqdInstrum& record)
    : m_record(record)
    , m_identifier(Common::DealingIdentifier(record))
{
    std::memset(&m_name, 0, sizeof(m_name));
    Common::SetFixedUtf16Text(static_cast<void*>(m_name.name), sizeof m_name.name / sizeof(char16_t),
        m_identifier, Common::FixedOverflow::Cut);
    Common::CopyFixed(m_name.type, "Middle");
    m_name.period.kind = 'I';
    // The record's alias may fill its field without a terminator; the key's alias always ends.
    Common::SetFixedUtf16Text(static_cast<void*>(m_name.alias), sizeof m_name.alias / sizeof(char16_t),
        FieldText(record.alias, 255), Common::FixedOverflow::Cut);
}

bool DealingInstrument::IsEqualToData(const coreNameInstrument& name) const
{
    return m_identifier == FieldText(name.name, 255);
}

} // namespace Core
