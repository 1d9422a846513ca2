/*
 * Supplies the memory report object; the callers see only the interface, never
 * DummyProcessMemoryInfo.
 */
#include "services/files/processmemoryinfo.h"

#include "services/files/dummyprocessmemoryinfo.h"

namespace Common {

std::shared_ptr<ProcessMemoryInfo> ProcessMemoryInfo::CreateProcessMemoryInfo()
{
    return std::make_shared<DummyProcessMemoryInfo>();
}

} // namespace Common
