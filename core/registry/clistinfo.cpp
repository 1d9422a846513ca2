#include "core/registry/clistinfo.h"

CListInfo::CListInfo(const char* type)
{
    ZqText::CopyFixed(m_type, type);
}
