/*
 * Marks an indicator line as kind 4, replacing the 2 its base constructor stored.
 */
#include "common/series/cindfractal.h"

namespace Common {
namespace DataArray {

CIndFractal::CIndFractal(void* item, const coreNameInstrument& name)
    : CIndDataPointArray(item, name)
{
    m_descriptor.dataKind = 4;
}

} // namespace DataArray
} // namespace Common
