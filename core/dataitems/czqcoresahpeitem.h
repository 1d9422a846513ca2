#pragma once

#include "api/corerecords.h"
#include "api/linestudyrecords.h"
#include "core/lists/baseitemelementforlist.h"

class CZqCoreDataTable;

// One drawing object anchored to an output array of a data item. Destroying an entry that owns
// its object tells the drawing module to delete it.
class CZqCoreSahpeItem : public baseItemElementForList
{
public:
    // Fetches the object's calculation callback from the drawing module.
    CZqCoreSahpeItem(CZqCoreDataTable* table, zqDataPointArray* array, const CORE_OBJECT_SYSTEM& object);
    ~CZqCoreSahpeItem() override;
    CZqCoreSahpeItem(const CZqCoreSahpeItem&) = delete;
    CZqCoreSahpeItem& operator=(const CZqCoreSahpeItem&) = delete;

    zqDataPointArray* array() const { return m_array; }
    const CORE_OBJECT_SYSTEM& object() const { return m_object; }
    void calculate(unsigned start) const;
    bool pendingDelete() const { return m_pendingDelete; }
    void setPendingDelete() { m_pendingDelete = true; }
    void releaseObject() { m_ownsObject = false; }

private:
    CZqCoreDataTable* m_table;
    zqDataPointArray* m_array;
    CORE_OBJECT_SYSTEM m_object;
    lsCalcCallback m_callback = nullptr;
    bool m_pendingDelete = false;
    bool m_ownsObject = true;
};
