/*
 * Ranks instrument names by their place in a fixed list and scans a block of alert records for an
 * enabled one.
 */
#include "services/files/instrumentorder.h"

#include "api/alertrecords.h"

#include <QStringList>

#include <cstring>

namespace Common {

int getWidthForName(const QString& name)
{
    static const QStringList order { "EUR/USD", "GBP/USD", "USD/JPY", "USD/CHF", "XAU/USD", "XAUUSD/USD",
        "XAG/USD", "XAGUSD/USD", "AUD/USD", "NZD/USD", "USD/CAD", "CAD/JPY", "CHF/JPY", "EUR/CHF",
        "EUR/JPY" };
    // The match is exact and case-sensitive: "EUR/USD" gives 0, "EUR/JPY" 14.
    return int(order.indexOf(name));
}

bool existEnableAlert(const alertItem* alerts)
{
    if (!alerts || !alerts->alerts || alerts->count <= 0)
        return false;
    for (int i = 0; i < alerts->count; ++i) {
        int32_t state = 0;
        // Record i starts at i * kAlertBytes, with its state in the first four bytes; memcpy reads
        // it without relying on alignment.
        std::memcpy(&state, alerts->alerts + size_t(i) * kAlertBytes, sizeof(state));
        if (state == 1)
            return true;
    }
    return false;
}

} // namespace Common
