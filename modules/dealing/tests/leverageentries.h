#pragma once

// A leverage table as lines of text, the same for the desk's reader and the local server's own
// table: instrument, interval, leverage and margin requirement.

#include "modules/dealing/leverage/cleverageinitinterface.h"

#include <QString>
#include <QStringList>

namespace DealingTest {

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

} // namespace DealingTest
