#pragma once

#include "api/corerecords.h"
#include "api/linestudyrecords.h"
#include "core/lists/celist.h"

class CZqCoreDataTable;
class CZqCoreSahpeItem;

// The drawing objects of one data item, in order of addition. While their callbacks run,
// deletions are only marked and carried out after the pass.
class CZqCoreSahpeList
{
public:
    explicit CZqCoreSahpeList(CZqCoreDataTable* table)
        : m_table(table)
    {
    }

    // False when the object is there already.
    bool add(zqDataPointArray* array, const CORE_OBJECT_SYSTEM& object);
    int countFor(const zqDataPointArray* array) const;
    // False when the capacity was too small; the objects up to it are written all the same.
    bool listFor(const zqDataPointArray* array, void** objects, int32_t capacity, int32_t* written) const;
    void remove(void* object);
    void detach(void* object);
    void calculat(unsigned start);
    void freeData() { m_list.freeData(); }
    void countChangesIn(uint64_t* counter) { m_list.countChangesIn(counter); }

    int count() const { return m_list.getCountList(); }
    BaseList* head() const { return m_list.head(); }
    static CZqCoreSahpeItem* entry(BaseList* node);

private:
    BaseList* find(void* object) const;

    CZqCoreDataTable* m_table;
    CEList m_list;
    int32_t m_busy = 0;
};
