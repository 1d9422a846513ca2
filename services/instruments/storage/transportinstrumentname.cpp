/*
 * Matches by exact text, case included, and copies the whole key, type and all. Without a match,
 * out keeps what it held.
 */
#include "services/instruments/storage/transportinstrumentname.h"

#include "common/instruments/instrumentscontainer.h"

#include <cstring>

namespace Common {

bool GetTransportInstrumentName(
    const std::vector<zqtrExNameInstr>& list, const zqdInstrum& record, coreNameInstrument& out)
{
    const QString identifier = DealingIdentifier(record);
    for (const zqtrExNameInstr& entry : list) {
        char16_t units[255];
        std::memcpy(units, entry.name.name, sizeof(units));
        // Ends the text even when the name fills all 255 units.
        units[254] = 0;
        if (QString::fromUtf16(units) == identifier) {
            std::memcpy(&out, &entry.name, sizeof(coreNameInstrument));
            return true;
        }
    }
    return false;
}

} // namespace Common
