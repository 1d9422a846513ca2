/*
 * Caches the decimals that the link module lists for instruments. Digits fills the cache at the
 * first question, and Invalidate empties it and signals the rows, whose next question reads the
 * list again.
 */
#include "modules/quotes/rows/feeddigits.h"

#include "common/utf16/fixedutf16.h"
#include "framework/proxies/linkmodulewrapper.h"
#include "services/instruments/storage/commoninstrument.h"

#include <cstring>
#include <vector>

namespace model {

namespace {
// A name field of a packed record: at most 254 units are read.
QString FromUnits(const void* field)
{
    return Common::FixedUtf16Text(field, 254);
}

// For a name ABC and side B the key is "ABC B"; with side 0 it is just "ABC".
QString Key(const QString& name, char side)
{
    return side ? name + QLatin1Char(' ') + QLatin1Char(side) : name;
}
} // namespace

// Looks for the name with its side, then the name alone, and falls back to the instrument's own
// precision.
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
    // The cache is emptied before the signal, because a slot may ask for digits at once.
    m_read = false;
    m_digits.clear();
    emit Changed();
}

void FeedDigits::Read()
{
    // Set before the request, so a failed read is not repeated for each question but waits for the
    // next Invalidate.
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
        // The first side listed also answers for the bare name: B with 5 and then A with 3 leave
        // "ABC" at 5.
        if (!m_digits.contains(name))
            m_digits.insert(name, digits);
    }
}

} // namespace model
