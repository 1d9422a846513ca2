/*
 * Picks the instrument names for a user level. The overload without arguments reads the current
 * level from the module's levels manager and passes it to the other one.
 */
#include "framework/instruments/instrumentsbylevel.h"

#include "framework/levels/levelsmanager.h"
#include "framework/module/cmodule.h"

namespace Instruments {

QList<QString> GetInstrumentsByLevel(int level)
{
    if (level < 1 || level > 5)
        return {};
    // Level 1 gets these eight names; levels 2 to 5 all get the same fifteen, these first.
    QList<QString> names { QStringLiteral("EUR"), QStringLiteral("GBP"), QStringLiteral("JPY"),
        QStringLiteral("CHF"), QStringLiteral("XAU"), QStringLiteral("XAUUSD"), QStringLiteral("XAG"),
        QStringLiteral("XAGUSD") };
    if (level > 1)
        names << QStringLiteral("AUD") << QStringLiteral("NZD") << QStringLiteral("CAD")
              << QStringLiteral("CADJPY") << QStringLiteral("CHFJPY") << QStringLiteral("EURCHF")
              << QStringLiteral("EURJPY");
    return names;
}

QList<QString> GetInstrumentsByLevel()
{
    CModule* module = GetModule();
    // Without a module or a levels manager the result is an empty list.
    auto levels = module ? module->GetProvider<levels::LevelsManager>() : nullptr;
    return levels ? GetInstrumentsByLevel(levels->CurrentLevel()) : QList<QString>();
}

} // namespace Instruments
