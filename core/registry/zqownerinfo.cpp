/*
 * Copies the two texts into the entry and takes over the handle, which the destructor deletes.
 */
#include "core/registry/zqownerinfo.h"

#include "common/text/fixedcopy.h"

zqOwnerInfo::zqOwnerInfo(const char* provider, const char* name, CInterfaceModule* handle)
    : m_handle(handle)
{
    Common::CopyFixed(m_provider, provider);
    Common::CopyFixed(m_name, name);
}

zqOwnerInfo::~zqOwnerInfo()
{
    delete m_handle;
}
