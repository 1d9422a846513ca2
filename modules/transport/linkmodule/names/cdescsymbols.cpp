#include "modules/transport/linkmodule/names/cdescsymbols.h"

#include "common/utf16/fixedutf16.h"

#include <cstring>

namespace transport_exname {

namespace {
struct Symbol
{
    const char* symbol;
    const char* key;
};
const Symbol kSymbols[CDescSymbols::kCount] = {
    { "EUR", "Tra0024" },
    { "USD", "Tra0025" },
    { "CHF", "Tra0026" },
    { "GBP", "Tra0027" },
    { "JPY", "Tra0028" },
    { "CAD", "Tra0029" },
    { "NZD", "Tra0030" },
    { "AUD", "Tra0031" },
};
} // namespace

void CDescSymbols::fillDescSymbol(const Translator& tr)
{
    for (int i = 0; i < kCount; ++i) {
        m_entries[size_t(i)].symbol = QString::fromLatin1(kSymbols[i].symbol);
        m_entries[size_t(i)].description = tr ? tr(kSymbols[i].key) : QString::fromLatin1(kSymbols[i].key);
    }
}

int CDescSymbols::FindDescSymbol(zqtrDescSymbol* record) const
{
    if (!record)
        return 1;
    const QString symbol = Common::FixedUtf16Text(record->symbol, sizeof(record->symbol) / sizeof(char16_t));
    for (const Entry& entry : m_entries) {
        if (entry.symbol.isEmpty() || entry.symbol != symbol)
            continue;
        Common::SetFixedUtf16Text(static_cast<void*>(record->description),
            sizeof record->description / sizeof(char16_t), entry.description, Common::FixedOverflow::Cut);
        return 0;
    }
    return 1;
}

} // namespace transport_exname
