/*
 * Keeps the catalogue of indicator kinds: a constant table gives keys, English names, groups and
 * visibility, and the constructor turns its rows into map entries whose names are still empty.
 * UpdateTranslates then fills the names through the caller's translations, and
 * UpdateIndicatorTitles copies them into the titles, so it has to run second. The lookups lead
 * from the name in a core record to an entry, a kind or a visibility flag. The two list answers
 * share Fill, which copies the wire part of the entries into the caller's buffer.
 */
#include "modules/indicators/registry/modulelist.h"

#include "api/dataitemrecords.h"
#include "common/utf16/fixedutf16.h"

#include <algorithm>
#include <cstring>

namespace Indicators {

namespace {

// KeyOf and EnglishNameOf use the kind's number as the row index, so a row's place must equal its
// type. For example, KeyOf(Macd) reads row 2 and gives "in0238".
struct Kind
{
    Type type;
    const char* key;
    const char* english;
    int group;
    int visible;
};

// In kind order.
const Kind kKinds[] = {
    { Bollinger, "in0248", "Bollinger", 3, 1 },
    { Middle, "in0229", "SMA", 1, 1 },
    { Macd, "in0238", "MACD", 2, 1 },
    { MacdHistogram, "in0239", "MACD histogram", 2, 1 },
    { Ichimoku, "in0228", "Ichimoku", 1, 1 },
    { Adx, "in0223", "ADX", 1, 1 },
    { AccumDistrib, "in0222", "Accumulation/Distribution", 1, 1 },
    { BearsPower, "in0225", "Bears Power", 1, 1 },
    { BullsPower, "in0226", "Bulls Power", 1, 1 },
    { Alligator, "in0224", "Alligator", 1, 1 },
    { Mfi, "in0250", "MFI", 0, 1 },
    { Momentum, "in0240", "Momentum", 2, 1 },
    { Volume, "in0251", "Volume", 0, 1 },
    { Ravi, "in0230", "RAVI", 1, 1 },
    { Rsi, "in0245", "RSI", 2, 1 },
    { PriceChannel, "in0249", "Price Channel", 3, 1 },
    { AlphaBetaTrend, "in0221", "Alpha-Beta Trend", 1, 1 },
    { WilliamsR, "in0231", "Williams' %R", 1, 1 },
    { Aroon, "in0234", "Aroon", 2, 1 },
    { RateOfChange, "in0244", "Rate Of Change", 2, 1 },
    { Stochastic, "in0246", "Stochastic", 2, 1 },
    { AwesomeOscillator, "in0232", "Awesome Oscillator", 2, 1 },
    { AcOscillator, "in0233", "AC", 2, 1 },
    { Cci, "in0237", "CCI", 2, 1 },
    { Atr, "in0247", "ATR", 3, 1 },
    { Chaikin, "in0235", "Chaikin Oscillator", 2, 1 },
    { TwoSymbols, "in0253", "CHF+EUR", 0, 0 },
    { ZigZag, "in0252", "ZigZag", 0, 1 },
    { Fractal, "in0227", "Fractal", 1, 1 },
    { PriceOscillator, "in0243", "Price Oscillator", 2, 1 },
    { DetrendOscillator, "in0236", "Detrend Oscillator", 2, 1 },
    { PivotPoints, "in0242", "Pivot Points", 2, 1 },
    { ParabolicSar, "in0241", "Parabolic SAR", 2, 1 },
};
// This checks the number of rows, not their order.
static_assert(sizeof(kKinds) / sizeof(kKinds[0]) == NoIndicator, "one row per kind");

constexpr int kUnits = 255;

// The UTF-16 units of a fixed field up to its first zero; the field may be unaligned.
QString fixedText(const void* field)
{
    return Common::FixedUtf16Text(field, kUnits);
}

} // namespace

ModuleList::ModuleList()
{
    for (const Kind& kind : kKinds) {
        sDescriptIndicators entry;
        // Zero bytes make the names empty and leave no byte of the wire part undefined, which
        // matters because Fill copies it raw.
        std::memset(&entry, 0, sizeof(entry));
        entry.wire.group = kind.group;
        entry.visible = kind.visible;
        m_entries.emplace(kind.type, entry);
    }
}

const char* ModuleList::KeyOf(Type type)
{
    return type >= 0 && type < NoIndicator ? kKinds[type].key : "";
}

const char* ModuleList::EnglishNameOf(Type type)
{
    return type >= 0 && type < NoIndicator ? kKinds[type].english : "";
}

ModuleList::Entries::const_iterator ModuleList::FindIndicatorByCoreNameInstrument(
    const coreNameInstrument* name) const
{
    if (!name)
        return m_entries.end();
    const QString wanted
        = fixedText(reinterpret_cast<const unsigned char*>(name) + offsetof(coreNameInstrument, name));
    if (wanted.isEmpty())
        return m_entries.end();
    for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
        const QString own = fixedText(it->second.wire.name);
        if (own.isEmpty())
            continue;
        // Kinds are tried in ascending number and the first match wins. The comparison is
        // case-sensitive, so "macd" does not match the English name "MACD".
        if (own == wanted || wanted == QLatin1String(KeyOf(it->first))
            || wanted == QString::fromUtf8(EnglishNameOf(it->first)))
            return it;
    }
    return m_entries.end();
}

