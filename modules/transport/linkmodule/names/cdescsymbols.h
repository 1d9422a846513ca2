#pragma once

// The eight currency codes with their translated descriptions (message 4025).

#include "modules/transport/api/linkrecords.h"

#include <QString>
#include <array>
#include <functional>

namespace transport_exname {

class CDescSymbols
{
public:
    static constexpr int kCount = 8;
    typedef std::function<QString(const char* key)> Translator;

    // Fills the descriptions with the current translations.
    void fillDescSymbol(const Translator& tr);
    // 0 with the description copied for a known symbol (exact case), 1 otherwise.
    int FindDescSymbol(zqtrDescSymbol* record) const;

private:
    struct Entry
    {
        QString symbol;
        QString description;
    };
    std::array<Entry, kCount> m_entries;
};

} // namespace transport_exname
