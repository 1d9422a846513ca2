/*
 * Ties a provider and a name to a handle in one list element, whose virtual destructor ends the
 * handle with it.
 */
#pragma once

#include "core/lists/baseitemelementforlist.h"
#include "core/registry/cinterfacemodule.h"

// One registered interface of a type; owns its handle.
class zqOwnerInfo : public baseItemElementForList
{
public:
    zqOwnerInfo(const char* provider, const char* name, CInterfaceModule* handle);
    ~zqOwnerInfo() override;
    // A copy would delete the same handle a second time.
    zqOwnerInfo(const zqOwnerInfo&) = delete;
    zqOwnerInfo& operator=(const zqOwnerInfo&) = delete;

    const char* provider() const { return m_provider; }
    const char* name() const { return m_name; }
    // Lends the handle; the pointer ends with this entry.
    CInterfaceModule* handle() const { return m_handle; }

private:
    char m_provider[30];
    char m_name[30];
    CInterfaceModule* m_handle;
};
