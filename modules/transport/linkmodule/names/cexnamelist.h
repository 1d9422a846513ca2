#pragma once

// The dealing module's names of its instruments (currency names, direct flag, display alias),
// copied once per dealing login. The name lookups run on the worker thread as well.

#include "modules/transport/api/linkrecords.h"

#include <QMutex>
#include <vector>

class CModule;

namespace transport_exname {

#pragma pack(push, 1)
struct exNameItem
{
    char name[255];
    char16_t firstName[255];
    char16_t secondName[255];
    uint8_t direct;
    uint8_t reserved;
    int32_t reservedValue;
    char16_t alias[255];

    bool isMyName(const char* other) const;
};
#pragma pack(pop)
static_assert(sizeof(exNameItem) == 1791, "exNameItem layout");

class CExNameList
{
public:
    explicit CExNameList(const CModule* module);

    void InitForInterface();
    void InitValue(void* dealingInterface, void* session);
    int InitList();
    int getData(int index, char* name, int nameSize, char16_t* alias, int aliasSize) const;
    int FindExName(const char* name, coreExNameInstr* out) const;
    int FindAlias(const char16_t* name, char16_t* alias, const int& size) const;
    int count() const;

private:
    const exNameItem* find(const QByteArray& upper) const;

    const CModule* m_module;
    void* m_interface = nullptr;
    void* m_session = nullptr;
    std::vector<exNameItem> m_items;
    mutable QMutex m_mutex;
};

} // namespace transport_exname
