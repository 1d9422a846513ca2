/*
 * Fills the fixed type text of a new, still empty interface list.
 */
#include "core/registry/clistinfo.h"

#include "common/text/fixedcopy.h"

CListInfo::CListInfo(const char* type)
{
    Common::CopyFixed(m_type, type);
}
