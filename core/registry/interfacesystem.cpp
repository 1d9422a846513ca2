/*
 * Answers questions about registered interfaces by walking two levels of lists, the types and the
 * entries under each. addInfo creates a type's list on first use and appends in call order; it
 * does not look for duplicates, so a caller that needs unique names must ask nameInterfaceUnique
 * first. In getInfoData and getInfoCount an empty type means all types, and within one type an
 * empty provider or name matches anything.
 */
#include "core/registry/interfacesystem.h"

#include "api/corerecords.h"

#include <cstring>
#include <vector>

namespace {
bool empty(const char* text)
{
    return !text || !*text;
}

bool same(const char* stored, const char* request)
{
    // A null request compares as an empty text, since strcmp must not be given null.
    return std::strcmp(stored, request ? request : "") == 0;
}

void copyOut(char* dst, size_t size, const char* src)
{
    // strncpy writes no terminator when the source fills the given length, so the next line sets
    // one; with size 30 at most 29 characters survive.
    std::strncpy(dst, src, size - 1);
    dst[size - 1] = 0;
}
} // namespace

CListInfo* interfaceSystem::findType(const char* type) const
{
    for (BaseList* t = m_types.head(); t; t = t->next) {
        auto* list = static_cast<CListInfo*>(t->element);
        if (same(list->type(), type))
            return list;
    }
    return nullptr;
}

bool interfaceSystem::nameInterfaceUnique(const char* type, const char* provider, const char* name) const
{
    CListInfo* list = findType(type);
    // An unknown type has no entries to clash with, so this answers true before provider and name
    // are looked at.
    if (!list)
        return true;
    if (empty(provider) || empty(name))
        return false;
    for (BaseList* e = list->entries().head(); e; e = e->next) {
        auto* info = static_cast<zqOwnerInfo*>(e->element);
        if (same(info->provider(), provider) && same(info->name(), name))
            return false;
    }
    return true;
}

void interfaceSystem::addInfo(
    const char* type, const char* provider, const char* name, CInterfaceModule* handle)
{
    CListInfo* list = findType(type);
    if (!list) {
        list = new CListInfo(type);
        m_types.addOne(list);
    }
    list->entries().addOne(new zqOwnerInfo(provider, name, handle));
}

int interfaceSystem::getInfoData(
    const char* type, const char* provider, const char* name, void** handles, int32_t* count) const
{
    if (!count)
        return 1;
    if (empty(type)) {
        int written = 0;
        if (handles) {
            forEach([&](CListInfo*, zqOwnerInfo* info) {
                if (written < *count)
                    handles[written++] = info->handle();
            });
        }
        return written > 0 ? 0 : 1;
    }
    CListInfo* list = findType(type);
    if (!list) {
        *count = 0;
        return 1;
    }
    // With no room for handles, 0 says only that the type is registered; provider and name are not
    // tested and *count keeps its value.
    if (!handles || *count <= 0)
        return 0;
    // *count is the capacity on entry and the result on return: with room for 2 and 3 matches, the
    // walk stops at 2 and returns 0.
    const int capacity = *count;
    *count = 0;
    for (BaseList* e = list->entries().head(); e && *count < capacity; e = e->next) {
        auto* info = static_cast<zqOwnerInfo*>(e->element);
        if ((empty(provider) || same(info->provider(), provider))
            && (empty(name) || same(info->name(), name)))
            handles[(*count)++] = info->handle();
    }
    return *count > 0 ? 0 : 1;
}

int interfaceSystem::getInfoCount(const char* type, const char* provider, const char* name) const
{
    int n = 0;
    if (empty(type)) {
        forEach([&](CListInfo*, zqOwnerInfo*) { ++n; });
        return n;
    }
    CListInfo* list = findType(type);
    if (!list)
        return 0;
    for (BaseList* e = list->entries().head(); e; e = e->next) {
        auto* info = static_cast<zqOwnerInfo*>(e->element);
        if ((empty(provider) || same(info->provider(), provider))
            && (empty(name) || same(info->name(), name)))
            ++n;
    }
    return n;
}

int interfaceSystem::getNameInterface(
    char* type, char* provider, char* name, size_t size, const void* handle) const
{
    if (!handle || !type || !provider || !name)
        return 1;
    int answer = 1;
    forEach([&](CListInfo* list, zqOwnerInfo* info) {
        // forEach cannot be stopped early, so once answer is 0 the remaining calls return at once
        // and the first match stands.
        if (answer == 0 || info->handle() != handle)
            return;
        copyOut(type, size, list->type());
        copyOut(provider, size, info->provider());
        copyOut(name, size, info->name());
        answer = 0;
    });
    return answer;
}

int interfaceSystem::getInterfaceName(const void* handle, coreNameInterface* record) const
{
    if (!record)
        return 1;
    return getNameInterface(record->type, record->provider, record->name, sizeof(record->type), handle);
}

int interfaceSystem::SendBroadcastMessage(const coreBroadcastMessage* record) const
{
    if (!record)
        return 1;
    // Collect first: a receiver may register further interfaces during the walk.
    std::vector<CInterfaceModule*> handles;
    forEach([&](CListInfo*, zqOwnerInfo* info) {
        if (info->handle())
            handles.push_back(info->handle());
    });
    for (CInterfaceModule* h : handles)
        h->SendMessage(record->message, record->p1, record->p2);
    return 0;
}
