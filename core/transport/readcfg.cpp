/*
 * Passes the call to a temporary TransportCfgReader in Core mode, which lives for one Read.
 */
#include "core/transport/readcfg.h"

#include "api/transportconfig.h"
#include "common/address/transportcfgreader.h"

namespace Local {

void ReadCfg(const QString& path, TransportConfig& record, const QString& node)
{
    Common::TransportCfgReader(path, Common::TransportCfgReader::Core).Read(node, record);
}

} // namespace Local
