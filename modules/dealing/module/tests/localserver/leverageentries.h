#pragma once

#include "modules/dealing/leverage/cleverageinitinterface.h"

#include <QString>
#include <QStringList>

// A leverage table as text lines, one an interval, for comparing the server's table with what
// the desk reads of it.
inline constexpr const char* LeverageEntriesSeparator = "\n--- entries ---\n";

inline QStringList LeverageEntries(const Leverage::CLeverageInitInterface& source)
{
    QStringList out;
    for (auto it = source.GetIterator(); it->IsValid(); it->GoToNext()) {
        const Leverage::CLeverageItem item = it->GetCurrentIntervalSettings();
        out << QStringLiteral("%1 [%2, %3) %4 %5")
                   .arg(it->GetCurrentInstrumentId())
                   .arg(item.GetStart(), 0, 'f', 1)
                   .arg(item.GetStop(), 0, 'f', 1)
                   .arg(item.GetLeverage())
                   .arg(item.GetMarginRequirement());
    }
    return out;
}
