/*
 * Ranks an identifier by its index in a fixed list, comparing whole text and case: "EUR" gives 0,
 * "eur" gives -1.
 */
#include "common/instruments/instrumentweight.h"

namespace Common {

int GetWeightForInstrumentId(const QString& identifier)
{
    static const char* const order[] = { "EUR", "GBP", "JPY", "CHF", "XAU", "XAUUSD", "XAG", "XAGUSD", "AUD",
        "NZD", "CAD", "CADJPY", "CHFJPY", "EURCHF", "EURJPY" };
    for (int i = 0; i < int(sizeof(order) / sizeof(order[0])); ++i) {
        if (identifier == QLatin1String(order[i]))
            return i;
    }
    return -1;
}

} // namespace Common
