#pragma once

#include "core/lists/celist.h"
#include "core/registry/clistinfo.h"

struct coreBroadcastMessage;
struct coreNameInterface;

// The interface registry: one list per type, in order of the type's first registration.
// Texts are stored cut to 29 characters and compared byte for byte.
class interfaceSystem
{
public:
    bool nameInterfaceUnique(const char* type, const char* provider, const char* name) const;
    void addInfo(const char* type, const char* provider, const char* name, CInterfaceModule* handle);
    int getInfoData(
        const char* type, const char* provider, const char* name, void** handles, int32_t* count) const;
    int getInfoCount(const char* type, const char* provider, const char* name) const;
    int getNameInterface(char* type, char* provider, char* name, size_t size, const void* handle) const;
    int getInterfaceName(const void* handle, coreNameInterface* record) const;
    int SendBroadcastMessage(const coreBroadcastMessage* record) const;

    // Every handle in registry order, for the core's own walks.
    template <class F> void forEach(F&& f) const
    {
        for (BaseList* t = m_types.head(); t; t = t->next) {
            auto* list = static_cast<CListInfo*>(t->element);
            for (BaseList* e = list->entries().head(); e; e = e->next)
                f(list, static_cast<zqOwnerInfo*>(e->element));
        }
    }

private:
    CListInfo* findType(const char* type) const;

    CEList m_types;
};