ModuleList::Entries::const_iterator ModuleList::FindIndicatorByCoreStruct(
    const coreCreateIndicator* record) const
{
    return FindIndicatorByCoreNameInstrument(record ? &record->name : nullptr);
}

Type ModuleList::FindIndicatorTypeByCoreStruct(const coreCreateIndicator* record) const
{
    auto it = FindIndicatorByCoreStruct(record);
    return it == m_entries.end() ? NoIndicator : it->first;
}

int ModuleList::FindIndicatorInDataPointArrayByCoreStruct(const coreNameInstrument* name) const
{
    auto it = FindIndicatorByCoreNameInstrument(name);
    // 0 stands both for a name that matches no entry and for a known kind that is hidden, such as
    // TwoSymbols.
    return it == m_entries.end() ? 0 : it->second.visible;
}

int ModuleList::Fill(int32_t& count, indDescriptIndicator* list) const
{
    // The count comes in as the capacity in elements and goes out as the number copied: 50 becomes
    // 33, while 10 stays 10 and yields the first ten kinds. When the answer is 1, the count is
    // left as it came.
    if (count < 1 || !list)
        return 1;
    count = std::min<int32_t>(count, Size());
    int i = 0;
    for (auto it = m_entries.begin(); it != m_entries.end() && i < count; ++it, ++i)
        std::memcpy(reinterpret_cast<unsigned char*>(list) + size_t(i) * sizeof(indDescriptIndicator),
            &it->second.wire, sizeof(indDescriptIndicator));
    return 0;
}

int ModuleList::FillListIndicators(indListIndicators* list) const
{
    if (!list)
        return 1;
    int32_t count = list->count;
    const int answer = Fill(count, list->list);
    list->count = count;
    return answer;
}

int ModuleList::FillListUserIndicators(indListUserIndicators* list) const
{
    if (!list)
        return 1;
    int32_t count = list->count;
    const int answer = Fill(count, list->list);
    list->count = count;
    return answer;
}

void ModuleList::UpdateTranslates(const Translate& translate)
{
    for (auto& entry : m_entries)
        Common::SetFixedUtf16Text(static_cast<void*>(entry.second.wire.name), kUnits,
            translate(KeyOf(entry.first)), Common::FixedOverflow::Cut);
}

void ModuleList::UpdateIndicatorTitles()
{
    for (auto& entry : m_entries)
        std::memcpy(entry.second.wire.title, entry.second.wire.name, sizeof(entry.second.wire.title));
}

QString ModuleList::GetNameByType(Type type) const
{
    // Throws std::out_of_range for NoIndicator, which has no entry; before UpdateTranslates the
    // result is an empty string.
    return fixedText(m_entries.at(type).wire.name);
}

} // namespace Indicators
