#include "core/registry/zqownerinfo.h"

zqOwnerInfo::zqOwnerInfo(const char* provider, const char* name, CInterfaceModule* handle)
    : m_handle(handle)
{
    ZqText::CopyFixed(m_provider, provider);
    ZqText::CopyFixed(m_name, name);
}

zqOwnerInfo::~zqOwnerInfo()
{
    delete m_handle;
}
