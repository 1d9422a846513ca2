#pragma once

#include "api/dealingrecords.h"
#include "api/instrumentrecords.h"
#include "api/transportmessages.h"

#include <vector>

namespace Common {

// The price link's key of a dealing instrument: the first entry of the external-name list whose
// short name is the record's identifier. False when none is.
bool GetTransportInstrumentName(
    const std::vector<zqtrExNameInstr>& list, const zqdInstrum& record, coreNameInstrument& out);

} // namespace Common
