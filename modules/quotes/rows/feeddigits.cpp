#include "modules/quotes/rows/feeddigits.h"

#include "framework/proxies/linkmodulewrapper.h"
#include "services/instruments/storage/commoninstrument.h"

#include <cstring>
#include <vector>

namespace model {

namespace {
// A UTF-16 field of a packed record, which may sit at an odd address.
QString FromUnits(const void* field)
{
    char16_t units[255];
    std::memcpy(units, field, sizeof(units));
    units[254] = 0;
    return QString::fromUtf16(units);
}

QString Key(const QString& name, char side)
{
    return side ? name + QLatin1Char(' ') + QLatin1Char(side) : name;
}
} // namespace

int FeedDigits::Digits(const Common::CommonInstrument& instrument)
{
    if (!m_read)
        Read();
    const coreNameInstrument key = instrument.GetInstrumentName();
    const QString name = FromUnits(key.name);
    auto found = m_digits.constFind(Key(name, key.type[0]));
    if (found == m_digits.constEnd())
        found = m_digits.constFind(name);
    return found != m_digits.constEnd() ? *found : instrument.Precision();
}

void FeedDigits::Invalidate()
{
    m_read = false;
    m_digits.clear();
    emit Changed();
}

void FeedDigits::Read()
{
    m_read = true;
    std::vector<zqtrExNameInstr> entries;
    if (!LinkModuleWrapper().GetInstruments(entries))
        return;
    for (const zqtrExNameInstr& entry : entries) {
        const QString name = FromUnits(entry.name.name);
        int digits = 0;
        std::memcpy(&digits, &entry.value2, sizeof digits);
        char side = 0;
        std::memcpy(&side, entry.name.type, 1);
        // A list entry is another module's record: digits outside what a price shows are not taken.
        if (digits < 0 || digits > 10)
            continue;
        m_digits.insert(Key(name, side), digits);
        if (!m_digits.contains(name))
            m_digits.insert(name, digits);
    }
}

} // namespace model
